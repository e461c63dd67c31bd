#include "support/other_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace kv::test {
namespace {

void writeChar(int fd, char c) {
    while (::write(fd, &c, 1) != 1) {
        if (errno != EINTR) throw std::runtime_error("the pipe to the other process broke");
    }
}

char readChar(int fd) {
    char c = '\0';
    for (;;) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n == 1) return c;
        if (n == 0) return '\0';
        if (errno != EINTR) throw std::runtime_error("the pipe from the other process broke");
    }
}

}  // namespace

OtherProcess::OtherProcess(const std::function<void(OtherProcess& child)>& body) {
    int toTest[2];
    int toChild[2];
    if (::pipe(toTest) != 0 || ::pipe(toChild) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("no fork");
    if (pid_ == 0) {
        ::close(toTest[0]);
        ::close(toChild[1]);
        toTest_ = toTest[1];
        toChild_ = toChild[0];
        int status = 0;
        try {
            body(*this);
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    ::close(toTest[1]);
    ::close(toChild[0]);
    toTest_ = toTest[0];
    toChild_ = toChild[1];
}

OtherProcess::OtherProcess(OtherProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      toTest_(std::exchange(other.toTest_, -1)),
      toChild_(std::exchange(other.toChild_, -1)) {}

OtherProcess::~OtherProcess() {
    if (pid_ > 0) kill();
    if (toTest_ >= 0) ::close(toTest_);
    if (toChild_ >= 0) ::close(toChild_);
}

void OtherProcess::tell(char c) {
    writeChar(toTest_, c);
}

char OtherProcess::listen() {
    return readChar(toChild_);
}

char OtherProcess::heard() {
    return readChar(toTest_);
}

void OtherProcess::say(char c) {
    writeChar(toChild_, c);
}

bool OtherProcess::hasTold() {
    pollfd ready{toTest_, POLLIN, 0};
    return ::poll(&ready, 1, 0) == 1;
}

void OtherProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    wait();
}

int OtherProcess::wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace kv::test
