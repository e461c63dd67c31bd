#pragma once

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
}  // namespace failure

}  // namespace kv
