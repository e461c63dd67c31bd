#pragma once

#include "platform/headless/event_log.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "platform/speaker.h"

// The test machine's speaker, processes and printer faults: they only log what happens.
namespace kv {

class RecordingSpeaker final : public Speaker {
  public:
    explicit RecordingSpeaker(EventLog& log) : log_(log) {}
    void beep() override;
    void tone(int hz, int ticks) override;

  private:
    EventLog& log_;
};

// Nothing is run: a program waited for is taken to have ended at once, successfully.
class RecordingProcesses final : public Processes {
  public:
    explicit RecordingProcesses(EventLog& log) : log_(log) {}
    int run(const std::filesystem::path& dir, const std::vector<std::string>& argv) override;
    void runShell(const std::filesystem::path& dir) override;
    void checkHandover(const std::filesystem::path&) override {}

  private:
    EventLog& log_;
};

// Makes the printer report failure code at its first count delivery attempts.
class FaultyPrinterPort final : public PrinterPort {
  public:
    FaultyPrinterPort(PrinterPort& inner, int code, int count, EventLog& log)
        : inner_(inner), code_(code), remaining_(count), log_(log) {}
    void deliver(const PrintJob& job, std::size_t& delivered) override;
    std::optional<PrintedFile> lastFile() const override { return inner_.lastFile(); }

  private:
    PrinterPort& inner_;
    int code_;
    int remaining_;
    EventLog& log_;
};

}  // namespace kv
