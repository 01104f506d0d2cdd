/*
 * Tests the splitting of tab-separated lines, the cleaning of names and the registry that turns
 * names into codes and fuel codes back into texts. Most getcode tests start from erased tables,
 * let getcode clean a name and look it up or register it, and then read the tables directly. The
 * faster forms, TabbedLines, CleanedName, PlantCodeIndex, NameIndex and UnitPlaceIndex, are held
 * to the answers of the plain ones on the same input, so a change of rule has to be made on both
 * sides. RegistryState carries the current plant and the reading-tests flag into the look-ups.
 */
#include "database/registry.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "import_test_support.h"
#include "platform/text_input.h"

namespace {

using database::CodeKind;
using database::getcode;
using database::RegistryState;

// Columns count the tabs plus one, except that an empty line has 0. Reading an index without a
// stored field gives an empty text.
TEST(Splittabs, FieldsAreTheTextsBetweenTabs) {
    std::string sixty;
    for (int i = 1; i <= 60; ++i) sixty += (i > 1 ? "\t" : "") + std::to_string(i);
    struct Row {
        int line;
        std::string input;
        std::vector<std::string> fields;  // fields 1 upwards; the rest empty
        int columns;
    };
    // In the two rows of digits the tabs stand at positions 15 and 16, and at 31 and 48: the last
    // byte of one 16-byte step and the first byte of another.
    const std::vector<Row> rows = {
        {__LINE__, "A\tB\t\tD", {"A", "B", "", "D"}, 4},
        {__LINE__, "whole line", {"whole line"}, 1},
        {__LINE__, "", {}, 0},
        {__LINE__, " x \t\"q\"", {" x ", "\"q\""}, 2},  // blanks and quotes kept
        {__LINE__, "A\t", {"A"}, 2},                    // a trailing empty field is not stored
        {__LINE__, "\t\tC", {"", "", "C"}, 3},
        {__LINE__, "\t", {}, 2},
        // Tabs on either side of the 16-byte steps that the search takes.
        {__LINE__, "0123456789abcde\t\tG", {"0123456789abcde", "", "G"}, 3},
        {__LINE__,
         "0123456789abcdef0123456789abcde\t0123456789abcdef\t",
         {"0123456789abcdef0123456789abcde", "0123456789abcdef"},
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const database::SplitLine f = database::splittabs(row.input);
        EXPECT_EQ(f.columns, row.columns);
        // Goes from 0 to 50 to include the index below the first field and the one above the last
        // stored field, 49.
        for (int c = 0; c <= 50; ++c) {
            const std::string want = c >= 1 && c <= static_cast<int>(row.fields.size()) ? row.fields[c - 1] : "";
            EXPECT_EQ(f[c], want) << "column " << c;
        }
    }
    const database::SplitLine f = database::splittabs(sixty);
    // The count covers the whole line, although only 49 of its 60 fields are kept.
    EXPECT_EQ(f.columns, 60);
    EXPECT_EQ(f[49], "49");
    EXPECT_EQ(f[50], "");  // from the 50th field on the rest of the line is dropped
}

// Lines of every length and tab density, runs of tabs across the 16-byte
// steps and past the 49th column included, split as a plain reading of the
// rule splits them.
TEST(Splittabs, MatchesAPlainSplitOnRandomLines) {
    // The fixed seed makes a failing line come up again on the next run.
    std::mt19937 rng(49u);
    for (int n = 0; n < 3000; ++n) {
        std::string line(rng() % 160, 'a');
        // Between 1 and 8: at 1 every character becomes a tab, at 8 about one in eight.
        const unsigned density = 1 + rng() % 8;
        for (char& c : line) c = rng() % density == 0 ? '\t' : static_cast<char>('a' + rng() % 26);
        // Starts with one open field, so that n tabs give n + 1 fields, a trailing empty one
        // included.
        std::vector<std::string> plain(1);
        for (char c : line) {
            if (c == '\t')
                plain.emplace_back();
            else
                plain.back() += c;
        }
        SCOPED_TRACE(line);
        const database::SplitLine f = database::splittabs(line);
        // The plain split has one field even for an empty line, where splittabs counts 0, hence
        // the separate case.
        EXPECT_EQ(f.columns, line.empty() ? 0 : static_cast<int>(plain.size()));
        for (int c = 0; c <= 50; ++c) {
            const bool stored = c >= 1 && c <= 49 && c <= static_cast<int>(plain.size());
            EXPECT_EQ(f[c], stored ? plain[static_cast<std::size_t>(c - 1)] : "") << "column " << c;
        }
    }
}

// Whole exports of random lines, with CR, LF and CR LF ends, blank lines,
// a last line with or without its end and exports shorter than the 16-byte
// steps, split as the line split and splittabs split them. Where the
// processor has them, the lines are read in 32-byte steps, and splittabs
// still takes 16 bytes a step, so the two ways are compared.
TEST(TabbedLines, SplitsAsTheLineSplitAndSplittabs) {
    std::mt19937 rng(27u);
    // The tab is listed three times to make it likelier than a line end; otherwise lines would
    // seldom have several fields.
    constexpr std::string_view alphabet = "\t\t\t\r\nab";
    for (int n = 0; n < 4000; ++n) {
        // Every fourth export has at most 11 bytes, less than one 16-byte step; the others reach
        // 399.
        std::string bytes(rng() % (n % 4 == 0 ? 12 : 400), 'a');
        const unsigned density = 1 + rng() % 12;
        for (char& c : bytes)
            c = rng() % density == 0 ? alphabet[rng() % alphabet.size()] : static_cast<char>('a' + rng() % 26);
        SCOPED_TRACE(testing::PrintToString(bytes));
        const std::vector<std::string_view> lines = platform::split_line_views(bytes);
        database::TabbedLines tabbed(bytes);
        // One SplitLine serves all lines of an export, so fields left over from a longer line
        // would show up in the comparison of columns 0 to 50.
        database::SplitLine f;
        for (std::string_view line : lines) {
            // Ends the test if a line is missing, as f would then not belong to the line it is
            // compared with.
            ASSERT_TRUE(tabbed.next(f));
            const database::SplitLine want = database::splittabs(line);
            EXPECT_EQ(f.columns, want.columns);
            for (int c = 0; c <= 50; ++c) EXPECT_EQ(f[c], want[c]) << "column " << c;
        }
        // Both must agree on the end as well: a last line end must not produce one more line than
        // split_line_views gives.
        EXPECT_FALSE(tabbed.next(f));
    }
}

// Names with blanks, quotes, lower case and Windows-1252 letters on either
// side of the eight-byte steps the cleaning takes, cleaned as cleanname does.
TEST(CleanedName, CleansAsCleanname) {
    std::mt19937 rng(64u);
    // Holds the neighbours of the letter ranges, ` and { around a to z and @ and [ around A to Z,
    // where a range check that is off by one would change a wrong character.
    constexpr std::string_view alphabet = "aAzZ{`@[ \"09\xe9\xc9\x9a\xff\xdf";
    for (int n = 0; n < 5000; ++n) {
        std::string raw(rng() % 80, ' ');
        for (char& c : raw)
            c = rng() % 3 == 0 ? alphabet[rng() % alphabet.size()] : static_cast<char>('a' + rng() % 26);
        // cleanname changes its argument in place, so it works on a copy and raw stays as input
        // for CleanedName.
        std::string want = raw;
        database::cleanname(want);
        SCOPED_TRACE(raw);
        // The temporary CleanedName lives until the whole comparison is done, so its view can be
        // used here.
        EXPECT_EQ(database::CleanedName(raw).view(), want);
    }
}

TEST(Cleanname, TrimsUpperCasesAndUnquotesOnce) {
    struct Row {
        int line;
        std::string input, expected;
    };
    // Outer blanks go first, then one quote at each end, and there is no second trim. A quote
    // needs no partner: abc\" loses its closing one, and a lone quote leaves an empty name.
    const Row rows[] = {
        {__LINE__, "  abc ", "ABC"},          {__LINE__, "\"abc\"", "ABC"},
        {__LINE__, "\" a b \"", " A B "},      // blanks inside the quotes stay
        {__LINE__, "\"\"abc\"\"", "\"ABC\""},  // one quote at each end only
        {__LINE__, "abc\"", "ABC"},           {__LINE__, "\"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        std::string s = row.input;
        database::cleanname(s);
        EXPECT_EQ(s, row.expected);
    }
}

TEST(Getcode, EmptyNamesGiveZeroForEveryKindAndRegisterNothing) {
    auto t = testsupport::erased_tables();
    // A copy of the tables, since a return value of 0 alone would not show that an empty name had
    // been entered.
    const database::Tables before = *t;
    RegistryState state;
    for (CodeKind kind : {CodeKind::pfcode, CodeKind::boiler_ID, CodeKind::fuel, CodeKind::boilers, CodeKind::pms,
                          CodeKind::scrubs, CodeKind::noxs, CodeKind::boiler, CodeKind::so2, CodeKind::pm}) {
        // All three are empty once cleaned: blanks are trimmed away and the pair of quotes is
        // removed.
        for (std::string_view name : {"   ", "\"\"", ""}) EXPECT_EQ(getcode(*t, state, kind, name), 0);
    }
    EXPECT_TRUE(importtest::same_registry_tables(*t, before));
}

TEST(Getcode, CleansTheCallersNameAndFindsTheSameCodeAgain) {
    auto t = testsupport::erased_tables();
    RegistryState state;
    std::string name = " bituminous coal";
    EXPECT_EQ(getcode(*t, state, CodeKind::fuel, name), 1);
    // The overload taking a std::string leaves the cleaned name in the caller's variable.
    EXPECT_EQ(name, "BITUMINOUS COAL");
    EXPECT_EQ(getcode(*t, state, CodeKind::fuel, std::string_view("\"BITUMINOUS COAL\"")), 1);
    EXPECT_EQ(getcode(*t, state, CodeKind::fuel, std::string_view("subbituminous")), 2);
    // The stored name is padded with blanks to its field: 15 characters and 20 blanks make 35.
    EXPECT_EQ(t->idfuel(1).name.str(), "BITUMINOUS COAL" + std::string(20, ' '));
}

TEST(Getcode, FuelNamesAreCutTo35AndTheTableHolds100) {
    auto t = testsupport::erased_tables();
    RegistryState state;
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";
    EXPECT_EQ(getcode(*t, state, CodeKind::fuel, std::string_view(forty)), 1);
    EXPECT_EQ(t->idfuel(1).name.str(), forty.substr(0, 35));
    // The table holds only 35 of the 40 characters, so the look-up must cut the name as well;
    // otherwise this would register a second entry.
    EXPECT_EQ(getcode(*t, state, CodeKind::fuel, std::string_view(forty)), 1);
    // A cut that ends in a blank is found again too.
    const std::string blank_at_cut = std::string(34, 'B') + " TAIL";
    EXPECT_EQ(getcode(*t, state, CodeKind::fuel, std::string_view(blank_at_cut)), 2);
    EXPECT_EQ(getcode(*t, state, CodeKind::fuel, std::string_view(blank_at_cut)), 2);
    // Codes 1 and 2 are taken, so these 98 names fill the table up to 100.
    for (int n = 3; n <= 100; ++n)
        EXPECT_EQ(getcode(*t, state, CodeKind::fuel, std::string_view("FUEL " + std::to_string(n))), n);
    EXPECT_EQ(getcode(*t, state, CodeKind::fuel, std::string_view("ONE TOO MANY")), 0);
    // A full table refuses new names with 0 but still finds the old ones.
    EXPECT_EQ(getcode(*t, state, CodeKind::fuel, std::string_view("FUEL 77")), 77);
}

TEST(Getcode, CategoriesRegisterOnlyWhileNoTestsAreRead) {
    auto t = testsupport::erased_tables();
    RegistryState state;
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler, std::string_view(" pc/nox ")), 1);
    EXPECT_EQ(t->emfactor(1, 0).efname.str(), "PC/NOX" + std::string(19, ' '));
    // With the flag set, an unknown category gives 0 and leaves the tables alone, while a known
    // one is still found.
    state.readingtests = 1;
    const database::Tables before = *t;
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler, std::string_view("CYCLONE")), 0);
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler, std::string_view("PC/NOX")), 1);
    EXPECT_TRUE(importtest::same_registry_tables(*t, before));
    state.readingtests = 0;
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler, std::string_view("CYCLONE")), 2);
    // The second index of emfactor separates the groups, so CYCLONE starts again at 1 here
    // although it is 2 among the boilers.
    EXPECT_EQ(getcode(*t, state, CodeKind::so2, std::string_view("CYCLONE")), 1);  // groups apart
    EXPECT_EQ(getcode(*t, state, CodeKind::pm, std::string_view("FF")), 1);
    EXPECT_EQ(t->emfactor(1, 2).efname.str().substr(0, 2), "FF");
}

