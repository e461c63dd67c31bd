#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How kivaro61-web serves: where it listens and the limits it keeps, as its command line sets
// them.
namespace kv::web {

struct ListenAddress {
    std::string host = "127.0.0.1";
    int port = 8061;
};

struct WebSettings {
    ListenAddress listen;
    // Inspection requests taken from one client address in an hour; more are refused (429).
    int requestsPerHour = 10;
    // Behind a reverse proxy every request comes from the proxy: the client is then the address
    // the proxy adds last to X-Forwarded-For.
    bool behindProxy = false;
    // Threads that serve requests: more than the connections a load brings at once, so that no
    // connection waits for a thread.
    int threads = 96;
    // How old the open data files may be before they are made again.
    std::chrono::seconds openDataAge{300};

    // The limits of a request; beyond them it is refused with 400, or 413 for a body.
    std::size_t mostTargetBytes = 2048;  // the request target: path and query
    std::size_t mostHeaderBytes = 8192;  // every header's name and value together
    std::size_t mostHeaders = 50;
    std::size_t mostBodyBytes = 4096;  // a form
    // A client that sends nothing for this long is let go.
    std::chrono::seconds readTimeout{5};
    std::chrono::seconds keepAlive{5};
};

// "HOST:PORT", an IPv4 address or a host name, or "[IPv6]:PORT"; the port 1 to 65535, or 0 for
// one the system chooses. Empty for anything else. Pure.
std::optional<ListenAddress> listenAddress(std::string_view text);

// The settings of a command line (without the program name): --listen ADDRESS:PORT,
// --requests-per-hour N, --behind-proxy, --threads N, --open-data-age SECONDS. UsageError for
// anything else.
WebSettings webSettings(std::vector<std::string> args);

}  // namespace kv::web
