#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_io.h"

// The printer: a byte sink with job boundaries and a line width. A printout is one job; its
// bytes are collected and handed to the destination (the port) as a whole when the job ends,
// so that a printout abandoned half way never reaches the paper.
namespace kv {

// A printout as the printer hands it to a port: its length, and its bytes read a part at a time
// (a long printout waits in a temporary file, not in memory).
class PrintJob {
  public:
    virtual ~PrintJob() = default;
    virtual std::size_t size() const = 0;
    // The bytes from offset on, as many as are at hand: at least one while offset < size().
    // Valid until the next call.
    virtual std::string_view from(std::size_t offset) const = 0;
};

// A printout held whole in memory.
class TextJob final : public PrintJob {
  public:
    explicit TextJob(std::string_view text) : text_(text) {}
    std::size_t size() const override { return text_.size(); }
    std::string_view from(std::size_t offset) const override { return text_.substr(offset); }

  private:
    std::string_view text_;
};

class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    // Sends the job's bytes from delivered on to the printer and advances delivered past what it
    // took. Throws Failure (25 device fault, 27 out of paper, 71 not ready) when the printer
    // reports one; the caller may then try again with the same job and the advanced offset.
    virtual void deliver(const PrintJob& job, std::size_t& delivered) = 0;
};

class Printer {
  public:
    // The line width every printout sets: a longer line is broken with CR LF.
    static constexpr int kDefaultWidth = 100;
    // A printout longer than this waits in a temporary file until its job ends.
    static constexpr std::size_t kHeldInMemory = std::size_t{256} * 1024;

    // A long printout waits in an unnamed file of the system's temporary directory, through io.
    Printer(PrinterPort& port, FileIo& io);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Starts a printout; one left unfinished is dropped.
    void beginJob();
    // A printed line longer than the width is broken with CR LF.
    void setWidth(int width) { width_ = width; }
    // Adds bytes to the printout (starting one when none is open).
    void send(std::string_view bytes);
    // Hands the printout to the printer. On a Failure the printout is kept: calling endJob
    // again delivers what the printer has not yet taken.
    void endJob();
    // Drops the printout, as closing all files does.
    void abandonJob();
    bool jobOpen() const { return open_; }

  private:
    class HeldJob;
    // Moves the bytes held in memory to the temporary file, when there is one to be had.
    void moveToFile();

    PrinterPort& port_;
    FileIo& io_;
    std::unique_ptr<HeldJob> held_;  // the printout's bytes before job_, when it has grown long
    std::string job_;                // the printout's latest bytes
    std::size_t delivered_ = 0;
    bool open_ = false;
    bool inMemoryOnly_ = false;  // no temporary file could take the printout
    int width_ = kDefaultWidth;
    int column_ = 0;  // bytes on the current printed line
};

}  // namespace kv
