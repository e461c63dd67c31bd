#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace kv {

// The file operations by which calls leave the schedule file for the call list and leave the
// call list for the printer. The due pass and the field forms go through them, so that a test
// can stop either at any of its operations and find every call still on disk.
class CallFiles {
  public:
    virtual ~CallFiles() = default;
    // Lines ended by CR LF or LF; Failure 53 when the file does not exist.
    virtual std::vector<std::string> readLines(std::string_view dosName) = 0;
    // Appends, creating the file when it does not exist.
    virtual void append(std::string_view dosName, std::string_view bytes) = 0;
    // Replaces the whole file so that a crash leaves the old or the new one.
    virtual void replace(std::string_view dosName, std::string_view bytes) = 0;
};

// The operations on the machine's file system.
class MachineCallFiles final : public CallFiles {
  public:
    explicit MachineCallFiles(FileSystem& files) : files_(files) {}
    std::vector<std::string> readLines(std::string_view dosName) override {
        return files_.readLines(dosName);
    }
    void append(std::string_view dosName, std::string_view bytes) override {
        files_.append(dosName, bytes);
    }
    void replace(std::string_view dosName, std::string_view bytes) override {
        files_.replace(dosName, bytes);
    }

  private:
    FileSystem& files_;
};

}  // namespace kv
