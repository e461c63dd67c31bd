#pragma once

#include <string_view>

// A failed file, printer or process operation. The code is the system's failure code, shown
// on the generic error screen and used by the recovery routines to choose what happens next.
namespace kv {

struct Failure {
    int code;
};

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

// What the code stands for, in the words of the error screens; empty for another code.
constexpr std::string_view name(int code) {
    switch (code) {
        case kCommandProcessor:
            return "COMMAND PROCESSOR NOT STARTED";
        case kDeviceFault:
            return "DEVICE FAULT";
        case kOutOfPaper:
            return "OUT OF PAPER";
        case kFileNotFound:
            return "FILE NOT FOUND";
        case kFileAlreadyOpen:
            return "FILE ALREADY OPEN";
        case kDeviceIo:
            return "DEVICE I/O ERROR";
        case kDiskFull:
            return "DISK FULL";
        case kInputPastEnd:
            return "INPUT PAST END OF FILE";
        case kBadRecordNumber:
            return "BAD RECORD NUMBER";
        case kBadFileName:
            return "BAD FILE NAME";
        case kPermissionDenied:
            return "PERMISSION DENIED";
        case kNotReady:
            return "DISK NOT READY";
        case kPathFileAccess:
            return "PATH/FILE ACCESS ERROR";
        case kPathNotFound:
            return "PATH NOT FOUND";
        default:
            return {};
    }
}
}  // namespace failure

}  // namespace kv
