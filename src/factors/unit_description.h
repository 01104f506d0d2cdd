#pragma once
// The lines in which the unit reports and the evaluation report describe a
// unit from its records: who owns and runs it, where its plant lies, the
// coal kinds it burns, its controls as the plant specified them and the
// categories the factor engine models it with. A record that a unit names
// outside its table reads as a record never written.

#include "database/report_buffer.h"
#include "database/tables.h"

namespace factors {

// The owner, operator and plant blocks with their addresses, from
// " The unit owner data____..." to the coal kinds burned: the owner's
// name, operator name and info fields; the operator's name, street (its
// street2 left out) and mail addresses; the plant's name, pf code, street
// address with its state and mail address (its mail2 left out); then
// " The unit characteristics____...", the supplemental fuel and one line for
// each coal kind whose flag is 1. Each record field is written whole, so
// addline drops only its trailing blanks.
void add_unit_identification(database::ReportBuffer& report, const database::Tables& tables,
                             const database::unitcrec& unit);

// The specified boiler, particulate, NOx and SO2 names of a unit, one line each.
void add_specified_characteristics(database::ReportBuffer& report, const database::Tables& tables,
                                   const database::unitcrec& unit);

// The emfactor names of the unit's boiler/NOx, particulate and SO2
// categories: "Boiler/NOx type: ", "Particulate control: ", "SO2 control: ".
void add_model_categories(database::ReportBuffer& report, const database::Tables& tables,
                          const database::unitcrec& unit);

}  // namespace factors
