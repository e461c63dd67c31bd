#include <gtest/gtest.h>

#include <string>

#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"

// Printing the permit shown by the permit view, with the printer working and failing.
namespace kv::test {
namespace {

constexpr std::int32_t kSampleSlot = 235;  // permit 1234 with first permit number 1000

class PermitViewPrint : public ::testing::Test {
  protected:
    PermitViewPrint() {
        dir.write("HINUM.SAV", "1234\r\n");
        dir.write("bpermit.txt", "KEEP THIS PERMIT POSTED ON THE SITE.\r\n");
        storePermits(dir, {samplePermit()});
    }

    ReplayRun view(std::string_view keys, ReplayOptions options = {}) {
        return replay(dir, "V1234<Enter>" + std::string(keys), options);
    }

    DataDir dir;
};

ReplayOptions deviceFaultOnce() {
    ReplayOptions options;
    options.faultCode = 25;
    options.faultCount = 1;
    return options;
}

::testing::AssertionResult showsSampleWithKeyLine(const ScreenSnapshot& s) {
    return shows(
        s, {{1, 10, "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO.01234B   "},
            {25, 5, " V - VIEW ANOTHER   E - EDIT   M - MAIN MENU   P - PRINT   B - SEE BACK "}});
}

std::size_t occurrences(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(PermitViewPrint, PrintsTheCopiesAskedForAndShowsThePermitAgain) {
    const ReplayRun one = view("P1<Enter>");
    const ReplayRun two = view("P2<Enter><snap>");
    EXPECT_EQ(occurrences(one.printed, "NEW HOUSE WITH ATTACHED GARAGE"), 1u);
    EXPECT_EQ(occurrences(one.printed, "KEEP THIS PERMIT POSTED ON THE SITE."), 1u);
    // Each copy whole, one after the other.
    EXPECT_EQ(two.printed, one.printed + one.printed);
    EXPECT_TRUE(showsSampleWithKeyLine(two.screen(1)));
}

TEST_F(PermitViewPrint, MainMenuAfterAPrintoutStartsAfresh) {
    // returnCode is back at 0: M goes to the main menu, not back to this permit.
    EXPECT_TRUE(showsMainMenu(view("P1<Enter>M<snap>").screen(1)));
}

TEST_F(PermitViewPrint, DeviceFaultRetriedWithAKeyPrintsEveryCopyOnce) {
    const ReplayRun clean = view("P2<Enter>");
    const ReplayRun faulty = view("P2<Enter><snap> <snap>", deviceFaultOnce());
    const ScreenSnapshot& fault = faulty.screen(1);
    EXPECT_EQ(fault.bytes(8, 33, 12), "DEVICE FAULT");
    EXPECT_EQ(fault.bytes(10, 13, 56), "BE SURE PRINTER IS READY AND PRESS ANY KEY TO TRY AGAIN.");
    EXPECT_EQ(fault.attr(8, 33), 0x74);
    EXPECT_TRUE(faulty.logged("printer-fault 25"));
    EXPECT_EQ(faulty.printed, clean.printed);
    EXPECT_TRUE(showsSampleWithKeyLine(faulty.screen(2)));
}

TEST_F(PermitViewPrint, EscAtADeviceFaultComesBackToThePermitThroughTheMainLoop) {
    const ReplayRun run =
        view("P2<Enter><Esc><snap>ECRESUMED<Enter>Y<snap>V<snap>", deviceFaultOnce());
    EXPECT_TRUE(run.printed.empty());
    EXPECT_TRUE(showsSampleWithKeyLine(run.screen(1)));
    // The permit file is open again: the edit is stored, and V asks for another permit.
    EXPECT_EQ(storedPermit(dir, kSampleSlot).legalDescription.trimmed(), "RESUMED");
    EXPECT_TRUE(showsSampleWithKeyLine(run.screen(2)));
    EXPECT_EQ(run.screen(3).bytes(9, 31, 20), "VIEW BUILDING PERMIT");
}

}  // namespace
}  // namespace kv::test
