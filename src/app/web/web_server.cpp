/*
 * Answers the HTTP requests of the permit site: the search, the permit page, the inspection
 * request, the open data files and a health check. WebServer's constructor has Routes::route()
 * register the handlers; the caller then uses bind(), run() and, from another thread, stop(). A
 * request passes limits() before routing, then a handler that fills the response, then the logger.
 * Handlers run on several threads at once and share one Routes, so the log has a mutex and file
 * access goes through the thread's own FileSystem from data.files(). A permit named in a path is
 * resolved by permitOfPath, which writes the refusal page itself.
 */
#include "app/web/web_server.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/web/address_index.h"
#include "app/web/open_data.h"
#include "app/web/pages.h"
#include "app/web/permit_facts.h"
#include "app/web/rate_limit.h"
#include "app/web/request_params.h"
#include "app/web/style_sheet.h"
#include "common/permit_numbers.h"
#include "inspections/inspection_call.h"
#include "platform/failure.h"
#include "records/permit_file.h"
#include "runtime/configuration.h"

namespace kv::web {
namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";

// Who the journal names as the author of a request made on the web.
const Author kWebAuthor{"web", "web"};

// The time of a log line: 2026-12-25T07:34:09.123Z.
std::string logTime(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // to_time_t gives whole seconds, so the milliseconds are taken from the time point itself:
    // 1500 ms since the epoch gives 500.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % 1000;
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03dZ", text, static_cast<int>(millis));
    return out;
}

// A path as a log line shows it: every byte that is no printable ASCII character, and the
// blank, as %XX, so that a request cannot write a line of its own into the log.
std::string loggedText(std::string_view text, std::size_t most) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // most counts bytes of the input, not of the output, where one byte can take three: a line
    // feed becomes %0A. The conversion to unsigned char keeps both indexes into kHex within 0 to
    // 15.
    for (const char c : text.substr(0, most)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    if (text.size() > most) out += "...";
    return out;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

Params paramsOf(const httplib::Request& req) {
    return Params(req.params.begin(), req.params.end());
}

// A parameter as typed, to be shown in a form again: empty when it is no UTF-8 text.
std::string typedParam(const httplib::Request& req, const char* name) {
    std::string value = req.get_param_value(name);
    // The conversion only tests the text; the value goes back as typed, in UTF-8. Text over 100
    // bytes, with a control character or with a character code page 437 lacks is dropped as well.
    if (value.size() > 100 || !utf8ToStored(value)) return {};
    return value;
}

std::string dayText(const Date& day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", day.month, day.day, day.year);
    return text;
}

}  // namespace

// What the handlers share for the life of the server. They capture its address, so it must not
// move. data and log are references and must outlive it. settings stands before openData and
// requests because their initialisers read it, and members are set up in the order of declaration.
struct WebServer::Routes {
    WebData& data;
    WebSettings settings;
    std::ostream& log;
    std::mutex logMutex;
    httplib::Server server;
    AddressIndex index;
    OpenData openData;
    RateLimit requests;
    std::mutex runMutex;  // over the three below
    // stop() sets stopping; run() sets entered before it listens and returned once listening has
    // ended. With them the two calls can meet in either order.
    bool stopping = false;
    bool entered = false;
    bool returned = false;

    Routes(WebData& d, WebSettings s, std::ostream& l)
        : data(d),
          settings(std::move(s)),
          log(l),
          index(d),
          openData(d, settings.openDataAge, [] { return std::chrono::steady_clock::now(); }),
          requests(settings.requestsPerHour) {}

    const std::string& jurisdiction() const { return data.jurisdiction(); }

    std::string client(const httplib::Request& req) const {
        if (settings.behindProxy && req.has_header("X-Forwarded-For")) {
            // A proxy adds the address it saw at the end of the list, so of "a, b" the result is
            // "b"; what stands before may have come with the request. An empty last entry falls
            // back to the address of the connection.
            const std::string forwarded = req.get_header_value("X-Forwarded-For");
            const auto comma = forwarded.rfind(',');
            std::string last =
                trimmed(comma == std::string::npos ? forwarded : forwarded.substr(comma + 1));
            if (!last.empty()) return last;
        }
        return req.remote_addr;
    }

    void html(httplib::Response& res, int status, const std::string& body) const {
        res.status = status;
        res.set_content(body, kHtml);
    }

    void message(httplib::Response& res, int status, std::string_view title, std::string_view text,
                 std::int32_t permit = 0) const {
        html(res, status, messagePage(jurisdiction(), title, text, permit));
    }

