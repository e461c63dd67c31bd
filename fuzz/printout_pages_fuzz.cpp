// Any spool file becomes pages whose lines fit a sheet and whose runs lie on the paper.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/printout_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const kv::pdf::PrintedPage& page : kv::pdf::printedPages(bytes)) {
        if (page.lines.size() > kv::pdf::kLinesPerPage) std::abort();
        for (const kv::pdf::PrintedLine& line : page.lines) {
            for (const kv::pdf::Run& run : line.runs) {
                if (run.x < 0 || run.text.empty()) std::abort();
            }
        }
    }
    return 0;
}
