#include "runtime/printout_delivery.h"

#include "common/numeric.h"
#include "common/palette.h"

namespace kv {
namespace {

// The note stands between a blank on either side, as the key lines' texts do.
constexpr std::size_t kLongestNote = kScreenColumns - 2;

bool rowIsEmpty(const Screen& screen, int row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
        const std::uint8_t ch = screen.at(row, column).ch;
        if (ch != ' ' && ch != 0) return false;
    }
    return true;
}

// The note, centred on the lower of rows 25 and 24 that is empty; false when neither is.
bool showOnAnEmptyBottomRow(Screen& screen, const std::string& note) {
    const std::string text = " " + note + " ";
    const int column = static_cast<int>(roundHalfEven(41 - static_cast<double>(text.size()) / 2.0));
    for (const int row : {kScreenRows, kScreenRows - 1}) {
        if (!rowIsEmpty(screen, row)) continue;
        screen.overlay(row, column, text, roleAttribute(Role::KeyLine, screen.scheme()));
        return true;
    }
    return false;
}

}  // namespace

std::string printedFileNote(const PrintedFile& file) {
    const std::string lead =
        file.how == PrintedFile::How::SavedAs ? "PRINTOUT SAVED AS " : "PRINTOUT APPENDED TO ";
    std::string name = file.name;
    if (lead.size() + name.size() > kLongestNote) {
        name = "..." + name.substr(name.size() - (kLongestNote - lead.size() - 3));
    }
    return lead + name;
}

void deliverPrintout(Context& ctx, Step step) {
    Printer& printer = ctx.printer();
    ctx.recovery.run(step, [&] { printer.endJob(); });
    const std::optional<PrintedFile> file = printer.takeLastFile();
    if (!file) return;
    Screen& screen = ctx.screen();
    ctx.keyboard().beforeNextWait(
        [&screen, note = printedFileNote(*file)] { return showOnAnEmptyBottomRow(screen, note); });
}

}  // namespace kv
