// The printers that keep printouts as files: the spool file with its list of jobs, and the folder
// of PDF files, on the host's files and on the test seam that fails or stops them.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "platform/printer_file_port.h"
#include "platform/printer_pdf_port.h"
#include "platform/spool_jobs.h"
#include "support/data_dir.h"

namespace kv {
namespace {

using test::DataDir;

// The number shows up in job and file names padded to five digits, 1234 as 01234. A summary has no
// permit, and its name ends after the kind.
const JobLabel kPermit{PrintKind::Permit, 1234};
const JobLabel kHistory{PrintKind::History, 1234};
const JobLabel kSummary{PrintKind::Summary, std::nullopt};

// The literal is split after the last escape because a hex escape takes every hex digit that
// follows: joined up, the 2 would become part of it. The page is 46 bytes long, and the job list
// below counts on that.
const std::string kPermitPage =
    "\x1b@\x1bP\x1b"
    "2  CITY OF SPRINGFIELD BUILDING PERMIT\r\n\x0c";
const std::string kHistoryPage = "  INSPECTION RECORD - BUILDING PERMIT NO. 01234\r\n\x0c";
const std::string kSummaryPage = "  SUMMARY OF BUILDING PERMIT ACTIVITY\r\n\x0c";

// Starts a fresh printout at offset 0 and expects the port to report every byte as delivered.
void deliver(PrinterPort& port, const std::string& bytes, const JobLabel& label) {
    std::size_t delivered = 0;
    port.deliver(TextJob(bytes, label), delivered);
    EXPECT_EQ(delivered, bytes.size());
}

class PrinterFiles : public ::testing::Test {
  protected:
    PosixFileIo io;
    DataDir dir;
    // Built from io and dir, so both must be declared before it.
    FileSystem files{io, dir.path(), DriveMap{}};
    // The time stands still, so two printouts of one kind and permit get the same stamp,
    // 20261222-000000. The tests on clashing names rely on it.
    FixedClock clock{Date{12, 22, 2026}};

