#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "entry/entry_fixtures.h"
#include "support/inspection_data.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

constexpr std::int32_t kSampleSlot = 235;
const std::string kPeriods(80, '.');
const std::string kBlankRow(80, ' ');
const std::string kQuitPrompt = "               QUIT (Y/N)                ";
const std::string kSavePrompt = "               SAVE (Y/N)                ";

std::string row(const ScreenSnapshot& s, int r) {
    return s.bytes(r, 1, 80);
}

bool showsEntryScreen(const ScreenSnapshot& s) {
    return s.bytes(4, 28, 27) == "  ENTER INSPECTION RECORD  " &&
           s.bytes(6, 20, 20) == "ENTER DATA STRING - " &&
           s.bytes(7, 40, 19) == "*******************" &&
           s.bytes(8, 38, 21) == "(enter all 19 digits)" &&
           s.bytes(25, 30, 23) == " Q - QUIT THIS SECTION ";
}

bool showsInspectionMenu(const ScreenSnapshot& s) {
    return s.bytes(7, 32, 18) == " INSPECTION RECORD" &&
           s.bytes(13, 30, 24) == "R - REPORT OF INSPECTION";
}

// The framed screens of the report: their title and the text of the row named.
bool showsFramed(const ScreenSnapshot& s, std::string_view title, int row, int column,
                 std::string_view text) {
    return s.bytes(8, 41 - static_cast<int>(title.size() + 1) / 2,
                   static_cast<int>(title.size())) == title &&
           s.bytes(row, column, static_cast<int>(text.size())) == text;
}

class InspectionReport : public ::testing::Test {
  protected:
    // The sample permit on file with the given status.
    explicit InspectionReport(std::string_view status = "5") {
        prepareInspections(dir);
        PermitRecord permit = samplePermit();
        permit.permitStatus.set(status);
        storePermits(dir, {permit});
    }

    // Inspection menu R, then the keys.
    ReplayRun report(std::string_view keys) const { return replay(dir, "IR" + std::string(keys)); }
    std::string status() const { return storedPermit(dir, kSampleSlot).permitStatus.str(); }
    std::string history() const {
        return dir.exists(historyName("01234")) ? dir.read(historyName("01234")) : "";
    }

    DataDir dir;
};

TEST_F(InspectionReport, EntryScreen) {
    const ScreenSnapshot s = report("<snap>").screen(1);
    EXPECT_TRUE(showsEntryScreen(s));
    EXPECT_EQ(s.attr(4, 28), 0x71);
    EXPECT_EQ(s.attr(6, 20), 0x74);
    EXPECT_EQ(s.attr(1, 1), 0x74);
    EXPECT_EQ(s.attr(25, 30), 0x0F);
    EXPECT_EQ(s.border, 1);
    EXPECT_EQ(s.cursorRow, 6);
    EXPECT_EQ(s.cursorColumn, 40);
}

TEST_F(InspectionReport, DecodesTheDataStringAndStoresTheReport) {
    const ReplayRun run =
        report("0123405129610212103<Enter><snap>FOOTING \"DRAIN\", NORTH SIDE<Enter><snap>Y<snap>");
    const ScreenSnapshot& decoded = run.screen(1);
    EXPECT_EQ(row(decoded, 8), kPeriods);
    EXPECT_EQ(row(decoded, 9),
              line({{1, " PERMIT NO. 01234B     DATE: 05-12-96        PURPOSE: SITE INSP."}}));
    EXPECT_EQ(row(decoded, 10), line({{1,
                                       " 2  VIOLATION(S)       1  CORRECTION(S)      "
                                       "CORRECTION NOTICE LEFT ON SITE."}}));
    EXPECT_EQ(row(decoded, 11), line({{1, " ACTION: PERMIT OPEN   INSP. BY CARLA DIAZ"}}));
    EXPECT_EQ(row(decoded, 12), kPeriods);
    EXPECT_EQ(row(decoded, 14), line({{1, " ENTER NOTES (MAX. 3 LINES)"}}));
    EXPECT_EQ(row(decoded, 15), kBlankRow);
    EXPECT_EQ(row(decoded, 25), kBlankRow);
    EXPECT_EQ(decoded.attr(9, 1), 0x74);
    EXPECT_EQ(decoded.attr(14, 2), 0xF4);
    EXPECT_EQ(decoded.attr(25, 30), 0x74);
    EXPECT_EQ(decoded.cursorRow, 16);

    const ScreenSnapshot& save = run.screen(2);
    EXPECT_EQ(save.bytes(16, 1, 30), "FOOTING \"DRAIN\", NORTH SIDE   ");
    EXPECT_EQ(save.attr(16, 1), 0xF4);
    EXPECT_EQ(save.bytes(25, 21, 41), kSavePrompt);
    EXPECT_EQ(save.attr(25, 21), 0x0F);

    EXPECT_TRUE(showsFramed(run.screen(3), "SCHEDULE FOR REINSPECTION", 11, 20,
                            "CODE VIOLATIONS WERE NOTED. DO YOU WISH TO"));
    EXPECT_EQ(run.screen(3).bytes(12, 20, 39), "SCHEDULE A REINSPECTION AT THIS TIME ? ");
    EXPECT_EQ(run.screen(3).bytes(14, 37, 7), "(Y / N)");
    EXPECT_EQ(run.screen(3).attr(14, 37), 0xF4);
    EXPECT_EQ(status(), "1");
    EXPECT_EQ(history(), "\"0123405129610212103\",\"FOOTING ~DRAIN~, NORTH SIDE\"\r\n");
}

