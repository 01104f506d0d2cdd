/*
 * Checks how a data-set record becomes an editing window. The Editor fixture writes a small
 * dataset.dat and fielddef.dat to a temporary folder; cmddata then finds the unit's record number
 * in the model, reads the record and the field list, and lays out labels, text boxes and buttons
 * on the form. Requests it cannot serve end in a message box, which the scripted host keeps for
 * the tests to read. Other tests call the steps directly: editplant_lines, buildeditform, the text
 * helpers and the decoding of the record.
 */
#include "legacy/record_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "legacy_fixture.h"
#include "platform/scripted_host.h"
#include "support/temp_dir.h"

namespace {

using legacytest::Bytes;

// Builds one field definition of 40 + 3 x 4 + 60 + 60 = 172 bytes, the record length that the
// fixture passes for fielddef.dat.
std::string fielddef(std::string_view name, std::string_view list = "", std::string_view last = "") {
    return Bytes{}.text(name, 40).f32(1).f32(2).f32(3).text(list, 60).text(last, 60).b;
}

// A file of the given records (from 1); records not given are zero bytes.
std::string record_file(const std::map<int, std::string>& records, std::size_t length) {
    // The highest record number sets the file's size, so the map must not be empty. Record 3 alone
    // gives a file of three records, the first two zero.
    std::string file((records.rbegin()->first) * length, '\0');
    // The bytes must be exactly length long; a shorter or longer text would resize the file and
    // shift the records after it.
    for (const auto& [r, bytes] : records) file.replace((r - 1) * length, length, bytes);
    return file;
}

struct Editor {
    testsupport::TempDir dir;
    legacy::RecordEditor editor;
    legacy::CompoundModel model;
    legacy::frmedit_form form;
    platform::ScriptedHost host;

