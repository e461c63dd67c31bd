#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Where each printout of a spool file begins and ends. The spool holds the bytes exactly as a
// printer gets them, with nothing between the printouts (their opening strings differ by
// printer resource file, and a plain printer sends none), so the boundaries are kept beside it,
// in the spool's name with ".jobs" added: one line per printout appended,
//
//   OFFSET LENGTH NAME
//
// the printout's first byte in the spool and its length, in decimal, and the name it would have
// as a PDF of its own (YYYYMMDD-HHMMSS-KIND-PERMIT), ended by CR LF.
namespace kv {

struct SpoolJob {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;

    bool operator==(const SpoolJob&) const = default;
};

std::filesystem::path spoolJobsPath(const std::filesystem::path& spool);

std::string spoolJobsLine(const SpoolJob& job, std::string_view name);

// The printouts of a spool file of spoolSize bytes, in the order they stand in it, from its
// list of jobs. The list may not fit the spool as it is now: a spool moved aside or cut short
// and begun again leaves lines of the old one, a crash between the printout and its line leaves
// a printout without one, and bytes may have come from elsewhere. So a line that reaches past
// the end of the spool, or that cannot be read, counts for nothing; a line overlapping one
// before it in the list stands for the later printout, which replaced it; and each stretch of
// the spool that no line covers counts as one printout of its own. A spool without a list is one
// printout. Pure.
std::vector<SpoolJob> spoolJobs(std::uint64_t spoolSize, std::string_view list);

}  // namespace kv
