/*
 * Translates errno values into the failure codes the programs act on, several to one code, and
 * words a failure from its errno first, then from the table of its code, and last as a bare
 * number.
 */
#include "platform/failure.h"

#include <cerrno>
#include <cstring>

namespace kv {

int failureFromErrno(int error) {
    switch (error) {
        case ENOENT:
            return failure::kFileNotFound;
        case ENOTDIR:
            return failure::kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return failure::kPermissionDenied;
        case ENOSPC:
        case EDQUOT:
            return failure::kDiskFull;
        case ENAMETOOLONG:
            return failure::kBadFileName;
        case EIO:
            return failure::kDeviceIo;
        case ENXIO:
        case ENODEV:
            return failure::kNotReady;
        default:
            return failure::kPathFileAccess;
    }
}

std::string failureCause(const Failure& failure) {
    if (failure.error != 0) return std::strerror(failure.error);
    const std::string_view sentence = failure::sentence(failure.code);
    // kBadFileNumber has no row in kWords, so it reads "failure 52".
    return sentence.empty() ? "failure " + std::to_string(failure.code) : std::string(sentence);
}

}  // namespace kv
