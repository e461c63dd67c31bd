/*
 * Runs one dialogue from question to printout: an introduction that can be declined, the search,
 * which fills a result list and the conditions it used, a question showing the number found, then
 * the printing. The printing walks the result list, fetches the permit behind each result and has
 * its text composed by CustomReportPages. The conditions live in customReport for the whole run,
 * because the pages keep a reference to them. The reads inside the loop go through the recovery,
 * each under its own step.
 */
#include "reports/custom_report.h"

#include "common/boxed_question.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "records/permit_file.h"
#include "reports/custom_report_pages.h"
#include "reports/report_printing.h"
#include "search/full_search.h"
#include "search/result_list.h"

namespace kv {
namespace {

bool introduction(Context& ctx) {
    static constexpr RoleText kLines[] = {
        {Role::Menu, 6, 20, "THIS SECTION ALLOWS YOU TO USE THE SEARCH"},
        {Role::Menu, 7, 20, "FEATURE OF THE PROGRAM TO  PRINT A REPORT"},
        {Role::Menu, 8, 20, "CONTAINING A BRIEF SUMMARY OF ALL PERMITS"},
        {Role::Menu, 9, 20, "WHICH MEET THE CONDITIONS THAT YOU SET FOR"},
        {Role::Menu, 10, 20, "THE SEARCH."},
        {Role::Menu, 12, 20, "FOR EXAMPLE, YOU MAY CHOOSE ALL PERMITS"},
        {Role::Menu, 13, 20, "ISSUED DURING THE MONTH OF MAY, 1995, OR"},
        {Role::Menu, 14, 20, "ALL PERMITS ISSUED DURING 1993 FOR RESID-"},
        {Role::Menu, 15, 20, "ENTIAL CONSTRUCTION IN A FLOODPLAIN."},
        {Role::Prompt, 18, 32, "CONTINUE (Y/N)              "},
    };
    return askInBox(ctx.screen(), ctx.keyboard(),
                    BoxedQuestion<bool>{Role::Menu, Border::Kept, "CUSTOM REPORT", 18, 60, kLines,
                                        kYesNo, Role::Prompt});
}

bool printQuestion(Context& ctx, std::int32_t found) {
    Screen& screen = ctx.screen();
    paint(screen, Role::Prompt);
    screen.cls();
    screen.printAt(10, 21, numberText(found) + " PERMITS FOUND. PRINT REPORT (Y/N)?");
    return answeredYes(ctx.keyboard());
}

// The permit a result names. A slot that the search blanked is listed with no permit number
// and described with empty fields.
PermitRecord permitOf(const PermitFile& file, const SearchResultRecord& result,
                      std::int32_t recordBase) {
    // The result holds the number as text, which becomes a value and then, reckoned with
    // recordBase, the slot to read. The blank test comes first, so that a result without a number
    // never reaches that arithmetic.
    const std::string_view number = result.permitNumber.view();
    if (trim(number).empty()) return PermitRecord::blank();
    return file.read(slotForValue(numericValue(number), recordBase));
}

// Sent block by block as the results are read, delivered as one printout at the end.
void printReport(Context& ctx, const ResultList& results, const SearchConditions& conditions) {
    const CustomReportPages pages(ctx.state, conditions);
    const PermitFile file(ctx.files(), ctx.state.dataFile(kPermitFile));
    Printout printout(ctx, PrintKind::Custom);
    // permitBlock puts a heading only before results 7, 13 and so on, so the heading of the first
    // page has to be added here, ahead of the loop.
    printout.text().raw(pages.firstHeading());
    // Results count from 1, and permitBlock relies on that to place its page breaks.
    for (std::int32_t u = 1; u <= results.hits(); ++u) {
        SearchResultRecord result;
        ctx.recovery.run(Step::CustomReportReadResult, [&] { result = results.read(u); });
        PermitRecord permit;
        ctx.recovery.run(Step::CustomReportReadPermit,
                         [&] { permit = permitOf(file, result, ctx.state.recordBase); });
        printout.text().raw(pages.permitBlock(u, permit));
        printout.send();
    }
    printout.text().raw(pages.conditionsPage());
    printout.deliver(Step::CustomReportDeliver);
}

}  // namespace

void customReport(Context& ctx) {
    if (!introduction(ctx)) return;
    ResultList results(ctx);
    SearchConditions conditions;
    // Fills both results and conditions, so neither is of use before it has returned.
    const FullSearchEnd end = fullSearchFromRange(ctx, results, conditions);
    // A quit search leaves returnCode 4, which brings back the search menu: the report ends at
    // the main menu whichever way the search ended.
    ctx.state.returnCode = 0;
    if (end == FullSearchEnd::Quit) return;
    if (printQuestion(ctx, results.hits())) printReport(ctx, results, conditions);
    closeAllFiles(ctx.machine);
}

}  // namespace kv
