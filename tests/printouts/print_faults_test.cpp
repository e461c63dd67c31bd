#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/failure.h"
#include "print_fixture.h"
#include "printouts/certificate.h"
#include "printouts/permit_printout.h"

namespace kv::test {
namespace {

ReplayOptions failing(int code, int count) {
    ReplayOptions options;
    options.faultCode = code;
    options.faultCount = count;
    return options;
}

long countOf(const FlowRun& run, const std::string& event) {
    return std::count(run.events.begin(), run.events.end(), event);
}

// A fault screen of the printing group: its three lines, every cell in 4 on 7, border 1.
void expectFaultScreen(const ScreenSnapshot& screen, int headlineColumn,
                       const std::string& headline) {
    EXPECT_EQ(screen.text[7],
              B(static_cast<std::size_t>(headlineColumn - 1)) + headline +
                  B(81 - static_cast<std::size_t>(headlineColumn) - headline.size()));
    EXPECT_EQ(screen.bytes(10, 13, 56), "BE SURE PRINTER IS READY AND PRESS ANY KEY TO TRY AGAIN.");
    EXPECT_EQ(screen.bytes(11, 28, 25), "(Press ESC for Main Menu)");
    EXPECT_EQ(screen.text[0], B(80));
    for (int row : {1, 8, 10, 11, 25}) {
        for (int column : {1, headlineColumn, 40, 80}) {
            EXPECT_EQ(screen.attr(row, column), 0x74) << "row " << row << " column " << column;
        }
    }
    EXPECT_EQ(screen.border, 1);
}

DataDir& withNotice(DataDir& dir) {
    dir.write("bpermit.txt", kNoticeFile);
    return dir;
}

TEST(PrintingRecovery, DeviceFaultScreenThenAKeyPrintsThePermitOnce) {
    DataDir dir;
    const FlowRun run = printSample(withNotice(dir), "1<Enter><snap>x", failing(25, 1));
    expectFaultScreen(run.screen(1), 33, "DEVICE FAULT");
    EXPECT_EQ(countOf(run, "printer-fault 25"), 1);
    EXPECT_EQ(countOf(run, "beep"), 1);
    EXPECT_EQ(run.printed, sampleBody() + sampleNotice(kNotice));
    EXPECT_FALSE(run.returnedToMainLoop);
}

TEST(PrintingRecovery, OutOfPaperTwiceShowsItsScreenTwice) {
    DataDir dir;
    const FlowRun run = printSample(withNotice(dir), "2<Enter><snap>x<snap> ", failing(27, 2));
    expectFaultScreen(run.screen(1), 29, "PRINTER OUT OF PAPER");
    expectFaultScreen(run.screen(2), 29, "PRINTER OUT OF PAPER");
    EXPECT_EQ(countOf(run, "printer-fault 27"), 2);
    const std::string copy = sampleBody() + sampleNotice(kNotice);
    EXPECT_EQ(run.printed, copy + copy);
}

TEST(PrintingRecovery, EscGivesUpThePrintoutForTheMainLoop) {
    DataDir dir;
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
            state.returnCode = 2;
        },
        failing(27, 1));
    EXPECT_TRUE(run.returnedToMainLoop);
    EXPECT_EQ(run.state.returnCode, 2);
}

TEST(PrintingRecovery, OtherFailuresGiveTheGenericErrorScreenAndTheMainLoop) {
    struct Case {
        const char* name;
        bool noticeFile;
        int faultCode;
        std::string line;
    };
    const Case cases[] = {
        {"missing bpermit.txt", false, 0,
         "ERROR 53 HAS OCCURRED IN LINE 3310 . HIT ANY KEY TO TRY AGAIN."},
        {"printer not ready", true, failure::kNotReady,
         "ERROR 71 HAS OCCURRED IN LINE 3320 . HIT ANY KEY TO TRY AGAIN."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataDir dir;
        if (c.noticeFile) withNotice(dir);
        const FlowRun run = printSample(dir, "1<Enter><snap>x", failing(c.faultCode, 3));
        const ScreenSnapshot& error = run.screen(1);
        EXPECT_EQ(error.bytes(10, 10, static_cast<int>(c.line.size())), c.line);
        EXPECT_EQ(error.attr(10, 10), 0x74);
        EXPECT_EQ(error.attr(1, 1), 0x74);
        EXPECT_EQ(error.border, 1);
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
    expectFaultScreen(retried.screen(1), 29, "PRINTER OUT OF PAPER");
    EXPECT_EQ(retried.printed.find(sampleBody()), 0U);
    EXPECT_EQ(retried.printed.size(), retried.printed.rfind(FF) + 1);
    EXPECT_NE(retried.printed.find(B(10) + "OCCUPANCY APPROVED.\r\n"), std::string::npos);

    dir.remove("C-OF-O.txt");
    const FlowRun missing = runFlow(dir, "Y<snap>x", certificate, sample);
    EXPECT_EQ(missing.screen(1).bytes(10, 10, 62),
              "ERROR 53 HAS OCCURRED IN LINE 3410 . HIT ANY KEY TO TRY AGAIN.");
    EXPECT_TRUE(missing.returnedToMainLoop);
    EXPECT_TRUE(missing.printed.empty());
}

TEST(PrintingRecovery, TheCallersRoutineIsInForceAgainAfterThePrintout) {
    DataDir dir;
    const FlowRun run = runFlow(
        dir, "0<Enter><snap>",
        [](Context& ctx) {
            printPermit(ctx, ctx.state.leftMargin, PrintMode::Normal);
            // Under the general routine an out-of-paper printer is a device fault.
            ctx.recovery.run(Step::ReviewSavePermit, [] { throw Failure{failure::kOutOfPaper}; });
        },
        [](RunState& state) { state.record = printedSample(); });
    expectFaultScreen(run.screen(1), 33, "DEVICE FAULT");
}

}  // namespace
}  // namespace kv::test
