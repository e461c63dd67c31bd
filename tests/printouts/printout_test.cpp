/*
 * Runs the permit printout from the copies question to the closing string and compares the bytes
 * sent to the printer, and in places the screens, with expected texts. A test writes the notice
 * file and perhaps a printer resource file into a DataDir, feeds the answer as a key script, and
 * examines the resulting FlowRun. Whole copies are compared with sampleBody and sampleNotice,
 * while tests of one passage cut it out with between or search for it together with its line ends.
 * The files must be in place before the flow runs, because the printout reads them while it runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "print_fixture.h"
#include "printouts/permit_printout.h"
#include "support/expected_screen.h"

namespace kv::test {
namespace {

// A three-line printer resource file: 1/6-inch spacing, reset, pica; lines 9, 12, 13 empty.
const std::string kReset = ESC + "@";
const std::string kPica = ESC + "P";
const std::string kSixthInch = ESC + "2";
const std::string kThreeLinePrs = kSixthInch + "\r\n" + kReset + "\r\n" + kPica + "\r\n";

// Leaves the other settings at their defaults. The name is only a setting: the test must also
// write a file of that name into its DataDir.
ConfigValues withPrinter(std::string name) {
    ConfigValues config;
    config.printerFile = std::move(name);
    return config;
}

std::string sampleCopy() {
    return sampleBody() + sampleNotice(kNotice);
}

// The text between two markers of the printout (from the first, up to the second).
std::string between(const std::string& printed, const std::string& from, const std::string& to) {
    // A missing first marker makes start npos, and a search from there finds nothing either. Both
    // results are tested before substr, which would throw for such a start; the text returned
    // instead simply fails the caller's comparison and shows why.
    const std::size_t start = printed.find(from);
    const std::size_t end = printed.find(to, start);
    if (start == std::string::npos || end == std::string::npos) return "<markers not found>";
    return printed.substr(start, end - start);
}

// The question of the copies on a screen cleared in red on white.
const ExpectedScreen kCopiesQuestion{
    .text = numberedRows({{10, "                             HOW MANY COPIES ?"}}),
    .role = 'P',
    .cursor = {10, 48},
};

// The default settings are used here, without withPrinter, so the printout must be exactly one
// body and one notice with no closing string after them. The snapshot comes before the answer to
// catch the question while it is still open.
TEST(PermitPrintout, PlainPrinterGetsNoControlStringButEmphasisOff) {
    DataDir dir;
    dir.write("bpermit.txt", kNoticeFile);
    const FlowRun run = printSample(dir, "<snap>1<Enter>");
    EXPECT_EQ(run.printed, sampleCopy());

    EXPECT_TRUE(showsScreen(run.screen(1), kCopiesQuestion));
    // Cleared in the colours of the question.
    EXPECT_TRUE(showsScreen(run.last(), printingScreen('P')));
    // Printing just reads the notice file, so its bytes must be unchanged afterwards.
    EXPECT_EQ(dir.read("bpermit.txt"), kNoticeFile);
}

// The resource file's lines go to their places in every copy; the closing string comes once.
TEST(PermitPrintout, PrinterLinesGoToTheirPlacesInEveryCopy) {
    const std::string marked = [] {
        std::string prs;
        for (int n = 1; n <= 20; ++n) prs += "<" + std::to_string(n) + ">\r\n";
        return prs;
    }();
    const struct {
        const char* what;
        std::string prs;
        const char* copies;
        SentLines sent;
        std::string closing;
    } cases[] = {
        // Opening order 2, 3, 1; the heading line carries no control bytes.
        {"three lines, one copy",
         kThreeLinePrs,
         "1",
         {kReset + kPica + kSixthInch, "", "", ""},
         kReset},
        {"every role marked, no other line sent",
         marked,
         "1",
         {"<2><3><1>", "<12>", "<9>", "<13>"},
         "<2>"},
        {"two copies", kThreeLinePrs, "2", {kReset + kPica + kSixthInch, "", "", ""}, kReset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataDir dir(withPrinter("TEST.PRS"));
        dir.write("TEST.PRS", c.prs);
        dir.write("bpermit.txt", kNoticeFile);
        const FlowRun run = printSample(dir, std::string(c.copies) + "<Enter><snap>");
        const std::string copy = sampleBody(c.sent) + sampleNotice(kNotice, c.sent);
        std::string expected;
        // The opening lines are part of each copy, so they are repeated with it, while the closing
        // string is appended once after the loop. Two copies therefore give body, notice, body,
        // notice, closing.
        for (int n = std::stoi(c.copies); n > 0; --n) expected += copy;
        EXPECT_EQ(run.printed, expected + c.closing);
    }
}

// The second copy's screen is cleared in the white on black the first one left.
TEST(PermitPrintout, SecondCopyClearsTheScreenInTheColoursTheFirstLeft) {
    DataDir dir(withPrinter("THREE.PRS"));
    dir.write("THREE.PRS", kThreeLinePrs);
    dir.write("bpermit.txt", kNoticeFile);
    // The snapshot follows the answer, so it shows the printing screen rather than the question.
    // Role 'D' is expected here, where a single copy leaves a screen in role 'P'.
    const FlowRun run = printSample(dir, "2<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.last(), printingScreen('D')));
}

// Zero and negative counts behave alike: the copy loop does not run, so even the opening lines are
// missing, yet the closing reset is still sent.
TEST(PermitPrintout, NoCopyGivesOnlyTheClosingString) {
    for (const char* answer : {"0", "-3"}) {
        SCOPED_TRACE(answer);
        DataDir dir(withPrinter("THREE.PRS"));
        dir.write("THREE.PRS", kThreeLinePrs);
        // No notice file either: nothing tries to read it.
        const FlowRun run = printSample(dir, std::string(answer) + "<Enter>");
        EXPECT_EQ(run.printed, kReset);
        EXPECT_FALSE(run.returnedToMainLoop);
    }
}

TEST(PermitPrintout, AnAnswerThatIsNoNumberIsAskedAgain) {
    DataDir dir;
    dir.write("bpermit.txt", kNoticeFile);
    const FlowRun run = printSample(dir, "TWO<Enter><snap>1<Enter>");
    // The rejected answer stays on row 10, and the question comes again on row 12 from column 1.
    // Its 18 characters, the final blank included, put the cursor in column 19. The second answer,
    // 1, then prints a normal single copy.
    EXPECT_TRUE(showsScreen(run.screen(1), over(kCopiesQuestion,
                                                {{10, 48, "TWO", 'P'},
                                                 {11, 1, "Redo from start", 'P'},
                                                 {12, 1, "HOW MANY COPIES ? ", 'P'}},
                                                {12, 19})));
    EXPECT_EQ(run.printed, sampleCopy());
}

TEST(PermitPrintout, NoticeFileGivesItsFirst20LinesAndAlwaysAMarginLine) {
    DataDir dir;
    std::string file;
    std::vector<std::string> first20;
    for (int n = 1; n <= 25; ++n) {
        const std::string text = "NOTICE LINE " + std::to_string(n);
        file += text + "\r\n";
        if (n <= 20) first20.push_back(text);
    }
    dir.write("bpermit.txt", file);
    EXPECT_EQ(printSample(dir, "1<Enter>").printed, sampleBody() + sampleNotice(first20));

    dir.write("bpermit.txt", "");
    EXPECT_EQ(printSample(dir, "1<Enter>").printed, sampleBody() + sampleNotice({}));
}

TEST(PermitPrintout, PermitSentenceFollowsTheWordingTables) {
    struct Case {
        const char* useGroup;
        const char* type;
        std::string sentence;
    };
    // The blanks around the two inserted texts are fixed, so an empty text leaves them side by
    // side. With "r3" and type 9 the building is empty and two blanks remain after the verb; with
    // "R5" and type 11 both are empty and three blanks stand before "located".
    const Case cases[] = {
        {"AG", "1", "Permit to construct an agricultural building located at:"},
        {"R4", "2", "Permit to construct addition to a one/two family dwelling located at:"},
        {"B", "6", "Permit to install a mobile home located at:"},
        {"r3", "9", "Permit to relocate  located at:"},
        {"R5", "11", "Permit to   located at:"},
    };
    DataDir dir;
    dir.write("bpermit.txt", kNoticeFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.useGroup) + " type " + c.type);
        PermitRecord record = printedSample();
        record.useGroup.set(c.useGroup);
        record.improvementType.set(c.type);
        const std::string printed = printSample(dir, "1<Enter>", {}, record).printed;
        // The search includes the line end and margin before the sentence and the empty line after
        // it, so a sentence with extra words at either end is not accepted.
        EXPECT_NE(printed.find("\r\n" + B(10) + c.sentence + "\r\n\r\n"), std::string::npos);
    }
}

TEST(PermitPrintout, RemarksBlockPrintsTheConditionsAndSkipsBlankLedRemarks) {
    struct Case {
        const char* name;
        const char* flood;
        const char* pa347;
        const char* useGroup;
        const char* type;
        const char* remark1;
        const char* remark2;
        // Remarks are printed at their full width of 78, hence 73 blanks after "FIRST". Without
        // remark 2, two empty lines close the block; a printed remark 2 takes the place of the
        // first of them, so just one is left.
        std::string block;  // from "Remarks:" up to the fee line
    };
    const std::string M = B(10);
    const std::string sewer =
        M + "Sewer connection or septic system permit required prior to construction.\r\n";
    // The condition lines come before the remarks. A remark is skipped when two blanks lead it,
    // which an empty one also does once the field is blank-filled; a single leading blank still
    // prints.
    const Case cases[] = {
        {"no condition, both remarks led by two blanks", "N", "N", "B", "1", "  HIDDEN ONE",
         "  HIDDEN TWO", M + "Remarks:\r\n\r\n\r\n"},
        {"flood hazard in small letters, remark 1 only", "y", "N", "B", "1", "FIRST", "",
         M + "Remarks:\r\n" + M + "Construction located in flood hazard zone.\r\n" + M + "FIRST" +
             B(73) + "\r\n\r\n\r\n"},
        {"pa 347 and the sewer line for r3 type 8, remark 2 only", "N", "y", "r3", "8", "",
         " ONE BLANK IS A REMARK",
         M + "Remarks:\r\n" + M + "PA 347 permit required prior to construction.\r\n" + sewer + M +
             " ONE BLANK IS A REMARK" + B(56) + "\r\n\r\n"},
        {"sewer line for type 1 and 9, none for 2", "N", "N", "r3", "9", "", "",
         M + "Remarks:\r\n" + sewer + "\r\n\r\n"},
        {"no sewer line for an addition", "N", "N", "R3", "2", "", "", M + "Remarks:\r\n\r\n\r\n"},
    };
    DataDir dir;
    dir.write("bpermit.txt", kNoticeFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PermitRecord record = printedSample();
        record.floodHazard.set(c.flood);
        record.pa347Required.set(c.pa347);
        record.useGroup.set(c.useGroup);
        record.improvementType.set(c.type);
        record.remark1.set(c.remark1);
        record.remark2.set(c.remark2);
        const std::string printed = printSample(dir, "1<Enter>", {}, record).printed;
        // The end marker begins with the margin, so the blanks in front of the fee line are not
        // counted as part of the block.
        EXPECT_EQ(between(printed, M + "Remarks:", M + "PERMIT FEE:"), c.block);
    }
}

TEST(PermitPrintout, MarginOf9PutsOwnerHeadingAndOwnerLinesAtColumn49) {
    ConfigValues config;
    config.leftMargin = "9";
    DataDir dir(config);
    dir.write("bpermit.txt", kNoticeFile);
    const std::string printed = printSample(dir, "1<Enter>").printed;
    const std::string M = B(9);
    // Every left part is filled up to 39 bytes, which with the margin of 9 makes 48: "MARY
    // BUILDER" has 12 characters and gets 27 blanks, "CHATHAM IL 62629" has 16 and gets 23.
    EXPECT_EQ(between(printed, M + "APPLICANT:", "\r\n" + M + U(79)),
              M + "APPLICANT:" + B(29) + "OWNER:\r\n" + M + "MARY BUILDER" + B(27) + "JOHN DOE" +
                  B(12) + "\r\n" + M + "900 INDUSTRIAL PKWY" + B(20) + "12 MAPLE AVE" + B(24) +
                  "\r\n" + M + "CHATHAM IL 62629" + B(23) + "SPRINGFIELD IL 62701" + B(5));
}

TEST(PermitPrintout, MarginOf13MovesTheOwnerAddressUnderAFullApplicantAddress) {
    ConfigValues config;
    config.leftMargin = "13";
    DataDir dir(config);
    dir.write("bpermit.txt", kNoticeFile);
    PermitRecord record = printedSample();
    record.applicant.address.set("123456 NORTH INDUSTRIAL PARK AVENUE#");  // all 36 characters
    const std::string printed = printSample(dir, "1<Enter>", {}, record).printed;
    const std::string M = B(13);
    // Name and city still reach column 49 with fewer blanks, as in 13 + 12 + 23 = 48. The address
    // takes 13 + 36 = 49 bytes, one too many, so the owner's address goes to a line of its own.
    // The heading keeps its 29 blanks at this margin as well, which puts "OWNER:" in column 53.
    EXPECT_EQ(between(printed, M + "APPLICANT:", "\r\n" + M + U(79)),
              M + "APPLICANT:" + B(29) + "OWNER:\r\n" + M + "MARY BUILDER" + B(23) + "JOHN DOE" +
                  B(12) + "\r\n" + M + "123456 NORTH INDUSTRIAL PARK AVENUE#\r\n" + B(48) +
                  "12 MAPLE AVE" + B(24) + "\r\n" + M + "CHATHAM IL 62629" + B(19) +
                  "SPRINGFIELD IL 62701" + B(5));
}

TEST(PermitPrintout, TitlesOf20And90Characters) {
    const std::string twenty = "COUNTY OF SANGAMON X";
    const std::string ninety(90, 'T');
    DataDir dir;
    dir.write("bpermit.txt", kNoticeFile);
    // The title belongs to the settings in the run state, so this calls runFlow directly and
    // prepares both the record and the title before the printout starts.
    const auto printWithTitle = [&](const std::string& title) {
        return runFlow(
                   dir, "1<Enter>",
                   [](Context& ctx) { printPermit(ctx, ctx.state.leftMargin, PrintMode::Normal); },
                   [&](RunState& state) {
                       state.record = printedSample();
                       state.config.jurisdictionTitle = title;
                   })
            .printed;
    };
    const std::string M = B(10);
    const std::string short_ = printWithTitle(twenty);
    EXPECT_NE(short_.find("\n\n\r\n" + M + B(16) + twenty + " BUILDING PERMIT - NO. 01234\r\n"),
              std::string::npos);
    EXPECT_NE(short_.find("\r\n" + M + B(58) + twenty + "\r\n\r\n"), std::string::npos);

    // Too long for the blanks: the title follows the margin at once, and the printer breaks the
    // line after 100 characters.
    const std::string long_ = printWithTitle(ninety);
    EXPECT_NE(long_.find("\n\n\r\n" + M + ninety + "\r\n BUILDING PERMIT - NO. 01234\r\n"),
              std::string::npos);
    // Margin and title fill exactly 100 characters here too, but a line end follows at once. No
    // extra break appears: the line is broken when a further character arrives, not when it
    // becomes full.
    EXPECT_NE(long_.find("By " + U(34) + "\r\n" + M + ninety + "\r\n\r\n"), std::string::npos);
}

TEST(PermitPrintout, LeavesTheRecordBufferAsItWas) {
    DataDir dir;
    dir.write("bpermit.txt", kNoticeFile);
    const FlowRun run = printSample(dir, "1<Enter>");
    // Compares all bytes of the record, so a field trimmed or reformatted in place for printing
    // would show. The permit file must not even be created, as the printout works from the record
    // in memory.
    EXPECT_EQ(run.state.record.bytes(), printedSample().bytes());
    EXPECT_FALSE(dir.exists("BUILDING.DBF"));
}

}  // namespace
}  // namespace kv::test
