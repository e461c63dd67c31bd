#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_io.h"

// The printer: a byte sink with job boundaries and a line width. A printout is one job; its
// bytes are collected and handed to the destination (the port) as a whole when the job ends,
// so that a printout abandoned half way never reaches the paper.
namespace kv {

// What a printout is, as the flow that prints it names it when it begins the job: a printer that
// keeps printouts as files names them by it.
enum class PrintKind {
    Permit,       // the building permit
    Certificate,  // the certificate of occupancy
    History,      // a permit's inspection history (page 2)
    Forms,        // the field inspection forms of the call list
    CallList,     // the call list itself
    Census,       // the census report, its permit-number listing, the census survey figures
    Summary,      // the summary of permit activity and its permit-number listing
    Activity,     // the inspection activity report
    Custom,       // the custom report
    SearchList,   // the full search's list of hits
    Lapsing,      // the permits about to lapse
    ChangeLog,    // a permit's changes from the journal
};

// "permit", "certificate", ... "lapsing": the kind as a file name carries it.
std::string_view printKindName(PrintKind kind);

struct JobLabel {
    PrintKind kind;
    std::optional<std::int32_t> permit;  // the permit of a printout of one permit

    bool operator==(const JobLabel&) const = default;
};

// "KIND" or "KIND-PERMIT" with the permit as five digits: "history-01234".
std::string jobLabelText(const JobLabel& label);

// A printout as the printer hands it to a port: what it is, its length, and its bytes read a
// part at a time (a long printout waits in a temporary file, not in memory).
class PrintJob {
  public:
    explicit PrintJob(const JobLabel& label) : label_(label) {}
    virtual ~PrintJob() = default;
    const JobLabel& label() const { return label_; }
    virtual std::size_t size() const = 0;
    // The bytes from offset on, as many as are at hand: at least one while offset < size().
    // Valid until the next call.
    virtual std::string_view from(std::size_t offset) const = 0;

  private:
    JobLabel label_;
};

// A printout held whole in memory.
class TextJob final : public PrintJob {
  public:
    TextJob(std::string_view text, const JobLabel& label) : PrintJob(label), text_(text) {}
    std::size_t size() const override { return text_.size(); }
    std::string_view from(std::size_t offset) const override { return text_.substr(offset); }

  private:
    std::string_view text_;
};

// Where a printer that keeps printouts as files put one: the file's name as the user's setting
// names it (relative to the data directory unless it is absolute).
struct PrintedFile {
    enum class How { AppendedTo, SavedAs };
    How how;
    std::string name;

    bool operator==(const PrintedFile&) const = default;
};

class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    // Sends the job's bytes from delivered on to the printer and advances delivered past what it
    // took. Throws Failure (25 device fault, 27 out of paper, 71 not ready) when the printer
    // reports one; the caller may then try again with the same job and the advanced offset.
    virtual void deliver(const PrintJob& job, std::size_t& delivered) = 0;
    // The file the last delivered job went to; none for a printer that takes the paper itself.
    virtual std::optional<PrintedFile> lastFile() const { return std::nullopt; }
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

    // Starts a printout of what the label says; one left unfinished is dropped.
    void beginJob(const JobLabel& label);
    // A printed line longer than the width is broken with CR LF.
    void setWidth(int width) { width_ = width; }
    // Adds bytes to the printout (starting one, labelled as the one begun last, when none is
    // open).
    void send(std::string_view bytes);
    // Hands the printout to the printer. On a Failure the printout is kept: calling endJob
    // again delivers what the printer has not yet taken.
    void endJob();
    // The file the printout delivered last went to, once: the next call gives none until
    // another printout is delivered. None for a printer that takes the paper itself.
    std::optional<PrintedFile> takeLastFile() { return std::exchange(lastFile_, std::nullopt); }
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
    JobLabel label_{PrintKind::Permit, std::nullopt};
    std::optional<PrintedFile> lastFile_;
    std::size_t delivered_ = 0;
    bool open_ = false;
    bool inMemoryOnly_ = false;  // no temporary file could take the printout
    int width_ = kDefaultWidth;
    int column_ = 0;  // bytes on the current printed line
};

}  // namespace kv
