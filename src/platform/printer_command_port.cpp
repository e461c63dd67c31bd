#include "platform/printer_command_port.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/child_process.h"
#include "platform/failure.h"

namespace kv {
namespace {

[[noreturn]] void deviceFault() {
    throw Failure{failure::kDeviceFault};
}

// The job from offset on into fd; false when the reader went away first or the job could not
// be read.
bool writeAll(int fd, const PrintJob& job, std::size_t offset) {
    while (offset < job.size()) {
        std::string_view bytes;
        try {
            bytes = job.from(offset);
        } catch (const Failure&) {
            return false;  // the printout itself cannot be read: the command gets no end of it
        }
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        offset += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void CommandPrinterPort::deliver(const PrintJob& job, std::size_t& delivered) {
    if (command_.empty()) deviceFault();
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) deviceFault();
    const int readEnd = pipeEnds[0];
    const int writeEnd = pipeEnds[1];
    const pid_t pid = startChild(command_, ChildSetup{std::nullopt, readEnd, true});
    ::close(readEnd);
    if (pid < 0) {
        ::close(writeEnd);
        deviceFault();
    }

    bool written = false;
    {
        // A command that ends before it has read the whole printout must not end this program
        // with SIGPIPE: the write fails with EPIPE instead.
        const SignalsIgnored brokenPipe({SIGPIPE});
        written = writeAll(writeEnd, job, delivered);
    }
    ::close(writeEnd);
    const bool ended = waitForChild(pid) == 0;
    // Only a command that took the whole printout and said so has printed it.
    if (!written || !ended) deviceFault();
    delivered = job.size();
}

}  // namespace kv
