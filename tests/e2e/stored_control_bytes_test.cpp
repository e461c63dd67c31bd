// Data files holding control bytes (a damaged or imported BUILDING.DBF, history lines, names and
// texts written by other programs) printed and exported through the menus: every printout and
// export takes the stored text with its control bytes as "?", code page 437 graphics as they
// stand. The printer resource file's strings are marked "<n>", so any control byte that reaches
// the printer other than the line ends, the form feeds and the ESC F the permit pages send
// themselves came from the data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/data_dir.h"
#include "support/inspection_data.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

// The owner's name holds a screen-clearing sequence, a bell, a form feed and a carriage return.
constexpr std::string_view kOwnerFirst =
    "JO\x0c"
    "HN\r";
constexpr std::string_view kOwnerLast = "SMITH\x1b[2J\x07";
const std::string kOwnerPrinted = "JO?HN? SMITH?[2J?";
// A printer reset between the words and box corners after them.
constexpr std::string_view kRemark = "NEW\x1b@HOUSE \xc9\xcd\xbb";
const std::string kRemarkPrinted = "NEW?@HOUSE \xc9\xcd\xbb";

ConfigValues markedPrinter() {
    ConfigValues config;
    config.printerFile = "MARKED.PRS";
    config.title =
        "CITY OF\x1b"
        "E SPRINGFIELD";
    return config;
}

// Permit 1234 issued 12-01-2026, a new house of $1,500,000 (so the census report and the survey
// figures list it), with the damaged texts; its history, a call for it and one for a permit
// number whose digits hold an escape; the notice texts.
void writeDamagedData(const DataDir& dir) {
    prepareInspections(dir);
    std::string prs;
    for (int n = 1; n <= 20; ++n) prs += "<" + std::to_string(n) + ">\r\n";
    dir.write("MARKED.PRS", prs);
    PermitRecord permit = samplePermit();
    permit.owner.firstName.set(kOwnerFirst);
    permit.owner.lastName.set(kOwnerLast);
    permit.remark1.set(kRemark);
    permit.constructionValue.setRight("1500000");
    storePermits(dir, {permit});
    dir.write("INSPECTR.LST", "01-----ANNA\x1b[31mBELL\r\n");
    dir.write(historyName("01234"), quoted("01234120226*", "CALLED\x1b]0;X\x07 TODAY") +
                                        quoted("0123412032610000001", "FOOTING\x7f OK"));
    dir.write("INSPCALL.FIL",
              quoted("01234120426*", "Inspection call.") + quoted("0\x1b[99120426*", "Call."));
    dir.write("bpermit.txt", "KEEP\x1b[1m POSTED\r\n");
    dir.write("C-OF-O.txt", "CERTIFIED\x0e HERE\r\n");
}

// The control bytes of the bytes that are neither line ends, form feeds nor the ESC F that
// ends a permit's page, as "\xNN" texts.
std::string strayControlBytes(std::string bytes) {
    for (std::size_t at; (at = bytes.find("\x1b"
                                          "F\r\n\f")) != std::string::npos;) {
        bytes.erase(at, 2);
    }
    std::string stray;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 || b == 0x7f) && c != '\r' && c != '\n' && c != '\f') {
            constexpr char kHex[] = "0123456789ABCDEF";
            stray += std::string("\\x") + kHex[b >> 4] + kHex[b & 15];
        }
    }
    return stray;
}

TEST(StoredControlBytes, ReachNoPrintoutAndNoExportAndShowAsQuestionMarks) {
    const struct {
        const char* what;
        std::string keys;
        std::string file;  // empty for the printer
        std::vector<std::string> shown;
    } cases[] = {
        {"permit",
         "V1234<Enter>P1<Enter>",
         "",
         {kOwnerPrinted, kRemarkPrinted, "CITY OF?E SPRINGFIELD", "KEEP?[1m POSTED"}},
        // A final inspection of 1234 on 12-05-26 that issues the certificate, which is printed.
        {"certificate",
         "IR0123412052640000303<Enter><Enter>YY",
         "",
         {kOwnerPrinted, "CERTIFIED? HERE"}},
        {"printed history",
         "V1234<Enter>BP",
         "",
         {"CALLED?]0;X? TODAY", "FOOTING? OK", "ANNA?[31mBELL"}},
        {"field forms", "IPx", "", {kOwnerPrinted, kRemarkPrinted, "CALLED?]0;X? TODAY", "0?[99B"}},
        {"full search list", "SFPAAAC", "", {kOwnerPrinted}},
        {"census report",
         "RCY12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> N",
         "",
         {kOwnerPrinted}},
        {"custom report", "RRYAAACY", "", {kOwnerPrinted}},
        {"survey figures", "RFM12-2026<Enter><Enter>P", "", {kOwnerPrinted}},
        {"survey listing", "RFM12-2026<Enter><Enter>R", "CENSUSHV-2026-12.CSV", {kOwnerPrinted}},
        {"permit export",
         "RX12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> ",
         "PERMITS.CSV",
         {kOwnerPrinted, "NEW?@HOUSE \xe2\x95\x94\xe2\x95\x90\xe2\x95\x97"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataDir dir(markedPrinter());
        writeDamagedData(dir);
        const ReplayRun run = replay(dir, c.keys);
        const std::string out = c.file.empty() ? run.printed : dir.read(c.file);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(strayControlBytes(out), "") << out;
        for (const std::string& text : c.shown)
            EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
    }
}

}  // namespace
}  // namespace kv::test