TEST(Getcode, NameListsCountWithALeadingBlank) {
    auto t = testsupport::erased_tables();
    RegistryState state;
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(getcode(*t, state, CodeKind::boilers, std::string_view("boiler " + std::to_string(i))), i);
    // Element 0 of a name list holds the number of names as text, so the names themselves start at
    // 1.
    EXPECT_EQ(t->boilers(0), " 5");
    EXPECT_EQ(t->boilers(5), "BOILER 5");
    EXPECT_EQ(getcode(*t, state, CodeKind::boilers, std::string_view("Boiler 3")), 3);
    // Fills the list to its 400 places; the codes do not matter here, only that the next new name
    // gets 0.
    for (int i = 1; i <= 400; ++i) (void)getcode(*t, state, CodeKind::noxs, std::string_view("N" + std::to_string(i)));
    EXPECT_EQ(t->noxs(0), " 400");
    EXPECT_EQ(getcode(*t, state, CodeKind::noxs, std::string_view("N401")), 0);
}

TEST(Getcode, PlantCodesGiveTheLastMatchAndAreNeverRegistered) {
    auto t = testsupport::erased_tables();
    RegistryState state;
    t->set_plant_count(3);
    t->idplant(1).pfcode = "1234";
    t->idplant(2).pfcode = "abc";
    // Equal to the first code once its blanks are trimmed, so 1234 matches places 1 and 3 and the
    // later one wins.
    t->idplant(3).pfcode = "  1234";
    EXPECT_EQ(getcode(*t, state, CodeKind::pfcode, std::string_view("1234")), 3);
    // The asked name is turned to upper case but the stored code is not, so even the same spelling
    // does not match.
    EXPECT_EQ(getcode(*t, state, CodeKind::pfcode, std::string_view("abc")), 0);  // stored in lower case
    EXPECT_EQ(getcode(*t, state, CodeKind::pfcode, std::string_view("999")), 0);
    EXPECT_EQ(t->plant_count(), 3);
}

