/*
 * Tests the button that imports the method-2 factor text into two binary working files and the
 * tables in memory. The rule behind all cases is that both files and the tables change together or
 * not at all. Bad text, a missing text file, a target that cannot be written and a working file
 * that cannot be read must leave the old state, with one message. The exception is a failure after
 * the renames: the files are already new then, so memory follows them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "database/working_files.h"
#include "evaluation/method2_import.h"
#include "evaluation_fixture.h"
#include "support/step_files.h"
#include "support/unprivileged.h"

namespace {

// The evaluation window open on unit 1 with database2/partfactors.txt in
// the program folder: speciation row 1, device 1 on line 2, device 14.
struct Import : programtest::EvaluationStart {
    // The window is opened before the text file is written, so the import must read the text when
    // the button is clicked and not when the window opens.
    Import() {
        p.selection.selunit = 1;
        p.frmplants.cmdunitwindow.click();
        dir.write("database2/partfactors.txt",
                  "heading one\r\nheading two\r\n"
                  "0\t3\t4\t3\t\t\t\t\t\t.25\t.5\t.25\r\n"
                  "1\t\tESP CS\t\t.5\t.25\t1\r\n"
                  "14\t\tNOT WRITTEN\t\t1\t1\t1\r\n");
    }
};

TEST(Cmdloadefacts, WritesBothWorkingFilesAtOnceKeepingRecordsBeyondThem) {
    Import s;
    // An older partfactors1.dat of 52 records: record 52 stays.
    std::string old(52 * 16, '\x07');
    // The import writes 51 records of 16 bytes, 816 in all. This file has 832, so the last 16
    // bytes lie past the imported part and must survive.
    s.dir.write("partfactors1.dat", old);
    s.p.Form1.cmdloadefacts.click();
    EXPECT_TRUE(s.run.host.message_boxes.empty());

    std::string first = s.dir.read("partfactors1.dat");
    ASSERT_EQ(first.size(), 52u * 16);
    // The row 0, 3, 4, 3 with .25, .5, .25 becomes four key bytes and three little-endian floats:
    // 00 00 80 3e is .25 and 00 00 00 3f is .5. The explicit length 16 is needed because the text
    // holds zero bytes.
    EXPECT_EQ(first.substr(0, 16), std::string("\x00\x03\x04\x03\x00\x00\x80\x3e\x00\x00\x00\x3f\x00\x00\x80\x3e", 16));
    EXPECT_EQ(first.substr(16, 16), std::string(16, '\0'));  // row 2: the device line's number
    EXPECT_EQ(first.substr(51 * 16), std::string(16, '\x07'));
    std::string second = s.dir.read("partfactors2.dat");
    // The file holds devices 1 to 13 at 24 bytes each: a name padded to 12 characters and three
    // floats. Device 14 is taken into memory only, which the next checks show.
    ASSERT_EQ(second.size(), 13u * 24);
    EXPECT_EQ(second.substr(0, 24), std::string("ESP CS      \x00\x00\x00\x3f\x00\x00\x80\x3e\x00\x00\x80\x3f", 24));
    EXPECT_EQ(second.find("NOT WRITTEN"), std::string::npos);
    EXPECT_EQ(s.p.tables.partfactors1(1).fuelkey, 3);
    EXPECT_EQ(s.p.tables.partfactors2(14).devname.view(), "NOT WRITTEN ");
    EXPECT_EQ(s.p.Form1.mouse_pointer, platform::vbArrow);
    // The start-up load reads back what the import wrote.
    auto again = std::make_unique<database::Tables>();
    (void)database::load_file(database::WorkingFile::partfactors1, s.dir.folder(), *again);
    (void)database::load_file(database::WorkingFile::partfactors2, s.dir.folder(), *again);
    // Fresh tables are filled from the two files and compared record by record, so a fault in the
    // written layout that the byte checks above do not reach would still show.
    for (int r = 1; r <= 51; ++r) EXPECT_EQ(again->partfactors1(r), s.p.tables.partfactors1(r)) << r;
    for (int r = 1; r <= 13; ++r) EXPECT_EQ(again->partfactors2(r), s.p.tables.partfactors2(r)) << r;
}

TEST(Cmdloadefacts, ABadTextOrAMissingFileChangesNoTableAndNoFile) {
    struct Row {
        int line;
        const char* text;  // nullptr: no text file at all
        const char* message_start;
    };
    const Row rows[] = {
        {__LINE__, "h\r\nh\r\n0\t0\t0\t3\r\n300\t0\t0\t3\r\n",
         "database2\\partfactors.txt, line 4: the boiler key 300 lies outside 0 to 255."},
        {__LINE__, "h\r\nh\r\n99\t\tDEVICE\t\t1\t1\t1\r\n",
         "database2\\partfactors.txt, line 3: the device number 99 lies outside 0 to 14."},
        {__LINE__, nullptr,
         "The method-2 factor file database2\\partfactors.txt cannot be read in the program folder "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Import s;
        // The two files get different fill bytes, so a mix-up between them would show as well as a
        // write.
        s.dir.write("partfactors1.dat", std::string(51 * 16, '\x01'));
        s.dir.write("partfactors2.dat", std::string(13 * 24, '\x02'));
        if (row.text) {
            s.dir.write("database2/partfactors.txt", row.text);
        } else {
            // The fixture has already written a good text file, so the case without one must
            // remove it first.
            std::filesystem::remove(s.dir.path() / "database2/partfactors.txt");
        }
        database::partfactors1rec kept = s.p.tables.partfactors1(1);
        // A value that the text files here do not contain. If it is still there after the click,
        // the device table was not touched.
        s.p.tables.partfactors2(1).effpart = 0.125f;
        s.p.Form1.cmdloadefacts.click();
        ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
        EXPECT_EQ(s.run.host.message_boxes[0].prompt.rfind(row.message_start, 0), 0u)
            << s.run.host.message_boxes[0].prompt;
        EXPECT_EQ(s.dir.read("partfactors1.dat"), std::string(51 * 16, '\x01'));
        EXPECT_EQ(s.dir.read("partfactors2.dat"), std::string(13 * 24, '\x02'));
        EXPECT_EQ(s.p.tables.partfactors1(1), kept);
        EXPECT_EQ(s.p.tables.partfactors2(1).effpart, 0.125f);
    }
}

TEST(Cmdloadefacts, WhenTheSecondFileCannotBeWrittenTheFirstKeepsItsOldBytes) {
    Import s;
    s.dir.write("partfactors1.dat", std::string(51 * 16, '\x01'));
    std::filesystem::remove(s.dir.path() / "partfactors2.dat");
    // The file must be gone before a folder of the same name can be made. The first file remains
    // writable, so only a save that treats both as one set leaves its bytes alone.
    s.dir.write("partfactors2.dat/keep", "x");  // a folder in its place
    s.p.Form1.cmdloadefacts.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt.rfind("The method-2 working files could not be saved: ", 0), 0u);
    EXPECT_EQ(s.dir.read("partfactors1.dat"), std::string(51 * 16, '\x01'));
    // Memory stays at the old zero keys too. An import that had been taken over would show fuel
    // key 3 here.
    EXPECT_EQ(s.p.tables.partfactors1(1).boilerkey, 0);
    EXPECT_EQ(s.p.tables.partfactors1(1).fuelkey, 0);
}

// Only the folder flush failed: the files hold the new records, so the
// tables in memory take them too, and the message says the files were saved.
TEST(Cmdloadefacts, AFolderFlushThatFailsKeepsTheNewTablesAsTheFilesDo) {
    // A run without faults gives the files and tables to compare with, so the expected bytes need
    // not be spelled out again.
    Import clean;
    clean.p.Form1.cmdloadefacts.click();
    ASSERT_TRUE(clean.run.host.message_boxes.empty());

    Import s;
    testsupport::StepFiles files;
    files.fail_sync = 2;  // the flush after the renames
    // The context keeps only a pointer, so the object must stay alive through the click.
    s.p.evaluation_context.files = &files;
    s.p.Form1.cmdloadefacts.click();
    ASSERT_EQ(s.run.host.message_boxes.size(), 1u);
    EXPECT_EQ(s.run.host.message_boxes[0].prompt.rfind("The method-2 working files were saved in ", 0), 0u)
        << s.run.host.message_boxes[0].prompt;
    EXPECT_EQ(s.dir.read("partfactors1.dat"), clean.dir.read("partfactors1.dat"));
    EXPECT_EQ(s.p.tables.partfactors1(1), clean.p.tables.partfactors1(1));
    EXPECT_EQ(s.p.tables.partfactors2(1).effpart, clean.p.tables.partfactors2(1).effpart);
    // Rules out that the two records above are equal merely because both are empty.
    EXPECT_NE(s.p.tables.partfactors1(1), database::partfactors1rec{});
}

// A file that is there but cannot be read is never taken as empty: its
// records beyond the imported ones would be lost.
TEST(Cmdloadefacts, AWorkingFileThatCannotBeReadIsNotOverwritten) {
    Import s;
    s.dir.write("partfactors1.dat", std::string(52 * 16, '\x07'));
    ::chmod((s.dir.path() / "partfactors1.dat").c_str(), 0);
    // A process running as root can open a file whatever its mode bits say. The click must
    // therefore run without those rights, or the file would be read and the case would not arise.
    EXPECT_TRUE(testsupport::run_unprivileged([&] {
        s.p.Form1.cmdloadefacts.click();
        return s.run.host.message_boxes.size() == 1u &&
               s.run.host.message_boxes[0].prompt ==
                   "The method-2 working files could not be saved: " + (s.dir.path() / "partfactors1.dat").string() +
                       ": cannot be opened: Permission denied\nBoth keep their old contents.";
    }));
    ::chmod((s.dir.path() / "partfactors1.dat").c_str(), 0644);
    // The mode was put back before this line so that the test itself can read the file. All 52
    // records must still carry the old fill byte.
    EXPECT_EQ(s.dir.read("partfactors1.dat"), std::string(52 * 16, '\x07'));
}

}  // namespace
