// What every printout sends at its start and its end, checked against the table of the README
// that tells a user so: each case names its row there, and the printer bytes of the printout,
// with a resource file whose strings are the markers "<n>", start and end as that row says.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/data_dir.h"
#include "support/inspection_data.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

std::string readme() {
    std::ifstream in(std::string(KIVARO61_SOURCE_DIR) + "/README.md", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ConfigValues markedPrinter() {
    ConfigValues config;
    config.printerFile = "MARKED.PRS";
    return config;
}

// Permit 1234 issued 12-01-2026, a new house of $1,500,000 (so the census report lists it), its
// history, a call for it and the notice texts.
void writePermitData(const DataDir& dir) {
    prepareInspections(dir);
    std::string prs;
    for (int n = 1; n <= 20; ++n) prs += "<" + std::to_string(n) + ">\r\n";
    dir.write("MARKED.PRS", prs);
    PermitRecord permit = samplePermit();
    permit.constructionValue.setRight("1500000");
    storePermits(dir, {permit});
    dir.write(historyName("01234"), quoted("01234120226*", "Inspection call. ") +
                                        quoted("0123412032610000001", "FOOTING OK"));
    dir.write("INSPCALL.FIL", quoted("01234120426*", "Inspection call."));
    dir.write("bpermit.txt", "KEEP POSTED\r\n");
    dir.write("C-OF-O.txt", "CERTIFIED HERE\r\n");
}

constexpr std::string_view kOpening = "<2><3><1>";

TEST(PrintoutFraming, EveryPrintoutStartsAndEndsAsTheReadmeSays) {
    const struct {
        const char* what;
        std::string keys;
        std::string_view row;  // the README's row for it
        bool opens;            // starts with lines 2, 3 and 1
        std::string_view end;
    } cases[] = {
        {"permit", "V1234<Enter>P1<Enter>",
         "| permit, certificate of occupancy, inspection history | lines 2, 3 and 1 | a form feed "
         "(after ESC \"F\" on the permit and the certificate), then line 2 |",
         true,
         "\x1b"
         "F\r\n\f<2>"},
        {"certificate", "IR0123412052640000303<Enter><Enter>YY",
         "| permit, certificate of occupancy, inspection history |", true,
         "\x1b"
         "F\r\n\f<2>"},
        {"printed history", "V1234<Enter>BP",
         "| permit, certificate of occupancy, inspection history |", true, "\f<2>"},
        {"field forms", "IPx",
         "| field forms (inspection menu P) | lines 2, 3 and 1 before each form | a form feed |",
         true, "\f"},
        {"full search list", "SFPAAAC",
         "| search result list (full search, P) | lines 2, 3 and 1 | a form feed |", true, "\f"},
        {"summary", "RS12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> N",
         "| summary (report S), census report (report C) without its permit-number listing | "
         "lines 2, 3 and 1 | a form feed |",
         true, "\f"},
        {"census report", "RCY12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> N",
         "| summary (report S), census report (report C) without its permit-number listing |", true,
         "\f"},
        {"census report and listing", "RCY12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> Y",
         "| census report with its permit-number listing (which starts with lines 2, 3 and 1 "
         "again), custom report, census survey figures (report F) | lines 2, 3 and 1 | a form "
         "feed, then line 2 |",
         true, "\f<2>"},
        {"custom report", "RRYAAACY", "| census report with its permit-number listing", true,
         "\f<2>"},
        {"survey figures", "RFM12-2026<Enter><Enter>P",
         "| census report with its permit-number listing", true, "\f<2>"},
        {"inspection activity", "RIY12-01-2026<Enter>12-31-2026<Enter><Enter><Enter>P",
         "| inspection activity (report I) | nothing | a form feed |", false, "\f"},
    };
    const std::string documented = readme();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(documented.find(c.row), std::string::npos) << c.row;
        DataDir dir(markedPrinter());
        writePermitData(dir);
        const std::string printed = replay(dir, c.keys).printed;
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(printed.starts_with(kOpening), c.opens) << printed.substr(0, 40);
        EXPECT_TRUE(printed.ends_with(c.end)) << printed.substr(printed.size() - 40);
        if (!c.end.ends_with("<2>")) {
            EXPECT_FALSE(printed.ends_with("<2>"));
        }
    }
}

}  // namespace
}  // namespace kv::test
