/*
 * Logs device calls as lines such as "tone 440 9" or "run sh"; the directory given to run() is
 * left out.
 */
#include "platform/headless/recording_devices.h"

#include "platform/failure.h"

namespace kv {

void RecordingSpeaker::beep() {
    log_.add("beep");
}

void RecordingSpeaker::tone(int hz, int ticks) {
    log_.add("tone " + std::to_string(hz) + " " + std::to_string(ticks));
}

int RecordingProcesses::run(const std::filesystem::path&, const std::vector<std::string>& argv) {
    std::string event = "run";
    for (const std::string& arg : argv) event += " " + arg;
    log_.add(event);
    return 0;
}

void RecordingProcesses::runShell(const std::filesystem::path& dir) {
    run(dir, {"sh"});
}

// With count 2, the first two calls throw before inner_ sees the job, leaving delivered untouched;
// later calls pass straight through.
void FaultyPrinterPort::deliver(const PrintJob& job, std::size_t& delivered) {
    if (remaining_ > 0) {
        --remaining_;
        log_.add("printer-fault " + std::to_string(code_));
        throw Failure{code_};
    }
    inner_.deliver(job, delivered);
}

}  // namespace kv