    // The request's limits, before it is routed and before its body is read.
    httplib::Server::HandlerResponse limits(const httplib::Request& req, httplib::Response& res) {
        std::size_t headerBytes = 0;
        for (const auto& [name, value] : req.headers) headerBytes += name.size() + value.size();
        if (req.target.size() > settings.mostTargetBytes) {
            message(res, 400, "Request refused", "The address of the page is too long.");
        } else if (req.headers.size() > settings.mostHeaders ||
                   headerBytes > settings.mostHeaderBytes) {
            // This looks at the length the client declares; a body sent without one is bounded by
            // set_payload_max_length in route().
            message(res, 400, "Request refused", "The request's headers are too long.");
        } else if (req.get_header_value<std::uint64_t>("Content-Length") > settings.mostBodyBytes) {
            message(res, 413, "Request refused", "The form sent is too long.");
        } else {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        res.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    }

    // The permit number of a path, with the page that refuses it when it names no permit of
    // this office on file: 400 for no number, 404 for one out of range or not on file.
    std::optional<PermitRecord> permitOfPath(const std::string& text, httplib::Response& res) {
        // Each empty return below has already filled res, so a caller only has to return.
        const std::optional<std::int32_t> number = permitNumberParam(text);
        if (!number) {
            message(res, 400, "Not a permit number",
                    "A permit number is one to five digits, for example 01234.");
            return std::nullopt;
        }
        const RunState& state = data.settings();
        if (*number < state.firstPermitNumber() || *number > kHighestPermitNumber) {
            message(res, 404, "No such permit",
                    "Permit " + fiveDigits(*number) + " is not a permit number of this office.");
            return std::nullopt;
        }
        std::optional<PermitRecord> permit = permitOnFile(data.files(), state, *number);
        if (!permit) {
            message(res, 404, "No such permit",
                    "Permit " + fiveDigits(*number) + " is not on file.");
        }
        return permit;
    }

    void closedPermit(httplib::Response& res, const PermitRecord& permit) const {
        const std::int32_t number = permitNumberValue(permit.permitNumber.view());
        message(res, 409, "The permit is not open",
                "Permit " + fiveDigits(number) +
                    " is not open, so no inspection can be requested for it. Please call the "
                    "office.",
                number);
    }

    void search(const httplib::Request& req, httplib::Response& res) {
        const TypedSearch typed{typedParam(req, "permit"), typedParam(req, "number"),
                                typedParam(req, "street"), typedParam(req, "parcel")};
        auto parsed = parseSearch(paramsOf(req));
        if (const auto* refusal = std::get_if<Refusal>(&parsed)) {
            html(res, 400, searchPage(jurisdiction(), typed, refusal->message));
            return;
        }
        const SearchQuery& query = std::get<SearchQuery>(parsed);
        if (query.permit) {
            // A permit number wins over the other fields. The address carries it in five digits,
            // so "34B" leads to /permit/00034, and the permit's page says whether it is on file.
            res.set_redirect("/permit/" + fiveDigits(*query.permit), 303);
            return;
        }
        const std::shared_ptr<const IndexSnapshot> snapshot = index.current(data.files());
        html(res, 200, resultsPage(jurisdiction(), typed, query, findPermits(*snapshot, query)));
    }

    void permit(const httplib::Request& req, httplib::Response& res) {
        const std::optional<PermitRecord> record = permitOfPath(req.matches[1], res);
        if (!record) return;
        // The permit is read a second time here, now with its inspections. It can go from the file
        // between the two reads, hence the second 404.
        const std::optional<PermitFacts> facts =
            readPermitFacts(data, data.files(), permitNumberValue(record->permitNumber.view()));
        if (!facts) {
            message(res, 404, "No such permit", "The permit is no longer on file.");
            return;
        }
        html(res, 200, permitPage(jurisdiction(), *facts));
    }

    void requestForm(const httplib::Request& req, httplib::Response& res) {
        const std::optional<PermitRecord> record = permitOfPath(req.matches[1], res);
        if (!record) return;
        // A permit counts as open here only when its status begins with '1'. takeRequest makes the
        // same test, since a form can be sent without this page being asked for first.
        if (record->permitStatus.front() != '1') {
            closedPermit(res, *record);
            return;
        }
        html(res, 200, requestPage(jurisdiction(), *record, {}, {}));
    }

    void takeRequest(const httplib::Request& req, httplib::Response& res) {
        const std::optional<PermitRecord> record = permitOfPath(req.matches[1], res);
        if (!record) return;
        if (record->permitStatus.front() != '1') {
            closedPermit(res, *record);
            return;
        }
        // rfind with position 0 matches only at the start, so a type followed by "; charset=utf-8"
        // is taken too.
        if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) !=
            0) {
            message(res, 400, "Request refused", "The request is not a form.");
            return;
        }
        auto form = parseCallForm(paramsOf(req));
        if (const auto* refusal = std::get_if<Refusal>(&form)) {
            const CallForm typed{utf8ToStored(typedParam(req, "phone")).value_or(""),
                                 utf8ToStored(typedParam(req, "comment")).value_or("")};
            html(res, 400, requestPage(jurisdiction(), *record, typed, refusal->message));
            return;
        }
        // Only a request that would be taken counts against the client's limit.
        if (!requests.allow(client(req), std::chrono::steady_clock::now())) {
            message(res, 429, "Too many requests",
                    "Too many inspections were requested from here in the last hour. Please try "
                    "again later, or call the office.");
            // 3600 seconds is the hour over which RateLimit counts, so the wait given is the
            // longest one needed.
            res.set_header("Retry-After", "3600");
            return;
        }
        const CallForm& call = std::get<CallForm>(form);
        const std::int32_t number = permitNumberValue(record->permitNumber.view());
        const ScheduleRequest request{number, call.phone, call.comment};
        // The lock under which the permit was read above is no longer held, so posting can still
        // find it gone or closed. A value added to CallPosted needs a case here, or the response
        // is left without a page.
        switch (postInspectionCall(data.journal(), data.files(), data.settings(), kWebAuthor,
                                   request, CallTakers::OpenPermits)) {
            case CallPosted::Posted:
                html(
                    res, 200,
                    confirmationPage(jurisdiction(), *record, dayText(data.clock().today()), call));
                break;
            case CallPosted::NotOnFile:
                message(res, 404, "No such permit", "The permit is no longer on file.");
                break;
            case CallPosted::NotOpen:
                closedPermit(res, *record);
                break;
        }
    }

