#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "app/web/web_data.h"
#include "app/web/web_server.h"
#include "app/web/web_settings.h"
#include "platform/clock.h"
#include "platform/posix_file_io.h"
#include "records/permit_record.h"
#include "support/data_dir.h"

namespace kv::test {

// Permit 1234 (the sample) and beside it a second permit, 1235, with the changes change makes
// to the sample; HINUM.SAV at highest, the inspectors and the history folder.
void storeTwoPermits(const DataDir& dir, const std::function<void(PermitRecord&)>& change,
                     std::string_view highest);

// The settings of a test server: a port the system chooses on 127.0.0.1, a few threads, a
// client let go after a second of silence.
web::WebSettings testWebSettings();

// kivaro61-web serving a test data directory in this process, on the test date, with a client
// of it.
class WebSite {
  public:
    explicit WebSite(const DataDir& dir, web::WebSettings settings = testWebSettings());
    ~WebSite();
    WebSite(const WebSite&) = delete;
    WebSite& operator=(const WebSite&) = delete;

    int port() const { return port_; }
    // A client kept alive between requests.
    httplib::Client& client() { return *client_; }
    // GET path; a failure of the test when no response comes.
    httplib::Result get(const std::string& path);
    // POST of a form: fields as name=value&... already encoded.
    httplib::Result post(const std::string& path, const std::string& form);

    // Ends the server (every request answered first) and returns its log.
    std::string stopAndLog();

  private:
    PosixFileIo io_;
    FixedClock clock_;
    std::unique_ptr<web::WebData> data_;
    std::ostringstream log_;
    std::unique_ptr<web::WebServer> server_;
    std::thread thread_;
    int port_ = 0;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace kv::test
