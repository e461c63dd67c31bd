#pragma once

#include <sys/types.h>

#include <functional>

namespace kv::test {

// A function run in a process of its own (a fork of the test), as another terminal on the same
// files. The two tell each other how far they are with single characters over pipes, so that a
// test orders what they do without waiting for any time to pass. The child opens its own files:
// an open inherited from the test shares the test's record locks.
class OtherProcess {
  public:
    // Starts body in the child, which ends with status 0 when body returns, 1 when it throws.
    explicit OtherProcess(const std::function<void(OtherProcess& child)>& body);
    // Kills the child if it still runs.
    ~OtherProcess();
    OtherProcess(OtherProcess&& other) noexcept;
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    // In the child: tells the test c; waits for the test's next character.
    void tell(char c);
    char listen();

    // In the test: waits for the child's next character ('\0' when it ended without one);
    // tells the child c.
    char heard();
    void say(char c);
    // Whether the child has told something not heard yet, without waiting for it.
    bool hasTold();

    // Kills the child as kill -9 does, and waits until it is gone.
    void kill();
    // Waits for the child to end; its exit status.
    int wait();

  private:
    pid_t pid_ = -1;
    int toTest_ = -1;   // the end this process reads (the test) or writes (the child)
    int toChild_ = -1;  // the end this process writes (the test) or reads (the child)
};

}  // namespace kv::test
