#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/replay/test_machine.h"
#include "menus/main_loop.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

std::string at(int column, const std::string& text) {
    std::string row = std::string(static_cast<std::size_t>(column - 1), ' ') + text;
    std::size_t glyphs = 0;
    for (char c : row) glyphs += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return row + std::string(80 - glyphs, ' ');
}

std::string repeated(const std::string& glyph, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += glyph;
    return out;
}

std::string boxRow(const std::string& inside) {
    return at(25, "║" + inside + "║█");
}

// The main menu as tabled, for the test date and the default title.
std::vector<std::string> expectedMenu() {
    const std::string blank(29, ' ');
    return {
        at(5, "12-22-2026"),
        at(32, "CITY OF SPRINGFIELD"),
        at(33, "BUILDING PERMIT"),
        at(36, "MAIN MENU"),
        at(25, "╔" + repeated("═", 29) + "╗"),
        boxRow(blank),
        boxRow("      E - ENTER NEW PERMIT   "),
        boxRow("      V - VIEW OLD PERMIT    "),
        boxRow("      S - SEARCH             "),
        boxRow("      R - REPORT             "),
        boxRow("      I - INSPECTION         "),
        boxRow("      U - UTILITIES          "),
        boxRow("      O - OTHER PERMITS      "),
        boxRow("      H - HELP               "),
        boxRow(blank),
        boxRow("      Q - QUIT               "),
        boxRow(blank),
        at(25, "╚" + repeated("═", 29) + "╝█"),
        at(26, repeated("▀", 31)),
        at(1, ""),
        at(30, "PRESS LETTER TO SELECT"),
        at(1, ""),
        at(1, ""),
        at(60, "A - About KIVARO61"),
        at(1, ""),
    };
}

void expectMainMenu(const ScreenSnapshot& snap) {
    const auto expected = expectedMenu();
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(snap.text[r], expected[r]) << "row " << r + 1;
    }
    EXPECT_EQ(snap.cursorRow, 24);
    EXPECT_EQ(snap.cursorColumn, 78);
    EXPECT_EQ(snap.border, 1);
}

TEST(MainMenu, ShowsCellForCellOnAFreshDataDirectory) {
    DataDir dir;
    const ReplayRun run = replay(dir, "<snap>");
    expectMainMenu(run.screen(1));
    EXPECT_EQ(dir.read("inspectr.lst"), "");
    EXPECT_FALSE(dir.exists("HINUM.SAV"));
}

TEST(MainMenu, IsBlueOnWhiteWithThePromptInRed) {
    DataDir dir;
    const ReplayRun run = replay(dir, "<snap>");
    const ScreenSnapshot& snap = run.screen(1);
    for (int r = 1; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c) {
            const bool prompt = r == 21 && c >= 30 && c < 30 + 22;
            EXPECT_EQ(snap.attr(r, c), prompt ? 0x74 : 0x71) << r << "," << c;
        }
    }
}

TEST(MainMenu, CentresTheTitleWithHalvesToEven) {
    const struct {
        const char* title;
        int column;
    } cases[] = {{"CITY OF SPRINGFIELD", 32}, {"TOWNSHIP OF ELMWO", 32}, {"TOWN OF LAKESIDE", 33}};
    for (const auto& c : cases) {
        ConfigValues config;
        config.title = c.title;
        DataDir dir(config);
        EXPECT_EQ(replay(dir, "<snap>").screen(1).text[1], at(c.column, c.title)) << c.title;
    }
}

TEST(MainMenu, AKeyItDoesNotOfferRunsTheWholeStartUpAgain) {
    for (const char* key : {"X", "<F5>", "<Up>", "<Home>", "7"}) {
        DataDir dir;
        ConfigValues renamed;
        renamed.title = "VILLAGE OF NORTH FORK";
        const ReplayRun run = replay(dir, std::string("<snap>") + key + "<snap>", {},
                                     [&](const ScreenSnapshot& snap) {
                                         if (snap.number != 1) return;
                                         dir.write("~search.tmp", "left over");
                                         dir.write("KIVARO61.cfg", dir.configText(renamed));
                                     });
        EXPECT_FALSE(dir.exists("~search.tmp")) << key;
        EXPECT_EQ(run.screen(2).text[1], at(30, "VILLAGE OF NORTH FORK")) << key;
        EXPECT_EQ(run.screen(2).text[6], run.screen(1).text[6]) << key;
    }
}