TEST(PlantCodeIndex, FindsWhatGetcodeFinds) {
    auto t = testsupport::erased_tables();
    RegistryState state;
    t->set_plant_count(5);
    t->idplant(1).pfcode = "1234";
    t->idplant(2).pfcode = "abc";
    t->idplant(3).pfcode = "  1234";
    t->idplant(4).pfcode = "ABCDEFGHIJKLMNOPQRST";  // all 20 characters
    t->idplant(6).pfcode = "77";                    // beyond the plant count
    // Built after the codes and the plant count are set, from five places of which the fifth has
    // no code.
    const database::PlantCodeIndex index(*t);
    for (std::string name :
         {"1234", " 1234 ", "\"1234\"", "abc", "ABC", "ABCDEFGHIJKLMNOPQRSTUV", "77", "", "  ", "999"}) {
        SCOPED_TRACE(name);
        // getcode gives the expected value, so the index must copy its rules for cleaning, for
        // long names and for stored lower case.
        EXPECT_EQ(index.find(name), getcode(*t, state, CodeKind::pfcode, std::string_view(name)));
    }
    // A literal result, so the test does not pass merely because both sides find nothing.
    EXPECT_EQ(index.find("1234"), 3);
}

// For a unit id the code is the place within the current plant, 1 to 35, not the unit number: u33
// gives 33 although the unit is 133.
TEST(Getcode, UnitIdsAreFoundAmongAll35PlacesOfThePlant) {
    auto t = testsupport::erased_tables();
    RegistryState state;
    state.curplant = 2;
    for (int k = 1; k <= 35; ++k) {
        t->idplant(2).units[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(100 + k);
        t->unitc(100 + k).boilerid = "u" + std::to_string(k);
    }
    // Unlike plant codes, stored unit ids match whatever their case.
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler_ID, std::string_view("U1")), 1);  // stored in lower case
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler_ID, std::string_view("u33")), 33);
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler_ID, std::string_view("u35")), 35);
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler_ID, std::string_view("u36")), 0);
    // A place without a unit does not match element 0, which holds the count.
    t->idplant(2).units[35] = 0;
    // Puts the text of the count within reach of a wrong match: place 35 now refers to unit 0, and
    // asking for 40 must still give 0.
    t->set_unit_count(40);
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler_ID, std::string_view("40")), 0);
    state.curplant = 2000;  // outside the plant table
    EXPECT_EQ(getcode(*t, state, CodeKind::boiler_ID, std::string_view("u1")), 0);
}

