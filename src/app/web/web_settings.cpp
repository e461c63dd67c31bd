/*
 * Turns the command line of the web server into a WebSettings. webSettings starts from the
 * defaults of the struct and overwrites one field per option, so an option not given keeps its
 * default and a repeated one takes its last value. Numbers go through wholeNumber, which reports a
 * bad text as empty; the callers turn that into a UsageError or an empty address.
 */
#include "app/web/web_settings.h"

#include "app/command_line.h"
#include "common/text.h"

namespace kv::web {
namespace {

// A whole number from least to most; empty for any other text.
std::optional<int> wholeNumber(std::string_view text, int least, int most) {
    // Nine digits at most keep std::stoi within an int: 999999999 fits, while ten digits might
    // overflow and throw. Leading zeros pass, so 007 reads as 7.
    if (text.empty() || text.size() > 9 || !allDigits(text)) return std::nullopt;
    const int value = std::stoi(std::string(text));
    if (value < least || value > most) return std::nullopt;
    return value;
}

int numberOption(CommandLine& line, int least, int most) {
    const std::string option = line.argument();
    const std::string text = line.value();
    const std::optional<int> value = wholeNumber(text, least, most);
    if (!value) {
        throw UsageError(option + " takes a number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not " + text);
    }
    return *value;
}

bool hostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-';
}

}  // namespace

std::optional<ListenAddress> listenAddress(std::string_view text) {
    // The last colon splits the text, since an IPv6 host holds colons itself: "[::1]:8061" gives
    // "[::1]" and 8061. Without the brackets "::1:8061" is refused, because hostCharacter takes no
    // colon.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    const std::optional<int> port = wholeNumber(text.substr(colon + 1), 0, 65535);
    if (!port || host.empty() || host.size() > 255) return std::nullopt;
    if (host.front() == '[') {
        // At least one character must stand between the brackets, so "[]" is refused. The host is
        // kept without them.
        if (host.size() < 3 || host.back() != ']') return std::nullopt;
        host = host.substr(1, host.size() - 2);
        for (const char c : host) {
            const bool hex =
                (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            if (!hex && c != ':' && c != '.') return std::nullopt;
        }
    } else {
        for (const char c : host) {
            if (!hostCharacter(c)) return std::nullopt;
        }
    }
    return ListenAddress{std::string(host), *port};
}

WebSettings webSettings(std::vector<std::string> args) {
    WebSettings settings;
    CommandLine line(std::move(args));
    while (line.next()) {
        const std::string& option = line.argument();
        if (option == "--listen") {
            const std::string text = line.value();
            const std::optional<ListenAddress> address = listenAddress(text);
            if (!address) throw UsageError("--listen takes ADDRESS:PORT, not " + text);
            settings.listen = *address;
        } else if (option == "--requests-per-hour") {
            settings.requestsPerHour = numberOption(line, 0, 100000);
        } else if (option == "--behind-proxy" && !line.hasInlineValue()) {
            settings.behindProxy = true;
        } else if (option == "--threads") {
            settings.threads = numberOption(line, 1, 1024);
        } else if (option == "--open-data-age") {
            settings.openDataAge = std::chrono::seconds(numberOption(line, 0, 86400));
        } else {
            throw UsageError("unknown argument " + line.given());
        }
    }
    return settings;
}

}  // namespace kv::web
