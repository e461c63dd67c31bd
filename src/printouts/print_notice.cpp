/*
 * Reads a notice file under the recovery routine and cuts the list before converting it, so lines
 * past the limit are never made printable.
 */
#include "printouts/print_notice.h"

#include "common/text.h"

namespace kv {

std::vector<std::string> readNoticeLines(Context& ctx, std::string_view fileName, Step step) {
    std::vector<std::string> lines;
    ctx.recovery.run(step, [&] { lines = ctx.files().readLines(ctx.state.dataFile(fileName)); });
    if (lines.size() > kNoticeLineLimit) lines.resize(kNoticeLineLimit);
    for (std::string& line : lines) line = printableText(line);
    return lines;
}

}  // namespace kv
