#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The printer: a byte sink with job boundaries and a line width. A printout is one job; its
// bytes are collected and handed to the destination (the port) as a whole when the job ends,
// so that a printout abandoned half way never reaches the paper.
namespace kv {

class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    // Sends job[delivered..] to the printer and advances delivered past what it took. Throws
    // Failure (25 device fault, 27 out of paper, 71 not ready) when the printer reports one;
    // the caller may then try again with the same job and the advanced offset.
    virtual void deliver(std::string_view job, std::size_t& delivered) = 0;
};

class Printer {
  public:
    static constexpr int kDefaultWidth = 100;

    explicit Printer(PrinterPort& port) : port_(port) {}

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
    PrinterPort& port_;
    std::string job_;
    std::size_t delivered_ = 0;
    bool open_ = false;
    int width_ = kDefaultWidth;
    int column_ = 0;  // bytes on the current printed line
};

}  // namespace kv
