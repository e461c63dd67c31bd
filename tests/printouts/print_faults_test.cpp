/*
 * Injects printer faults into the permit and certificate printouts and checks which screen
 * appears, what the next key does and what has been printed in the end. Device faults and an empty
 * paper tray have their own screens, from which a key tries again and Esc goes to the main loop.
 * Other failures show the general error screen and end the printout. The printed bytes are
 * compared whole in the retry cases of the permit, so a part printed twice would be noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/failure.h"
#include "print_fixture.h"
#include "printouts/certificate.h"
#include "printouts/permit_printout.h"
#include "support/fault_screens.h"

namespace kv::test {
namespace {

// The count says how often the fault comes before the printer works again: with 1 the first retry
// succeeds, with 2 it fails once more.
ReplayOptions failing(int code, int count) {
    ReplayOptions options;
    options.faultCode = code;
    options.faultCount = count;
    return options;
}

// Compares whole event texts, so the fault's number has to be part of the text asked for.
long countOf(const FlowRun& run, const std::string& event) {
    return std::count(run.events.begin(), run.events.end(), event);
}

// Hands back the directory it was given, so that the call can stand inside the call that runs the
// printout.
DataDir& withNotice(DataDir& dir) {
    dir.write("bpermit.txt", kNoticeFile);
    return dir;
}

TEST(PrintingRecovery, DeviceFaultScreenThenAKeyPrintsThePermitOnce) {
    DataDir dir;
    const FlowRun run = printSample(withNotice(dir), "1<Enter><snap>x", failing(25, 1));
    EXPECT_TRUE(showsScreen(run.screen(1), deviceFaultScreen()));
    EXPECT_EQ(countOf(run, "printer-fault 25"), 1);
    EXPECT_EQ(countOf(run, "beep"), 1);
    EXPECT_EQ(run.printed, sampleBody() + sampleNotice(kNotice));
    EXPECT_FALSE(run.returnedToMainLoop);
}

TEST(PrintingRecovery, OutOfPaperTwiceShowsItsScreenTwice) {
    DataDir dir;
    // Two copies are asked for and two faults come in a row: x runs into the second, the blank
    // gets past it. The faults must not add to or take from the two copies.
    const FlowRun run = printSample(withNotice(dir), "2<Enter><snap>x<snap> ", failing(27, 2));
    EXPECT_TRUE(showsScreen(run.screen(1), outOfPaperScreen()));
    EXPECT_TRUE(showsScreen(run.screen(2), outOfPaperScreen()));
    EXPECT_EQ(countOf(run, "printer-fault 27"), 2);
    const std::string copy = sampleBody() + sampleNotice(kNotice);
    EXPECT_EQ(run.printed, copy + copy);
}

TEST(PrintingRecovery, EscGivesUpThePrintoutForTheMainLoop) {
    DataDir dir;
    // Five faults are ready but one is counted, which shows that Esc does not try the printer
    // again.
    const FlowRun run = printSample(withNotice(dir), "1<Enter><Esc>", failing(25, 5));
    EXPECT_TRUE(run.returnedToMainLoop);
    EXPECT_TRUE(run.printed.empty());
    EXPECT_EQ(countOf(run, "printer-fault 25"), 1);
}

TEST(PrintingRecovery, EscFromThePermitViewKeepsItsReturnCode) {
    DataDir dir;
    withNotice(dir);
    const FlowRun run = runFlow(
        dir, "1<Enter><Esc>",
        [](Context& ctx) { printPermit(ctx, ctx.state.leftMargin, PrintMode::Normal); },
        [](RunState& state) {
            state.record = printedSample();
            // Set before the flow starts, so the 2 found at the end shows that leaving with Esc
            // did not overwrite it.
            state.returnCode = 2;
        },
        failing(27, 1));
    EXPECT_TRUE(run.returnedToMainLoop);
    EXPECT_EQ(run.state.returnCode, 2);
}

TEST(PrintingRecovery, OtherFailuresGiveTheGenericErrorScreenAndTheMainLoop) {
    const struct {
        const char* name;
        bool noticeFile;
        int faultCode;
        ExpectedScreen error;
    } cases[] = {
        {"missing bpermit.txt", false, 0, errorScreen(53, 3310, "FILE NOT FOUND")},
        {"printer not ready", true, failure::kNotReady, errorScreen(71, 3320, "DISK NOT READY")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataDir dir;
        if (c.noticeFile) withNotice(dir);
        const FlowRun run = printSample(dir, "1<Enter><snap>x", failing(c.faultCode, 3));
        EXPECT_TRUE(showsScreen(run.screen(1), c.error));
        EXPECT_TRUE(run.returnedToMainLoop);
        EXPECT_TRUE(run.printed.empty());
    }
}

TEST(PrintingRecovery, CertificateRetriesAfterAFaultAndReportsAMissingText) {
    DataDir dir;
    dir.write("C-OF-O.txt", "OCCUPANCY APPROVED.\r\n");
    const auto certificate = [](Context& ctx) { printCertificate(ctx, ctx.state.leftMargin); };
    const auto sample = [](RunState& state) { state.record = printedSample(); };

    const FlowRun retried = runFlow(dir, "Y<snap>x", certificate, sample, failing(27, 1));
    EXPECT_TRUE(showsScreen(retried.screen(1), outOfPaperScreen()));
    EXPECT_EQ(retried.printed.find(sampleBody()), 0U);
    // The last form feed is also the last byte, so nothing follows the page. Together with the
    // body found at position 0, this rules out remains of the failed attempt before or after it.
    EXPECT_EQ(retried.printed.size(), retried.printed.rfind(FF) + 1);
    EXPECT_NE(retried.printed.find(B(10) + "OCCUPANCY APPROVED.\r\n"), std::string::npos);

    dir.remove("C-OF-O.txt");
    // The same directory without the text file and without a printer fault; x leaves the error
    // screen.
    const FlowRun missing = runFlow(dir, "Y<snap>x", certificate, sample);
    EXPECT_TRUE(showsScreen(missing.screen(1), errorScreen(53, 3410, "FILE NOT FOUND")));
    EXPECT_TRUE(missing.returnedToMainLoop);
    EXPECT_TRUE(missing.printed.empty());
}

TEST(PrintingRecovery, TheCallersRoutineIsInForceAgainAfterThePrintout) {
    DataDir dir;
    // With 0 copies the printout returns without a fault of its own, so the screen compared below
    // comes from the failure thrown after it. Had the printout left its own routine in force, the
    // out-of-paper screen would appear.
    const FlowRun run = runFlow(
        dir, "0<Enter><snap>",
        [](Context& ctx) {
            printPermit(ctx, ctx.state.leftMargin, PrintMode::Normal);
            // Under the general routine an out-of-paper printer is a device fault.
            ctx.recovery.run(Step::ReviewSavePermit, [] { throw Failure{failure::kOutOfPaper}; });
        },
        [](RunState& state) { state.record = printedSample(); });
    EXPECT_TRUE(showsScreen(run.screen(1), deviceFaultScreen()));
}

}  // namespace
}  // namespace kv::test