    std::vector<std::string> namesIn(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path() / folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified, hence the sort. Names with a leading dot are included,
        // which lets the crash test see hidden parts.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PrinterFiles, TheSpoolFileGetsThePrintoutsAsTheyAreAndListsEachBesideIt) {
    FilePrinterPort port(files, "PRINTOUT.PRN", clock);
    deliver(port, kPermitPage, kPermit);
    EXPECT_EQ(port.lastFile(), (PrintedFile{PrintedFile::How::AppendedTo, "PRINTOUT.PRN"}));
    deliver(port, kHistoryPage, kHistory);
    deliver(port, kSummaryPage, kSummary);

    EXPECT_EQ(dir.read("PRINTOUT.PRN"), kPermitPage + kHistoryPage + kSummaryPage);
    // A line holds offset, length and name. The pages are 46, 50 and 40 bytes long, so they start
    // at 0, 46 and 96: each offset is the sum of the lengths before it.
    EXPECT_EQ(dir.read("PRINTOUT.PRN.jobs"),
              "0 46 20261222-000000-permit-01234\r\n"
              "46 50 20261222-000000-history-01234\r\n"
              "96 40 20261222-000000-summary\r\n");
}

TEST_F(PrinterFiles, AnExistingSpoolIsFoundWhateverItsCaseAndItsListFollowsItsName) {
    // These 4 bytes were in the spool before the port was. They are kept but get no line in the
    // list, and the first listed job starts at offset 4.
    dir.write("printout.prn", "OLD\f");
    FilePrinterPort port(files, "PRINTOUT.PRN", clock);
    deliver(port, kSummaryPage, kSummary);
    EXPECT_EQ(dir.read("printout.prn"), "OLD\f" + kSummaryPage);
    EXPECT_EQ(dir.read("printout.prn.jobs"), "4 40 20261222-000000-summary\r\n");
}

TEST_F(PrinterFiles, TheReplaysPrinterFileTakesTheBytesAloneAndNamesNoFile) {
    const auto capture = dir.outside("printer.out");
    // Made without a clock: such a port appends the bytes, keeps no job list and reports no file.
    FilePrinterPort port(files, capture.string());
    deliver(port, kPermitPage, kPermit);
    EXPECT_FALSE(port.lastFile());
    EXPECT_FALSE(std::filesystem::exists(spoolJobsPath(capture)));
}

TEST_F(PrinterFiles, TerminalsPrintingIntoOneSpoolEachListTheirOwnPrintouts) {
    constexpr int kTerminals = 4;
    constexpr int kPrintouts = 25;
    std::vector<std::thread> terminals;
    for (int t = 0; t < kTerminals; ++t) {
        terminals.emplace_back([this, t] {
            // A terminal of its own: its own opens of the files, and so its own locks.
            PosixFileIo ownIo;
            FileSystem ownFiles(ownIo, dir.path(), DriveMap{});
            // The ports share only the files on disk and the clock, so nothing but the file locks
            // keeps an append and its list line together.
            FilePrinterPort port(ownFiles, "PRINTOUT.PRN", clock);
            for (int n = 0; n < kPrintouts; ++n) {
                std::size_t delivered = 0;
                // The page opens with a known word and has its single form feed at the very end,
                // so a slice cut in the wrong place can be recognised.
                const std::string page =
                    "TERMINAL " + std::to_string(t) + " PRINTOUT " + std::to_string(n) + "\r\n\f";
                port.deliver(TextJob(page, kSummary), delivered);
            }
        });
    }
    for (std::thread& terminal : terminals) terminal.join();

    const std::string spool = dir.read("PRINTOUT.PRN");
    const std::vector<SpoolJob> jobs = spoolJobs(spool.size(), dir.read("PRINTOUT.PRN.jobs"));
    ASSERT_EQ(jobs.size(), static_cast<std::size_t>(kTerminals * kPrintouts));
    for (const SpoolJob& job : jobs) {
        const std::string printout = spool.substr(job.offset, job.length);
        // The first form feed must also be the last byte. A slice that runs over two printouts
        // fails on that, and one that starts too early or late fails on the opening word.
        EXPECT_TRUE(printout.starts_with("TERMINAL ") && printout.ends_with("\r\n\f") &&
                    printout.find('\f') == printout.size() - 1)
            << "a line tells another printout's place: " << printout;
    }
}

TEST_F(PrinterFiles, ThePdfFolderGetsOnePdfAPrintoutNamedByItsMomentKindAndPermit) {
    PdfPrinterPort port(files, "printouts", clock);
    deliver(port, kPermitPage, kPermit);
    EXPECT_EQ(port.lastFile(), (PrintedFile{PrintedFile::How::SavedAs,
                                            "printouts/20261222-000000-permit-01234.pdf"}));
    // Same label and same moment as before, so the plain name is taken and the port moves on to
    // -2. The third summary below gets -3 in the same way.
    deliver(port, kPermitPage, kPermit);
    EXPECT_EQ(port.lastFile(), (PrintedFile{PrintedFile::How::SavedAs,
                                            "printouts/20261222-000000-permit-01234-2.pdf"}));
    deliver(port, kHistoryPage, kHistory);
    deliver(port, kSummaryPage, kSummary);
    deliver(port, kSummaryPage, kSummary);
    deliver(port, kSummaryPage, kSummary);

    // The hyphen sorts before the dot, so the names with -2 and -3 come before the plain one.
    EXPECT_EQ(namesIn("printouts"),
              (std::vector<std::string>{
                  "20261222-000000-history-01234.pdf", "20261222-000000-permit-01234-2.pdf",
                  "20261222-000000-permit-01234.pdf", "20261222-000000-summary-2.pdf",
                  "20261222-000000-summary-3.pdf", "20261222-000000-summary.pdf"}))
        << "the folder was made, and no part is left";
    for (const std::string& name : namesIn("printouts")) {
        const std::string pdf = dir.read("printouts/" + name);
        EXPECT_TRUE(pdf.starts_with("%PDF-") && pdf.find("%%EOF") != std::string::npos) << name;
    }
}

TEST_F(PrinterFiles, ThePdfFolderIsFoundWhateverItsCaseOrTakenAsAnAbsolutePath) {
    std::filesystem::create_directory(dir.path() / "PrintOuts");
    // The folder on disk differs in case from the setting. It is used as it stands, and the
    // printout lands in PrintOuts.
    PdfPrinterPort named(files, "printouts", clock);
    deliver(named, kSummaryPage, kSummary);
    EXPECT_EQ(namesIn("PrintOuts"), std::vector<std::string>{"20261222-000000-summary.pdf"});

    const auto elsewhere = dir.outside("pdfs");
    PdfPrinterPort absolute(files, elsewhere.string(), clock);
    deliver(absolute, kSummaryPage, kSummary);
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "20261222-000000-summary.pdf"));
    // For a folder given by absolute path the reported name is absolute too, while a relative
    // setting gives a relative one.
    EXPECT_EQ(absolute.lastFile()->name, (elsewhere / "20261222-000000-summary.pdf").string());
}

TEST_F(PrinterFiles, APartLeftByACrashKeepsItsNameHidden) {
    std::filesystem::create_directory(dir.path() / "printouts");
    // Only the hidden part exists, not the PDF itself. Its name still counts as taken, so the next
    // printout becomes -2 and leaves the old part alone.
    dir.write("printouts/.20261222-000000-summary.pdf.part", "%PDF-1.3 cut short");
    PdfPrinterPort port(files, "printouts", clock);
    deliver(port, kSummaryPage, kSummary);
    EXPECT_EQ(port.lastFile()->name, "printouts/20261222-000000-summary-2.pdf");
}

TEST_F(PrinterFiles, AFolderThatCannotBeHadIsADeviceFault) {
    dir.write("printouts", "a file where the folder goes");
    PdfPrinterPort port(files, "printouts", clock);
    std::size_t delivered = 0;
    try {
        port.deliver(TextJob(kSummaryPage, kSummary), delivered);
        ADD_FAILURE() << "delivered into a file";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, failure::kDeviceFault);
    }
    // Nothing may count as delivered after the fault, or a retry would leave out the start of the
    // printout.
    EXPECT_EQ(delivered, 0u);
}