    // The list goes into definition record 400, which cmddata reads when its d is 1. Definitions
    // of single fields sit at the record number equal to the field number, so field 14 is
    // described by record 14.
    explicit Editor(std::string_view list) {
        editor.programdir = dir.folder();
        // Bytes not filled in below stay zero. The offsets must agree with dataset_layout; the
        // layout test at the end of the file pins 181 for field 14.
        std::string dataset(legacy::dataset_record_length, '\0');
        dataset.replace(0, 25, Bytes{}.text("ALPHA PLANT", 25).b);  // field 1
        dataset.replace(129, 20, Bytes{}.text("TEXAS", 20).b);      // field 8
        dataset.replace(181, 4, Bytes{}.f32(12.5f).b);              // field 14
        dir.write("dataset.dat", record_file({{3, dataset}}, legacy::dataset_record_length));
        dir.write("fielddef.dat", record_file({{1, fielddef("PLANT NAME")},
                                               {8, fielddef("STATE NAME  ")},
                                               {14, fielddef("CAPACITY")},
                                               {400, fielddef("data set 1", list)}},
                                              172));
        model.compunit(1).recno = 3;
    }
};

// The list is read in slots of three characters: "  1", "  8", "   " and " 14". Four slots give a
// count of 3, because the last field is left out of the count, while the spec lines run on to 21
// and repeat the last field found.
TEST(RecordEditor, SpecLinesOfAFieldListWithABlankMiddleSlot) {
    Editor e("  1  8    14");
    e.editor.fielddef = legacy::read_record<legacy::fielddefrec>(e.dir.folder() + "fielddef.dat", 400);
    e.editor.dataset = legacy::decode_dataset(
        std::span(reinterpret_cast<const std::uint8_t*>(e.dir.read("dataset.dat").data()) + 2 * 572, 572));
    const legacy::EditorLines lines = legacy::editplant_lines(e.editor, e.dir.folder() + "fielddef.dat");
    EXPECT_EQ(lines.count, 3);
    ASSERT_EQ(lines.specs.size(), 22u);
    EXPECT_EQ(lines.specs[1], "1  1  2   3529   21    PLANT NAME; ");
    EXPECT_EQ(lines.specs[2], "2  1  3   3524   22    STATE NAME; ");
    // The blank slot repeats the previous field's value and name.
    EXPECT_EQ(lines.specs[3], "3  1  4   3524   23    STATE NAME; ");
    EXPECT_EQ(lines.specs[4], "4  1  5   358    24    CAPACITY; ");
    EXPECT_EQ(lines.specs[21], "21 1  22  358    221   CAPACITY; ");
    EXPECT_EQ(lines.values[1][1], "ALPHA PLANT" + std::string(14, ' '));
    EXPECT_EQ(lines.values[3][1], "TEXAS" + std::string(15, ' '));
    EXPECT_EQ(lines.values[4][1], "12.5");
}

TEST(RecordEditor, WindowIsLaidOutFromTheRows) {
    Editor e("  1  8    14");
    // Unit 0 shows the record that the fixture set for unit 1.
    legacy::cmddata(e.editor, e.model, 0, 1, e.form, e.host);
    EXPECT_TRUE(e.host.message_boxes.empty());
    ASSERT_TRUE(e.form.visible());
    EXPECT_EQ(e.editor.editmode, 15);
    EXPECT_EQ(e.editor.editcount, 3);
    EXPECT_EQ(e.form.caption, "plant location");
    // Three rows: the list's last field is not shown.
    EXPECT_EQ(e.form.Label1[1].caption, " PLANT NAME");
    // Row 3 is the blank slot and so shows STATE NAME again. CAPACITY would be row 4, past the
    // count of 3, and its label stays hidden.
    EXPECT_EQ(e.form.Label1[3].caption, " STATE NAME");
    EXPECT_FALSE(e.form.Label1[4].visible);
    EXPECT_EQ(e.form.Text1[1].text(), "ALPHA PLANT" + std::string(14, ' '));
    const platform::Label& label = e.form.Label1[1];
    // A label is 115 wide per character, so " PLANT NAME" with 11 gives 1265. The box starts at 35
    // x 105 = 3675 and is 29 x 115 = 3335 wide.
    EXPECT_EQ((std::vector<int>{label.top, label.left, label.width}), (std::vector<int>{415, 210, 1265}));
    const platform::TextBox& box = e.form.Text1[1];
    EXPECT_EQ((std::vector<int>{box.top, box.left, box.width}), (std::vector<int>{390, 3675, 3335}));
    // (3 rows + 1) x 220 + 1300 high, 105 x (39 + 25) + 500 wide.
    EXPECT_EQ(e.form.height, 2180);
    EXPECT_EQ(e.form.width, 7220);
    EXPECT_EQ((std::vector<int>{e.form.Command1.top, e.form.Command1.left, e.form.Command2.left, e.form.Command3.left}),
              (std::vector<int>{1280, 3620, 4720, 5920}));
}

TEST(RecordEditor, BlankFieldListShowsTheButtonsOnly) {
    Editor e("");
    legacy::cmddata(e.editor, e.model, 1, 1, e.form, e.host);
    EXPECT_EQ(e.editor.editcount, 0);
    // Without rows the buttons and the window's lower edge move up by one row height of 220 from
    // the three-row window: 1280 to 1060 and 2180 to 1960.
    EXPECT_EQ(e.form.Command1.top, 1060);
    EXPECT_EQ(e.form.width, 2600);
    EXPECT_EQ(e.form.height, 1960);
    for (int j = 0; j < legacy::editor_rows; ++j) EXPECT_FALSE(e.form.Text1[j].visible) << j;
}

TEST(RecordEditor, ATextBoxWidthOfZeroMakesTheValueTheLabel) {
    Editor e("");
    legacy::ValueTable values;
    values[1][1] = "value";
    // Lines and values count from 1, so the first spec is an empty filler. The 0 after 35 is the
    // box width.
    legacy::buildeditform(e.editor, e.form, e.host, {"", "1  1  2   35  0  21    name; "}, 1, values);
    EXPECT_EQ(e.form.Label1[1].caption, "value");
    EXPECT_EQ(e.form.Label1[1].width, 115 * 5);
    EXPECT_EQ(e.form.width, (35 + 5) * 105 + 500);
}

TEST(RecordEditor, RefusesWhatLiesOutsideItsTables) {
    Editor e("  1");
    e.model.compunit(1).recno = 0;  // nothing fills the unit rows
    legacy::cmddata(e.editor, e.model, 1, 1, e.form, e.host);
    legacy::cmddata(e.editor, e.model, 7, 2, e.form, e.host);
    legacy::buildeditform(e.editor, e.form, e.host, {"", "40 1  2   35 10  21    name; "}, 1, {});
    ASSERT_EQ(e.host.message_boxes.size(), 3u);
    EXPECT_EQ(e.host.message_boxes[0].prompt, "Data set record 0 cannot be shown: record numbers start at 1.");
    EXPECT_EQ(e.host.message_boxes[1].prompt, "Unit 7 has no data set: the compound model holds units 0 to 4.");
    EXPECT_EQ(e.host.message_boxes[2].prompt, "Editor line 1 names a row outside its table; it is not shown.");
    EXPECT_FALSE(e.form.Text1[1].visible);
}

TEST(RecordEditor, SaysWhichFileOrRecordIsMissing) {
    struct Row {
        int line;
        const char* remove;  // a file taken away first, or none
        int recno;           // the data-set record of unit 1
        int d;
        std::string message;  // after the program folder, where it names one
    } rows[] = {
        {__LINE__, "dataset.dat", 3, 1, "dataset.dat could not be read: cannot be opened: No such file or directory."},
        {__LINE__, "fielddef.dat", 3, 1,
         "fielddef.dat could not be read: cannot be opened: No such file or directory."},
        {__LINE__, nullptr, 4, 1, "Record 4 is past the end of dataset.dat, which holds 3 records."},
        {__LINE__, nullptr, 3, 2, "Record 401 is past the end of fielddef.dat, which holds 400 records."},
    };
    // Each row gets a new Editor, because the file is removed after the constructor has written
    // it. The fixture's highest records are 3 and 400, so record 4, and d = 2 which asks for 401,
    // are the first ones past the end.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        Editor e("  1");
        if (r.remove) std::filesystem::remove(e.dir.folder() + r.remove);
        e.model.compunit(1).recno = static_cast<database::Integer>(r.recno);
        legacy::cmddata(e.editor, e.model, 1, r.d, e.form, e.host);
        ASSERT_EQ(e.host.message_boxes.size(), 1u);
        // The temporary folder's name differs from run to run, so the expected prompt is put
        // together here when the message names a file.
        EXPECT_EQ(e.host.message_boxes[0].prompt,
                  r.remove ? "The record editor's file " + e.dir.folder() + r.message : r.message);
        EXPECT_FALSE(e.form.visible());
    }
}

