/*
 * Refreshes run-state values from files that other terminals may have changed, and holds the
 * parsing that the start-up shares. The re-readers turn a failed read into an empty optional, so
 * trouble with a file neither stops the screen in progress nor disturbs the value already held.
 */
#include "runtime/shared_values.h"

#include <algorithm>
#include <optional>

#include "common/items.h"
#include "common/text.h"
#include "platform/failure.h"
#include "records/highest_number_file.h"
#include "runtime/start_up.h"

namespace kv {
namespace {

constexpr std::size_t kInspectorLinePrefix = 7;  // "01-----" in front of each name

// The file's text; nothing when it is not there or cannot be read.
std::optional<std::string> contentsIfReadable(Context& ctx, std::string_view name) {
    try {
        return ctx.files().readAll(name);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace

void readHighestNumberAgain(Context& ctx) {
    RunState& state = ctx.state;
    const std::optional<std::string> text =
        contentsIfReadable(ctx, state.dataFile(kHighestNumberFile));
    const std::optional<std::int32_t> stored =
        text ? parseHighestNumber(*text, state.recordBase) : std::nullopt;
    // The number only rises: with 1250 held, a stored 1200 changes nothing and 1260 is taken over.
    if (stored) state.highestPermitNumber = std::max(state.highestPermitNumber, *stored);
}

std::vector<std::string> inspectorNames(std::string_view listText) {
    std::vector<std::string> names;
    for (const std::string& item : readItems(listText)) {
        // An item of seven characters or fewer still gives an entry, an empty one; skipping it
        // would shift the number of every inspector after it.
        names.push_back(item.size() > kInspectorLinePrefix ? item.substr(kInspectorLinePrefix)
                                                           : std::string());
    }
    return names;
}

void readInspectorNamesAgain(Context& ctx) {
    if (const auto text = contentsIfReadable(ctx, ctx.state.dataFile(kInspectorList))) {
        ctx.state.inspectors = inspectorNames(*text);
    }
}

void loadPrinterLines(RunState& state, const std::vector<std::string>& lines) {
    // Cleared first, so that a shorter file leaves no lines of the longer one before it.
    state.printerLines.fill({});
    if (state.config.printerFileName == kPlainPrinter) return;
    for (std::size_t n = 1; n <= lines.size() && n <= kPrinterLineCount; ++n) {
        state.printerLines[n] = lines[n - 1];
    }
}

void readPrinterLinesAgain(Context& ctx) {
    RunState& state = ctx.state;
    if (state.config.printerFileName == kPlainPrinter) return;
    const auto text = contentsIfReadable(ctx, state.dataFile(state.config.printerFileName));
    // Leaves before loadPrinterLines, which would clear the lines already held.
    if (!text) return;
    std::vector<std::string> lines;
    for (const std::string_view line : splitLines(*text)) lines.emplace_back(line);
    loadPrinterLines(state, lines);
}

}  // namespace kv
