#pragma once

#include <string>
#include <string_view>

// A failed file, printer or process operation. The code is the system's failure code, shown
// on the generic error screen and used by the recovery routines to choose what happens next.
namespace kv {

struct Failure {
    int code;
    // The errno it stands for, when a system call failed: for the words of a message.
    int error = 0;
};

// The failure code for an errno value.
int failureFromErrno(int error);

// What went wrong, in the system's own words for its errno ("No space left on device"), or in
// this system's for its code when it has no errno.
std::string failureCause(const Failure& failure);

namespace failure {
inline constexpr int kCommandProcessor = 5;  // the shell or another program could not start
inline constexpr int kDeviceFault = 25;      // printer not ready or reporting an error
inline constexpr int kOutOfPaper = 27;
inline constexpr int kBadFileNumber = 52;  // a file used after it was closed
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIo = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kNotReady = 71;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;

// What a code stands for: in the words of the error screens, and as a sentence for the
// messages of the programs run from the command line.
struct Words {
    int code;
    std::string_view screen;
    std::string_view sentence;
};
inline constexpr Words kWords[] = {
    {kCommandProcessor, "COMMAND PROCESSOR NOT STARTED", "the program could not be started"},
    {kDeviceFault, "DEVICE FAULT", "the device reports a fault"},
    {kOutOfPaper, "OUT OF PAPER", "the printer is out of paper"},
    {kFileNotFound, "FILE NOT FOUND", "the file does not exist"},
    {kFileAlreadyOpen, "FILE ALREADY OPEN", "the file is open already"},
    {kDeviceIo, "DEVICE I/O ERROR", "the disk reports an input/output error"},
    {kDiskFull, "DISK FULL", "the disk is full"},
    {kInputPastEnd, "INPUT PAST END OF FILE", "the file ends too soon"},
    {kBadRecordNumber, "BAD RECORD NUMBER", "the record number is not valid"},
    {kBadFileName, "BAD FILE NAME", "the file name is not valid"},
    {kPermissionDenied, "PERMISSION DENIED", "permission is denied"},
    {kNotReady, "DISK NOT READY", "the disk is not ready"},
    {kPathFileAccess, "PATH/FILE ACCESS ERROR", "the path or file cannot be used"},
    {kPathNotFound, "PATH NOT FOUND", "the directory does not exist"},
};

constexpr const Words* wordsFor(int code) {
    for (const Words& words : kWords) {
        if (words.code == code) return &words;
    }
    return nullptr;
}

// In the words of the error screens ("FILE NOT FOUND"); empty for another code.
constexpr std::string_view name(int code) {
    const Words* words = wordsFor(code);
    return words ? words->screen : std::string_view{};
}

// As a sentence ("the disk is full"); empty for another code.
constexpr std::string_view sentence(int code) {
    const Words* words = wordsFor(code);
    return words ? words->sentence : std::string_view{};
}
}  // namespace failure

}  // namespace kv
