/*
 * Replays the entry of new permits from the main menu and checks the screens, the sounds and the
 * bytes written to the data files. The KeyedPermit tests share one replay of a complete permit and
 * look at its snapshots, its log and its record. The NewPermitPages tests run their own scripts,
 * mostly tables of cases, for prompts, refused answers, permit numbers and amounts. Expected rows
 * and columns count from 1, except in the text array of a snapshot, which is indexed from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/text.h"
#include "entry_fixtures.h"
#include "support/expected_screen.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

// Places a value in a record of blanks at an offset of the record layout.
void put(std::string& record, std::size_t offset, std::string_view value) {
    // The same number of characters is taken out as is put in, so a value that ends within the
    // record leaves its length and all later offsets unchanged.
    record.replace(offset, value.size(), value);
}

// One permit keyed from the main menu: typed values and defaults mixed, the applicant the same
// as the owner, then saved without printing.
constexpr std::string_view kPermitKeys =
    "E"
    // page 1: the number offered, then the building site
    "<Enter>12-34-567<Enter>lot 5 block 2<Enter>415<Enter>elm street<Enter><Enter>r1<Enter>"
    "$85,000<Enter>101001<Enter>2<Enter>1,500<Enter>"
    // page 2: the owner, with the city and ZIP offered
    "john<Enter>smith<Enter>415 elm street<Enter><Enter>il<Enter><Enter>"
    // page 3: the applicant is the owner
    "<Enter>"
    // page 4
    "<Enter>r3<Enter>125<Enter><Enter>03/04/1997<Enter>y<Enter><Enter><Enter>"
    // page 5
    "needs fire wall<Enter><Enter>"
    "<snap> <snap>S<snap>N<snap>M<snap>";

// The long script is replayed once for the whole suite, and the tests read the result through the
// static members. They must not change the directory or the run, because the order in which they
// execute should not matter.
class KeyedPermit : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The directory has to exist before the replay, which works in it and leaves the saved
        // files there for the record test.
        dir_ = std::make_unique<DataDir>();
        run_ = std::make_unique<ReplayRun>(replay(*dir_, kPermitKeys));
    }
    static void TearDownTestSuite() {
        // Released in the reverse order of creation, the run before the directory it was made in.
        run_.reset();
        dir_.reset();
    }

    // The numbers follow the five snaps at the end of kPermitKeys: the first is taken on the
    // completion screen, then a blank leads to the review page, S to the print question, N to the
    // do-another screen and M to the main menu. Adding a snap earlier in the script would shift
    // all of them.
    static const ScreenSnapshot& completion() { return run_->screen(1); }
    static const ScreenSnapshot& review() { return run_->screen(2); }
    static const ScreenSnapshot& printQuestion() { return run_->screen(3); }
    static const ScreenSnapshot& doAnother() { return run_->screen(4); }
    static const ScreenSnapshot& menu() { return run_->screen(5); }

    static std::unique_ptr<DataDir> dir_;
    static std::unique_ptr<ReplayRun> run_;
};

// Static data members declared in the class need a definition outside it; both pointers start as
// null and are filled by SetUpTestSuite.
std::unique_ptr<DataDir> KeyedPermit::dir_;
std::unique_ptr<ReplayRun> KeyedPermit::run_;

TEST_F(KeyedPermit, SavesTheRecordAsTheLayoutHoldsIt) {
    // Starts from 512 blanks and is compared with the whole file at the end, so a stray byte in a
    // field not listed here, or a second record, makes the test fail.
    std::string expected(512, ' ');
    put(expected, 0, "~");
    // The record holds the number with zeros in front, five digits, although the field on page 1
    // offered it as 1000.
    put(expected, 1, "01000");
    put(expected, 6, "12-34-567");
    // Typed as "lot 5 block 2" and stored in capitals, whereas the street below has just its first
    // letter raised, as the edit field does it.
    put(expected, 26, "LOT 5 BLOCK 2");
    put(expected, 46, "415");
    put(expected, 56, "Elm street");
    put(expected, 81, "1");
    // The typed "$85,000" loses its dollar sign and comma; the field holds digits and trailing
    // blanks.
    put(expected, 83, "85000");
    put(expected, 91, "2");
    put(expected, 93, " 1500 ");  // right-justified; the padding blank of the answer is kept
    // Both parties have the same inner layout, 102 bytes apart. The last name, for example, is at
    // 99 + 15 = 114 for the owner and at 201 + 15 = 216 for the applicant.
    for (const std::size_t party : {99u, 201u}) {  // owner, and the applicant copied from it
        put(expected, party, "John");
        put(expected, party + 15, "Smith");
        put(expected, party + 30, "415 elm street");
        put(expected, party + 66, "SPRINGFIELD");
        put(expected, party + 90, "IL");
        put(expected, party + 92, "62701");
    }
    // Typed with slashes and stored with hyphens.
    put(expected, 303, "03-04-1997");
    put(expected, 313, "5B");
    put(expected, 315, "R3");
    put(expected, 317, "125");
    put(expected, 322, "0");
    put(expected, 327, "Y");
    put(expected, 328, "N");
    put(expected, 329, "1");
    put(expected, 330, "Needs fire wall");
    put(expected, 486, "101001");
    put(expected, 492, "R1");
    // These fifteen characters end at offset 510, so the last byte of the record stays blank.
    put(expected, 496, "EMPTY-----EMPTY");
    EXPECT_EQ(dir_->read("BUILDING.DBF"), expected);
    // The highest number is written without leading zeros and ends in CR LF, unlike the five
    // digits in the record.
    EXPECT_EQ(dir_->read("HINUM.SAV"), "1000\r\n");
}

// The expected text is the typed data as the program reshaped it: "$85,000" appears as 85000, the
// applicant repeats the owner, type of work 1 reads NEW BUILDING and status 1 reads PERMIT OPEN.
// Fields are padded to their full width because the labels after them stand at fixed columns.
TEST_F(KeyedPermit, ReviewPageIsTheSummaryOfTheNewPermit) {
    // Every cell in black on cyan but the key line's.
    const std::string text = numberedRows(
        {{1, line({{10, "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO.01000B   "}})},
         {3, line({{1, "(B)PROPERTY N0: " + field("12-34-567", 20)},
                   {38, " (C)LEGAL DESCRIP." + field("LOT 5 BLOCK 2", 20) + "     "}})},
         {5, line({{1, "(D)LOC.AT 415 " + field("Elm street", 25) +
                           " (E)TYPE OF WORK: NEW BUILDING    "}})},
         {7, line({{1, "(F)VALUE: $" + field("85000", 8) + "   2  STORY(G)   1500  SQ.FT.(H)" +
                           "      (I)ISSUED  03-04-1997  "}})},
         {9, line({{1, "OWNER"}, {41, "APPLICANT"}})},
         {10, line({{1, "(J) John " + field("Smith", 15) + "     "},
                    {41, "(M) John " + field("Smith", 15) + "     "}})},
         {11, line({{1, "(K) 415 elm street"}, {41, "(N) 415 elm street"}})},
         {12, line({{1, "(L) SPRINGFIELD IL 62701"}, {41, "(O) SPRINGFIELD IL 62701"}})},
         {14, line({{1, "(P)CONST.TYPE 5B    (Q)USE GROUP R3    (R)FEES:  PERMIT-$" +
                            field("125", 5) + "  PLAN REV.-$" + field("0", 5)}})},
         {16, line({{1, "(S)LOCATED IN FLOOD PLAIN?  Y       (T)PA347 REQ'D? N      "},
                    {60, " (U)PERMIT OPEN      "}})},
         {18, line({{1, "(V)REMARK #1: "}})},
         {19, line({{1, " Needs fire wall"}})},
         {20, line({{1, "(W)REMARK #2: "}})},
         {23, line({{1, "(X)CENSUS CODE - 101001    (Y)ZONING DIST.- R1  "}})},
         {25, line({{18, "   S - SAVE      E - EDIT     D - DISCARD  "}})}});
    // The key line is 43 characters long and starts at column 18, so it ends at column 60 and the
    // cursor waits at 61.
    EXPECT_TRUE(
        showsScreen(review(), {.text = text,
                               .roles = numberedRows({{25, line({{18, std::string(43, 'K')}})}}),
                               .role = 'S',
                               .cursor = {25, 61}}));
}

TEST_F(KeyedPermit, CompletesWithThreeTonesAndTheGreenPanel) {
    std::vector<std::string> tones;
    // The log also holds other kinds of events, so the tones are picked out first; comparing the
    // list then checks their number, order, pitch and length together.
    for (const std::string& event : run_->events) {
        if (event.starts_with("tone")) tones.push_back(event);
    }
    EXPECT_EQ(tones, (std::vector<std::string>{"tone 523 4", "tone 783 4", "tone 1046 4"}));
    // A beep is how several refused answers are reported, so its absence shows that no answer of
    // the long script was refused that way.
    EXPECT_FALSE(run_->logged("beep"));

    // The green panel on a page of black on white framed in light green; the prompt in the
    // panel's colours.
    const std::string panelRoles = line({{24, std::string(31, 'G')}});
    // The panel covers rows 11 to 15 and columns 24 to 54, including cells without text, which is
    // why the roles list five rows and the text just two. The prompt is 16 characters from column
    // 50, which puts the cursor at 66. Border 10 is light green.
    EXPECT_TRUE(showsScreen(completion(),
                            {.text = numberedRows({{12, line({{30, "DATA ENTRY COMPLETE"}})},
                                                   {14, line({{29, "PLEASE REVIEW RESULTS"}})},
                                                   {24, line({{50, "press any key..."}})}}),
                             .roles = numberedRows({{11, panelRoles},
                                                    {12, panelRoles},
                                                    {13, panelRoles},
                                                    {14, panelRoles},
                                                    {15, panelRoles},
                                                    {24, line({{50, std::string(16, 'G')}})}}),
                             .role = 'C',
                             .cursor = {24, 66},
                             .border = 10}));
}

// The replay began in a directory without HINUM.SAV. The print question must follow the save as
// usual, with no message about the file on the screen.
TEST_F(KeyedPermit, AsksToPrintAfterCreatingTheMissingHighestNumberFile) {
    EXPECT_TRUE(
        showsScreen(printQuestion(),
                    {.text = numberedRows({{10, line({{26, "PRINT BUILDING PERMIT ? (Y/N)"}})}}),
                     .roles = numberedRows({{10, line({{26, std::string(29, 'P')}})}}),
                     .cursor = {10, 55}}));
    // The list covers the whole run, so it also shows that nothing was printed before the
    // question.
    EXPECT_TRUE(run_->printed.empty()) << "N prints nothing";

    const std::string choices = "         D - DO ANOTHER      M - MAIN MENU         ";
    // The choices fill 51 columns from 15 to 65, blanks included, and all of them carry the key
    // colours. The cursor follows at 66.
    EXPECT_TRUE(
        showsScreen(doAnother(), {.text = numberedRows({{10, line({{15, choices}})}}),
                                  .roles = numberedRows({{10, line({{15, std::string(51, 'K')}})}}),
                                  .cursor = {10, 66}}));

    EXPECT_TRUE(showsScreen(menu(), mainMenuScreen()));
}

TEST(NewPermitPages, PageOneShowsTheRangeAndTheKeyLine) {
    DataDir dir;
    // The highest number on file sets both the upper end of the range shown and the number
    // offered, which is one more: 1122 gives 1123.
    dir.write("HINUM.SAV", "1122\r\n");
    const ReplayRun run = replay(dir, "E<snap>");
    const ScreenSnapshot& page = run.screen(1);
    // The four digits are right-justified in a field of five, hence the blank at column 33, and
    // the B follows directly at column 38.
    EXPECT_EQ(page.text[1], line({{10, "ENTER PERMIT NUMBER. - "},
                                  {33, " 1123"},
                                  {38, "B"},
                                  {45, "( RANGE  1000  to  1122 )"}}));
    EXPECT_EQ(page.text[2], line({{33, "*****"}}));
    // F10 is not named on this page's key line, unlike on page 4, as it has no action here.
    EXPECT_EQ(page.text[24], line({{17, " F8+ENTER = MAIN MENU    F9+ENTER = REDO PAGE "}}));
    // Three colours on one page: 0x1F is bright white on blue for the waiting field, 0x74 red on
    // white for the page and the B, and 0x0F bright white on black for the key line.
    EXPECT_EQ(page.attr(2, 33), 0x1F);
    EXPECT_EQ(page.attr(2, 38), 0x74);
    EXPECT_EQ(page.attr(25, 17), 0x0F);
    EXPECT_EQ(page.attr(24, 1), 0x74);
    EXPECT_EQ(page.border, 1);
}

TEST(NewPermitPages, PageFourShowsItsPromptsAndHelpTexts) {
    DataDir dir;
    // Page 4 has eight fields. Seven Enters accept the first seven defaults, so the snapshot shows
    // the page complete with the status still waiting.
    const ReplayRun run =
        replay(dir, "E<Enter>" + std::string(kSiteAfterNumber) + std::string(kOwnerPage) +
                        std::string(kApplicantSameAsOwner) +
                        "<Enter><Enter><Enter><Enter><Enter><Enter><Enter><snap>");
    const ScreenSnapshot& page = run.screen(1);
    EXPECT_EQ(page.text[1], line({{2, "ENTER CONSTRUCTION TYPE. - "},
                                  {29, "5B"},
                                  {35, "ENTER PRIMARY USE GROUP. - "},
                                  {62, "R4"}}));
    EXPECT_EQ(page.text[2], line({{29, "**"}, {62, "**"}}));
    EXPECT_EQ(page.text[5], line({{2, "ENTER PERMIT FEE. - $"},
                                  {23, "0"},
                                  {33, "ENTER PLAN REVIEW FEE. - $"},
                                  {59, "0"}}));
    // The prompt's trailing blanks run from column 42 to 54, and the date stands on top of them at
    // 43. The literal date holds because the replay does not follow the real calendar.
    EXPECT_EQ(
        page.text[9],
        line({{22, "ENTER DATE ISSUED. -             "}, {43, "12-22-2026"}, {55, "(mo-day-yr)"}}));
    EXPECT_EQ(page.text[10], line({{43, "**********"}}));
    EXPECT_EQ(page.text[11], line({{15, "(if today's date, just hit enter)"}}));
    EXPECT_EQ(page.text[14], line({{2, "FLOOD PLAIN ? (Y/N) - "},
                                   {24, "N"},
                                   {36, "PLANS APPROVED ? (Y/N) - "},
                                   {59, "N"}}));
    EXPECT_EQ(page.text[17], line({{41, "1=OPEN"}}));
    // The status digit at column 34 likewise lies on the blanks that end its prompt.
    EXPECT_EQ(page.text[18], line({{17, " PERMIT STATUS. -  "}, {34, "1"}, {41, "2=CLOSED"}}));
    EXPECT_EQ(page.text[19], line({{34, "*"}, {41, "3=C OF O ISSUED"}}));
    EXPECT_EQ(page.attr(19, 34), 0x1F) << "the status waits with its default";
    EXPECT_EQ(
        page.text[24],
        line({{5, "     F8 = MAIN MENU         F9 = REDO PERMIT         F10 = REDO PAGE     "}}));
}

// The refusal of a permit number: an empty title box on a screen cleared in red on white, the
// message and the instruction inside it.
ExpectedScreen refusal(std::string_view message, std::string_view instruction) {
    // The box takes rows 9 to 15, so the message at row 11 and the instruction at row 13 fall
    // inside it. All of it has one role, since the screen was cleared in the same colours.
    const ExpectedScreen box{.text = R"(








               ╔════════════════════════════════════════════════╗
               ║                                                ║
               ║                                                ║
               ║                                                ║
               ║                                                ║
               ║                                                ║
               ╚════════════════════════════════════════════════╝
)",
                             .role = 'P'};
    // The cursor stands right after the instruction. The text with a final period has 44
    // characters and leaves it at column 63, the one without at 62.
    return over(box, {{11, 26, message, 'P'}, {13, 19, instruction, 'P'}},
                {13, 19 + static_cast<int>(instruction.size())});
}

// A slot is the permit number less the first number, plus one: 1234 - 1000 + 1 = 235, and with a
// first number of 1 permit 12 is in slot 12. The two refusals differ in the period at the end of
// the instruction, so the texts are spelled out per case.
TEST(NewPermitPages, RefusesANumberOutOfRangeOrInUse) {
    PermitRecord permit12 = samplePermit();
    permit12.permitNumber.set("00012");
    const struct {
        std::string_view firstNumber;
        std::int32_t storedSlot;
        PermitRecord stored;
        std::string_view typed;
        std::string_view message;
        std::string_view instruction;
    } cases[] = {
        {"1000", 235, samplePermit(), "999", "PERMIT NUMBER IS OUT OF RANGE.",
         "PRESS Q TO QUIT, ANY OTHER KEY TO TRY AGAIN."},
        {"1000", 235, samplePermit(), "1234", "PERMIT NUMBER ALREADY IN USE",
         "PRESS Q TO QUIT, ANY OTHER KEY TO TRY AGAIN"},
        // Permit 12's slot is the nearest to 12.4: saving there would overwrite it.
        {"1", 12, permit12, "12.4", "PERMIT NUMBER IS OUT OF RANGE.",
         "PRESS Q TO QUIT, ANY OTHER KEY TO TRY AGAIN."},
    };
    for (const auto& c : cases) {
        ConfigValues config;
        config.firstPermitNumber = std::string(c.firstNumber);
        DataDir dir(config);
        storeInSlot(dir, c.storedSlot, c.stored);
        // Read after the stored permit is in place, to compare with at the end: a refusal must
        // leave the file as it was, byte for byte.
        const std::string permits = dir.read("BUILDING.DBF");
        const std::string number = std::string(c.typed) + "<Enter>";
        // The number is refused twice. After the first refusal x returns to the permit number
        // prompt, seen in screen 2; after the second q goes to the main menu, seen in screen 3,
        // and a small q is enough.
        const ReplayRun run = replay(dir, "E" + number + "<snap>x<snap>" + number + "q<snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), refusal(c.message, c.instruction))) << c.typed;
        EXPECT_EQ(run.screen(2).bytes(2, 10, 23), "ENTER PERMIT NUMBER. - ") << c.typed;
        EXPECT_TRUE(showsScreen(run.screen(3), mainMenuScreen())) << c.typed;
        EXPECT_EQ(dir.read("BUILDING.DBF"), permits) << c.typed;
    }
}

// A refused answer is asked again at once, with or without a beep, before the next field.
TEST(NewPermitPages, AsksARefusedAnswerAgain) {
    // Brings the script to the first field of page 4, from where the fee, date and status cases
    // add their own Enters.
    const std::string toFees =
        script({"E<Enter>", kSiteAfterNumber, kOwnerPage, kApplicantSameAsOwner});
    const struct {
        std::string_view field;
        std::string script;
        bool beep;
        int row;  // the field, waiting again with its default
        int column;
        int nextRow;  // where the next prompt would stand
        int nextColumn;
    } cases[] = {
        {"blank property number", "E<Enter><Enter><snap>", true, 5, 37, 8, 10},
        {"type of improvement 0", "E<Enter>P-1<Enter><Enter><Enter><Enter>0<Enter><snap>", true, 14,
         40, 14, 44},
        {"value with a blank",
         "E<Enter>P-1<Enter><Enter><Enter><Enter><Enter><Enter>85 000<Enter><snap>", false, 17, 34,
         17, 46},
        {"blank census code",
         "E<Enter>P-1<Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><snap>", true, 17, 67,
         20, 2},
        {"value of nine digits",
         "E<Enter>P-1<Enter><Enter><Enter><Enter><Enter><Enter>$123,456,789<Enter><snap>", false,
         17, 34, 17, 46},
        {"fee with a letter", toFees + "<Enter><Enter>12a<Enter><snap>", false, 6, 23, 6, 33},
        {"fee of six digits", toFees + "<Enter><Enter>$125,000<Enter><snap>", false, 6, 23, 6, 33},
        {"plan review fee of six digits", toFees + "<Enter><Enter><Enter>125000<Enter><snap>",
         false, 6, 59, 10, 22},
        {"date before 1970", toFees + "<Enter><Enter><Enter><Enter>01-01-1969<Enter><snap>", true,
         10, 43, 15, 2},
        {"status 0", toFees + "<Enter><Enter><Enter><Enter><Enter><Enter><Enter>0<Enter><snap>",
         false, 19, 34, 3, 3},
    };
    for (const auto& c : cases) {
        DataDir dir;
        const ReplayRun run = replay(dir, c.script);
        const ScreenSnapshot& again = run.screen(1);
        // The log covers the whole script, so a case that expects no beep also requires the
        // answers before the refused one to be silent.
        EXPECT_EQ(run.logged("beep"), c.beep) << c.field;
        // The colour of a waiting default tells a field being asked again from one already
        // accepted, which would be 0x74.
        EXPECT_EQ(again.attr(c.row, c.column), 0x1F) << c.field;
        // The asterisks stand one row below the field and must still be there, or be drawn again,
        // when the question is repeated.
        EXPECT_EQ(again.bytes(c.row + 1, c.column, 1), "*") << c.field << ": the mask";
        // Blanks where the next prompt begins show that the entry has not moved on. For the last
        // field of page 4 the place is one on the following page.
        EXPECT_EQ(again.bytes(c.nextRow, c.nextColumn, 5), "     ") << c.field;
    }
}

// The permit number field holds five digits: whatever else is typed, and a number beyond 99999
// (the one offered after permit 99999 among them), is out of range, and nothing is written.
TEST(NewPermitPages, RefusesAPermitNumberThatIsNotFiveDigits) {
    const struct {
        std::string_view highest;  // HINUM.SAV
        std::string_view keys;
    } cases[] = {
        {"99999", "<Enter>"},  // 100000 offered
        {"1122", "100000<Enter>"}, {"1122", "12345678<Enter>"}, {"1122", "1e3<Enter>"},
        {"1122", "+1001<Enter>"},  {"1122", "1001x<Enter>"},    {"1122", "1 001<Enter>"},
        {"1122", "0x3F2<Enter>"},
    };
    for (const auto& c : cases) {
        DataDir dir;
        dir.write("HINUM.SAV", std::string(c.highest) + "\r\n");
        // After the refusal q returns to the main menu, so the files are checked once the entry
        // has been given up.
        const ReplayRun run = replay(dir, "E" + std::string(c.keys) + "<snap>q<snap>");
        EXPECT_TRUE(
            showsScreen(run.screen(1), refusal("PERMIT NUMBER IS OUT OF RANGE.",
                                               "PRESS Q TO QUIT, ANY OTHER KEY TO TRY AGAIN.")))
            << c.keys;
        EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen())) << c.keys;
        EXPECT_EQ(dir.read("BUILDING.DBF"), "") << c.keys;
        // The highest number must not move either, not even when the number offered was itself the
        // one refused.
        EXPECT_EQ(dir.read("HINUM.SAV"), std::string(c.highest) + "\r\n") << c.keys;
    }
}

TEST(NewPermitPages, OffersTheNumberAfterTheHighestInFull) {
    DataDir dir;
    dir.write("HINUM.SAV", "99999\r\n");
    const ScreenSnapshot page = replay(dir, "E<snap>").screen(1);
    // 100000 needs six columns, so its last digit takes column 38, where the B stands beside a
    // shorter number. The blank at column 39 shows that nothing follows it.
    EXPECT_EQ(page.bytes(2, 33, 7), "100000 ");
    EXPECT_EQ(page.bytes(2, 45, 26), "( RANGE  1000  to  99999 )");
}

// A number of digits, with blanks at both ends or zeros in front, is the permit of its value.
TEST(NewPermitPages, TakesAPermitNumberOfDigits) {
    const struct {
        std::string_view keys;
        std::string_view shown;  // the field once the number is taken
        std::int32_t slot;
        std::string_view stored;
    } cases[] = {
        {"1001<Enter>", "1001 ", 2, "01001"},
        {"  1001 <Enter>", "01001", 2, "01001"},
        {"0001234<Enter>", "01234", 235, "01234"},
        {"99999<Enter>", "99999", 99000, "99999"},
    };
    for (const auto& c : cases) {
        DataDir dir;
        // The snap follows the Enter of the number field, so screen 1 shows the accepted number
        // while the property number is being asked. S, N and M then save, decline the print and
        // return to the menu.
        const ReplayRun run = replay(dir, wholePermit(std::string(c.keys) + "<snap>") + "SNM");
        EXPECT_EQ(run.screen(1).bytes(2, 33, 5), c.shown) << c.keys;
        const PermitRecord stored = storedPermit(dir, c.slot);
        EXPECT_EQ(stored.inUseMark.str(), "~") << c.keys;
        EXPECT_EQ(stored.permitNumber.str(), c.stored) << c.keys;
        // The file reaches exactly to the end of the slot used: slot 235 makes it 235 * 512 =
        // 120320 bytes, although the slots before it were never saved.
        EXPECT_EQ(dir.read("BUILDING.DBF").size(), static_cast<std::size_t>(c.slot) * 512)
            << c.keys;
    }
}

// Money is taken from the whole typed answer: "$" and "," dropped, cents cut off; the digits are
// shown and stored, and an amount too long for its field is asked again.
TEST(NewPermitPages, KeepsEveryDigitOfAnAmount) {
    const struct {
        std::string_view value;
        std::string_view permitFee;
        std::string_view planReviewFee;
        std::string_view storedValue;
        std::string_view storedPermitFee;
        std::string_view storedPlanReviewFee;
    } cases[] = {
        {"$1,250,000", "$1,250.00", "$12,500", "1250000 ", "1250 ", "12500"},
        {"1,185,000", "99,999.99", "75", "1185000 ", "99999", "75   "},
        {"$12,345,678.90", "$.50", "0", "12345678", "     ", "0    "},
    };
    for (const auto& c : cases) {
        DataDir dir;
        // The first snap comes right after the value and the second after the plan review fee, so
        // both show amounts already accepted. The four Enters that follow are for the date, flood
        // plain, plans and status.
        const std::string keys =
            script({"E<Enter>P-1<Enter><Enter><Enter><Enter><Enter><Enter>", c.value,
                    "<Enter><snap>101001<Enter><Enter><Enter>", kOwnerPage, kApplicantSameAsOwner,
                    "<Enter><Enter>", c.permitFee, "<Enter>", c.planReviewFee,
                    "<Enter><snap><Enter><Enter><Enter><Enter>", kRemarksDefaults, " SNM"});
        const ReplayRun run = replay(dir, keys);
        // Twelve cells are compared, more than the eight of the field, so remains of the longer
        // echo would be noticed: "$1,250,000" took ten columns and just seven digits may stay.
        EXPECT_EQ(run.screen(1).bytes(17, 34, 12), field(trimRight(c.storedValue), 12)) << c.value;
        // For "$.50" the trimmed stored text is empty, and the ten cells must all be blank.
        EXPECT_EQ(run.screen(2).bytes(6, 23, 10), field(trimRight(c.storedPermitFee), 10))
            << c.permitFee;
        EXPECT_EQ(run.screen(2).bytes(6, 59, 10), field(trimRight(c.storedPlanReviewFee), 10))
            << c.planReviewFee;
        // The number offered first, 1000, was accepted, and its record is in slot 1.
        const PermitRecord stored = storedPermit(dir, 1);
        EXPECT_EQ(stored.constructionValue.str(), c.storedValue) << c.value;
        EXPECT_EQ(stored.permitFee.str(), c.storedPermitFee) << c.permitFee;
        EXPECT_EQ(stored.planReviewFee.str(), c.storedPlanReviewFee) << c.planReviewFee;
    }
}

}  // namespace
}  // namespace kv::test
