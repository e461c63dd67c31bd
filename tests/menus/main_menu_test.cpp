#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/replay/test_machine.h"
#include "menus/main_loop.h"
#include "support/fault_screens.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

TEST(MainMenu, ShowsCellForCellOnAFreshDataDirectory) {
    DataDir dir;
    EXPECT_TRUE(showsScreen(replay(dir, "<snap>").screen(1), mainMenuScreen()));
    EXPECT_EQ(dir.read("inspectr.lst"), "");
    EXPECT_FALSE(dir.exists("HINUM.SAV"));
}

// The same colours in both schemes: only the field being edited differs between them.
TEST(MainMenu, IsBlueOnWhiteWithThePromptInRed) {
    for (const char* colours : {"COLOR", "MONOCHROME"}) {
        ConfigValues config;
        config.colours = colours;
        DataDir dir(config);
        ExpectedScreen menu = mainMenuScreen();
        menu.scheme =
            config.colours == "MONOCHROME" ? ColourScheme::Monochrome : ColourScheme::Colour;
        EXPECT_TRUE(showsScreen(replay(dir, "<snap>").screen(1), menu)) << colours;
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
        EXPECT_EQ(replay(dir, "<snap>").screen(1).text[1], rowAt(c.column, c.title)) << c.title;
    }
}

TEST(MainMenu, AKeyItDoesNotOfferRunsTheWholeStartUpAgain) {
    for (const char* key : {"X", "<F5>", "<Up>", "<Home>", "7"}) {
        DataDir dir;
        ConfigValues renamed;
        renamed.title = "VILLAGE OF NORTH FORK";
        const ReplayRun run = replay(
            dir, std::string("<snap>") + key + "<snap>", {}, [&](const ScreenSnapshot& snap) {
                if (snap.number != 1) return;
                dir.write(std::string(kWorkFolder) + "/~search.tmp", "left over");
                dir.write("~hival.tmp", "left over");
                dir.write("KIVARO61.cfg", dir.configText(renamed));
            });
        // The terminal's own and the shared directory's.
        EXPECT_FALSE(run.hasWorkFile("~search.tmp")) << key;
        EXPECT_FALSE(dir.exists("~hival.tmp")) << key;
        EXPECT_EQ(run.screen(2).text[1], rowAt(30, "VILLAGE OF NORTH FORK")) << key;
        EXPECT_EQ(run.screen(2).text[6], run.screen(1).text[6]) << key;
    }
}

TEST(MainMenu, SmallLettersWorkLikeCapitals) {
    DataDir dir;
    const ReplayRun run = replay(dir, "i<snap>q<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), inspectionMenuScreen()));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

TEST(MissingConfiguration, EndsTheProgramAfterOneKey) {
    DataDir dir;
    dir.remove("KIVARO61.cfg");
    const ReplayRun run = replay(dir, "<snap>xE");
    ASSERT_EQ(run.screens.size(), 2u);
    EXPECT_TRUE(showsScreen(run.screen(1), missingConfigurationScreen()));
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
        EXPECT_TRUE(showsScreen(run.screen(1), missingConfigurationScreen())) << text;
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
        EXPECT_TRUE(showsScreen(run.screen(1), missingConfigurationScreen())) << label;
        EXPECT_EQ(run.screens.size(), 2u) << label;
    }
}

TEST(MissingConfiguration, ShowsForAMissingPrinterResourceFile) {
    ConfigValues config;
    config.printerFile = "ascii.prs";  // letter case counts: this is not the plain printer
    DataDir dir(config);
    const ReplayRun run = replay(dir, "<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), missingConfigurationScreen()));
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
        EXPECT_TRUE(showsScreen(run.screen(1), missingConfigurationScreen())) << name;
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
        EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen())) << contents;
        EXPECT_EQ(run.screen(2).bytes(2, 33, 5), " 1000") << contents;
        EXPECT_EQ(run.screen(2).bytes(2, 45, 24), "( RANGE  1000  to  999 )") << contents;
        EXPECT_EQ(dir.read("HINUM.SAV"), contents);
    }
}

TEST(InspectionMenu, ShowsItsEntriesAndQReturnsToTheMainMenu) {
    DataDir dir;
    const ReplayRun run = replay(dir, "I<snap>X<snap>Q<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), inspectionMenuScreen()));
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);  // keys not offered are ignored
    EXPECT_TRUE(showsScreen(run.screen(3), mainMenuScreen()));
}

}  // namespace
}  // namespace kv::test
