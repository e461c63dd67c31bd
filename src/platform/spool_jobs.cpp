/*
 * Works out where each printout lies in a spool file from a list of lines that may be stale or
 * damaged. Lines are read in list order, so that a later one can displace those it overlaps; the
 * survivors are then sorted by offset and the gaps between them filled. The result covers the
 * whole spool without overlap, and an empty spool gives no printouts.
 */
#include "platform/spool_jobs.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kv {
namespace {

// A decimal number at the front of text, followed by a blank; the text then starts after it.
std::optional<std::uint64_t> number(std::string_view& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflowing number is refused, and so is one that ends the text, since a line cut short
    // may have lost digits.
    if (error != std::errc() || end == text.data() || end == text.data() + text.size() ||
        *end != ' ') {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return value;
}

std::optional<SpoolJob> parseLine(std::string_view line) {
    const auto offset = number(line);
    if (!offset) return std::nullopt;
    const auto length = number(line);
    if (!length) return std::nullopt;
    return SpoolJob{*offset, *length};
}

bool overlap(const SpoolJob& a, const SpoolJob& b) {
    // Ranges that only touch do not overlap: 0 to 100 and 100 to 150 are two printouts. The sums
    // cannot wrap, as both jobs were checked against the spool size.
    return a.offset < b.offset + b.length && b.offset < a.offset + a.length;
}

}  // namespace

std::filesystem::path spoolJobsPath(const std::filesystem::path& spool) {
    std::filesystem::path path = spool;
    path += ".jobs";
    return path;
}

std::string spoolJobsLine(const SpoolJob& job, std::string_view name) {
    return std::to_string(job.offset) + " " + std::to_string(job.length) + " " + std::string(name) +
           "\r\n";
}

std::vector<SpoolJob> spoolJobs(std::uint64_t spoolSize, std::string_view list) {
    std::vector<SpoolJob> listed;
    while (!list.empty()) {
        const std::size_t end = std::min(list.size(), list.find('\n'));
        const auto job = parseLine(list.substr(0, end));
        list.remove_prefix(std::min(list.size(), end + 1));
        // The offset is tested first so that the subtraction cannot go below zero; adding offset
        // and length instead could overflow on a damaged line.
        if (!job || job->length == 0 || job->offset > spoolSize ||
            job->length > spoolSize - job->offset) {
            continue;
        }
        std::erase_if(listed, [&](const SpoolJob& earlier) { return overlap(earlier, *job); });
        listed.push_back(*job);
    }
    std::sort(listed.begin(), listed.end(),
              [](const SpoolJob& a, const SpoolJob& b) { return a.offset < b.offset; });

    std::vector<SpoolJob> jobs;
    std::uint64_t covered = 0;  // the spool is told for up to here
    for (const SpoolJob& job : listed) {
        // For a spool of 300 with jobs 50+100 and 150+50, this adds 0+50 before the first, and the
        // end adds 200+100.
        if (job.offset > covered) jobs.push_back({covered, job.offset - covered});
        jobs.push_back(job);
        covered = job.offset + job.length;
    }
    if (spoolSize > covered) jobs.push_back({covered, spoolSize - covered});
    return jobs;
}

}  // namespace kv
