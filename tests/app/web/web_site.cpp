/*
 * Stores the permits the web tests work on and runs the web server on a thread of the test
 * process, with an HTTP client connected to it. The constructor reads the settings from the data
 * directory, builds the data, the server and the client in that order, and stopping takes client
 * and server down again. The log is shared with the server's thread, so it is read after that
 * thread has ended.
 */
#include "web_site.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/start_settings.h"
#include "support/inspection_data.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {

void storeTwoPermits(const DataDir& dir, const std::function<void(PermitRecord&)>& change,
                     std::string_view highest) {
    PermitRecord second = samplePermit();
    second.permitNumber.set("01235");
    // Runs after the number is set, on a copy of the sample, so the first permit is left as it is.
    change(second);
    storePermits(dir, {samplePermit(), second});
    dir.write("HINUM.SAV", std::string(highest) + "\r\n");
    writeInspectors(dir);
    makeHistoryFolder(dir);
}

web::WebSettings testWebSettings() {
    web::WebSettings settings;
    settings.listen = {"127.0.0.1", 0};
    settings.threads = 8;
    settings.readTimeout = std::chrono::seconds(1);
    settings.keepAlive = std::chrono::seconds(1);
    return settings;
}

WebSite::WebSite(const DataDir& dir, web::WebSettings settings) : clock_(kTestDate) {
    FileSystem files(io_, dir.path(), DriveMap{});
    std::optional<RunState> state = readStartSettings(files, "kivaro61-web", log_);
    if (!state) throw std::runtime_error("the test data directory has no settings");
    data_ = std::make_unique<web::WebData>(io_, dir.path(), DriveMap{}, std::move(*state), clock_);
    server_ = std::make_unique<web::WebServer>(*data_, std::move(settings), log_);
    // Binding comes before the thread starts, so the port is known when the client is made.
    port_ = server_->bind();
    if (port_ == 0) throw std::runtime_error("the test server cannot listen");
    thread_ = std::thread([this] { server_->run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    client_->set_read_timeout(10, 0);
    // The paths go out as the tests write them, escapes and all.
    client_->set_url_encode(false);
}

WebSite::~WebSite() {
    stopAndLog();
}

httplib::Result WebSite::get(const std::string& path) {
    httplib::Result result = client_->Get(path.c_str());
    EXPECT_TRUE(result) << "no response to GET " << path;
    return result;
}

httplib::Result WebSite::post(const std::string& path, const std::string& form) {
    httplib::Result result = client_->Post(path.c_str(), form, "application/x-www-form-urlencoded");
    EXPECT_TRUE(result) << "no response to POST " << path;
    return result;
}

std::string WebSite::stopAndLog() {
    // The destructor calls this again after a test has; by then the thread is joined and only the
    // log is returned.
    if (thread_.joinable()) {
        // The client closes its kept connection first, so that the server need not wait for it to
        // fall silent.
        client_->stop();
        server_->stop();
        thread_.join();
    }
    return log_.str();
}

}  // namespace kv::test