TEST_F(InspectionReport, ReinspectionAnsweredNoThenTheReportIsEntered) {
    const ReplayRun run = report("0123405129610212103<Enter><Enter>YN<snap>N<snap>Q<Enter><snap>");
    EXPECT_TRUE(
        showsFramed(run.screen(1), "INSPECTION REPORT", 12, 29, "INSPECTION REPORT ENTERED."));
    EXPECT_EQ(run.screen(1).bytes(25, 21, 41), kQuitPrompt);
    EXPECT_TRUE(showsEntryScreen(run.screen(2)));  // N: the next report
    EXPECT_TRUE(showsInspectionMenu(run.screen(3)));
    EXPECT_EQ(dir.read("schedule.fil"), "");
    EXPECT_EQ(history(), "\"0123405129610212103\",\"No comment.\"\r\n");
}

TEST_F(InspectionReport, ReinspectionScheduledFromTheReport) {
    report("0123405129610212103<Enter><Enter>YY<snap>12/29 2026<Enter>Y<snap>Y");
    const std::string text = "Scheduled reinspection of violations for 12-29-2026. ";
    EXPECT_EQ(dir.read("schedule.fil"), quoted("12-29-2026", "01234122226*", text));
    EXPECT_EQ(history(),
              quoted("0123405129610212103", "No comment.") + quoted("01234122226*", text));
}

TEST_F(InspectionReport, SaveAnsweredNoStoresNothing) {
    const std::string permits = dir.read("BUILDING.DBF");
    const ReplayRun run = report("0123405129610212103<Enter>NOTES<Enter>N<snap>Y<snap>");
    EXPECT_EQ(run.screen(1).bytes(25, 21, 41), kQuitPrompt);
    EXPECT_TRUE(showsInspectionMenu(run.screen(2)));
    EXPECT_EQ(dir.read("BUILDING.DBF"), permits);
    EXPECT_FALSE(dir.exists(historyName("01234")));
}

TEST_F(InspectionReport, RefusesMalformedStringsAndPermitsOutsideTheRange) {
    const std::string permits = dir.read("BUILDING.DBF");
    for (const std::string_view typed : {
             "012340512961021210",    // 18 characters
             "01234051296102121030",  // 20
             "0000005129610212103",   // permit 0
             "0099905129610212103",   // below the first permit number
             "0123505129610212103",   // above the highest
             "12345/../x129610212",   // above the highest too
             "0123A05129610212103",   // the permit number must be digits
             " 123405129610212103",
             "",
         }) {
        const ReplayRun run = report(std::string(typed) + "<Enter><snap>Q<Enter><snap>");
        const ScreenSnapshot& again = run.screen(1);
        EXPECT_TRUE(showsEntryScreen(again)) << typed;
        EXPECT_EQ(again.bytes(6, 40, 20), std::string(20, ' ')) << typed;
        EXPECT_EQ(row(again, 9), kBlankRow) << typed;
        EXPECT_TRUE(showsInspectionMenu(run.screen(2))) << typed;
    }
    EXPECT_EQ(dir.read("BUILDING.DBF"), permits);
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path() / "inspect.fil"),
              std::filesystem::directory_iterator());
}

TEST_F(InspectionReport, QuitsWithQInEitherCase) {
    for (const std::string_view q : {"Q", "q"}) {
        EXPECT_TRUE(showsInspectionMenu(report(std::string(q) + "<Enter><snap>").screen(1))) << q;
    }
}

