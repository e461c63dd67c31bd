/*
 * Runs the certificate printout on recorded keys and compares the screens and the exact bytes sent
 * to the printer. The expected output is the permit body from the print fixture followed by the
 * certificate part built here, so a change to the body shows up in these tests too. The cases
 * cover declining at the question, a printer file whose strings can be recognised in the output,
 * and a text longer than the page takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_fixture.h"
#include "printouts/certificate.h"
#include "support/expected_screen.h"

namespace kv::test {
namespace {

const std::string M = B(10);

// The record is put in place before the flow starts, and the margin is read from the run's state,
// so the ten blanks expected in the output come from the configuration and not from this call.
FlowRun printCertificateOfSample(const DataDir& dir, std::string_view keys,
                                 ReplayOptions options = {}) {
    return runFlow(
        dir, keys, [](Context& ctx) { printCertificate(ctx, ctx.state.leftMargin); },
        [](RunState& state) { state.record = printedSample(); }, std::move(options));
}

// What follows the permit body on the certificate page.
std::string certificatePart(const std::vector<std::string>& lines, const SentLines& s,
                            const std::string& closing) {
    // The heading strings stand outside the margin: the one that switches on comes before the
    // blanks, the one that switches off starts a line of its own.
    std::string out =
        s.headingOn + M + B(27) + "CERTIFICATE OF OCCUPANCY\r\n" + s.headingOff + "\r\n";
    for (const std::string& text : lines) out += M + text + "\r\n";
    out += M + "\r\n";
    out += s.headingOn + M + B(6) +
           "--------  THIS CERTIFICATE OF OCCUPANCY CLOSES THE PERMIT  --------\r\n" +
           s.headingOff + "\r\n";
    // The closing string goes after the form feed, so it is the last thing sent.
    return out + ESC_F + "\r\n" + FF + closing;
}

// The question in its title box, the words in red on white.
const ExpectedScreen kQuestion{
    .text = R"(






                                 PRINT C OF O ?
                     ╔═════════════════════════════════════╗
                     ║                                     ║
                     ║       DO YOU WISH TO PRINT A        ║
                     ║      CERTIFICATE OF OCCUPANCY       ║
                     ║         FOR THIS PERMIT?            ║
                     ║                                     ║
                     ║               (Y/N)                 ║
                     ║                                     ║
                     ╚═════════════════════════════════════╝
)",
    .roles = R"(









                             PPPPPPPPPPPPPPPPPPPPPPP.
                            PPPPPPPPPPPPPPPPPPPPPPPP.
                            PPPPPPPPPPPPPPPPPPP.

                            PPPPPPPPPPPPPP.
)",
    .cursor = {14, 43},
};

TEST(CertificatePrintout, QuestionWaitsForYOrN) {
    DataDir dir;
    // The first snap shows the question untouched, the second shows it after x and F8. The n then
    // answers it.
    const FlowRun run = printCertificateOfSample(dir, "<snap>x<F8><snap>n");
    EXPECT_TRUE(showsScreen(run.screen(1), kQuestion));
    EXPECT_TRUE(run.logged("beep"));

    // Other keys change nothing; a small n declines, the screen cleared in blue on white.
    EXPECT_TRUE(showsScreen(run.screen(2), kQuestion));
    // Just the cursor is given here, at the top left, with no text expected on the screen.
    EXPECT_TRUE(showsScreen(run.last(), {.cursor = {1, 1}}));
    EXPECT_TRUE(run.printed.empty());
    // Declining must leave the record buffer byte for byte as it was.
    EXPECT_EQ(run.state.record.bytes(), printedSample().bytes());
    EXPECT_FALSE(run.returnedToMainLoop);
}

TEST(CertificatePrintout, OnePageWithTheBodyTheCertificateTextAndOneFormFeed) {
    DataDir dir(ConfigValues{.printerFile = "MARKED.PRS"});
    std::string prs;
    // Each line of the printer file holds its own number in brackets, so the output shows which
    // line was sent at which place.
    for (int n = 1; n <= 20; ++n) prs += "<" + std::to_string(n) + ">\r\n";
    dir.write("MARKED.PRS", prs);
    dir.write("C-OF-O.txt", "THIS BUILDING MAY BE OCCUPIED.\r\n\r\nBUILDING OFFICIAL\r\n");
    const FlowRun run = printCertificateOfSample(dir, "y");
    const SentLines sent{"<2><3><1>", "<12>", "<9>", "<13>"};
    EXPECT_EQ(run.printed, sampleBody(sent) + certificatePart({"THIS BUILDING MAY BE OCCUPIED.", "",
                                                               "BUILDING OFFICIAL"},
                                                              sent, "<2>"));
    EXPECT_TRUE(showsScreen(run.last(), printingScreen('P')));
}

TEST(CertificatePrintout, PlainPrinterAndAThirtyLineTextGiveTheFirst20Lines) {
    DataDir dir;
    std::string file;
    std::vector<std::string> first20;
    for (int n = 1; n <= 30; ++n) {
        const std::string text = "CERTIFICATE LINE " + std::to_string(n);
        file += text + "\n";  // line feeds alone are read as line ends too
        if (n <= 20) first20.push_back(text);
    }
    dir.write("C-OF-O.txt", file);
    const FlowRun run = printCertificateOfSample(dir, "Y");
    // Without a printer file the control strings are empty, which the default SentLines and the
    // empty closing stand for.
    EXPECT_EQ(run.printed, sampleBody() + certificatePart(first20, {}, ""));
}

}  // namespace
}  // namespace kv::test
