// kivaro61-pdf on what the program really printed: a permit printout through the demo's ESC/P
// resource file, read back with the PDF tools of poppler-utils.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/data_dir.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A data directory printing through the demo's ESC/P resource file, with the sample permit.
class PdfProgram : public ::testing::Test {
  protected:
    PdfProgram() : dir(escpPrinter()) {
        std::ifstream prs(std::string(KIVARO61_SOURCE_DIR) + "/demo/ESCP.PRS", std::ios::binary);
        dir.write("ESCP.PRS", std::string(std::istreambuf_iterator<char>(prs), {}));
        storeSample(dir);
    }

    static ConfigValues escpPrinter() {
        ConfigValues config;
        config.printerFile = "ESCP.PRS";
        return config;
    }

    // The printed bytes through kivaro61-pdf; empty when the program failed.
    std::optional<std::filesystem::path> toPdf(const std::string& printed) const {
        const auto spool = dir.outside("printout.prn");
        const auto pdf = dir.outside("printout.pdf");
        std::ofstream(spool, std::ios::binary) << printed;
        const std::string command =
            std::string(KIVARO61_PDF_PROGRAM) + " '" + spool.string() + "' '" + pdf.string() + "'";
        if (std::system(command.c_str()) != 0) return std::nullopt;
        return pdf;
    }

    DataDir dir;
};

TEST_F(PdfProgram, PermitPrintoutBecomesOnePagePerFormFeedWithItsHeadingsBold) {
    dir.write("bpermit.txt", "KEEP THIS PERMIT POSTED ON THE SITE.\r\n");

    const ReplayRun run = replay(dir, "V1234<Enter>P2<Enter>");
    ASSERT_EQ(count(run.printed, "\f"), 2u) << "two copies, a form feed each";
    const auto pdf = toPdf(run.printed);
    ASSERT_TRUE(pdf);
    EXPECT_NE(commandOutput("pdfinfo '" + pdf->string() + "'").find("Pages:           2"),
              std::string::npos);
    const std::string text = commandOutput("pdftotext -layout '" + pdf->string() + "' -");
    EXPECT_EQ(count(text, "\f"), 2u);
    EXPECT_EQ(count(text, "BUILDING PERMIT - NO. 01234"), 2u) << text;
    EXPECT_EQ(count(text, "KEEP THIS PERMIT POSTED ON THE SITE."), 2u);
    const std::string xml = commandOutput("pdftohtml -xml -i -stdout '" + pdf->string() + "'");
    // pdftohtml marks emphasized text with <b>; the margin blanks stand inside the heading.
    const std::regex boldHeading("<b> *NOTICE TO PERMIT HOLDER</b>");
    EXPECT_EQ(std::distance(std::sregex_iterator(xml.begin(), xml.end(), boldHeading),
                            std::sregex_iterator()),
              2)
        << xml;
    EXPECT_EQ(xml.find("<b>KEEP THIS PERMIT"), std::string::npos) << "the notice is not bold";
    EXPECT_NE(xml.find("KEEP THIS PERMIT"), std::string::npos);
}

// The census report of the sample permit: eight pages and the "No permits over" page, each ended
// by a form feed, each a page of the PDF with its own heading.
TEST_F(PdfProgram, CensusReportBecomesOnePagePerFormFeed) {
    const ReplayRun run = replay(dir, "RCY12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> N");
    const std::size_t feeds = count(run.printed, "\f");
    ASSERT_EQ(feeds, 9u) << "pages 1 to 8 and section VI";
    const auto pdf = toPdf(run.printed);
    ASSERT_TRUE(pdf);
    EXPECT_NE(commandOutput("pdfinfo '" + pdf->string() + "'").find("Pages:           9"),
              std::string::npos);
    const std::string text = commandOutput("pdftotext -layout '" + pdf->string() + "' -");
    for (int page = 2; page <= 9; ++page) {
        EXPECT_EQ(count(text, "Building Permit Activity Report - page " + std::to_string(page)), 1u)
            << "page " << page;
    }
    // Each heading stands on the page the form feeds give it.
    std::size_t start = 0;
    for (int page = 1; page <= 9; ++page) {
        const std::size_t end = text.find('\f', start);
        ASSERT_NE(end, std::string::npos) << "page " << page;
        if (page >= 2) {
            EXPECT_NE(text.substr(start, end - start)
                          .find("Building Permit Activity Report - page " + std::to_string(page)),
                      std::string::npos)
                << "page " << page;
        }
        start = end + 1;
    }
}