TEST(MainMenu, SmallLettersWorkLikeCapitals) {
    DataDir dir;
    const ReplayRun run = replay(dir, "i<snap>q<snap>");
    EXPECT_EQ(run.screen(1).text[6], at(32, " INSPECTION RECORD"));
    expectMainMenu(run.screen(2));
}

TEST(MissingConfiguration, EndsTheProgramAfterOneKey) {
    DataDir dir;
    dir.remove("KIVARO61.cfg");
    const ReplayRun run = replay(dir, "<snap>xE");
    ASSERT_EQ(run.screens.size(), 2u);
    const ScreenSnapshot& snap = run.screen(1);
    EXPECT_EQ(snap.text[9],
              at(10, "MISSING CONFIGURATION FILE. CANNOT RUN. CHECK FOR VALID INSPECTR.LST,"));
    EXPECT_EQ(snap.text[10], at(10, "KIVARO61.CFG AND PRINTER RESOURCE (.PRS) FILES."));
    EXPECT_EQ(snap.text[12], at(10, "PRESS ANY KEY TO EXIT THIS PROGRAM...."));
    EXPECT_EQ(snap.text[23], at(50, "press any key..."));
    EXPECT_EQ(snap.attr(10, 10), 0x74);
    EXPECT_EQ(snap.border, 1);
    EXPECT_EQ(run.events.back(), "end");
}

// The program's exit status follows how it ended: a missing configuration or data directory is
// a program that could not run, the exit confirmed with Y one that ended well.
TEST(MissingConfiguration, EndsAsAProgramThatCouldNotRun) {
    const struct {
        std::string_view why;
        std::function<void(const DataDir&)> setUp;
        std::string_view keys;
        ProgramEnd::Kind end;
    } cases[] = {
        {"no configuration", [](const DataDir& dir) { dir.remove("KIVARO61.cfg"); }, "x",
         ProgramEnd::Kind::CannotRun},
        {"no data directory",
         [](const DataDir& dir) {
             ConfigValues config;
             config.dataPath = dir.outside("gone");
             dir.write("KIVARO61.cfg", dir.configText(config));
         },
         "x", ProgramEnd::Kind::CannotRun},
        {"exit", [](const DataDir&) {}, "QY", ProgramEnd::Kind::Exit},
    };
    for (const auto& c : cases) {
        DataDir dir;
        c.setUp(dir);
        TestMachine test(testOptions(dir, c.keys, {}), dir.path(), [](const ScreenSnapshot&) {});
        EXPECT_EQ(runProgram(test.startRun()).kind, c.end) << c.why;
    }
}

TEST(MissingConfiguration, ShowsForAFileTheProgramCannotRunOn) {
    for (const char* text : {"1000,500,\"ASCII.PRS\"\r\n", "lots,500,A,10,C,C:,\\X\\,i\\,T,C,S,Z",
                             "1000,500,\"ASCII.PRS\",ten,COLOR,C:,\\X\\,i\\,T,C,S,Z"}) {
        DataDir dir;
        dir.write("KIVARO61.cfg", text);
        const ReplayRun run = replay(dir, "<snap>x");
        EXPECT_EQ(run.screen(1).text[9].substr(9, 26), "MISSING CONFIGURATION FILE") << text;
        EXPECT_EQ(run.screens.size(), 2u) << text;
    }
}

// Permit numbers and the range size are numbers of at most five digits: the program cannot run
// on a range it cannot count with.
TEST(MissingConfiguration, ShowsForARangeBeyondFiveDigits) {
    const struct {
        std::string_view firstNumber;
        std::string_view rangeSize;
    } cases[] = {
        {"-2147483648", "500"}, {"-1", "500"},      {"100000", "500"},       {"2147483647", "500"},
        {"1000", "-1"},         {"1000", "100000"}, {"1000", "-2147483648"},
    };
    for (const auto& c : cases) {
        ConfigValues config;
        config.firstPermitNumber = std::string(c.firstNumber);
        config.normalRangeSize = std::string(c.rangeSize);
        DataDir dir(config);
        const ReplayRun run = replay(dir, "<snap>xE");
        const std::string label = std::string(c.firstNumber) + "," + std::string(c.rangeSize);
        EXPECT_EQ(run.screen(1).text[9].substr(9, 26), "MISSING CONFIGURATION FILE") << label;
        EXPECT_EQ(run.screens.size(), 2u) << label;
    }
}