TEST(RecordEditor, SmallHelpers) {
    EXPECT_EQ(legacy::padvalue(7, 3), "7  ");
    // A number too long for its width is cut on the right, not rounded or refused.
    EXPECT_EQ(legacy::padvalue(12345, 3), "123");
    EXPECT_EQ(legacy::padvalue(-4, 4), "-4  ");
    int start = 0;
    // The last semicolon is character 5 counted from 1, so start becomes 6, the place of the c.
    // When no text follows a semicolon, the result is empty and start keeps its old value.
    EXPECT_EQ(legacy::aftersemi("a; b;c", start), "c");
    EXPECT_EQ(start, 6);
    EXPECT_EQ(legacy::aftersemi("ab;", start), "");  // a ";" in the last place does not count
    EXPECT_EQ(start, 6);
    start = 2;
    EXPECT_EQ(legacy::aftersemi("x", start), "");
    EXPECT_EQ(start, 2);
    legacy::datasetrec rec;
    rec.fields[19] = legacy::Integer{-3};
    std::string out = "kept";
    // A field number outside the record leaves the text untouched. Field numbers count from 1 and
    // the array from 0, so fields[19] is field 20.
    legacy::unitfieldtext(rec, 53, out);
    EXPECT_EQ(out, "kept");
    legacy::unitfieldtext(rec, 20, out);
    EXPECT_EQ(out, "-3");
}

// Each offset equals the end of the field before, so the fields neither overlap nor leave gaps.
TEST(DatasetRecord, FieldsTileTheRecordAndRoundTrip) {
    const auto& layout = legacy::dataset_layout();
    EXPECT_EQ(layout[13].offset, 181u);  // field 14
    EXPECT_EQ(layout[19].offset, 221u);  // field 20
    EXPECT_EQ(layout[39].offset, 404u);  // field 40
    EXPECT_EQ(layout[51].offset, 552u);  // field 52
    for (std::size_t i = 1; i < layout.size(); ++i)
        EXPECT_EQ(layout[i].offset, layout[i - 1].offset + layout[i - 1].width);
    std::vector<std::uint8_t> bytes(legacy::dataset_record_length);
    // Since 7 is odd, the pattern repeats only after 256 bytes, and neighbouring bytes differ; a
    // shifted or swapped field therefore shows. The value wraps at 256, so byte 37 holds 260 - 256
    // = 4.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const legacy::datasetrec rec = legacy::decode_dataset(bytes);
    std::vector<std::uint8_t> again(legacy::dataset_record_length);
    legacy::encode_dataset(rec, again);
    EXPECT_EQ(again, bytes);
}

}  // namespace