// A PDF under its name is whole, whatever operation fails or stops the printer: a failed
// printout leaves nothing in the folder, a stopped one at most a hidden part.
TEST_F(PrinterFiles, APdfUnderItsNameIsAlwaysWhole) {
    // Made beforehand, so the folder is there in the counted run and in all the runs that follow,
    // and operation n means the same step in each.
    std::filesystem::create_directory(dir.path() / "printouts");
    PdfPrinterPort reference(files, "printouts", clock);
    deliver(reference, kPermitPage, kPermit);
    const std::string whole = dir.read("printouts/20261222-000000-permit-01234.pdf");
    // Frees the name again; otherwise the counted run would end up at -2 and take other steps.
    dir.remove("printouts/20261222-000000-permit-01234.pdf");

    TestFileIo counting(io);
    FileSystem countedFiles(counting, dir.path(), DriveMap{});
    PdfPrinterPort counted(countedFiles, "printouts", clock);
    deliver(counted, kPermitPage, kPermit);
    // An undisturbed delivery tells how many file operations there are, and the loop below then
    // breaks each of them in turn, once by an error and once by a crash.
    const std::uint64_t operations = counting.count();
    dir.remove("printouts/20261222-000000-permit-01234.pdf");

    for (std::uint64_t n = 1; n <= operations; ++n) {
        for (const bool kill : {false, true}) {
            // A new seam for each run starts the count afresh, so n is counted from the start of
            // this delivery.
            TestFileIo seam(io);
            FileSystem seamFiles(seam, dir.path(), DriveMap{});
            PdfPrinterPort port(seamFiles, "printouts", clock);
            if (kill) {
                seam.killAt(n);
            } else {
                seam.failAt(n, EIO);
            }
            std::size_t delivered = 0;
            try {
                // The run may throw or finish; neither is demanded. What counts is the state of
                // the folder afterwards.
                port.deliver(TextJob(kPermitPage, kPermit), delivered);
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.code, failure::kDeviceFault) << "operation " << n;
            } catch (const SimulatedCrash&) {
            }
            for (const std::string& name : namesIn("printouts")) {
                if (name.starts_with(".")) {
                    EXPECT_TRUE(kill) << "a failed printout left " << name << " at operation " << n;
                } else {
                    // Label, text and clock are those of the reference, so the bytes must match it
                    // exactly. A PDF cut short under its final name would show here.
                    EXPECT_EQ(dir.read("printouts/" + name), whole)
                        << name << (kill ? " killed" : " failed") << " at operation " << n;
                }
                // Empties the folder between runs, so that a leftover cannot change the name or
                // the steps of the next one.
                dir.remove("printouts/" + name);
            }
        }
    }
}

}  // namespace
}  // namespace kv