// Lines wider than a Letter sheet at 10 per inch: every character is on the page, alone on a
// page or beside a short line, as pdftotext reads it back. Each tenth character is a letter, so
// that a lost stretch shows.
TEST_F(PdfProgram, EveryCharacterOfAWideLineIsOnThePaper) {
    const auto line = [](std::size_t width) {
        std::string text;
        for (std::size_t i = 0; i < width; ++i) {
            text += i % 10 == 0 ? static_cast<char>('A' + i / 10) : static_cast<char>('0' + i % 10);
        }
        return text;
    };
    const std::string margin(10, ' ');
    std::string printed = "\x1b@\x1bP";  // the opening strings of the demo's resource file
    for (const std::size_t width : {90u, 100u, 136u}) printed += margin + line(width) + "\r\n\f";
    printed += "SHORT\r\n" + line(90) + "\r\n" + line(100) + "\r\n" + line(136) + "\r\n\f";
    const auto pdf = toPdf(printed);
    ASSERT_TRUE(pdf);
    const std::string text = commandOutput("pdftotext -layout '" + pdf->string() + "' -");
    std::vector<std::string> pages(1);
    for (const char c : text) {
        if (c == '\f') {
            pages.emplace_back();
        } else {
            pages.back() += c;
        }
    }
    ASSERT_GE(pages.size(), 4u) << text;
    const struct {
        std::size_t page;
        std::size_t width;
    } cases[] = {{0, 90}, {1, 100}, {2, 136}, {3, 90}, {3, 100}, {3, 136}};
    for (const auto& c : cases) {
        EXPECT_NE(pages[c.page].find(line(c.width) + "\n"), std::string::npos)
            << c.width << " columns on page " << c.page + 1 << ": " << pages[c.page];
    }
    EXPECT_NE(pages[3].find("SHORT"), std::string::npos);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// kivaro61-pdf's status for the arguments, its messages into the file named.
int runPdf(const std::string& args, const std::filesystem::path& messages) {
    const int status = std::system(
        (std::string(KIVARO61_PDF_PROGRAM) + " " + args + " 2>'" + messages.string() + "'")
            .c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Three printouts appended to the spool file through the printing flows: the permit in two
// copies, its inspection history, the census report. Each comes out alone by its place in the
// spool's list of jobs, the spool whole without an option.
TEST_F(PdfProgram, LastAndJobTakeOnePrintoutOfASpoolOfThree) {
    dir.write("bpermit.txt", "KEEP THIS PERMIT POSTED ON THE SITE.\r\n");
    ReplayOptions spool;
    spool.printerSetting = "file:PRINTOUT.PRN";
    replay(dir, "V1234<Enter>P2<Enter>BP", spool);
    replay(dir, "RCY12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> N", spool);
    const std::string spoolFile = "'" + (dir.path() / "PRINTOUT.PRN").string() + "'";
    const auto pdf = dir.outside("job.pdf");
    const auto messages = dir.outside("messages");

    const struct {
        std::string options;
        std::string pages;
        std::vector<std::string> holds;
        std::vector<std::string> lacks;
    } cases[] = {
        {"", "12", {"BUILDING PERMIT - NO. 01234", "INSPECTION RECORD", "Activity Report"}, {}},
        {"--job 1", "2", {"BUILDING PERMIT - NO. 01234"}, {"INSPECTION RECORD", "Activity Report"}},
        {"--job 2",
         "1",
         {"INSPECTION RECORD - BUILDING PERMIT NO. 01234"},
         {"NOTICE TO PERMIT HOLDER", "Activity Report"}},
        {"--job 3", "9", {"Activity Report - page 9"}, {"INSPECTION RECORD", "PERMIT HOLDER"}},
        {"--last", "9", {"Activity Report - page 9"}, {"INSPECTION RECORD", "PERMIT HOLDER"}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(pdf);
        ASSERT_EQ(runPdf(c.options + " " + spoolFile + " '" + pdf.string() + "'", messages), 0)
            << c.options;
        EXPECT_NE(commandOutput("pdfinfo '" + pdf.string() + "'")
                      .find("Pages:           " + c.pages + "\n"),
                  std::string::npos)
            << c.options;
        const std::string text = commandOutput("pdftotext -layout '" + pdf.string() + "' -");
        for (const std::string& part : c.holds) {
            EXPECT_NE(text.find(part), std::string::npos) << c.options << ": " << part;
        }
        for (const std::string& part : c.lacks) {
            EXPECT_EQ(text.find(part), std::string::npos) << c.options << ": " << part;
        }
    }

    std::filesystem::remove(pdf);
    EXPECT_EQ(runPdf("--job 4 " + spoolFile + " '" + pdf.string() + "'", messages), 1);
    EXPECT_EQ(readFile(messages),
              "kivaro61-pdf: " + (dir.path() / "PRINTOUT.PRN").string() + " holds 3 printouts\n");
    EXPECT_FALSE(std::filesystem::exists(pdf));
    for (const std::string wrong : {"--job 0", "--job x", "--job", "--last --job 1", "--first"}) {
        EXPECT_EQ(runPdf(wrong + " " + spoolFile + " '" + pdf.string() + "'", messages), 2)
            << wrong;
        EXPECT_EQ(readFile(messages), "usage: kivaro61-pdf [--last | --job N] SPOOLFILE OUT.pdf\n");
    }
}

TEST(PdfProgramUsage, RefusesAMissingSpoolFile) {
    DataDir dir;
    const auto pdf = dir.outside("none.pdf");
    EXPECT_NE(
        std::system((std::string(KIVARO61_PDF_PROGRAM) + " '" +
                     dir.outside("missing.prn").string() + "' '" + pdf.string() + "' 2>/dev/null")
                        .c_str()),
        0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace kv::test
