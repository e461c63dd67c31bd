/*
 * Plays scripted keys to the settings program in a data directory made for the test, then checks
 * the screens it drew, what it logged and the files it left behind. A key string mixes plain
 * characters with named keys such as <Enter>, and <snap> keeps the screen at that moment;
 * run.screen(n) counts those snapshots from 1. The rows in a snapshot's text are counted from 0,
 * while attr() and bytes() take a row and column counted from 1, so text[23] is screen row 24.
 * Files are read from disk once the replay has returned, so the expected old text has to be read
 * before it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "journal/journal_line.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"
#include "support/journal_terminal.h"
#include "support/other_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

// A data directory as an installation has it: with its inspection history folder.
struct Installed : DataDir {
    explicit Installed(const ConfigValues& config = {}) : DataDir(config) {
        fs::create_directory(path() / "inspect.fil");
    }
};

// The replay goes on after the settings program hands over, so the returned run can hold screens
// and log lines of kivaro61 as well.
ReplayRun runConfig(const DataDir& dir, std::string_view keys) {
    ReplayOptions options;
    options.program = "config";
    return replay(dir, keys, options);
}

// The first snapshot that shows the main menu of kivaro61, after the hand-over back.
const ScreenSnapshot* mainMenuOf(const ReplayRun& run) {
    // The pointer leads into run.screens, so the run must outlive it. Row 4 tells the two programs
    // apart, because the settings screen has its own heading there. Null means that no menu was
    // seen, and callers assert on that before they look at the title.
    for (const ScreenSnapshot& snap : run.screens) {
        if (snap.text[3] == rowAt(36, "MAIN MENU")) return &snap;
    }
    return nullptr;
}

TEST(SettingsProgram, ShowsTheTwelveItemsWithTheirMeaningsAndValues) {
    // A plain DataDir is enough here: the items are shown without a history folder on the disk,
    // and nothing is saved.
    DataDir dir;
    const ReplayRun run = runConfig(dir, "<snap>");
    const ScreenSnapshot& screen = run.screen(1);
    // Every label is padded to 30 characters, so a label from column 4 puts its value in column
    // 34: "A - FIRST PERMIT NUMBER" is 23 characters and 7 blanks.
    const std::vector<std::string> rows = {
        "A - FIRST PERMIT NUMBER       1000",
        "B - NORMAL SEARCH RANGE       500",
        "C - PRINTER RESOURCE FILE     ASCII.PRS",
        "D - LEFT MARGIN OF PRINTOUTS  10",
        "E - SCREEN COLOURS            COLOR",
        "F - DATA DRIVE                C:",
        "G - DATA PATH                 " + dosPath(dir.path()),
        "H - INSPECTION HISTORY FOLDER inspect.fil\\",
        "I - JURISDICTION TITLE        CITY OF SPRINGFIELD",
        "J - DEFAULT CITY              SPRINGFIELD",
        "K - DEFAULT STATE             IL",
        "L - DEFAULT ZIP               62701",
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Item A stands on row 6 and item L on row 17; the index into text is one less.
        const int row = 6 + static_cast<int>(i);
        // Inside the frame (columns 2 and 79): the label from column 4, the value from 34.
        const std::string expected = " ║ " + rows[i] + std::string(75 - rows[i].size(), ' ') + "║ ";
        EXPECT_EQ(screen.text[static_cast<std::size_t>(row - 1)], expected) << "row " << row;
        EXPECT_EQ(screen.attr(row, 4), 0x74) << "the label of row " << row;
        EXPECT_EQ(screen.attr(row, 34), 0x71) << "the value of row " << row;
    }
    EXPECT_EQ(screen.text[3], rowAt(31, "SETTINGS OF KIVARO61"));
    EXPECT_NE(
        screen.text[24].find("A-L = CHANGE AN ITEM     S = SAVE     Q = BACK TO THE MAIN MENU"),
        std::string::npos);
    EXPECT_EQ(screen.attr(25, 1), 0x0F);
    EXPECT_EQ(screen.border, 1);
}

TEST(SettingsProgram, SavesAChangedTitleKeepsThePreviousFileAndTheMainMenuShowsIt) {
    Installed dir;
    // Read before the run, since the run replaces this file and these bytes are what the .BAK must
    // hold.
    const std::string before = dir.read("KIVARO61.cfg");
    // A comma inside the title: the file must keep it inside one item.
    const ReplayRun run = runConfig(dir, "I<snap>village of elm, north<Enter>S<snap>Y");
    const ScreenSnapshot& editing = run.screen(1);
    EXPECT_EQ(editing.text[20],
              rowAt(2, "THE NAME ON THE MAIN MENU AND ON EVERY PERMIT: 78 AT MOST."));
    EXPECT_EQ(editing.text[22], rowAt(2, std::string(78, '*')));
    EXPECT_EQ(editing.bytes(22, 2, 19), "CITY OF SPRINGFIELD");
    EXPECT_EQ(editing.attr(22, 2), 0x1F);
    EXPECT_NE(run.screen(2).text[24].find("SAVE THESE SETTINGS?  (Y/N)"), std::string::npos);
    EXPECT_EQ(run.screen(2).attr(25, 30), 0x8F);

    // The other fields keep the defaults that the directory was made with, so comparing the whole
    // file also proves that no other item moved. The title was typed in small letters and is
    // stored with its first letter raised.
    ConfigValues changed;
    changed.title = "Village of elm, north";
    EXPECT_EQ(dir.read("KIVARO61.cfg"), dir.configText(changed));
    EXPECT_EQ(dir.read("KIVARO61.BAK"), before);
    EXPECT_TRUE(run.logged("handover kivaro61"));
    const ScreenSnapshot* menu = mainMenuOf(run);
    ASSERT_NE(menu, nullptr) << "kivaro61 did not start again";
    // The title is centred by its length. The columns expected in these tests match 41 minus half
    // the length with a half going to the even number: 21 characters give 30.5 and column 30, and
    // the 11 of "Town of elm" further down give 35.5 and column 36.
    EXPECT_EQ(menu->text[1], rowAt(30, "Village of elm, north"));
}

// The save of the settings is one journalled change of the data directory, by "config": the
// copy kept before them and the settings themselves, each replaced whole.
TEST(SettingsProgram, TheSaveIsOneJournalledChangeOfTheDataDirectory) {
    Installed dir;
    const std::string before = dir.read("KIVARO61.cfg");
    runConfig(dir, "Ivillage of elm<Enter>SY");
    const JournalContents journal = journalOf(dir);
    // Must stop the test when it fails, because the next line takes the first entry without
    // looking.
    ASSERT_EQ(journal.entries.size(), 1u);
    const auto& [entry, done] = journal.entries[0];
    EXPECT_TRUE(done);
    EXPECT_EQ(entry.action, "settings saved");
    EXPECT_EQ(entry.user, "clerk");  // who the test machine says works at it
    EXPECT_EQ(entry.terminal, "config");
    EXPECT_FALSE(entry.permit);
    // One lock covers both steps: the copy is written under the lock of the settings file and has
    // none of its own in the entry.
    EXPECT_EQ(entry.locks, std::vector<NamedLock>{*fileLock("KIVARO61.cfg")});
    // The order matters: the copy of the old settings comes first, so the old text is already kept
    // when the second step replaces it.
    ASSERT_EQ(entry.steps.size(), 2u);
    const auto& kept = std::get<ReplaceFile>(entry.steps[0]);
    EXPECT_EQ(kept.file, "KIVARO61.BAK");
    // No value here means that there was no KIVARO61.BAK before this save.
    EXPECT_EQ(kept.before, std::nullopt);
    EXPECT_EQ(kept.text, before);
    const auto& saved = std::get<ReplaceFile>(entry.steps[1]);
    EXPECT_EQ(saved.file, "KIVARO61.cfg");
    // For a file that was there, the step holds the check value of its old text, not the text
    // itself.
    EXPECT_EQ(saved.before, checkValue(before));
    EXPECT_EQ(saved.text, dir.read("KIVARO61.cfg"));
}

// The disk fails the look that tells whether the data directory is the directory the program
// runs in: the settings are not written a second time as if it were another, which would put
// the new settings in place of the copy kept of the old ones.
TEST(SettingsProgram, AFailedLookAtTheDirectoriesNeverReplacesTheCopyOfTheOldSettings) {
    // The look is the last one at the data directory before the terminals are counted, in a run
    // that goes through.
    std::uint64_t look = 0;
    {
        // A first run with nothing failing finds out which file operation is the look. The number
        // holds for the second run because both start from an equal directory and get the same
        // keys, so they do the same operations up to that point.
        Installed dir;
        PosixFileIo host;
        TestFileIo recorded(host);
        ReplayOptions options;
        options.program = "config";
        options.fileIo = &recorded;
        replay(dir, "Ivillage of elm<Enter>SY", options);
        const std::vector<FileOperation> done = recorded.operations();
        // Starts at 1 because the body reads the entry before, and ends at the first match because
        // look is then no longer 0. If the lock file is looked at in done[7], the look wanted is
        // done[6], the seventh operation, and look becomes 7.
        for (std::size_t i = 1; i < done.size() && look == 0; ++i) {
            if (done[i].kind == FileOperation::Kind::Status &&
                done[i].path.filename() == "KIVARO61.LCK") {
                ASSERT_EQ(done[i - 1].kind, FileOperation::Kind::Status);
                ASSERT_EQ(done[i - 1].path, dir.path());
                look = i;  // the number of the one before, counted from 1
            }
        }
        // Zero is no operation's number, so it still means not found; going on with it would make
        // the second run fail nothing and prove nothing.
        ASSERT_NE(look, 0u);
    }
    // A fresh directory, because the first run has already saved its settings in the other one.
    Installed dir;
    const std::string before = dir.read("KIVARO61.cfg");
    PosixFileIo host;
    TestFileIo failing(host);
    failing.failAt(look, EIO);
    ReplayOptions options;
    options.program = "config";
    options.fileIo = &failing;
    replay(dir, "Ivillage of elm<Enter>SY", options);
    // The test does not fix whether the save goes through after the failure; it accepts both ends.
    // If there is a copy, it must hold the old settings, which a second round of saving would have
    // replaced with the new ones.
    if (dir.exists("KIVARO61.BAK")) {
        EXPECT_EQ(dir.read("KIVARO61.BAK"), before) << "the copy of the old settings";
    }
    // If the settings did change, they must be the new ones and the copy must have been kept.
    if (dir.read("KIVARO61.cfg") != before) {
        EXPECT_NE(dir.read("KIVARO61.cfg").find("Village of elm"), std::string::npos);
        EXPECT_TRUE(dir.exists("KIVARO61.BAK"));
    }
}

constexpr std::string_view kPrinterFileAlone =
    "NAME A PRINTER FILE OF THE DATA DIRECTORY BY ITS NAME ALONE, AS EPSON.PRS.";

TEST(SettingsProgram, RefusesEachBadValueWithAMessageAndWritesNothing) {
    // The first character of keys is the item's letter and the rest is what is typed into its
    // field: "A12A" opens item A and types 12A. The letter is used again below to find the item's
    // row, so it has to come first.
    const struct {
        std::string_view keys;
        std::string_view message;
    } cases[] = {
        {"A0", "THE FIRST PERMIT NUMBER MUST BE A WHOLE NUMBER FROM 1 TO 99999."},
        {"A12A", "THE FIRST PERMIT NUMBER MUST BE A WHOLE NUMBER FROM 1 TO 99999."},
        {"B-5", "THE NORMAL SEARCH RANGE MUST BE A WHOLE NUMBER FROM 1 TO 99999."},
        {"CNOSUCH.PRS", "THERE IS NO PRINTER FILE NOSUCH.PRS IN THE DATA DIRECTORY."},
        {"Cinspect.fil", "THERE IS NO PRINTER FILE Inspect.fil IN THE DATA DIRECTORY."},
        // Each names a file that is there, but reaches it through a folder.
        {"C..\\OUTSIDE.PRS", kPrinterFileAlone},
        {"C../../../../../../../../../../etc/passwd", kPrinterFileAlone},
        {"Cinspect.fil\\..\\KIVARO61.cfg", kPrinterFileAlone},
        {"C..", kPrinterFileAlone},
        {"D41", "THE LEFT MARGIN MUST BE A WHOLE NUMBER FROM 0 TO 40."},
        {"Egreen", "THE SCREEN COLOURS ARE COLOR OR MONOCHROME."},
        {"F1:", "THE DATA DRIVE IS A LETTER AND A COLON, AS C:."},
        {"FCD", "THE DATA DRIVE IS A LETTER AND A COLON, AS C:."},
        {"G\\", "THE DATA PATH NEEDS A BACKSLASH AT BOTH ENDS AND A FOLDER, AS \\PERMITS\\."},
        {"Gpermits\\",
         "THE DATA PATH NEEDS A BACKSLASH AT BOTH ENDS AND A FOLDER, AS \\PERMITS\\."},
        {"G\\tmp\\..\\x\\",
         "THE DATA PATH NEEDS A BACKSLASH AT BOTH ENDS AND A FOLDER, AS \\PERMITS\\."},
        {"Hinspect.fil",
         "NAME A FOLDER OF THE DATA DIRECTORY, ENDING IN A BACKSLASH: INSPECT.FIL\\."},
        {"H\\inspect\\",
         "NAME A FOLDER OF THE DATA DIRECTORY, ENDING IN A BACKSLASH: INSPECT.FIL\\."},
        {"H..\\x\\", "NAME A FOLDER OF THE DATA DIRECTORY, ENDING IN A BACKSLASH: INSPECT.FIL\\."},
        {"H../x\\", "NAME A FOLDER OF THE DATA DIRECTORY, ENDING IN A BACKSLASH: INSPECT.FIL\\."},
        {"HKIVARO61.cfg\\", "KIVARO61.cfg\\ IS NOT A FOLDER."},
        {"Kw", "THE STATE IS TWO LETTERS, AS IL."},
        {"K12", "THE STATE IS TWO LETTERS, AS IL."},
        {"JSPRING\"FIELD",
         "A DOUBLE QUOTE OR A CONTROL CHARACTER CANNOT BE STORED IN THE SETTINGS."},
    };
    for (const auto& c : cases) {
        Installed dir;
        // The file is really there, so the refusal of ..\OUTSIDE.PRS comes from the way it is
        // named and not from a missing file.
        std::ofstream(dir.outside("OUTSIDE.PRS")) << "<1>\r\n";
        const auto before = dir.contents();
        const ReplayRun run = runConfig(dir, std::string(c.keys) + "<Enter><snap>Q");
        const ScreenSnapshot& screen = run.screen(1);
        EXPECT_EQ(screen.text[23], rowAt(2, c.message)) << c.keys;
        EXPECT_EQ(screen.attr(24, 2), 0x74) << c.keys;
        EXPECT_TRUE(run.logged("beep")) << c.keys;
        // Index 5 is row 6, the row of item A, so K gives index 15. The row is compared with the
        // first screen of the same run, drawn before anything was typed.
        EXPECT_EQ(screen.text[5 + static_cast<std::size_t>(c.keys[0] - 'A')],
                  run.screens.front().text[5 + static_cast<std::size_t>(c.keys[0] - 'A')])
            << c.keys << ": the value changed";
        // Q leaves at once: nothing was changed, so there is nothing to lose.
        EXPECT_TRUE(run.logged("handover kivaro61")) << c.keys;
        // The two files taken out may be left by the programs merely running; erasing a name that
        // is not there does nothing. All else in the directory must be the same, names and bytes.
        auto after = dir.contents();
        after.erase("KIVARO61.LCK");
        after.erase("inspectr.lst");
        EXPECT_EQ(after, before) << c.keys;
    }
}

// Each number item takes the ends of its range and stores them as typed.
TEST(SettingsProgram, TakesEachNumberToTheEndsOfItsRange) {
    // The counterpart of the refusals above: 99999 and 40 are the last values taken, and a margin
    // of 0 is allowed although a permit number of 0 is not.
    const struct {
        std::string_view keys;
        ConfigValues stored;
    } cases[] = {
        {"A99999", {.firstPermitNumber = "99999"}},
        {"B99999", {.normalRangeSize = "99999"}},
        {"D40", {.leftMargin = "40"}},
        {"D0", {.leftMargin = "0"}},
    };
    for (const auto& c : cases) {
        Installed dir;
        const ReplayRun run = runConfig(dir, std::string(c.keys) + "<Enter><snap>SY");
        // An empty message row shows that the value was accepted.
        EXPECT_EQ(run.screen(1).text[23], rowAt(1, "")) << c.keys;
        EXPECT_EQ(dir.read("KIVARO61.cfg"), dir.configText(c.stored)) << c.keys;
    }
}

TEST(SettingsProgram, ChecksEveryItemAgainBeforeTheSaveQuestion) {
    // These values come from the settings file itself, so they have not passed the check made when
    // an item is typed. The message therefore starts with the item's letter, which tells the clerk
    // where to go.
    const struct {
        std::string_view what;
        ConfigValues config;
        std::string_view message;
    } cases[] = {
        {"a printer file that is not there",
         {.printerFile = "ESCP.PRS"},
         "C: THERE IS NO PRINTER FILE ESCP.PRS IN THE DATA DIRECTORY."},
        {"a title longer than 78",
         {.title = std::string(79, 'T')},
         "I: THE TITLE MAY BE 78 CHARACTERS LONG AT MOST."},
        {"a margin of 50",
         {.leftMargin = "50"},
         "D: THE LEFT MARGIN MUST BE A WHOLE NUMBER FROM 0 TO 40."},
        {"a history folder that is not there, and not to be created",
         {.historyPrefix = "history\\"},
         "H: THE FOLDER history\\ DOES NOT EXIST."},
    };
    for (const auto& c : cases) {
        Installed dir(c.config);
        const auto before = dir.contents();
        // S must stop at the bad item. Should the question come after all, N answers it, so that
        // even then nothing would be written; as an item letter N means nothing, since the items
        // end at L.
        const ReplayRun run = runConfig(dir, "SN<snap>");
        const std::string& message = run.screen(1).text[23];
        EXPECT_EQ(message.substr(0, 1 + c.message.size()), " " + std::string(c.message)) << c.what;
        EXPECT_EQ(run.screen(1).text[24].find("SAVE THESE"), std::string::npos) << c.what;
        auto after = dir.contents();
        after.erase("KIVARO61.LCK");
        EXPECT_EQ(after, before) << c.what;
    }
}

TEST(SettingsProgram, OffersToCreateAMissingFolder) {
    Installed dir;
    // The first snapshot is taken while the question stands and the second after N, which leaves
    // the message on the screen and the folder uncreated.
    const ReplayRun declined = runConfig(dir, "Hhistory\\<Enter><snap>N<snap>");
    EXPECT_NE(declined.screen(1).text[24].find("CREATE THAT FOLDER?  (Y/N)"), std::string::npos);
    EXPECT_EQ(declined.screen(1).text[23], rowAt(2, "THE FOLDER History\\ DOES NOT EXIST."));
    EXPECT_EQ(declined.screen(2).text[23], rowAt(2, "THE FOLDER History\\ DOES NOT EXIST."));
    EXPECT_FALSE(fs::exists(dir.path() / "History"));

    // The first Y creates the folder, S then finds it there, and the last Y answers the save
    // question.
    runConfig(dir, "Hhistory\\<Enter>YSY");
    EXPECT_TRUE(fs::is_directory(dir.path() / "History"));
    ConfigValues changed;
    changed.historyPrefix = "History\\";
    EXPECT_EQ(dir.read("KIVARO61.cfg"), dir.configText(changed));
}

TEST(SettingsProgram, ANewDataDirectoryGetsTheSettingsTooAndTheSystemRunsThere) {
    Installed dir;
    const fs::path elsewhere = dir.outside("moved/permits");
    fs::create_directories(elsewhere / "inspect.fil");
    // Left as a trace: it disappears only if a program has really started in the new directory.
    std::ofstream(elsewhere / "~old.tmp") << "left over";
    const ReplayRun run = runConfig(dir, "G" + dosPath(elsewhere) + "<Enter>SY<snap>");
    const std::string written = dir.read("KIVARO61.cfg");
    // Searching with the line ends and quotes around it makes sure that the path is the whole of
    // its line, not part of a longer one.
    EXPECT_NE(written.find("\r\n\"" + dosPath(elsewhere) + "\"\r\n"), std::string::npos);
    // Opened as binary so that the line ends are compared byte for byte.
    std::ifstream there(elsewhere / "KIVARO61.cfg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(there), {}), written);
    // kivaro61 starts again here and enters the new directory, where it deletes *.tmp.
    ASSERT_NE(mainMenuOf(run), nullptr);
    EXPECT_FALSE(fs::exists(elsewhere / "~old.tmp"));
    // The journal of the data directory tells of the save; this directory's copy is no file of
    // it.
    EXPECT_TRUE(fs::exists(elsewhere / "KIVARO61.JNL"));
    EXPECT_FALSE(dir.exists("KIVARO61.JNL"));
}

TEST(SettingsProgram, LeavingWithChangesAsksFirstAndWritesNothing) {
    Installed dir;
    const std::string before = dir.read("KIVARO61.cfg");
    // The first Q asks and N goes back to the items; the second Q asks again and Y leaves. The
    // third snapshot lies between them and shows that the change is still there after N.
    const ReplayRun run = runConfig(dir, "K<snap>ny<Enter>Q<snap>N<snap>QY");
    EXPECT_EQ(run.screen(1).text[20], rowAt(2, "THE STATE OFFERED FOR A NEW PERMIT: TWO LETTERS."));
    EXPECT_NE(run.screen(2).text[24].find("LEAVE WITHOUT SAVING THE CHANGES?  (Y/N)"),
              std::string::npos);
    // Item K is ten rows below item A, so on row 16. The letters were typed small and are shown as
    // capitals.
    EXPECT_EQ(run.screen(3).bytes(16, 34, 2), "NY");
    EXPECT_TRUE(run.logged("handover kivaro61"));
    EXPECT_EQ(dir.read("KIVARO61.cfg"), before);
    EXPECT_FALSE(dir.exists("KIVARO61.BAK"));
}

TEST(SettingsProgram, WithoutAFileStartsFromTheUsualSettingsForThisDirectory) {
    Installed dir;
    dir.remove("KIVARO61.cfg");
    // The usual settings have no state, so the first S is refused at item K. Only after a state is
    // given does the second S reach the question.
    const ReplayRun run = runConfig(dir, "<snap>S<snap>Kil<Enter>Itown of elm<Enter>SY");
    const ScreenSnapshot& start = run.screen(1);
    EXPECT_EQ(start.text[23],
              rowAt(2, "THERE IS NO KIVARO61.cfg HERE: THESE ARE THE USUAL SETTINGS."));
    // The blanks after the 1 rule out a longer number, and the two blanks after the path below do
    // the same for the path.
    EXPECT_EQ(start.bytes(6, 34, 5), "1    ");
    const std::string path = dosPath(dir.path());
    EXPECT_EQ(start.bytes(12, 34, static_cast<int>(path.size()) + 2), path + "  ");
    EXPECT_EQ(run.screen(2).text[23], rowAt(2, "K: THE STATE IS TWO LETTERS, AS IL."));
    const std::string expected = "1\r\n500\r\n\"ASCII.PRS\"\r\n10\r\n\"COLOR\"\r\n\"C:\"\r\n\"" +
                                 dosPath(dir.path()) +
                                 "\"\r\n\"inspect.fil\\\"\r\n\"Town of elm\"\r\n\"\"\r\n\"IL\"\r\n"
                                 "\"\"\r\n";
    EXPECT_EQ(dir.read("KIVARO61.cfg"), expected);
    // There was no old file, so there was nothing to keep a copy of.
    EXPECT_FALSE(dir.exists("KIVARO61.BAK"));
    const ScreenSnapshot* menu = mainMenuOf(run);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text[1], rowAt(36, "Town of elm"));
}

TEST(SettingsProgram, TheFirstPermitNumberStaysWhileThePermitFileHoldsPermits) {
    Installed empty;
    runConfig(empty, "A2000<Enter>SY");
    EXPECT_EQ(empty.read("KIVARO61.cfg").substr(0, 6), "2000\r\n");

    Installed used;
    storePermits(used, {samplePermit()});
    // 1000 is the number already stored, so typing it again is no change: it is accepted and the
    // message of the refusal is cleared.
    const ReplayRun run = runConfig(used, "A2000<Enter><snap>A1000<Enter><snap>");
    EXPECT_EQ(run.screen(1).text[23],
              rowAt(2, "THE PERMIT FILE HOLDS PERMITS: ITS FIRST NUMBER CANNOT CHANGE."));
    EXPECT_EQ(run.screen(2).text[23], rowAt(1, ""));
}

// Every terminal read the settings at its start and would go on with the old ones: the save
// waits until none is in, and says how many are, on this directory or the data directory.
TEST(SettingsProgram, SavesNothingWhileOtherTerminalsAreInAndSaysHowMany) {
    // The number told is the sum over both directories: 1 here and 2 in the data directory make 3.
    struct Case {
        int here;
        int inDataDirectory;  // the settings name another data directory
        std::string_view told;
    };
    const Case cases[] = {
        {1, 0, "THE PERMIT FILES ARE IN USE ON 1 OTHER TERMINAL: NOTHING WAS SAVED."},
        {2, 0, "THE PERMIT FILES ARE IN USE ON 2 OTHER TERMINALS: NOTHING WAS SAVED."},
        {0, 1, "THE PERMIT FILES ARE IN USE ON 1 OTHER TERMINAL: NOTHING WAS SAVED."},
        {1, 2, "THE PERMIT FILES ARE IN USE ON 3 OTHER TERMINALS: NOTHING WAS SAVED."},
    };
    for (const Case& c : cases) {
        // The data directory is made first because the settings of the other one name its path.
        // The terminals are declared last, so they end before the directories they are in are
        // removed.
        Installed data;
        Installed dir({.dataPath = data.path()});
        std::vector<std::unique_ptr<OtherTerminal>> others;
        for (int n = 0; n < c.here; ++n)
            others.push_back(std::make_unique<OtherTerminal>(dir.path()));
        for (int n = 0; n < c.inDataDirectory; ++n) {
            others.push_back(std::make_unique<OtherTerminal>(data.path()));
        }
        const std::string before = dir.read("KIVARO61.cfg");
        const std::string beforeThere = data.read("KIVARO61.cfg");
        const ReplayRun run = runConfig(dir, "D5<Enter>SY<snap>");
        EXPECT_EQ(run.screen(1).text[23], rowAt(2, c.told)) << c.here << " " << c.inDataDirectory;
        EXPECT_EQ(dir.read("KIVARO61.cfg"), before);
        EXPECT_FALSE(dir.exists("KIVARO61.BAK"));
        // The copy of the settings in the data directory must stay as it was too: a refused save
        // may not change one of the two alone.
        EXPECT_EQ(data.read("KIVARO61.cfg"), beforeThere);

        // Destroying the objects ends the terminals. The same keys in the same directories now go
        // through, so it was the terminals and nothing else that held the save back.
        others.clear();
        runConfig(dir, "D5<Enter>SY");
        EXPECT_NE(dir.read("KIVARO61.cfg"), before) << "not saved once the others ended";
        EXPECT_EQ(data.read("KIVARO61.cfg"), dir.read("KIVARO61.cfg"));
    }
}

// The utilities' C hands over to the settings program: the terminal that did is no longer in,
// and the settings are saved.
TEST(SettingsProgram, TheTerminalThatHandedOverToItIsNoLongerIn) {
    Installed dir;
    // Run without the config option, so it starts in kivaro61: U opens the utilities and C hands
    // over.
    const ReplayRun handedOver = replay(dir, "UC");
    ASSERT_TRUE(handedOver.logged("handover " + (dir.path() / "config").string()));
    // Were that terminal still counted, the save further down would be refused as in the test
    // before.
    EXPECT_EQ(terminalsIn(dir.path()), 0);
    EXPECT_FALSE(dir.exists("~T0001"));
    const std::string before = dir.read("KIVARO61.cfg");
    runConfig(dir, "D5<Enter>SY");
    EXPECT_NE(dir.read("KIVARO61.cfg"), before);
}

TEST(SettingsProgram, MonochromeTakesEffectForTheNextField) {
    Installed dir;
    // J opens a field before anything is saved, so the new colours apply from the change itself
    // and not from the next start. Enter then leaves the city as it is.
    const ReplayRun run = runConfig(dir, "Emonochrome<Enter>J<snap><Enter>SY");
    EXPECT_EQ(run.screen(1).attr(22, 2), 0x70);
    EXPECT_NE(dir.read("KIVARO61.cfg").find("\r\n\"MONOCHROME\"\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
