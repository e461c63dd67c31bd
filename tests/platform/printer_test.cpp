#include "platform/printer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/failure.h"
#include "platform/printer_file_port.h"
#include "support/data_dir.h"

namespace kv {
namespace {

// Takes what the printer sends, failing as told first.
struct PaperPort final : PrinterPort {
    std::string paper;
    int failuresLeft = 0;
    std::size_t takePerAttempt = 0;  // 0: all
    void deliver(std::string_view job, std::size_t& delivered) override {
        if (failuresLeft > 0) {
            --failuresLeft;
            const std::size_t n = takePerAttempt ? takePerAttempt : job.size() - delivered;
            paper += job.substr(delivered, n);
            delivered += n;
            throw Failure{failure::kOutOfPaper};
        }
        paper += job.substr(delivered);
        delivered = job.size();
    }
};

TEST(Printer, DeliversAPrintoutWholeWhenTheJobEnds) {
    PaperPort port;
    Printer printer(port);
    printer.beginJob();
    printer.send("LINE 1\r\n");
    printer.send("LINE 2\r\n");
    EXPECT_EQ(port.paper, "");
    printer.endJob();
    EXPECT_EQ(port.paper, "LINE 1\r\nLINE 2\r\n");
    EXPECT_FALSE(printer.jobOpen());
}

TEST(Printer, BreaksLinesLongerThanTheWidth) {
    PaperPort port;
    Printer printer(port);
    printer.beginJob();
    printer.send(std::string(100, 'a') + "\r\n" + std::string(101, 'b') + "\r\n");
    printer.endJob();
    EXPECT_EQ(port.paper, std::string(100, 'a') + "\r\n" + std::string(100, 'b') + "\r\nb\r\n");
}

TEST(Printer, ARetryAfterAFaultSendsOnlyWhatThePrinterHasNotTaken) {
    PaperPort port;
    port.failuresLeft = 2;
    port.takePerAttempt = 3;
    Printer printer(port);
    printer.send("ABCDEFGHIJ");
    EXPECT_THROW(printer.endJob(), Failure);
    EXPECT_THROW(printer.endJob(), Failure);
    printer.endJob();
    EXPECT_EQ(port.paper, "ABCDEFGHIJ");
}

TEST(Printer, AnAbandonedPrintoutNeverReachesThePaper) {
    PaperPort port;
    Printer printer(port);
    printer.send("HALF A PERMIT");
    printer.abandonJob();
    printer.beginJob();
    printer.send("NEXT");
    printer.endJob();
    EXPECT_EQ(port.paper, "NEXT");
}

TEST(FilePrinterPort, AppendsEachPrintoutToTheSpoolFile) {
    test::DataDir dir;
    FilePrinterPort port([&] { return dir.path() / "PRINTOUT.PRN"; });
    Printer printer(port);
    printer.send("one\f");
    printer.endJob();
    printer.send("two\f");
    printer.endJob();
    EXPECT_EQ(dir.read("PRINTOUT.PRN"), "one\ftwo\f");
}

}  // namespace
}  // namespace kv