    void dataset(Dataset which, httplib::Response& res) {
        const std::shared_ptr<const std::string> bytes = openData.get(which);
        res.status = 200;
        res.set_content(*bytes, std::string(datasetType(which)));
    }

    // Ready while the settings and the permit file can be seen.
    void health(httplib::Response& res) {
        FileSystem& files = data.files();
        bool ready = false;
        // A Failure is caught here so that the check answers 503 in JSON, and not the 500 page of
        // the exception handler.
        try {
            ready = files.exists(kConfigurationFile) &&
                    files.status(data.settings().dataFile(kPermitFile)).has_value();
        } catch (const Failure&) {
            ready = false;
        }
        nlohmann::ordered_json body;
        body["status"] = ready ? "ok" : "unavailable";
        res.status = ready ? 200 : 503;
        res.set_content(body.dump() + "\n", "application/json");
        res.set_header("Cache-Control", "no-store");
    }

    void logLine(const httplib::Request& req, const httplib::Response& res,
                 std::chrono::steady_clock::duration took) {
        const double ms = std::chrono::duration<double, std::milli>(took).count();
        char duration[32];
        std::snprintf(duration, sizeof duration, "%.3fms", ms);
        // The line is put together before the mutex is taken, so that threads wait only for the
        // writing. req.path leaves out the query, so the search terms do not reach the log.
        const std::string line = logTime(std::chrono::system_clock::now()) + " " +
                                 loggedText(client(req), 64) + " " + loggedText(req.method, 16) +
                                 " " + loggedText(req.path, 256) + " " +
                                 std::to_string(res.status) + " " + duration + "\n";
        const std::lock_guard guard(logMutex);
        log << line << std::flush;
    }

    void route();
};

namespace {
// When the request being answered by this thread was routed.
thread_local std::optional<std::chrono::steady_clock::time_point> requestStart;
}  // namespace

