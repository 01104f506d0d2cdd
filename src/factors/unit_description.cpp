/*
 * Writes a unit's description into a report buffer as a run of addline calls. The unit record
 * holds mostly numbers, and each function resolves them through the tables: record_at fetches
 * whole records, name_at fetches entries of name lists, and emfactor_row fetches the model
 * categories. All three replace a number outside its table with an empty value, so a bad reference
 * leaves a label or a blank line instead of ending the report. The functions keep no state, and
 * the caller's order of calls sets the order of the blocks.
 */
#include "factors/unit_description.h"

#include <string>

#include "factors/table_types.h"

namespace factors {
namespace {

// The bounds test runs before the table is read, and the result is a copy, so the default record
// for a bad index can be returned in the same way as a stored one.
template <class Table>
typename Table::value_type record_at(const Table& table, int index) {
    return Table::in_bounds(index) ? table(index) : typename Table::value_type{};
}

// The list's size is deduced from the argument, so one function serves name lists of different
// lengths; a bad index leaves the caller's label standing alone.
template <int Upper>
std::string name_at(const database::NameList<Upper>& list, int index) {
    return database::NameList<Upper>::in_bounds(index) ? list(index) : std::string();
}

}  // namespace

void add_unit_identification(database::ReportBuffer& report, const database::Tables& t,
                             const database::unitcrec& unit) {
    const database::ownerrec owner = record_at(t.owner, unit.ownerno);
    const database::operatorrec op = record_at(t.operator_, unit.operatorno);
    const database::plantrec plant = record_at(t.plant, unit.plantno);
    // The plant record and its id record share one number, plantno, so the two tables must stay in
    // step or the pf code printed belongs to another plant.
    const database::idplantrec id = record_at(t.idplant, unit.plantno);
    // The literals are wrapped in std::string because a braced list in a range-for needs elements
    // of one type. The whole list is built before the first addline and lives until the loop ends.
    // Its order is the report's order, which is not always that of the field numbers: the owner's
    // info fields go out as 1, 4, 2, 3, 5. A blank field still takes its own addline call.
    for (const std::string& line : {std::string(" The unit owner data____________________________"),
                                    owner.name.str(),
                                    owner.operatorname.str(),
                                    owner.info1.str(),
                                    owner.info4.str(),
                                    owner.info2.str(),
                                    owner.info3.str(),
                                    owner.info5.str(),
                                    std::string(),
                                    std::string(" The unit operator data_________________________"),
                                    op.name.str(),
                                    std::string("____street address______________________        "),
                                    op.street1.str(),
                                    op.street3.str(),
                                    op.street4.str(),
                                    op.street5.str(),
                                    op.street6.str(),
                                    std::string(),
                                    std::string("____mailing address______________________        "),
                                    op.mail1.str(),
                                    op.mail2.str(),
                                    op.mail3.str(),
                                    op.mail4.str(),
                                    op.mail5.str(),
                                    op.mail6.str(),
                                    std::string(),
                                    std::string(" The unit plant location data___________________"),
                                    plant.name.str(),
                                    "pf code " + id.pfcode.str(),
                                    std::string("____street address______________________        "),
                                    plant.street1.str(),
                                    plant.street2.str(),
                                    plant.street3.str(),
                                    plant.state.str(),
                                    plant.street5.str(),
                                    plant.street6.str(),
                                    std::string(),
                                    std::string("____mailing address______________________        "),
                                    plant.mail1.str(),
                                    plant.mail3.str(),
                                    plant.mail4.str(),
                                    plant.mail5.str(),
                                    plant.mail6.str(),
                                    std::string(),
                                    std::string(" The unit characteristics_______________________"),
                                    "Supplemental fuel: " + record_at(t.idfuel, unit.otherfuel).name.str()})
        report.addline(line);
    // The flags are tested one by one, not as alternatives: a unit with lignite and bituminous
    // both 1 gets two lines, and one with no flag at 1 gets none.
    if (unit.lignite == 1) report.addline("Lignite coal burned.");
    if (unit.bituminous == 1) report.addline("Bituminous coal burned.");
    if (unit.subbituminous == 1) report.addline("Sub-bituminous coal burned.");
    if (unit.anthracite == 1) report.addline("Anthracite coal burned.");
}

void add_specified_characteristics(database::ReportBuffer& report, const database::Tables& t,
                                   const database::unitcrec& unit) {
    // These labels start with a blank, which is all that sets the particulate and SO2 labels apart
    // from those of add_model_categories.
    report.addline(" Boiler type: " + name_at(t.boilers, unit.boilerspec));
    report.addline(" Particulate control: " + name_at(t.pms, unit.pmspec));
    report.addline(" NOx control: " + name_at(t.noxs, unit.noxspec));
    report.addline(" SO2 control: " + name_at(t.scrubs, unit.scrubspec));
}

void add_model_categories(database::ReportBuffer& report, const database::Tables& t, const database::unitcrec& unit) {
    // The group must match the field it is paired with, since the same category number names a
    // different row in each group.
    report.addline("Boiler/NOx type: " + emfactor_row(t.emfactor, unit.boiler, kBoilerGroup).efname.str());
    report.addline("Particulate control: " + emfactor_row(t.emfactor, unit.pm, kPmGroup).efname.str());
    report.addline("SO2 control: " + emfactor_row(t.emfactor, unit.so2, kSo2Group).efname.str());
}

}  // namespace factors
