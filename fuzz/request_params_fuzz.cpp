// The parsers of what a request to kivaro61-web asks for: never a crash, and what they accept
// holds to their limits. The input is a query as the HTTP library hands it over, decoded:
// name=value pairs between "&".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "app/web/html.h"
#include "app/web/request_params.h"
#include "app/web/web_settings.h"
#include "platform/cp437.h"

namespace {

bool holdsControl(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kv::web::Params params;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        params.emplace(std::string(pair.substr(0, eq)),
                       eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1)));
        start = end + 1;
    }

    for (const auto& [name, value] : params) {
        if (const auto number = kv::web::permitNumberParam(value)) {
            check(*number >= 1 && *number <= 99999);
        }
        // A text taken into the files comes back as the same UTF-8 on the pages.
        if (const auto stored = kv::web::utf8ToStored(value)) {
            check(!holdsControl(*stored));
            check(kv::cp437ToUtf8(*stored) == value);
        }
        const std::string html = kv::web::escaped(value);
        check(html.find_first_of("<>\"'") == std::string::npos);
        kv::web::listenAddress(value);
    }

    const auto search = kv::web::parseSearch(params);
    if (const auto* query = std::get_if<kv::web::SearchQuery>(&search)) {
        check(query->streetNumber.size() <= kv::web::kMostStreetNumber);
        check(query->streetName.size() <= kv::web::kMostStreetName + 1);
        check(query->parcel.size() <= kv::web::kMostParcel);
        check(query->page >= 1 && query->page <= kv::web::kMostPage);
        check(query->permit || !query->streetName.empty() || !query->parcel.empty());
    }
    const auto call = kv::web::parseCallForm(params);
    if (const auto* form = std::get_if<kv::web::CallForm>(&call)) {
        check(form->phone.size() <= kv::web::kMostPhone);
        check(form->comment.size() <= kv::web::kMostComment);
        check(form->comment.find('"') == std::string::npos);
        check(!holdsControl(form->phone) && !holdsControl(form->comment));
    }
    return 0;
}
