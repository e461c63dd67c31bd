/*
 * Turns permit numbers, file names and terminal numbers into byte offsets of the lock file, and
 * offsets into the journal's texts and back. Each numbered group has its own stretch of offsets,
 * and locks compare by offset, so moving a constant also changes the order in which locks may be
 * taken. The words and digit counts in name() and fromName() have to agree, or a written lock
 * can't be read back. No lock is taken here.
 */
#include "journal/lock_map.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "common/text.h"
#include "records/highest_number_file.h"

namespace kv {
namespace {

constexpr std::uint64_t kClaims = 0;  // + permit number
constexpr std::uint64_t kPermitNumber = 100000;
constexpr std::uint64_t kHistories = 200000;  // + permit number
constexpr std::uint64_t kReportFiles = 300010;
constexpr std::uint64_t kPresence = 400000;  // + terminal number
// Keeps the ranges apart: the last claim is 99999, one before the permit-number lock, and the last
// history is 299999, one before INSPECTR.LST.
constexpr std::int32_t kLastNumber = 99999;

struct FileByte {
    std::string_view name;
    std::uint64_t offset;
};
// In the order of their names; the history files stand between the first two, as their folder
// "inspect.fil" does.
constexpr std::array<FileByte, 6> kFiles = {{
    {"INSPCALL.FIL", 100001},
    {"INSPECTR.LST", 300000},
    {"KIVARO61.cfg", 300001},
    {"REPAIRED.DBF", 300002},
    {"schedule.fil", 300003},
    {"KIVARO61.JNL", 300004},
}};

// Checks before the cast: a negative number would turn into a huge offset, and claim 100000 would
// be the permit-number lock.
std::uint64_t numbered(std::uint64_t base, std::int32_t number, std::int32_t last) {
    if (number < 0 || number > last) {
        throw std::out_of_range("no lock for number " + std::to_string(number));
    }
    return base + static_cast<std::uint64_t>(number);
}

std::string withDigits(std::string_view word, std::uint64_t number, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*llu", digits, static_cast<unsigned long long>(number));
    return std::string(word) + " " + text;
}

// The number after "word " in name, with exactly digits digits.
std::optional<std::int32_t> numberAfter(std::string_view name, std::string_view word,
                                        std::size_t digits) {
    // The length is compared first, so that reading the character after word stays inside name:
    // "claim 01234" has 5 + 1 + 5 = 11 characters.
    if (name.size() != word.size() + 1 + digits || !name.starts_with(word) ||
        name[word.size()] != ' ') {
        return std::nullopt;
    }
    const std::string_view text = name.substr(word.size() + 1);
    // from_chars takes a minus sign, so "claim -0012", which has the right length, has to be
    // refused here.
    if (!allDigits(text)) return std::nullopt;
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

NamedLock claimLock(std::int32_t permitNumber) {
    return {numbered(kClaims, permitNumber, kLastNumber)};
}

NamedLock permitNumberLock() {
    return {kPermitNumber};
}

NamedLock historyLock(std::int32_t permitNumber) {
    return {numbered(kHistories, permitNumber, kLastNumber)};
}

std::optional<NamedLock> fileLock(std::string_view fileName) {
    for (const FileByte& file : kFiles) {
        if (sameIgnoringCase(file.name, fileName)) return NamedLock{file.offset};
    }
    return std::nullopt;
}

NamedLock journalLock() {
    // Dereferenced without a check, so this name must stay in kFiles.
    return *fileLock("KIVARO61.JNL");
}

NamedLock reportFilesLock() {
    return {kReportFiles};
}

std::optional<NamedLock> replaceLock(std::string_view fileName) {
    if (sameIgnoringCase(fileName, kHighestNumberFile)) return permitNumberLock();
    constexpr std::string_view kReportEnd = ".CSV";
    // The length test keeps the subtraction from wrapping below zero. Being strict, it also passes
    // a bare ".CSV" on to fileLock(), which has no lock for it.
    if (fileName.size() > kReportEnd.size() &&
        sameIgnoringCase(fileName.substr(fileName.size() - kReportEnd.size()), kReportEnd)) {
        return reportFilesLock();
    }
    return fileLock(fileName);
}

NamedLock presenceLock(int terminal) {
    // numbered() lets 0 through, as permits need, but offset 400000 stands for no terminal.
    if (terminal < 1) throw std::out_of_range("no terminal " + std::to_string(terminal));
    return {numbered(kPresence, terminal, kMostTerminals)};
}

NamedLock firstPresenceLock() {
    return presenceLock(1);
}

NamedLock lastPresenceLock() {
    return presenceLock(kMostTerminals);
}

std::optional<int> terminalOfPresence(NamedLock lock) {
    if (lock < firstPresenceLock() || lock > lastPresenceLock()) return std::nullopt;
    return static_cast<int>(lock.offset - kPresence);
}

// Offset 201234 gives "history 01234". Offset 400000 lies before the first presence byte, so it
// falls through to "byte 400000", a text that fromName() answers with empty.
std::string NamedLock::name() const {
    if (offset <= kClaims + kLastNumber) return withDigits("claim", offset - kClaims, 5);
    if (offset == kPermitNumber) return "permit number";
    if (offset == kReportFiles) return "report files";
    if (offset >= kHistories && offset <= kHistories + kLastNumber) {
        return withDigits("history", offset - kHistories, 5);
    }
    if (const std::optional<int> terminal = terminalOfPresence(*this)) {
        return withDigits("presence", static_cast<std::uint64_t>(*terminal), 4);
    }
    for (const FileByte& file : kFiles) {
        if (file.offset == offset) return std::string(file.name);
    }
    return withDigits("byte", offset, 1);
}

std::optional<NamedLock> NamedLock::fromName(std::string_view name) {
    if (const auto number = numberAfter(name, "claim", 5)) return claimLock(*number);
    if (const auto number = numberAfter(name, "history", 5)) return historyLock(*number);
    // "presence 0000" gives an empty result here instead of the exception presenceLock() would
    // throw; four digits can't exceed kMostTerminals.
    if (const auto number = numberAfter(name, "presence", 4); number && *number >= 1) {
        return presenceLock(*number);
    }
    if (name == "permit number") return permitNumberLock();
    if (name == "report files") return reportFilesLock();
    for (const FileByte& file : kFiles) {
        // Letter case counts here, unlike in fileLock(): name() writes exactly this spelling.
        if (file.name == name) return NamedLock{file.offset};
    }
    return std::nullopt;
}

}  // namespace kv
