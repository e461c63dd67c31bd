#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_fixture.h"
#include "printouts/certificate.h"

namespace kv::test {
namespace {

const std::string M = B(10);

FlowRun printCertificateOfSample(const DataDir& dir, std::string_view keys,
                                 ReplayOptions options = {}) {
    return runFlow(
        dir, keys, [](Context& ctx) { printCertificate(ctx, ctx.state.leftMargin); },
        [](RunState& state) { state.record = printedSample(); }, options);
}

// What follows the permit body on the certificate page.
std::string certificatePart(const std::vector<std::string>& lines, const SentLines& s,
                            const std::string& closing) {
    std::string out =
        s.headingOn + M + B(27) + "CERTIFICATE OF OCCUPANCY\r\n" + s.headingOff + "\r\n";
    for (const std::string& text : lines) out += M + text + "\r\n";
    out += M + "\r\n";
    out += s.headingOn + M + B(6) +
           "--------  THIS CERTIFICATE OF OCCUPANCY CLOSES THE PERMIT  --------\r\n" +
           s.headingOff + "\r\n";
    return out + ESC_F + "\r\n" + FF + closing;
}

TEST(CertificatePrintout, QuestionWaitsForYOrN) {
    DataDir dir;
    const FlowRun run = printCertificateOfSample(dir, "<snap>x<F8><snap>n");
    const ScreenSnapshot& question = run.screen(1);
    EXPECT_EQ(question.bytes(7, 34, 14), "PRINT C OF O ?");
    EXPECT_EQ(question.bytes(8, 22, 1), "\xC9");
    EXPECT_EQ(question.bytes(8, 60, 1), "\xBB");
    EXPECT_EQ(question.bytes(16, 22, 1), "\xC8");
    EXPECT_EQ(question.bytes(16, 60, 1), "\xBC");
    EXPECT_EQ(question.attr(8, 22), 0x71);
    EXPECT_EQ(question.bytes(10, 30, 23), "DO YOU WISH TO PRINT A ");
    EXPECT_EQ(question.bytes(11, 29, 24), "CERTIFICATE OF OCCUPANCY");
    EXPECT_EQ(question.bytes(12, 29, 19), "   FOR THIS PERMIT?");
    EXPECT_EQ(question.bytes(14, 29, 14), "         (Y/N)");
    EXPECT_EQ(question.attr(11, 29), 0x74);
    EXPECT_EQ(question.attr(1, 1), 0x71);
    EXPECT_EQ(question.border, 1);
    EXPECT_TRUE(run.logged("beep"));

    // Other keys change nothing; a small n declines.
    EXPECT_EQ(run.screen(2).text, question.text);
    EXPECT_EQ(run.last().text[9], std::string(80, ' '));
    EXPECT_EQ(run.last().attr(10, 30), 0x71);
    EXPECT_TRUE(run.printed.empty());
    EXPECT_EQ(run.state.record.bytes(), printedSample().bytes());
    EXPECT_FALSE(run.returnedToMainLoop);
}

TEST(CertificatePrintout, OnePageWithTheBodyTheCertificateTextAndOneFormFeed) {
    DataDir dir(ConfigValues{.printerFile = "MARKED.PRS"});
    std::string prs;
    for (int n = 1; n <= 20; ++n) prs += "<" + std::to_string(n) + ">\r\n";
    dir.write("MARKED.PRS", prs);
    dir.write("C-OF-O.txt", "THIS BUILDING MAY BE OCCUPIED.\r\n\r\nBUILDING OFFICIAL\r\n");
    const FlowRun run = printCertificateOfSample(dir, "y");
    const SentLines sent{"<2><3><1>", "<12>", "<9>", "<13>"};
    EXPECT_EQ(run.printed, sampleBody(sent) + certificatePart({"THIS BUILDING MAY BE OCCUPIED.", "",
                                                               "BUILDING OFFICIAL"},
                                                              sent, "<2>"));
    EXPECT_EQ(run.last().bytes(10, 32, 12), "PRINTING ...");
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
    EXPECT_EQ(run.printed, sampleBody() + certificatePart(first20, {}, ""));
}

}  // namespace
}  // namespace kv::test
