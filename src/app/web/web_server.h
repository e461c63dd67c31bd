#pragma once

#include <memory>
#include <ostream>

#include "app/web/web_data.h"
#include "app/web/web_settings.h"

// kivaro61-web's HTTP side: the routes of the pages, the open data and /health over one data
// directory, the limits every request is held to, the headers every response carries and one
// line per request to the log.
namespace kv::web {

class WebServer {
  public:
    // log: where the line of each request goes (standard error).
    WebServer(WebData& data, WebSettings settings, std::ostream& log);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Binds the listening address of the settings; the port bound (the one the system chose
    // for port 0), or 0 when the address cannot be bound.
    int bind();
    // Serves until stop(); the requests under way when it is called are answered first.
    void run();
    // From any thread (or a signal's watcher).
    void stop();

  private:
    struct Routes;
    std::unique_ptr<Routes> routes_;
};

}  // namespace kv::web
