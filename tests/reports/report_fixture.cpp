/*
 * Prepares the data directories and key scripts of the report tests and compares what was printed
 * with what was expected. markedPrinter only names MARKED.PRS; storeIssued writes that file, so
 * the two belong together when a test looks for printer marks. Printouts are cut into lines that
 * keep their endings, so a wrong line ending counts as a difference.
 */
#include "report_fixture.h"

#include "common/permit_numbers.h"
#include "support/sample_permit.h"

namespace kv::test {

ConfigValues markedPrinter() {
    ConfigValues config;
    config.printerFile = "MARKED.PRS";
    return config;
}

PermitRecord permit(std::int32_t number, std::string_view censusCode, std::string_view value,
                    std::string_view dateIssued) {
    PermitRecord record = samplePermit();
    record.permitNumber.set(fiveDigits(number));
    record.censusCode.set(censusCode);
    record.constructionValue.setRight(value);
    record.dateIssued.set(dateIssued);
    return record;
}

void storeIssued(const DataDir& dir, std::int32_t highest,
                 const std::vector<PermitRecord>& permits) {
    std::string marked;
    for (int n = 1; n <= 20; ++n) marked += "<" + std::to_string(n) + ">\r\n";
    dir.write("MARKED.PRS", marked);
    dir.write("HINUM.SAV", std::to_string(highest) + "\r\n");
    for (const PermitRecord& record : permits) storePermits(dir, {record});
}

void storeHouses(const DataDir& dir, int count) {
    std::string file;
    file.reserve(static_cast<std::size_t>(count) * 512);
    // Permit 1000 is the first record and the others follow without a gap: a count of 3 gives 1000
    // to 1002, and 1002 goes into HINUM.SAV.
    for (int n = 1000; n < 1000 + count; ++n) file += permit(n, "101101", "1000").bytes();
    dir.write("BUILDING.DBF", file);
    dir.write("HINUM.SAV", std::to_string(1000 + count - 1) + "\r\n");
}

std::string censusKeys(std::string_view from, std::string_view through) {
    // The first of the last three Enters ends the second date; the other two answer the permit
    // prompts.
    return "RCY" + std::string(from) + "<Enter>" + std::string(through) + "<Enter><Enter><Enter>";
}

std::string summaryKeys(std::string_view from, std::string_view through) {
    return "RS" + std::string(from) + "<Enter>" + std::string(through) + "<Enter><Enter><Enter>";
}

namespace {

// The pieces of the text, each ending with the separator; a last piece without one is kept.
std::vector<std::string> cutAfter(const std::string& text, char separator) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t at = text.find(separator, start);
        // The separator stays with the piece before it, so a text ending in one gives no empty
        // last piece, and an empty text gives no pieces.
        const std::size_t end = at == std::string::npos ? text.size() : at + 1;
        result.push_back(text.substr(start, end - start));
        start = end;
    }
    return result;
}

}  // namespace

std::vector<std::string> pages(const std::string& printed) {
    return cutAfter(printed, '\f');
}

std::vector<std::string> lines(const std::string& text) {
    return cutAfter(text, '\n');
}

::testing::AssertionResult samePrintout(const std::string& actual, const std::string& expected) {
    const std::vector<std::string> got = lines(actual);
    const std::vector<std::string> want = lines(expected);
    // Runs to the end of the longer text, so missing or surplus lines at the end are found too.
    for (std::size_t i = 0; i < got.size() || i < want.size(); ++i) {
        const std::string g = i < got.size() ? got[i] : "<no line>";
        const std::string w = i < want.size() ? want[i] : "<no line>";
        if (g != w) {
            return ::testing::AssertionFailure()
                   << "line " << i + 1 << "\n  printed:  " << ::testing::PrintToString(g)
                   << "\n  expected: " << ::testing::PrintToString(w);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kv::test
