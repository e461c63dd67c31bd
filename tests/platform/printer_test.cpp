#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "platform/failure.h"
#include "platform/posix_file_io.h"
#include "platform/printer_file_port.h"
#include "support/data_dir.h"

namespace kv {
namespace {

// The host's files: the printer's held printouts and the spool files.
PosixFileIo io;

// What the printouts of these tests are, for the ports that name them.
const JobLabel kPrintout{PrintKind::Permit, 1234};

// Takes what the printer sends, failing as told first.
struct PaperPort final : PrinterPort {
    std::string paper;
    int failuresLeft = 0;
    std::size_t takePerAttempt = 0;  // 0: all
    void deliver(const PrintJob& job, std::size_t& delivered) override {
        std::size_t take = job.size() - delivered;
        if (failuresLeft > 0 && takePerAttempt > 0) take = std::min(take, takePerAttempt);
        // The job a part at a time, as a long one comes.
        for (const std::size_t end = delivered + take; delivered < end;) {
            const std::string_view part = job.from(delivered).substr(0, end - delivered);
            paper += part;
            delivered += part.size();
        }
        if (failuresLeft > 0) {
            --failuresLeft;
            throw Failure{failure::kOutOfPaper};
        }
    }
};

TEST(Printer, DeliversAPrintoutWholeWhenTheJobEnds) {
    PaperPort port;
    Printer printer(port, io);
    printer.beginJob(kPrintout);
    printer.send("LINE 1\r\n");
    printer.send("LINE 2\r\n");
    EXPECT_EQ(port.paper, "");
    printer.endJob();
    EXPECT_EQ(port.paper, "LINE 1\r\nLINE 2\r\n");
    EXPECT_FALSE(printer.jobOpen());
}

TEST(Printer, BreaksLinesLongerThanTheWidth) {
    const struct {
        std::optional<int> width;  // none: the printer's own
        std::vector<std::string> sends;
        std::string paper;
    } cases[] = {
        // The width a printer starts with, which the printouts of 100 columns keep.
        {std::nullopt,
         {std::string(100, 'a') + "\r\n" + std::string(101, 'b') + "\r\n"},
         std::string(100, 'a') + "\r\n" + std::string(100, 'b') + "\r\nb\r\n"},
        {100,
         {std::string(100, 'a') + "\r\n" + std::string(101, 'b') + "\r\n"},
         std::string(100, 'a') + "\r\n" + std::string(100, 'b') + "\r\nb\r\n"},
        {10, {"abcdefghijklmnopqrstuvwxy"}, "abcdefghij\r\nklmnopqrst\r\nuvwxy"},
        // The column goes on from one send to the next.
        {10, {"abcdefgh", "ijkl\r\n"}, "abcdefghij\r\nkl\r\n"},
        {10, {"1234567890", "1"}, "1234567890\r\n1"},
        // A carriage return or a line feed alone starts the column again.
        {10, {"abcdefghi\rjklmnopqrs"}, "abcdefghi\rjklmnopqrs"},
        {10, {"12345\n6789012345"}, "12345\n6789012345"},
        {10, {"123\r45678901234"}, "123\r4567890123\r\n4"},
        {0, {std::string(150, 'c')}, std::string(150, 'c')},
    };
    for (const auto& c : cases) {
        PaperPort port;
        Printer printer(port, io);
        if (c.width) printer.setWidth(*c.width);
        printer.beginJob(kPrintout);
        for (const std::string& bytes : c.sends) printer.send(bytes);
        printer.endJob();
        EXPECT_EQ(port.paper, c.paper) << c.width.value_or(-1) << " " << c.sends.front();
    }
}

// Lines of a printout longer than the printer holds in memory, each line different and none
// longer than the width.
std::string longPrintout(std::size_t lines) {
    std::string text;
    for (std::size_t n = 0; n < lines; ++n) {
        text +=
            "LINE " + std::to_string(n) + " OF A LONG PRINTOUT" + std::string(n % 60, '.') + "\r\n";
    }
    return text;
}

TEST(Printer, DeliversALongPrintoutWholeAndOnlyOnce) {
    const std::string printout = longPrintout(20000);
    ASSERT_GT(printout.size(), 3 * Printer::kHeldInMemory);
    PaperPort port;
    // Faults after a part of the printout that ends neither on a block nor where memory takes
    // over.
    port.failuresLeft = 3;
    port.takePerAttempt = 100003;
    Printer printer(port, io);
    printer.beginJob(kPrintout);
    for (std::size_t at = 0; at < printout.size(); at += 4096)
        printer.send(printout.substr(at, 4096));
    EXPECT_THROW(printer.endJob(), Failure);
    EXPECT_THROW(printer.endJob(), Failure);
    EXPECT_THROW(printer.endJob(), Failure);
    // Compared as a whole: a megabyte of difference helps nobody.
    EXPECT_TRUE(port.paper == printout.substr(0, 3 * port.takePerAttempt));
    printer.endJob();
    EXPECT_TRUE(port.paper == printout);

    // The next printout starts afresh.
    printer.send("SHORT\r\n");
    printer.endJob();
    EXPECT_TRUE(port.paper == printout + "SHORT\r\n");
}

TEST(Printer, AnAbandonedLongPrintoutNeverReachesThePaper) {
    PaperPort port;
    Printer printer(port, io);
    printer.send(longPrintout(10000));
    printer.abandonJob();
    printer.send("NEXT");
    printer.endJob();
    EXPECT_EQ(port.paper, "NEXT");
}

TEST(Printer, ARetryAfterAFaultSendsOnlyWhatThePrinterHasNotTaken) {
    PaperPort port;
    port.failuresLeft = 2;
    port.takePerAttempt = 3;
    Printer printer(port, io);
    printer.send("ABCDEFGHIJ");
    EXPECT_THROW(printer.endJob(), Failure);
    EXPECT_THROW(printer.endJob(), Failure);
    printer.endJob();
    EXPECT_EQ(port.paper, "ABCDEFGHIJ");
}

TEST(Printer, AnAbandonedPrintoutNeverReachesThePaper) {
    PaperPort port;
    Printer printer(port, io);
    printer.send("HALF A PERMIT");
    printer.abandonJob();
    printer.beginJob(kPrintout);
    printer.send("NEXT");
    printer.endJob();
    EXPECT_EQ(port.paper, "NEXT");
}

TEST(FilePrinterPort, AppendsEachPrintoutToTheSpoolFile) {
    test::DataDir dir;
    FileSystem files(io, dir.path(), DriveMap{});
    FilePrinterPort port(files, "PRINTOUT.PRN");
    Printer printer(port, io);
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
        FileSystem files(io, dir.path(), DriveMap{});
        FilePrinterPort port(files, c.named);
        std::size_t delivered = 0;
        port.deliver(TextJob("NEXT\f", kPrintout), delivered);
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
    FileSystem files(io, dir.path(), DriveMap{});
    FilePrinterPort port(files, "PRINTOUT.PRN");
    std::size_t delivered = 0;
    {
        const FileSizeLimit limit(1500);  // room for half a kilobyte of the printout
        try {
            port.deliver(TextJob(job, kPrintout), delivered);
            ADD_FAILURE() << "the cut printout went unnoticed";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.code, failure::kDeviceFault);
        }
    }
    EXPECT_EQ(delivered, 0u);
    EXPECT_EQ(dir.read("PRINTOUT.PRN"), earlier);

    port.deliver(TextJob(job, kPrintout), delivered);
    EXPECT_EQ(delivered, job.size());
    EXPECT_EQ(dir.read("PRINTOUT.PRN"), earlier + job);
}

TEST(FilePrinterPort, ALongPrintoutCutShortIsTakenBackOutWhole) {
    test::DataDir dir;
    const std::string earlier(1000, 'e');
    const std::string printout = longPrintout(20000);
    dir.write("PRINTOUT.PRN", earlier);
    FileSystem files(io, dir.path(), DriveMap{});
    FilePrinterPort port(files, "PRINTOUT.PRN");
    Printer printer(port, io);
    printer.send(printout);
    {
        // Room for more than the part the printer holds in memory, less than the whole.
        const FileSizeLimit limit(earlier.size() + Printer::kHeldInMemory + 50000);
        EXPECT_THROW(printer.endJob(), Failure);
    }
    EXPECT_TRUE(dir.read("PRINTOUT.PRN") == earlier);
    printer.endJob();
    EXPECT_TRUE(dir.read("PRINTOUT.PRN") == earlier + printout);
}

}  // namespace
}  // namespace kv