TEST_F(InspectionReport, DecodedTextsOfTheCodes) {
    const struct {
        std::string_view typed;
        std::string_view second;  // rows 9 to 11
        std::string_view third;
        std::string_view fourth;
    } cases[] = {
        {"0123401022725001130",
         " PERMIT NO. 01234B     DATE: 01-02-27        PURPOSE: FDN. INSP., SEE NOTES",
         " 0  VIOLATION(S)       0  CORRECTION(S)      VERBAL CORRECTION NOTICE GIVEN .",
         " ACTION: PERMIT OPEN   INSP. BY "},
        {"0123401022734913201",
         " PERMIT NO. 01234B     DATE: 01-02-27        PURPOSE: ROUGH INSP, FINAL INSP.",
         " 9  VIOLATION(S)       1  CORRECTION(S)      WRITTEN NOTICE TO PERSON ON SITE",
         " ACTION: CLOSE PERMIT   INSP. BY ANNA BELL"},
        {"0123401022742004302",
         " PERMIT NO. 01234B     DATE: 01-02-27        PURPOSE: FINAL INSP, FDN. INSP.",
         " 0  VIOLATION(S)       0  CORRECTION(S)      NOTICE MAILED TO PERMIT HOLDER",
         " ACTION: ISSUE C OF O   INSP. BY BOB CHEN"},
        {"0123401022759x95X03", " PERMIT NO. 01234B     DATE: 01-02-27        PURPOSE: SEE NOTES",
         " x  VIOLATION(S)       9  CORRECTION(S)      SEE NOTE ON CORRECTION NOTICE",
         " ACTION: NONE   INSP. BY CARLA DIAZ"},
    };
    for (const auto& c : cases) {
        const ScreenSnapshot s = report(std::string(c.typed) + "<Enter><snap>").screen(1);
        EXPECT_EQ(row(s, 9), line({{1, c.second}})) << c.typed;
        EXPECT_EQ(row(s, 10), line({{1, c.third}})) << c.typed;
        EXPECT_EQ(row(s, 11), line({{1, c.fourth}})) << c.typed;
    }
}

TEST_F(InspectionReport, ActionZeroLeavesThePermitFileUntouched) {
    const auto stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(dir.path() / "BUILDING.DBF", stamp);
    const std::string permits = dir.read("BUILDING.DBF");
    report("0123412229610000003<Enter><Enter>Y<snap>");
    EXPECT_EQ(dir.read("BUILDING.DBF"), permits);
    EXPECT_EQ(std::filesystem::last_write_time(dir.path() / "BUILDING.DBF"), stamp);
    EXPECT_EQ(history(), "\"0123412229610000003\",\"No comment.\"\r\n");
}

class ClosedPermitReport : public InspectionReport {
  protected:
    ClosedPermitReport() : InspectionReport("2") {}
};

TEST_F(ClosedPermitReport, ClosingItAgainDoesNotWriteTheRecord) {
    const auto stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(dir.path() / "BUILDING.DBF", stamp);
    const ScreenSnapshot s = report("0123412229610000203<Enter><Enter>Y<snap>").screen(1);
    EXPECT_TRUE(showsFramed(s, "INSPECTION REPORT", 12, 29, "INSPECTION REPORT ENTERED."));
    EXPECT_EQ(std::filesystem::last_write_time(dir.path() / "BUILDING.DBF"), stamp);
    EXPECT_EQ(status(), "2");
}

TEST_F(InspectionReport, CertificateOfOccupancyWithoutViolations) {
    const ReplayRun run = report("0123412229640000303<Enter><Enter>Y<snap>N<snap>");
    EXPECT_EQ(status(), "3");
    EXPECT_EQ(run.screen(1).bytes(7, 34, 14), "PRINT C OF O ?");
    EXPECT_TRUE(
        showsFramed(run.screen(2), "INSPECTION REPORT", 12, 29, "INSPECTION REPORT ENTERED."));
    EXPECT_EQ(run.printed, "");
}

TEST_F(InspectionReport, CertificateRefusedWhileViolationsAreNoted) {
    const ReplayRun run = report("0123412229640200303<Enter><Enter>Y<snap>N<snap>Y<snap>");
    EXPECT_TRUE(showsFramed(run.screen(1), "SCHEDULE FOR REINSPECTION", 12, 20,
                            "SCHEDULE A REINSPECTION AT THIS TIME ? "));
    const ScreenSnapshot& refusal = run.screen(2);
    EXPECT_TRUE(showsFramed(refusal, "PRINT CERTIFICATE OF OCCUPANCY", 11, 20,
                            "CODE VIOLATIONS WERE NOTED. A CERTIFICATE "));
    EXPECT_EQ(refusal.bytes(12, 20, 44), "OF OCCUPANCY CANNOT BE PRINTED AT THIS TIME.");
    EXPECT_EQ(refusal.bytes(13, 20, 40), "PERMIT STATUS WILL REMAIN 'PERMIT OPEN'.");
    EXPECT_EQ(refusal.attr(11, 20), 0x74);
    // Straight to the quit prompt: the report is not announced as entered.
    EXPECT_EQ(refusal.bytes(25, 21, 41), kQuitPrompt);
    EXPECT_TRUE(run.logged("beep"));
    EXPECT_TRUE(showsInspectionMenu(run.screen(3)));
    EXPECT_EQ(status(), "1");
    // The history keeps the action of the report.
    EXPECT_EQ(history(), "\"0123412229640200303\",\"No comment.\"\r\n");
}

}  // namespace
}  // namespace kv::test
