#include "evaluation/short_form.h"

#include <gtest/gtest.h>

#include <string>

#include "evaluation_fixture.h"
#include "platform/model_text.h"

namespace {

using programtest::EvaluationStart;

// The text padded with blanks to the field's length.
std::string field(std::string_view text, std::size_t length) {
    std::string out(text);
    out.resize(length, ' ');
    return out;
}

// The evaluation window open on unit 1 of LAKESIDE, whose owner, operator,
// plant code and address are filled in.
struct ShortForm : EvaluationStart {
    evaluation::Form1_form& f = p.Form1;
    platform::ScriptedHost& host = run.host;

    ShortForm() {
        database::Tables& t = p.tables;
        t.unitc(1).ownerno = 3;
        t.unitc(1).operatorno = 4;
        t.owner(3).name = "LAKE POWER CO";
        t.operator_(4).name = "LAKE OPERATIONS";
        t.idplant(2).pfcode = "PF0002";
        database::plantrec& plant = t.plant(2);
        plant.street1 = "1 SHORE ROAD";
        plant.street2 = "SUITE 5";
        plant.street3 = "LAKESIDE";
        plant.state = "AL";
        plant.street6 = "35004";
        plant.street5 = "JEFFERSON";
        p.selection.selunit = 1;
        p.frmplants.cmdunitwindow.click();
        host.calls.clear();
    }
};

const std::string kUnitOneForm =
    "Existing Plant evaluation SHORT FORM \n"
    "Plant specifications \n"
    "    OWNER:  " +
    field("LAKE POWER CO", 35) + "\n" + " OPERATOR:  " + field("LAKE OPERATIONS", 25) + "\n" +
    "PLANT NAME: " + field("LAKESIDE", 50) + "  " + field("UNIT ONE", 25) + "\n" + " pf code " + field("PF0002", 20) +
    "\n" + "          " + field("1 SHORE ROAD", 25) + "\n" + "          " + field("SUITE 5", 15) + "\n" + "          " +
    field("LAKESIDE", 25) + "\n" + "          " + field("AL", 5) + "  " + field("35004", 12) + "\n" + "          " +
    field("JEFFERSON", 20) + "\n";

TEST(ShortForm, PrintsTheWindowGrownToShowTheFormOfItsOwnUnit) {
    ShortForm s;
    // The main window picks another unit meanwhile; the form names the
    // window's unit.
    s.p.selection.selunit = 2;
    s.f.height = 9000;  // the user made the window taller
    s.f.cmdprintform.click();

    EXPECT_EQ(s.f.Label17.caption, kUnitOneForm);
    EXPECT_EQ(s.f.Label17.height, 6000);
    ASSERT_EQ(s.host.printed_forms.size(), 1u);
    const std::string& printed = s.host.printed_forms[0];
    // The image was taken with the window 6000 + 7755 + 1000 high.
    const std::string head = printed.substr(0, printed.find('\n'));
    EXPECT_TRUE(head.ends_with("x14755")) << head;
    EXPECT_NE(printed.find("label Label17 " + platform::quoted(kUnitOneForm) + " 240,7080 9015x6000"),
              std::string::npos)
        << printed;
    EXPECT_EQ(s.host.calls_text(), "print_form Form1 at " + platform::number_text((12240.0 - s.f.width) / 2) + "\n");
    EXPECT_EQ(s.f.height, 7755);
    EXPECT_TRUE(s.host.message_boxes.empty());
}

TEST(ShortForm, AFailedPrintSaysSoAndTheWindowShrinksBack) {
    struct Row {
        int line;
        platform::PrintError error;
        std::string prompts;
    };
    const Row rows[] = {
        {__LINE__, {"no printer"}, "printer error|"},
        {__LINE__, {"cancelled", true}, ""},  // the user cancelled the host's print dialog
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ShortForm s;
        s.f.height = 5000;
        s.host.print_answers.push_back(row.error);
        s.f.cmdprintform.click();
        EXPECT_EQ(programtest::prompts(s.host), row.prompts);
        EXPECT_EQ(s.f.height, 7755);
        EXPECT_TRUE(s.host.printed_forms.empty());
        // The label keeps its text, hidden below the visible area again.
        EXPECT_EQ(s.f.Label17.caption, kUnitOneForm);
    }
}

TEST(ShortForm, RecordsOutsideTheirTablesGiveBlankFields) {
    auto t = std::make_unique<database::Tables>();
    t->unitc(1).plantno = 9999;  // beyond the plant table
    t->unitc(1).ownerno = -1;
    t->unitc(1).operatorno = 0;
    t->operator_(0).name = "";
    t->unitc(1).boilerid = "U1";
    // Unit 0 stands for unit 1, as a window without a unit shows unit 1.
    EXPECT_EQ(evaluation::short_form_text(*t, 0),
              "Existing Plant evaluation SHORT FORM \n"
              "Plant specifications \n"
              "    OWNER:  " +
                  std::string(35, ' ') + "\n" + " OPERATOR:  " + std::string(25, ' ') + "\n" + "PLANT NAME: " +
                  std::string(50, ' ') + "  " + field("U1", 25) + "\n" + " pf code " + std::string(20, ' ') + "\n" +
                  std::string(10 + 25, ' ') + "\n" + std::string(10 + 15, ' ') + "\n" + std::string(10 + 25, ' ') +
                  "\n" + std::string(10 + 5 + 2 + 12, ' ') + "\n" + std::string(10 + 20, ' ') + "\n");
}

}  // namespace
