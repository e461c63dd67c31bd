#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

// The date line under the title of the summary, of page 1 of the census report and of the
// custom report's pages: the dates are centred about column margin + 39, and the column the
// centring gives is rounded as a whole, halves to even.
namespace kv::test {
namespace {

enum class Report { Summary, Census, CustomFirstPage, CustomLaterPage };

// Eight permits issued in December 2026: the custom report's seventh starts its second page.
void storeEight(const DataDir& dir) {
    std::vector<PermitRecord> permits;
    for (std::int32_t n = 1000; n <= 1007; ++n) permits.push_back(permit(n, "101101", "85000"));
    storeIssued(dir, 1007, permits);
}

std::string keys(Report report, const std::string& from, const std::string& through) {
    switch (report) {
        case Report::Summary:
            return summaryKeys(from, through) + " N";
        case Report::Census:
            return censusKeys(from, through) + " N";
        case Report::CustomFirstPage:
        case Report::CustomLaterPage:
            break;
    }
    // Main menu R, report menu R, Y; all permits, the dates or all dates, all permits of the
    // range past the warning, Y to print.
    const std::string dates = from.empty() ? "A" : "S" + from + "<Enter>" + through + "<Enter>";
    return "RRYA" + dates + "ACY";
}

std::string title(Report report) {
    return report == Report::Census ? "BUILDING PERMIT ACTIVITY REPORT"
                                    : "BUILDING PERMIT ACTIVITY REPORT SUMMARY";
}

TEST(DateLine, IsCentredByTheWholeColumnRoundedHalvesToEven) {
    const std::string eight = "1/1/2026";
    const std::string ten = "12-01-2026";
    const std::string through = "12-31-2026";
    const struct {
        Report report;
        std::string from, through;
        std::string text;  // what the line holds after its blanks
        int columns[5];    // where it begins with the margins 0, 1, 2, 5 and 10
    } cases[] = {
        // (m + 39) - 21 / 2: 28.5, 29.5, 30.5, 33.5, 38.5
        {Report::Summary, eight, through, eight + " to " + through, {28, 30, 30, 34, 38}},
        {Report::Census, eight, through, eight + " to " + through, {28, 30, 30, 34, 38}},
        // (m + 39) - 23 / 2: 27.5, 28.5, 29.5, 32.5, 37.5
        {Report::Summary, ten, through, ten + " to " + through, {28, 28, 30, 32, 38}},
        {Report::Census, ten, through, ten + " to " + through, {28, 28, 30, 32, 38}},
        {Report::CustomFirstPage, ten, through, ten + " to " + through, {28, 28, 30, 32, 38}},
        // All dates: (m + 39) - 3 / 2 gives 37.5, 38.5, 39.5, 42.5, 47.5; only blanks.
        {Report::CustomFirstPage, "", "", "", {38, 38, 40, 42, 48}},
        // The later pages add 14 rather than 3 for " to " and "  -  page 2 ".
        {Report::CustomLaterPage,
         ten,
         through,
         ten + " to " + through + "  -  page 2 ",
         {22, 23, 24, 27, 32}},
        {Report::CustomLaterPage, "", "", " to   -  page 2 ", {32, 33, 34, 37, 42}},
    };
    const int margins[] = {0, 1, 2, 5, 10};
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < std::size(margins); ++i) {
            SCOPED_TRACE("report " + std::to_string(static_cast<int>(c.report)) + ", dates '" +
                         c.from + "' '" + c.through + "', margin " + std::to_string(margins[i]));
            ConfigValues config;
            config.leftMargin = std::to_string(margins[i]);
            DataDir dir(config);
            storeEight(dir);
            const ReplayRun run = replay(dir, keys(c.report, c.from, c.through));
            // The title line ends just before the date line begins.
            const std::string dateLine = title(c.report) + std::string(CRLF) +
                                         B(static_cast<std::size_t>(c.columns[i] - 1)) + c.text +
                                         std::string(CRLF);
            const std::size_t first = run.printed.find(dateLine);
            EXPECT_NE(first, std::string::npos) << run.printed.substr(0, 300);
            if (c.report == Report::CustomLaterPage && first != std::string::npos) {
                EXPECT_LT(run.printed.find('\f'), first) << "on a page after the first";
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
