#include "platform/printer_command_port.h"

#include <fcntl.h>
#include <poll.h>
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

enum class Written { All, ReaderGone, TimedOut };

// The job from offset on into fd, which does not block, as long as the reader takes some of it
// within timeLimit.
Written writeAll(int fd, const PrintJob& job, std::size_t offset,
                 std::chrono::milliseconds timeLimit) {
    while (offset < job.size()) {
        std::string_view bytes;
        try {
            bytes = job.from(offset);
        } catch (const Failure&) {
            return Written::ReaderGone;  // the printout itself cannot be read: no end of it
        }
        pollfd room{fd, POLLOUT, 0};
        const int ready = ::poll(&room, 1, static_cast<int>(timeLimit.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return Written::TimedOut;
        if (ready < 0) return Written::ReaderGone;
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return Written::ReaderGone;
        offset += static_cast<std::size_t>(n);
    }
    return Written::All;
}

}  // namespace

void CommandPrinterPort::deliver(const PrintJob& job, std::size_t& delivered) {
    if (command_.empty()) deviceFault();
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) deviceFault();
    const int readEnd = pipeEnds[0];
    const int writeEnd = pipeEnds[1];
    ::fcntl(writeEnd, F_SETFL, ::fcntl(writeEnd, F_GETFL) | O_NONBLOCK);
    const pid_t pid = startChild(command_, ChildSetup{std::nullopt, readEnd, true});
    ::close(readEnd);
    if (pid < 0) {
        ::close(writeEnd);
        deviceFault();
    }

    Written written = Written::ReaderGone;
    {
        // A command that ends before it has read the whole printout must not end this program
        // with SIGPIPE: the write fails with EPIPE instead.
        const SignalsIgnored brokenPipe({SIGPIPE});
        written = writeAll(writeEnd, job, delivered, timeLimit_);
    }
    ::close(writeEnd);
    // A command that stopped taking the printout, or does not end with it, is stopped.
    const auto status = written == Written::TimedOut ? std::nullopt : waitForChild(pid, timeLimit_);
    if (!status) endChild(pid);
    // Only a command that took the whole printout and said so has printed it.
    if (written != Written::All || status != 0) deviceFault();
    delivered = job.size();
}

}  // namespace kv
