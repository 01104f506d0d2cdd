/*
 * Shows one data-set record in a window of labels and text boxes laid out from field definitions.
 * The command finds the unit's record, checks both files and fills the editor; the record then
 * becomes fixed-column spec lines with a table of values, and the form builder parses those lines
 * back into positions, widths and labels. The spec line is the contract between the two halves, so
 * a change of its columns must be made on both sides. The editor must hold the field list and the
 * data set before the spec lines are built.
 */
#include "legacy/record_editor.h"

#include <algorithm>
#include <tuple>

#include "platform/convert.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/strings.h"

namespace legacy {
namespace {

constexpr int twips_per_row = 220;
constexpr int twips_per_column = 105;
constexpr int twips_per_character = 115;
constexpr int hidden_rows = 22;  // the controls 0 to 21 that every layout clears

// The number in three columns of a spec line or field list; blank gives 0.
int three_columns(std::string_view line, int first) {
    return platform::cint(platform::val(platform::mid(line, first, 3))).value;
}

}  // namespace

// All three buttons only hide the window, so edited text is not written back to the record. The
// handlers keep a pointer to this form, which must therefore stay at its address.
frmedit_form::frmedit_form() : Form("frmedit") {
    Command1.Click = [this] { hide(); };
    Command2.Click = [this] { hide(); };
    Command3.Click = [this] { hide(); };
}

// Labels and boxes start hidden because the layout shows just the ones it places.
void frmedit_form::design() {
    caption = "plant location";
    border_style = 1;
    max_button = false;
    for (auto& label : Label1) {
        label.height = 255;
        label.visible = false;
    }
    for (auto& box : Text1) {
        box.height = 285;
        box.visible = false;
    }
    Command1.caption = "OK";
    Command2.caption = "Cancel";
    Command3.caption = "Close";
    for (platform::CommandButton* b : {&Command1, &Command2, &Command3}) {
        b->width = 1000;
        b->height = 375;
    }
}

// Left-aligned and cut to the width: 7 in width 3 gives "7" and two blanks, 1234 gives "123".
std::string padvalue(int value, int width) {
    std::string text = platform::ltrim(platform::str(static_cast<std::int32_t>(value))) + platform::space(width);
    return text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
}

std::string aftersemi(std::string_view text, int& start) {
    if (text.size() < 2) return {};
    // The search runs backwards from the next-to-last character, so a semicolon in the very last
    // place is not seen. When none is found, start keeps the caller's value and the text is taken
    // from there.
    for (int i = static_cast<int>(text.size()) - 1; i >= 1; --i) {
        if (text[static_cast<std::size_t>(i - 1)] == ';') {
            start = i + 1;
            break;
        }
    }
    return platform::mid(text, start);
}

void unitfieldtext(const datasetrec& dataset, int k, std::string& out) {
    // A field number out of range leaves out as it was, so the caller sees the text of the field
    // before.
    if (k < 1 || k > static_cast<int>(dataset_field_count)) return;
    const auto& field = dataset.fields[static_cast<std::size_t>(k - 1)];
    if (const auto* s = std::get_if<std::string>(&field)) {
        out = *s;
    } else if (const auto* x = std::get_if<Single>(&field)) {
        out = platform::ltrim(platform::str(*x));
    } else {
        out = platform::ltrim(platform::str(std::get<Integer>(field)));
    }
}

EditorLines editplant_lines(RecordEditor& editor, const std::string& fielddefs) {
    EditorLines lines;
    lines.specs.assign(22, std::string());
    // The list must be copied before the loop, since reading each field's definition overwrites
    // the record that holds it. Entry i fills columns 3i-2 to 3i, the last one columns 61 to 63.
    const std::string list = editor.fielddef.fieldlist.str();
    std::string out;
    for (int i = 1; i <= 21; ++i) {
        const int k = three_columns(list, 3 * i - 2);
        unitfieldtext(editor.dataset, k, out);
        lines.values[static_cast<std::size_t>(i)][1] = out;
        if (k > 0) {
            editor.fielddef = read_record<fielddefrec>(fielddefs, static_cast<std::size_t>(k));
            ++lines.count;
        }
        lines.specs[static_cast<std::size_t>(i)] = padvalue(i, 3) + padvalue(1, 3) + padvalue(i + 1, 3) + " 35" +
                                                   padvalue(static_cast<int>(out.size()) + 4, 3) + "  2" +
                                                   padvalue(i, 4) + " " +
                                                   platform::rtrim(editor.fielddef.fieldname.view()) + "; ";
    }
    return lines;
}

void placefield(frmedit_form& form, int row, int col, std::string_view text, int index, int& width) {
    // A width of 0 asks for a label and returns the measured width, at least 1, through the same
    // argument; any other width asks for a text box of that size.
    if (width == 0) {
        platform::Label& label = form.Label1[index];
        label.top = row * twips_per_row - 25;
        label.left = col * twips_per_column;
        width = std::max(static_cast<int>(text.size()), 1);
        label.width = twips_per_character * width;
        label.caption = std::string(text);
        label.visible = true;
    } else {
        platform::TextBox& box = form.Text1[index];
        box.top = row * twips_per_row - 50;
        box.left = col * twips_per_column;
        box.width = twips_per_character * width;
        box.set_text(text);
        box.visible = true;
    }
}

void buildeditform(RecordEditor& editor, frmedit_form& form, platform::Host& host,
                   const std::vector<std::string>& specs, int n, const ValueTable& values) {
    form.load();
    if (n > editor_rows - 1) {
        host.msgbox(spec_row_message(editor_rows));
        n = editor_rows - 1;
    }
    n = std::max(n, 0);
    // Two extra entries make row n + 1 a valid index, matching the row test below.
    std::vector<std::string> labels(static_cast<std::size_t>(n) + 2);
    std::vector<std::string> trailing(static_cast<std::size_t>(n) + 2);
    std::vector<bool> refused(static_cast<std::size_t>(n) + 1, false);
    int p = 0;
    for (int i = 1; i <= n; ++i) {
        // A missing spec line is read as blank, which makes all seven numbers 0.
        const std::string spec =
            i < static_cast<int>(specs.size()) ? specs[static_cast<std::size_t>(i)] : std::string();
        auto& f = editor.fieldspec[static_cast<std::size_t>(i)];
        for (int j = 1; j <= 7; ++j)
            f[static_cast<std::size_t>(j)] = static_cast<Integer>(three_columns(spec, 3 * j - 2));
        trailing[static_cast<std::size_t>(i)] = aftersemi(spec, p);
        const int row = f[1];
        // The row indexes both the labels and the values, so it must fit both tables before either
        // is touched; a refused line is also left out of the placing loop.
        const bool row_in_tables =
            row >= 0 && row <= n + 1 && row < static_cast<int>(values.size()) && f[2] >= 0 && f[2] <= 1;
        if (!row_in_tables) {
            host.msgbox(spec_row_message(i));
            refused[static_cast<std::size_t>(i)] = true;
            continue;
        }
        // The semicolon stands at p - 1, so the label runs from the blank in column 23 to the
        // character before it. With the name "City" the semicolon is at 28, p is 29 and the five
        // characters are " City".
        if (f[6] > 0) labels[static_cast<std::size_t>(row)] = platform::mid(spec, 23, p - 24);
    }

    // The form is reused between calls and placing only turns controls on, so fields of the
    // previous layout must be cleared first.
    for (int j = 0; j < hidden_rows; ++j) {
        form.Text1[j].set_text("");
        form.Label1[j].caption.clear();
        form.Text1[j].visible = false;
        form.Label1[j].visible = false;
    }

    editor.editcount = n;
    int maxcol = 20;
    int maxrow = 3;
    // Placing waits for a second pass because a label is looked up by its row number, which may
    // have been filled by a different spec line.
    for (int i = 1; i <= n; ++i) {
        if (refused[static_cast<std::size_t>(i)]) continue;
        auto& f = editor.fieldspec[static_cast<std::size_t>(i)];
        int label_width = 0;
        placefield(form, f[3], f[6], labels[static_cast<std::size_t>(f[1])], i, label_width);
        int box_width = f[5];
        placefield(form, f[3], f[4], values[static_cast<std::size_t>(f[1])][static_cast<std::size_t>(f[2])], i,
                   box_width);
        // The drawn width is stored back because it can differ from the spec when that gave 0, and
        // the window's width is derived from it.
        f[5] = static_cast<Integer>(box_width);
        maxcol = std::max(maxcol, f[4] + f[5]);
        maxrow = std::max(maxrow, static_cast<int>(f[3]));
    }

    const int top = maxrow * twips_per_row + 400;
    // The buttons hang from the right edge of the widest field: a box at column 35 of width 8
    // gives 43 columns, x = 4515 and lefts of 1415, 2515 and 3715 in a window 5015 wide.
    const int x = maxcol * twips_per_column;
    form.Command1.top = top;
    form.Command1.left = x - 3100;
    form.Command2.top = top;
    form.Command2.left = x - 2000;
    form.Command3.top = top;
    form.Command3.left = x - 800;
    form.width = x + 500;
    form.height = maxrow * twips_per_row + 1300;
    form.show();
}

std::string no_unit_row_message(int row) {
    return "Unit " + std::to_string(row) + " has no data set: the compound model holds units 0 to 4.";
}

std::string record_number_message(int recno) {
    return "Data set record " + std::to_string(recno) + " cannot be shown: record numbers start at 1.";
}

std::string spec_row_message(int line) {
    return "Editor line " + std::to_string(line) + " names a row outside its table; it is not shown.";
}

std::string unreadable_file_message(const platform::IoError& error) {
    return "The record editor's file " + error.file + " could not be read: " + error.reason + ".";
}

std::string missing_record_message(std::string_view file, int recno, std::size_t records) {
    return "Record " + std::to_string(recno) + " is past the end of " + std::string(file) + ", which holds " +
           std::to_string(records) + " records.";
}

void cmddata(RecordEditor& editor, const CompoundModel& model, int selunitno, int d, frmedit_form& form,
             platform::Host& host) {
    // A selection below 1 falls back to unit 1.
    const int row = std::max(selunitno, 1);
    form.load();
    form.caption = "plant location";

    // EDITPLANT with the data-set mode 14 + d.
    if (!model.compunit.in_bounds(row)) {
        host.msgbox(no_unit_row_message(row));
        return;
    }
    const int recno = model.compunit(row).recno;
    if (recno < 1) {
        host.msgbox(record_number_message(recno));
        return;
    }
    // Both files and both records must be there: a record past the end
    // would open a window of blank rows.
    const std::string fielddefs = platform::join_path(editor.programdir, fielddef_file_name);
    // The field list lies in the same file as the field definitions it points to; d = 1 takes
    // record 400 and edit mode 15.
    const int listno = 399 + d;
    platform::RecordFile definitions(std::vector<std::uint8_t>{}, database::record_length<fielddefrec>);
    platform::RecordFile datasets(std::vector<std::uint8_t>{}, dataset_record_length);
    // Both files are checked before the editor is changed, so a failure leaves its previous record
    // and mode in place.
    for (auto [file, recordno, into] :
         {std::tuple{fielddef_file_name, listno, &definitions}, std::tuple{dataset_file_name, recno, &datasets}}) {
        if (platform::IoStatus error = platform::RecordFile::read(platform::join_path(editor.programdir, file),
                                                                  into->record_length(), *into)) {
            host.msgbox(unreadable_file_message(*error), platform::vbExclamation);
            return;
        }
        if (static_cast<std::size_t>(recordno) > into->record_count()) {
            host.msgbox(missing_record_message(file, recordno, into->record_count()), platform::vbExclamation);
            return;
        }
    }
    editor.fielddef = database::decode<fielddefrec>(definitions.record(static_cast<std::size_t>(listno)));
    editor.dataset = decode_dataset(datasets.record(static_cast<std::size_t>(recno)));
    // This call replaces editor.fielddef with the definition of the last field read, so the field
    // list is no longer there afterwards.
    const EditorLines lines = editplant_lines(editor, fielddefs);
    editor.editmode = 14 + d;
    buildeditform(editor, form, host, lines.specs, lines.count, lines.values);
}

}  // namespace legacy
