#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/child_process.h"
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
    FileSystem files(dir.path(), DriveMap{});
    FilePrinterPort port(files, "PRINTOUT.PRN");
    Printer printer(port);
    printer.send("one\f");
    printer.endJob();
    printer.send("two\f");
    printer.endJob();
    EXPECT_EQ(dir.read("PRINTOUT.PRN"), "one\ftwo\f");
}

TEST(FilePrinterPort, FindsTheSpoolFileWhateverTheCaseOfItsName) {
    struct Case {
        const char* onDisk;
        const char* named;
    };
    const Case cases[] = {
        {"printout.prn", "PRINTOUT.PRN"},
        {"Printout.Prn", "printout.prn"},
        {"spool/out.prn", "SPOOL\\OUT.PRN"},
    };
    for (const Case& c : cases) {
        test::DataDir dir;
        std::filesystem::create_directory(dir.path() / "spool");
        dir.write(c.onDisk, "EARLIER\f");
        FileSystem files(dir.path(), DriveMap{});
        FilePrinterPort port(files, c.named);
        std::size_t delivered = 0;
        port.deliver("NEXT\f", delivered);
        EXPECT_EQ(dir.read(c.onDisk), "EARLIER\fNEXT\f") << c.named;
        const auto folder = (dir.path() / c.onDisk).parent_path();
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}),
                  folder == dir.path() ? 3 : 1)  // beside KIVARO61.cfg and spool/
            << c.named;
    }
}

// Files of this process may not grow past limit bytes while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lower = saved_;
        lower.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    // Past the limit a write fails with EFBIG instead of ending the process.
    SignalsIgnored signals_{SIGXFSZ};
};

TEST(FilePrinterPort, APrintoutCutShortIsTakenBackOutOfTheSpoolFile) {
    test::DataDir dir;
    const std::string earlier(1000, 'e');
    const std::string job(4000, 'j');
    dir.write("PRINTOUT.PRN", earlier);
    FileSystem files(dir.path(), DriveMap{});
    FilePrinterPort port(files, "PRINTOUT.PRN");
    std::size_t delivered = 0;
    {
        const FileSizeLimit limit(1500);  // room for half a kilobyte of the printout
        try {
            port.deliver(job, delivered);
            ADD_FAILURE() << "the cut printout went unnoticed";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.code, failure::kDeviceFault);
        }
    }
    EXPECT_EQ(delivered, 0u);
    EXPECT_EQ(dir.read("PRINTOUT.PRN"), earlier);

    port.deliver(job, delivered);
    EXPECT_EQ(delivered, job.size());
    EXPECT_EQ(dir.read("PRINTOUT.PRN"), earlier + job);
}

}  // namespace
}  // namespace kv
