/*
 * Asks for a month or a year and a threshold, counts the permits of that period, writes the
 * figures as two CSV files and shows them with an offer to print. currentFormReport runs these
 * steps in order. askQuestions yields a Question, countPermits turns it into CurrentFormFigures,
 * and writeFiles, showFigures and printFigures only read those, so files, screen and paper carry
 * the same figures. SurveyPeriod holds the period in three forms: dates for the scan, a label for
 * the headings and a name for the files.
 */
#include "reports/current_form_report.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/boxed_question.h"
#include "common/menu_screen.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "entry/edit_field.h"
#include "journal/lock_map.h"
#include "journal/lock_set.h"
#include "printouts/printer_lines.h"
#include "records/permit_file.h"
#include "reports/csv.h"
#include "reports/current_census_form.h"
#include "reports/report_printing.h"
#include "reports/report_ranges.h"
#include "reports/report_recovery.h"
#include "reports/report_text.h"
#include "runtime/shared_values.h"
#include "search/date_range.h"

namespace kv {
namespace {

// The list starts on row 13, so seven permits end on row 19 and the note about the rest stands on
// row 20. The file names follow on row 22, which leaves little room for a higher number.
constexpr int kListedOnScreen = 7;

struct SurveyPeriod {
    Period dates;       // from the first to the last day, as dateInRange takes them
    std::string label;  // "DECEMBER 2026" or "YEAR 2026"
    std::string name;   // "2026-12" or "2026", as the files name it
};

// "MM-YYYY" or "YYYY"; empty for anything else.
std::optional<SurveyPeriod> parsePeriod(const std::string& typed, bool month) {
    static constexpr const char* kMonths[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                              "MAY",       "JUNE",     "JULY",     "AUGUST",
                                              "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    if (!month) {
        if (typed.size() != 4 || !allDigits(typed)) return std::nullopt;
        return SurveyPeriod{{"01-01-" + typed, "12-31-" + typed}, "YEAR " + typed, typed};
    }
    // The digits are tested before std::stoi, which throws on text that is no number. 12-2026
    // passes, 1-2026 is refused for its length, and 13-2026 by the range test below.
    if (typed.size() != 7 || typed[2] != '-' || !allDigits(typed.substr(0, 2)) ||
        !allDigits(typed.substr(3))) {
        return std::nullopt;
    }
    const int m = std::stoi(typed.substr(0, 2));
    if (m < 1 || m > 12) return std::nullopt;
    const std::string mm = typed.substr(0, 2);
    const std::string year = typed.substr(3);
    // Day 31 closes the short months too: no day of February comes after 02-31, and none of March
    // before it. For 12-2026 the dates are 12-01-2026 and 12-31-2026, the label is DECEMBER 2026
    // and the name 2026-12.
    return SurveyPeriod{{mm + "-01-" + year, mm + "-31-" + year},
                        std::string(kMonths[m - 1]) + " " + year,
                        year + "-" + mm};
}

// "$1,250,000".
std::string dollars(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text = value < 0 ? "-$" : "$";
    // A comma goes in wherever the number of digits still to come is a multiple of 3. For 1250000
    // that is before the second digit, with 6 to come, and before the fifth, with 3, which gives
    // $1,250,000.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

// The answer of one field of the question screen, asked again (with a beep) until it is
// accepted; empty when the answer was left empty.
template <typename Accept>
auto askUntilAccepted(Context& ctx, int row, std::string_view prompt,
                      std::string_view defaultAnswer, int width, Accept accept)
    -> decltype(accept(std::string())) {
    Screen& screen = ctx.screen();
    for (;;) {
        paint(screen, Role::Prompt);
        screen.printAt(row, 12, prompt);
        // The field starts in the column after the prompt. Each round offers defaultAnswer again,
        // not the text that was refused.
        const std::string typed =
            trim(editField(ctx, defaultAnswer, width, row, 12 + static_cast<int>(prompt.size())));
        // Tested before accept, so clearing a field that came with a default, as the threshold
        // does, leaves the question and is not an error.
        if (typed.empty()) return std::nullopt;
        // accept returns an optional, and an empty one here means refused, so the question is put
        // again. An empty result reaches the caller only through the return above.
        if (auto accepted = accept(typed)) return accepted;
        ctx.speaker().beep();
    }
}

struct Question {
    SurveyPeriod period;
    std::int64_t threshold;
};

enum class Survey { Month, Year, Quit };

// Empty as soon as the user quits or leaves one of the fields empty; currentFormReport then
// returns before anything is counted or written.
std::optional<Question> askQuestions(Context& ctx) {
    static constexpr RoleText kLines[] = {
        {Role::Menu, 7, 12, "THE FIGURES OF THE MONTHLY CENSUS SURVEY OF BUILDING"},
        {Role::Menu, 8, 12, "PERMITS: NEW PRIVATELY OWNED HOUSING BY UNITS IN THE"},
        {Role::Menu, 9, 12, "BUILDING, AND THE PERMITS LISTED ONE BY ONE."},
    };
    static constexpr MenuEntry<Survey> kAnswers[] = {
        {11, 12, 'M', "ONE MONTH", Survey::Month},
        {11, 30, 'Y', "ONE YEAR", Survey::Year},
        {11, 47, 'Q', "QUIT", Survey::Quit},
    };
    const Survey survey =
        askInBox(ctx.screen(), ctx.keyboard(),
                 BoxedQuestion<Survey>{Role::Menu, Border::Set, "CENSUS SURVEY FIGURES", 12, 64,
                                       kLines, kAnswers, Role::Prompt, EntryStrip{11, 12, 43}});
    if (survey == Survey::Quit) return std::nullopt;
    const bool month = survey == Survey::Month;
    // The field widths, 7 and 4, are the lengths that parsePeriod demands for a month and a year.
    const auto period =
        askUntilAccepted(ctx, 13, month ? "MONTH (MM-YYYY) " : "YEAR (YYYY) ", "", month ? 7 : 4,
                         [month](const std::string& typed) { return parsePeriod(typed, month); });
    if (!period) return std::nullopt;
    const auto threshold = askUntilAccepted(
        ctx, 15, "LIST PERMITS VALUED AT OR ABOVE $", std::to_string(kDefaultListThreshold), 10,
        [](const std::string& typed) -> std::optional<std::int64_t> {
            // Commas and dollar signs are dropped wherever they stand: $1,250,000 just fills the
            // field of 10 and becomes 1250000. The limit of 12 digits keeps std::stoll within 64
            // bits.
            std::string digits;
            for (char c : typed) {
                if (c != ',' && c != '$') digits.push_back(c);
            }
            if (!allDigits(digits) || digits.size() > 12) return std::nullopt;
            return std::stoll(digits);
        });
    if (!threshold) return std::nullopt;
    return Question{*period, *threshold};
}

CurrentFormFigures countPermits(Context& ctx, const Question& question) {
    RunState& state = ctx.state;
    CurrentFormFigures figures;
    figures.threshold = question.threshold;
    PermitFile file(ctx.files(), state.dataFile(kPermitFile));
    // Slots count from 1 above recordBase: with a base of 1000 and 1250 as the highest permit
    // number, the scan starts at slot 250. A result below 1 means there is nothing to scan, and
    // the figures stay at 0.
    const std::int32_t highSlot = state.highestPermitNumber - state.recordBase;
    ctx.recovery.run(Step::CurrentFormScan, [&] {
        // Starting from fresh figures lets the step be repeated: permits counted before a scan
        // broke off would otherwise be counted twice. Fresh figures carry the default threshold,
        // so the user's has to be set again.
        figures = CurrentFormFigures{};
        figures.threshold = question.threshold;
        file.open();
        if (highSlot < 1) return;
        // The first function picks the records by date issued, the second counts them. The scan
        // runs from the highest slot down, which makes that the order of the listed permits in the
        // file, on the screen and on paper.
        file.scanDown(
            highSlot, 1,
            [&](std::int32_t, const PermitRecord& record) {
                return dateInRange(record.dateIssued.view(), question.period.dates.from,
                                   question.period.dates.through);
            },
            [&](std::int32_t, const PermitRecord& record) {
                figures.count(record);
                return true;
            });
    });
    return figures;
}

void writeFiles(Context& ctx, const CurrentFormFigures& figures, const SurveyPeriod& period) {
    const std::string& name = period.name;
    // Both texts are complete before the lock is taken, so it is held only while the files are
    // replaced.
    std::string items =
        csvLine({"Period", "Item", "Description", "Buildings", "Units", "Valuation"});
    for (const HousingItem& item : figures.items) {
        items +=
            csvLine({name, std::to_string(item.item), item.label, std::to_string(item.buildings),
                     std::to_string(item.units), std::to_string(item.valuation)});
    }
    std::string listed =
        csvLine({"Period", "PermitNum", "SiteAddress", "Owner", "Units", "Valuation"});
    for (const ListedPermit& permit : figures.listed) {
        // With the B a spreadsheet takes the number as text, so 00123B keeps its leading zeros.
        // Address and owner are written in full here, unlike the shortened ones of listedRow.
        listed += csvLine({name, csvText(permit.permitNumber) + "B", csvText(permit.siteAddress),
                           csvText(permit.owner), std::to_string(permit.units),
                           std::to_string(permit.valuation)});
    }
    const RunState& state = ctx.state;
    ctx.recovery.run(Step::CurrentFormWrite, [&] {
        // One lock spans both replaces, so another holder of it cannot put its own file of the
        // same period between the two.
        const LockSet writing(ctx.terminal.locks(), {reportFilesLock()});
        ctx.files().replace(state.dataFile(currentFormFileName(kCurrentFormFile, name)), items);
        ctx.files().replace(state.dataFile(currentFormFileName(kCurrentFormListFile, name)),
                            listed);
    });
}

// One row of the figures: item, description, buildings, units, valuation in fixed columns.
std::string itemRow(const HousingItem& item) {
    // The fixed widths add up to 71 characters. The screen and the printout both use this row
    // under headings spelled out separately, so a changed width means changing both headings.
    return std::to_string(item.item) + "  " + padRight(item.label, 32) +
           padLeft(std::to_string(item.buildings), 9) + padLeft(std::to_string(item.units), 8) +
           padLeft(dollars(item.valuation), 17);
}

std::string listedRow(const ListedPermit& permit) {
    // With a five-digit permit number the row has 72 characters. Address and owner are cut one
    // short of their columns, at 24 and 22, so that a blank is left before the next one. The cut
    // counts bytes, which are whole characters in the stored code page.
    return permit.permitNumber + "B " + padRight(permit.siteAddress.substr(0, 24), 25) +
           padRight(permit.owner.substr(0, 22), 23) + padLeft(std::to_string(permit.units), 3) +
           padLeft(dollars(permit.valuation), 14);
}

std::string noNewHousingText() {
    return "NO PERMITS FOR NEW HOUSING UNITS THIS PERIOD.";
}

// Whether the figures are printed.
constexpr MenuEntry<bool> kFigureKeys[] = {
    {25, 26, 'P', "PRINT", true},
    {25, 40, 'R', "REPORT MENU", false},
};

void showFigures(Screen& screen, const CurrentFormFigures& figures, const SurveyPeriod& period) {
    paintPage(screen, Role::Menu);
    screen.cls();
    screen.printAt(1, 3, "NEW PRIVATELY OWNED HOUSING - " + period.label);
    screen.printAt(3, 3,
                   "ITEM KIND OF BUILDING" + repeat(' ', 17) + "BUILDINGS   UNITS" +
                       repeat(' ', 8) + "VALUATION");
    paint(screen, Role::TextPage);
    int row = 4;
    for (const HousingItem& item : figures.items) screen.printAt(row++, 3, itemRow(item));
    paint(screen, Role::Prompt);
    if (figures.noNewHousing()) screen.printAt(10, 3, noNewHousingText());
    paint(screen, Role::Menu);
    screen.printAt(12, 3,
                   "PERMITS VALUED " + dollars(figures.threshold) +
                       " OR MORE:" + numberText(static_cast<std::int64_t>(figures.listed.size())));
    paint(screen, Role::TextPage);
    row = 13;
    for (std::size_t i = 0; i < figures.listed.size() && i < kListedOnScreen; ++i) {
        screen.printAt(row++, 3, listedRow(figures.listed[i]));
    }
    // With 10 permits listed, seven are shown and the note says 3. The test also keeps the
    // unsigned subtraction below from wrapping around.
    if (figures.listed.size() > kListedOnScreen) {
        screen.printAt(
            row, 3,
            "... AND" +
                numberText(static_cast<std::int64_t>(figures.listed.size() - kListedOnScreen)) +
                "MORE ON THE PRINTOUT");
    }
    paint(screen, Role::Menu);
    screen.printAt(22, 3,
                   "WRITTEN TO " + currentFormFileName(kCurrentFormFile, period.name) + " AND " +
                       currentFormFileName(kCurrentFormListFile, period.name) +
                       " IN THE DATA DIRECTORY");
    // The same table is given to chosenAction in currentFormReport, so the keys drawn and the keys
    // accepted stay alike.
    drawKeyLine(screen, {25, 25, 31}, kFigureKeys, Role::Menu);
}

void printFigures(Context& ctx, const CurrentFormFigures& figures, const SurveyPeriod& period) {
    // Has to come before the text is begun, since the text takes in printer lines from its opening
    // on.
    readPrinterLinesAgain(ctx);
    ReportText text(ctx.state);
    text.opening()
        .printerLine(printer_line::kHeadingOn)
        .line("CENSUS SURVEY OF BUILDING PERMITS - " + period.label)
        .printerLine(printer_line::kHeadingOff)
        .blank()
        .line("NEW PRIVATELY OWNED HOUSING")
        .line("ITEM KIND OF BUILDING" + repeat(' ', 17) + "BUILDINGS   UNITS" + repeat(' ', 8) +
              "VALUATION");
    for (const HousingItem& item : figures.items) text.line(itemRow(item));
    text.blank();
    if (figures.noNewHousing()) text.line(noNewHousingText()).blank();
    text.line("PERMITS VALUED " + dollars(figures.threshold) +
              " OR MORE:" + numberText(static_cast<std::int64_t>(figures.listed.size())));
    // Every listed permit is printed, including those the screen has no room for.
    for (const ListedPermit& permit : figures.listed) text.line(printableText(listedRow(permit)));
    text.formFeed().printerLine(printer_line::kOpenAndClose);
    ctx.printer().setWidth(Printer::kDefaultWidth);
    printAsOneJob(ctx, PrintKind::Census, Step::CurrentFormDeliver, text.bytes());
}

}  // namespace

// The period name keeps the files of different periods apart: 2026 ends a name in -2026.CSV,
// 2026-12 in -2026-12.CSV. Asking for the same period again replaces its files.
std::string currentFormFileName(std::string_view file, std::string_view period) {
    return std::string(file) + "-" + std::string(period) + ".CSV";
}

void currentFormReport(Context& ctx) {
    // Declared first, so that it covers every recovery step below and lasts until the function
    // returns.
    const RecoveryScope scope(ctx.recovery, censusRoutine(ctx));
    const auto question = askQuestions(ctx);
    if (!question) return;
    preparingNotice(ctx);
    const CurrentFormFigures figures = countPermits(ctx, *question);
    // Comes before the screen is shown, because that screen names both files as written.
    writeFiles(ctx, figures, question->period);
    // After printing, the screen is drawn again and the figures can be printed once more. They are
    // neither counted nor written a second time.
    for (;;) {
        showFigures(ctx.screen(), figures, question->period);
        if (!chosenAction(ctx.keyboard(), kFigureKeys)) return;
        printFigures(ctx, figures, question->period);
    }
}

}  // namespace kv
