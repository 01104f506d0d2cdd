#pragma once
// The record editor: one data-set record of a unit of the compound model
// shown as rows of a label and a text box, one row for each field named in
// the data set's field list, with three buttons under the rows; the window
// is sized to its rows. Its files are the data-set file dataset.dat
// (572-byte records) and the field-definition file fielddef.dat (172-byte
// records) in the program folder.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/compound_model.h"
#include "legacy/records.h"
#include "platform/command_button.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/host.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace legacy {

inline constexpr std::string_view dataset_file_name = "dataset.dat";
inline constexpr std::string_view fielddef_file_name = "fielddef.dat";
inline constexpr int editor_rows = 31;  // controls 0 to 30

// The editing window: labels Label1 and text boxes Text1 (0 to 30) and the
// buttons; each button closes the window.
class frmedit_form : public platform::Form {
public:
    frmedit_form();

    platform::ControlArray<platform::Label> Label1{*this, "Label1", editor_rows};
    platform::ControlArray<platform::TextBox> Text1{*this, "Text1", editor_rows};
    platform::CommandButton Command1{*this, "Command1"};
    platform::CommandButton Command2{*this, "Command2"};
    platform::CommandButton Command3{*this, "Command3"};

protected:
    void design() override;
};

// The value table of the editor: rows 0 to 21, columns 0 and 1.
using ValueTable = std::array<std::array<std::string, 2>, 22>;

struct RecordEditor {
    std::string programdir;
    datasetrec dataset;
    fielddefrec fielddef;
    // The seven numbers of spec line i in fieldspec[i][1] to [7].
    std::array<std::array<database::Integer, 8>, 32> fieldspec{};
    int editmode = 0;   // 15, 16 or 17 for data sets 1 to 3
    int editcount = 0;  // rows laid out
};

// The value as its number text without leading blanks, padded with blanks
// or cut to exactly `width` characters (7 with width 3 gives "7  ").
[[nodiscard]] std::string padvalue(int value, int width);

// The text after the last ";" (a ";" in the very last position not
// counting); `start` becomes the position after that ";". A text of fewer
// than 2 characters gives an empty text, and a text without such a ";" the
// text from `start` on, `start` unchanged in both cases.
[[nodiscard]] std::string aftersemi(std::string_view text, int& start);

// Field k (1 to 52) of the record as text: a text field with all its
// characters, a number as its number text without the leading blank. Any
// other k leaves `out` as it was.
void unitfieldtext(const datasetrec& dataset, int k, std::string& out);

// The spec lines and values that EDITPLANT lays out for one field list.
struct EditorLines {
    std::vector<std::string> specs;  // lines 0 to 21; line 0 stays empty
    ValueTable values;
    int count = 0;  // lines to lay out: the numbered slots of the list
};
// Builds them from the field list of `editor.fielddef`, reading the
// definition of each listed field into `editor.fielddef` from `fielddefs`.
[[nodiscard]] EditorLines editplant_lines(RecordEditor& editor, const std::string& fielddefs);

// Places spec lines 1 to n on the window and shows it. A line naming a
// value row or a label outside the tables is refused with a message.
void buildeditform(RecordEditor& editor, frmedit_form& form, platform::Host& host,
                   const std::vector<std::string>& specs, int n, const ValueTable& values);

// Places one control: width 0 asks for the label of that index (its width
// becomes the text's length, 1 for an empty text), any other width for the
// text box.
void placefield(frmedit_form& form, int row, int col, std::string_view text, int index, int& width);

// "Data set 1" to "Data set 3" (d = 1, 2, 3): the field list of data set d
// (field-definition record 399 + d) and the data-set record of the unit
// row of the selected unit place (1 at least). A unit place without a row
// of the compound model, a record number below 1, a file that cannot be
// read and a record past the end of its file are each refused with a
// message and open nothing.
void cmddata(RecordEditor& editor, const CompoundModel& model, int selunitno, int d, frmedit_form& form,
             platform::Host& host);

// The messages of the refusals.
[[nodiscard]] std::string no_unit_row_message(int row);
[[nodiscard]] std::string record_number_message(int recno);
[[nodiscard]] std::string spec_row_message(int line);
[[nodiscard]] std::string unreadable_file_message(const platform::IoError& error);
[[nodiscard]] std::string missing_record_message(std::string_view file, int recno, std::size_t records);

}  // namespace legacy
