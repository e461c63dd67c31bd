#include "platform/printer_device_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/child_process.h"
#include "platform/failure.h"

namespace kv {
namespace {

int failureForDevice(int error) {
    switch (error) {
        case ENOSPC:
            return failure::kOutOfPaper;
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return failure::kNotReady;
        default:
            return failure::kDeviceFault;
    }
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

void DevicePrinterPort::deliver(const PrintJob& job, std::size_t& delivered) {
    const std::filesystem::path path = where_();
    // O_APPEND matters only when the "device" is an ordinary file standing in for one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw Failure{failureForDevice(errno)};
    const Descriptor device(fd);
    // The parallel-port driver waits for ever on a printer that is off or out of paper unless it
    // is told to report the fault instead (lp(4)); other devices do not know the request.
    ::ioctl(device.get(), LPABORT, 1);

    // A device that goes away while it is written to must not end the program with SIGPIPE.
    const SignalsIgnored brokenPipe({SIGPIPE});
    while (delivered < job.size()) {
        const std::string_view bytes = job.from(delivered);
        const ssize_t n = ::write(device.get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Failure{failureForDevice(errno)};
        if (n == 0) throw Failure{failure::kDeviceFault};
        delivered += static_cast<std::size_t>(n);
    }
}

}  // namespace kv
