#include <gtest/gtest.h>

#include <string>

#include "common/text.h"
#include "support/fault_screens.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/summary_screens.h"

// Printing the permit shown by the permit view, with the printer working and failing.
namespace kv::test {
namespace {

constexpr std::int32_t kSampleSlot = 235;  // permit 1234 with first permit number 1000

class PermitViewPrint : public ::testing::Test {
  protected:
    PermitViewPrint() {
        storeSample(dir);
        dir.write("bpermit.txt", "KEEP THIS PERMIT POSTED ON THE SITE.\r\n");
    }

    ReplayRun view(std::string_view keys, ReplayOptions options = {}) {
        return replay(dir, "V1234<Enter>" + std::string(keys), std::move(options));
    }

    DataDir dir;
};

ReplayOptions deviceFaultOnce() {
    ReplayOptions options;
    options.faultCode = 25;
    options.faultCount = 1;
    return options;
}

const ExpectedScreen& kViewed = sampleInPermitView();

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
    EXPECT_TRUE(showsScreen(two.screen(1), kViewed));
}

TEST_F(PermitViewPrint, MainMenuAfterAPrintoutStartsAfresh) {
    // returnCode is back at 0: M goes to the main menu, not back to this permit.
    EXPECT_TRUE(showsScreen(view("P1<Enter>M<snap>").screen(1), mainMenuScreen()));
}

TEST_F(PermitViewPrint, DeviceFaultRetriedWithAKeyPrintsEveryCopyOnce) {
    const ReplayRun clean = view("P2<Enter>");
    const ReplayRun faulty = view("P2<Enter><snap> <snap>", deviceFaultOnce());
    EXPECT_TRUE(showsScreen(faulty.screen(1), deviceFaultScreen()));
    EXPECT_TRUE(faulty.logged("printer-fault 25"));
    EXPECT_EQ(faulty.printed, clean.printed);
    EXPECT_TRUE(showsScreen(faulty.screen(2), kViewed));
}

TEST_F(PermitViewPrint, EscAtADeviceFaultComesBackToThePermitThroughTheMainLoop) {
    const ReplayRun run =
        view("P2<Enter><Esc><snap>ECRESUMED<Enter>Y<snap>V<snap>", deviceFaultOnce());
    EXPECT_TRUE(run.printed.empty());
    EXPECT_TRUE(showsScreen(run.screen(1), kViewed));
    // The permit file is open again: the edit is stored, and V asks for another permit.
    EXPECT_EQ(storedPermit(dir, kSampleSlot).legalDescription.trimmed(), "RESUMED");
    EXPECT_TRUE(
        showsScreen(run.screen(2), over(kViewed, {{3, 56, "RESUMED      ", 'S'}}, {25, 77})));
    EXPECT_EQ(run.screen(3).bytes(9, 31, 20), "VIEW BUILDING PERMIT");
}

// A slot may hold a record whose number is not its own (a copy of another permit, or a number
// outside the range). After a printout given up at a fault, the view comes back to the slot it
// read: the edit is saved there and N reads that slot again, never the slot of the number.
TEST_F(PermitViewPrint, AfterAFaultTheEditStaysWithTheSlotThePermitWasReadFrom) {
    PermitRecord original = samplePermit();
    original.permitNumber.set("01000");
    original.propertyNumber.set("ORIGINAL-1000");
    const struct {
        std::string_view number;  // held by slot 2, the slot of permit 1001
        std::string_view keyAtSaveQuestion;
        std::string_view storedInSlot2;  // its propertyNumber afterwards
        std::string_view shown;          // the property number on screen afterwards
    } cases[] = {
        {"01000", "Y", "NEWPROP", "NEWPROP"},
        {"01000", "N", "COPY-IN-1001", "COPY-IN-1001"},
        {"00005", "Y", "NEWPROP", "NEWPROP"},
        {"00005", "N", "COPY-IN-1001", "COPY-IN-1001"},
    };
    for (const auto& c : cases) {
        PermitRecord copy = samplePermit();
        copy.permitNumber.set(c.number);
        copy.propertyNumber.set("COPY-IN-1001");
        storeInSlot(dir, 1, original);
        storeInSlot(dir, 2, copy);
        const std::string before = dir.read("BUILDING.DBF");
        const ReplayRun run = replay(dir,
                                     "V1001<Enter>P1<Enter><Esc>EBNEWPROP<Enter>" +
                                         std::string(c.keyAtSaveQuestion) + "<snap>",
                                     deviceFaultOnce());
        const std::string label = std::string(c.number) + " " + std::string(c.keyAtSaveQuestion);
        EXPECT_TRUE(run.logged("printer-fault 25")) << label;
        PermitRecord expected = copy;
        expected.propertyNumber.set(c.storedInSlot2);
        EXPECT_EQ(storedPermit(dir, 2).propertyNumber.str(), padRight(c.storedInSlot2, 20))
            << label;
        EXPECT_TRUE(storedPermit(dir, 2).bytes() == expected.bytes()) << label;
        // Every other slot is as it was.
        EXPECT_TRUE(storedPermit(dir, 1).bytes() == original.bytes()) << label;
        EXPECT_TRUE(storedPermit(dir, kSampleSlot).bytes() == samplePermit().bytes()) << label;
        EXPECT_EQ(dir.read("BUILDING.DBF").size(), before.size()) << label;
        const ScreenSnapshot& shown = run.screen(1);
        EXPECT_EQ(shown.bytes(3, 17, 20), padRight(c.shown, 20)) << label;
        EXPECT_EQ(shown.bytes(25, 5, 72),
                  " V - VIEW ANOTHER   E - EDIT   M - MAIN MENU   P - PRINT   B - SEE BACK ")
            << label;
    }
}

}  // namespace
}  // namespace kv::test