TEST(Fuelname, TextsOfFuelCodes) {
    auto t = testsupport::erased_tables();
    t->idfuel(2).name = "NONE";
    t->idfuel(3).name = "BITUMINOUS";
    t->idfuel(5).name = "LIGNITE";
    t->idfuel(8).name = "NOTHING BURNED";
    t->idfuel(9).name = "NOTHING BURNED THIS MONTH";
    struct Row {
        int line;
        int code;
        std::string expected;
    };
    // A code is first fuel times 100 plus second: 305 is fuels 3 and 5, joined by three blanks,
    // and NONE drops out as in 203. A negative code gives one fuel, so -3 is BITUMINOUS. Both -101
    // and 10100 lead to 101, past the 100 places, and give unknown.
    const Row rows[] = {
        {__LINE__, -3, "BITUMINOUS"},
        {__LINE__, -101, "unknown"},
        {__LINE__, 10100, "unknown"},
        {__LINE__, 203, "BITUMINOUS"},
        {__LINE__, 302, "BITUMINOUS"},
        {__LINE__, 305, "BITUMINOUS   LIGNITE"},
        {__LINE__, 308, "BITUMINOUS"},
        {__LINE__, 805, "LIGNITE"},
        {__LINE__, 809, "Nothing burned"},
        {__LINE__, 5, "LIGNITE"},  // first part 0 has no name
        {__LINE__, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(database::fuelname(*t, row.code), row.expected);
    }
}

TEST(Fuelname, FirstPartZeroGivesTheSecondNameOnTablesNeverLoaded) {
    // Element 0 of idfuel is never a fuel: blank or never written, a code
    // 0xx names the second fuel alone.
    database::Tables t;
    t.idfuel(7).name = "PETROLEUM COKE";
    EXPECT_EQ(database::fuelname(t, 7), "PETROLEUM COKE");
    // The same question on erased tables, so that both states of element 0 are covered.
    auto loaded = testsupport::erased_tables();
    loaded->idfuel(7).name = "PETROLEUM COKE";
    EXPECT_EQ(database::fuelname(*loaded, 7), "PETROLEUM COKE");
}

TEST(Fuelshortname, ShortTextsOfFuelCodes) {
    struct Row {
        int line;
        int code;
        std::string expected;
    };
    // The texts are fixed and need no tables. 403 is 4 then 3, Subbit Bit, and 304 the reverse.
    // Unlike in fuelname a first part of 0 has a text, so 7 gives GAS PetCoke. Trailing blanks
    // belong to the result.
    const Row rows[] = {
        {__LINE__, 203, "Bit"},        {__LINE__, 403, "Subbit Bit"},
        {__LINE__, 304, "Bit Subbit"}, {__LINE__, 102, "Bit HS  "},
        {__LINE__, 1500, ""},          {__LINE__, 10200, "unknown"},
        {__LINE__, 214, ""},           {__LINE__, -5, ""},
        {__LINE__, 1213, "Tires "},    {__LINE__, 7, "GAS PetCoke"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(database::fuelshortname(row.code), row.expected);
    }
}

}  // namespace

namespace {

// The indexes of an import answer every look-up as getcode does and leave
// the same tables behind, gaps and names longer than their field included.
TEST(NameIndex, AnswersAsGetcodeAndRegistersAlike) {
    using database::CodeKind;
    auto base = testsupport::erased_tables();
    base->idfuel(1).name = "COAL";
    base->idfuel(3).name = "OIL";  // slot 2 is free, so OIL is registered again there
    base->idfuel(4).name = "OIL";
    base->emfactor(1, 1).efname = "WETSCRUB";
    base->emfactor(3, 1).efname = "SDA";
    // The two runs of W, 40 and 36 long, become equal when cut to the 35 characters of a fuel name
    // or the 25 of efname, so they test whether the index cuts before it compares.
    const std::vector<std::string> names = {
        " oil ", "COAL",    "\"Gas\"", "OIL", "", "  ", std::string(40, 'W'), std::string(36, 'W'),
        "sda",   "new one", "gas"};
    for (CodeKind kind : {CodeKind::fuel, CodeKind::so2}) {
        for (std::int16_t reading : {0, 1}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " reading tests " + std::to_string(reading));
            database::RegistryState state;
            // With 1, categories may not be registered, so for so2 both sides must refuse the new
            // names alike.
            state.readingtests = reading;
            // Each side registers into its own copy; with one set of tables the first call would
            // enter a name and the second would only find it.
            auto by_getcode = std::make_unique<database::Tables>(*base);
            auto by_index = std::make_unique<database::Tables>(*base);
            database::NameIndex index(*by_index, kind);
            // The names go through one index in order, so it must also know those registered a
            // moment earlier, as with Gas and later gas.
            for (const std::string& name : names) {
                SCOPED_TRACE(name);
                EXPECT_EQ(index.code(state, name), database::getcode(*by_getcode, state, kind, std::string_view(name)));
            }
            // Equal codes are not enough: the names must also be stored in the same slots with the
            // same text.
            EXPECT_TRUE(by_index->idfuel == by_getcode->idfuel);
            EXPECT_TRUE(by_index->emfactor == by_getcode->emfactor);
        }
    }
}

TEST(UnitPlaceIndex, AnswersAsGetcode) {
    auto t = testsupport::erased_tables();
    t->idplant(2).units[1] = 5;
    t->idplant(2).units[3] = 7;  // place 2 holds no unit
    t->idplant(2).units[4] = 9;
    t->unitc(5).boilerid = "1";
    // Equal to the id in place 4 once trimmed and in upper case, so GT 2 has two candidates and
    // the index must choose the one getcode chooses.
    t->unitc(7).boilerid = " gt 2";
    t->unitc(9).boilerid = "GT 2";
    database::UnitPlaceIndex index(*t);
    database::RegistryState state;
    // Only plant 2 has units; the other numbers check that the index answers for them as getcode
    // does.
    for (int plant : {0, 2, 3, 1501}) {
        // getcode takes the plant from the state while find takes it as an argument, so both must
        // be given the same number.
        state.curplant = static_cast<std::int16_t>(plant);
        // The id 3 belongs to no unit but is the number of an occupied place, which must not be
        // mistaken for an id.
        for (const char* id : {"1", "GT 2", " gt 2 ", "\"1\"", "", "3"}) {
            SCOPED_TRACE(std::to_string(plant) + " " + id);
            EXPECT_EQ(index.find(plant, id),
                      database::getcode(*t, state, database::CodeKind::boiler_ID, std::string_view(id)));
        }
    }
}

}  // namespace