void WebServer::Routes::route() {
    server.set_tcp_nodelay(true);
    server.set_read_timeout(settings.readTimeout);
    server.set_write_timeout(settings.readTimeout);
    server.set_keep_alive_timeout(settings.keepAlive.count());
    // A connection kept open holds a thread of the pool while it waits, so its idle time and the
    // number of its requests are both limited.
    server.set_keep_alive_max_count(1000);
    server.set_payload_max_length(settings.mostBodyBytes);
    const auto threads = static_cast<std::size_t>(settings.threads);
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // With default-src 'self' the browser ignores inline styles and scripts, so pages must take
    // their style from /style.css.
    server.set_default_headers({{"Content-Security-Policy", "default-src 'self'"},
                                {"X-Content-Type-Options", "nosniff"},
                                {"X-Frame-Options", "DENY"},
                                {"Referrer-Policy", "same-origin"}});
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // requestStart belongs to the thread, which works because the library takes a request from
        // here to the logger on one thread.
        requestStart = std::chrono::steady_clock::now();
        return limits(req, res);
    });
    server.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        const auto now = std::chrono::steady_clock::now();
        // A request the library refuses before the pre-routing handler has no start and is logged
        // with 0.000ms. The reset keeps the next such request on this thread from getting an old
        // start.
        logLine(req, res, requestStart ? now - *requestStart : now - now);
        requestStart.reset();
    });
    server.set_error_handler([this](const httplib::Request&, httplib::Response& res) {
        // The library calls this for error statuses set by the handlers here as well as for its
        // own; a page already made must not be replaced.
        if (!res.body.empty()) return;
        if (res.status == 404) {
            message(res, 404, "Page not found", "There is no such page here.");
        } else {
            message(res, res.status, "Request refused", "The request cannot be answered.");
        }
    });
    server.set_exception_handler(
        [this](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
            // The reason goes to the log only; the visitor gets the same page whatever the failure
            // was. The mutex is let go before the page is built.
            std::string why = "unknown failure";
            try {
                std::rethrow_exception(std::move(error));
            } catch (const Failure& failure) {
                why = "failure " + std::to_string(failure.code);
            } catch (const std::exception& e) {
                why = e.what();
            } catch (...) {
            }
            {
                const std::lock_guard guard(logMutex);
                log << "kivaro61-web: " << why << "\n" << std::flush;
            }
            message(res, 500, "The permits cannot be read now",
                    "The office's files cannot be read at the moment. Please try again later.");
        });

    server.Get("/", [this](const httplib::Request&, httplib::Response& res) {
        html(res, 200, searchPage(jurisdiction(), {}, {}));
    });
    server.Get("/style.css", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(styleSheet()), "text/css; charset=utf-8");
        res.set_header("Cache-Control", "max-age=3600");
    });
    server.Get("/search",
               [this](const httplib::Request& req, httplib::Response& res) { search(req, res); });
    // The pattern takes any text without a slash, even none, so that /permit/12x reaches
    // permitOfPath and gets its 400 page instead of the general 404.
    server.Get("/permit/([^/]*)",
               [this](const httplib::Request& req, httplib::Response& res) { permit(req, res); });
    server.Get(
        "/permit/([^/]*)/request",
        [this](const httplib::Request& req, httplib::Response& res) { requestForm(req, res); });
    server.Post(
        "/permit/([^/]*)/request",
        [this](const httplib::Request& req, httplib::Response& res) { takeRequest(req, res); });
    server.Get("/data/permits.csv", [this](const httplib::Request&, httplib::Response& res) {
        dataset(Dataset::PermitsCsv, res);
    });
    server.Get("/data/permits.json", [this](const httplib::Request&, httplib::Response& res) {
        dataset(Dataset::PermitsJson, res);
    });
    server.Get("/data/inspections.csv", [this](const httplib::Request&, httplib::Response& res) {
        dataset(Dataset::InspectionsCsv, res);
    });
    server.Get("/health", [this](const httplib::Request&, httplib::Response& res) { health(res); });
}

WebServer::WebServer(WebData& data, WebSettings settings, std::ostream& log)
    : routes_(std::make_unique<Routes>(data, std::move(settings), log)) {
    routes_->route();
}

WebServer::~WebServer() = default;

// Gives the port bound, or 0 on failure. With port 0 asked for, the system picks a free one and
// its number is returned. Must succeed before run(), which listens on the socket opened here.
int WebServer::bind() {
    const ListenAddress& at = routes_->settings.listen;
    if (at.port == 0) {
        const int port = routes_->server.bind_to_any_port(at.host);
        return port > 0 ? port : 0;
    }
    return routes_->server.bind_to_port(at.host, at.port) ? at.port : 0;
}

void WebServer::run() {
    {
        const std::lock_guard guard(routes_->runMutex);
        // A stop() that came first has set stopping and gone, so listening must not begin. Testing
        // stopping and setting entered under one hold of the mutex leaves no gap for stop() to
        // slip between.
        if (routes_->stopping) return;
        routes_->entered = true;
    }
    routes_->server.listen_after_bind();
    const std::lock_guard guard(routes_->runMutex);
    // Lets a waiting stop() end when listening failed or was over before is_running() was seen
    // true.
    routes_->returned = true;
}

// The library's stop does nothing before its loop has begun: a stop that comes between run()
// and that beginning waits for it.
void WebServer::stop() {
    {
        const std::lock_guard guard(routes_->runMutex);
        routes_->stopping = true;
        // run() has not begun, and will return at once when it does, as stopping is set.
        if (!routes_->entered) return;
    }
    // run() has set entered but may not be listening yet. The wait ends when the library's loop is
    // running, which is then stopped, or when run() is already done. The mutex is not held while
    // sleeping, so that run() can set returned.
    for (;;) {
        {
            const std::lock_guard guard(routes_->runMutex);
            if (routes_->returned) return;
        }
        if (routes_->server.is_running()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    routes_->server.stop();
}

}  // namespace kv::web