TEST(MissingConfiguration, ShowsForAMissingPrinterResourceFile) {
    ConfigValues config;
    config.printerFile = "ascii.prs";  // letter case counts: this is not the plain printer
    DataDir dir(config);
    const ReplayRun run = replay(dir, "<snap>");
    EXPECT_EQ(run.screen(1).text[9].substr(9, 26), "MISSING CONFIGURATION FILE");
}

// The printer resource file is a file of the data directory, named alone: a name that leads
// out of it is a configuration the program cannot run on, even where the file it names is there
// (the lines of any file the program can read would otherwise go to the printer).
TEST(MissingConfiguration, ShowsForAPrinterFileNotNamedAloneInTheDataDirectory) {
    for (const char* name :
         {"..\\OUTSIDE.PRS", "../OUTSIDE.PRS", "../../../../../../../../../../etc/passwd",
          "PRINTERS\\EPSON.PRS", "C:EPSON.PRS", "..", ".", ""}) {
        ConfigValues config;
        config.printerFile = name;
        DataDir dir(config);
        std::filesystem::create_directory(dir.path() / "PRINTERS");
        dir.write("PRINTERS/EPSON.PRS", "<1>\r\n");
        dir.write("C:EPSON.PRS", "<1>\r\n");
        std::ofstream(dir.outside("OUTSIDE.PRS")) << "<1>\r\n";
        const ReplayRun run = replay(dir, "<snap>x");
        EXPECT_EQ(run.screen(1).text[9].substr(9, 26), "MISSING CONFIGURATION FILE") << name;
        EXPECT_EQ(run.screens.size(), 2u) << name;
    }
}

// An empty or garbled HINUM.SAV, or one whose number no permit can have, counts as missing: the
// first permit number is offered, and the file stays as it was.
TEST(HighestNumber, AFileWithoutAUsableNumberCountsAsMissing) {
    for (const char* contents :
         {"", "garbage\r\n", "2147483647\r\n", "100000\r\n", "-1\r\n", "-2147483648\r\n"}) {
        DataDir dir;
        dir.write("HINUM.SAV", contents);
        const ReplayRun run = replay(dir, "<snap>E<snap>");
        EXPECT_EQ(run.screen(1).text[6], boxRow("      E - ENTER NEW PERMIT   ")) << contents;
        EXPECT_EQ(run.screen(2).bytes(2, 33, 5), " 1000") << contents;
        EXPECT_EQ(run.screen(2).bytes(2, 45, 24), "( RANGE  1000  to  999 )") << contents;
        EXPECT_EQ(dir.read("HINUM.SAV"), contents);
    }
}

TEST(InspectionMenu, ShowsItsEntriesAndQReturnsToTheMainMenu) {
    DataDir dir;
    const ReplayRun run = replay(dir, "I<snap>X<snap>Q<snap>");
    const ScreenSnapshot& menu = run.screen(1);
    const auto entry = [](const std::string& text) {
        return at(22, "║" + std::string(7, ' ') + text + std::string(30 - text.size(), ' ') + "║");
    };
    EXPECT_EQ(menu.text[6], at(32, " INSPECTION RECORD"));
    EXPECT_EQ(menu.text[7], at(22, "╔" + repeated("═", 37) + "╗"));
    EXPECT_EQ(menu.text[8], entry("N - NOTE IN RECORD"));
    EXPECT_EQ(menu.text[9], entry("C - CALL FOR INSPECTION"));
    EXPECT_EQ(menu.text[10], entry("P - PRINT CALL LIST"));
    EXPECT_EQ(menu.text[11], entry("V - VIEW CALL LIST"));
    EXPECT_EQ(menu.text[12], entry("R - REPORT OF INSPECTION"));
    EXPECT_EQ(menu.text[13], entry(""));
    EXPECT_EQ(menu.text[14], entry("Q - QUIT THIS SECTION"));
    EXPECT_EQ(menu.text[15], at(22, "╚" + repeated("═", 37) + "╝"));
    EXPECT_EQ(menu.attr(9, 30), 0x74);
    EXPECT_EQ(menu.attr(9, 22), 0x71);
    EXPECT_EQ(run.screen(2).text, menu.text);  // keys not offered are ignored
    expectMainMenu(run.screen(3));
}

}  // namespace
}  // namespace kv::test
