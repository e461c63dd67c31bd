#include "platform/printer_file_port.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/failure.h"

namespace kv {

void FilePrinterPort::deliver(std::string_view job, std::size_t& delivered) {
    const std::filesystem::path path = where_();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) throw Failure{failure::kDeviceFault};
    struct stat before {};
    ::fstat(fd, &before);
    std::string_view rest = job.substr(delivered);
    bool ok = true;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (ok) ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) {
        if (::ftruncate(fd, before.st_size) != 0) {
            // The partial printout stays; the retry appends the whole printout after it.
        }
        ::close(fd);
        throw Failure{failure::kDeviceFault};
    }
    ::close(fd);
    delivered = job.size();
}

}  // namespace kv
