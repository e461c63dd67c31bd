// kivaro61-web: the permits' public pages, open data and inspection requests, served over the
// data directory of the KIVARO61.cfg in the directory it is started in.
#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "app/start_settings.h"
#include "app/web/web_data.h"
#include "app/web/web_server.h"
#include "app/web/web_settings.h"
#include "platform/failure.h"
#include "platform/posix_file_io.h"
#include "runtime/configuration.h"

namespace {

constexpr const char* kUsage =
    "usage: kivaro61-web [--listen ADDRESS:PORT] [--requests-per-hour N] [--behind-proxy]\n"
    "                    [--threads N] [--open-data-age SECONDS]\n";

// SIGTERM and SIGINT, which the watcher thread waits for; blocked in every thread.
sigset_t endSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

int main(int argc, char** argv) {
    kv::web::WebSettings settings;
    try {
        settings = kv::web::webSettings(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const kv::UsageError& error) {
        std::cerr << "kivaro61-web: " << error.what() << "\n" << kUsage;
        return 2;
    }
    // Blocked before any thread starts, so that every thread inherits it and the watcher alone
    // takes the signal.
    const sigset_t signals = endSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    kv::PosixFileIo io;
    const std::filesystem::path start = std::filesystem::current_path();
    const kv::DriveMap drives = kv::DriveMap::fromEnvironment();
    std::string doing = "read " + std::string(kv::kConfigurationFile);
    try {
        kv::FileSystem files(io, start, drives);
        std::optional<kv::RunState> state = kv::readStartSettings(files, "kivaro61-web", std::cerr);
        if (!state) return 1;
        doing = "open the data directory";
        kv::SystemClock clock;
        kv::web::WebData data(io, start, drives, std::move(*state), clock);
        kv::web::WebServer server(data, settings, std::cerr);
        const int port = server.bind();
        if (port == 0) {
            std::cerr << "kivaro61-web: cannot listen on " << settings.listen.host << ":"
                      << settings.listen.port << "\n";
            return 1;
        }
        std::cerr << "kivaro61-web: listening on " << settings.listen.host << ":" << port
                  << std::endl;
        std::thread watcher([&] {
            int taken = 0;
            sigwait(&signals, &taken);
            server.stop();
        });
        server.run();
        // run() ends only by stop(), from the watcher.
        watcher.join();
        std::cerr << "kivaro61-web: stopped" << std::endl;
        return 0;
    } catch (const kv::Failure& failure) {
        std::cerr << "kivaro61-web: " << kv::failureText(doing, failure) << "\n";
        return 1;
    }
}
