/*
 * Collects the hits of a search in memory and writes them in blocks to fixed places in the work
 * file, so that a record's number alone tells where it lies. Each reader first writes what is
 * still in the buffer, so a list can be read before finish(). start() belongs before the first
 * add() of a search, because it resets both the buffer and the number the offsets are worked out
 * from.
 */
#include "search/result_list.h"

#include <algorithm>
#include <array>

#include "records/record_bytes.h"

namespace kv {
namespace {

constexpr std::int32_t kRecordsPerBlock = 512;
constexpr std::size_t kBlockBytes = static_cast<std::size_t>(kRecordsPerBlock) * kSearchResultSize;

// Records count from 1: record 1 lies at byte 0, record 3 at (3 - 1) * 72 = 144.
std::uint64_t recordOffset(std::int32_t n) {
    return static_cast<std::uint64_t>(n - 1) * kSearchResultSize;
}

}  // namespace

SearchResultRecord SearchResultRecord::of(const PermitRecord& permit) {
    SearchResultRecord hit;
    hit.permitNumber = permit.permitNumber;
    hit.ownerFirstName = permit.owner.firstName;
    hit.ownerLastName = permit.owner.lastName;
    hit.streetNumber = permit.streetNumber;
    hit.streetName = permit.streetName;
    hit.improvementType = permit.improvementType;
    return hit;
}

std::string SearchResultRecord::bytes() const {
    return recordBytes(*this);
}

SearchResultRecord SearchResultRecord::fromBytes(std::string_view bytes) {
    return recordFromBytes<SearchResultRecord>(bytes);
}

ResultList::ResultList(const Context& ctx)
    : files_(ctx.files()), name_(ctx.state.workFile(kResultListFile)) {}

void ResultList::start() {
    taken_.clear();
    file_ = files_.open(name_, OpenMode::ReadWrite);
    next_ = 1;
}

OpenFile& ResultList::file() const {
    if (!file_.isOpen()) file_ = files_.open(name_, OpenMode::ReadWrite);
    return file_;
}

void ResultList::writeTaken() const {
    if (taken_.empty()) return;
    const auto records = static_cast<std::int32_t>(taken_.size() / kSearchResultSize);
    // next_ already stands past the buffered records, so the block starts at next_ - records:
    // after 600 hits next_ is 601 and the 88 left over go to record 513.
    file().writeAt(recordOffset(next_ - records), taken_);
    // Cleared only after the write has come back, so a failed block is kept and goes to the same
    // place next time.
    taken_.clear();
}

void ResultList::add(const PermitRecord& permit) {
    if (taken_.size() == kBlockBytes) writeTaken();
    if (taken_.empty()) taken_.reserve(kBlockBytes);
    const SearchResultRecord hit = SearchResultRecord::of(permit);
    taken_.append(reinterpret_cast<const char*>(&hit), sizeof hit);
    ++next_;
}

void ResultList::finish() {
    writeTaken();
}

SearchResultRecord ResultList::read(std::int32_t n) const {
    writeTaken();
    std::array<char, kSearchResultSize> bytes{};
    file().readAt(recordOffset(n), bytes);
    return SearchResultRecord::fromBytes(std::string_view(bytes.data(), bytes.size()));
}

void ResultList::visitDescending(
    const std::function<void(const SearchResultRecord&)>& visit) const {
    writeTaken();
    for (std::int32_t last = hits(); last >= 1; last -= kRecordsPerBlock) {
        // With 600 hits the blocks are 89 to 600, then 1 to 88; the max() keeps the last one from
        // starting below record 1.
        const std::int32_t first = std::max(last - kRecordsPerBlock + 1, 1);
        std::string block(static_cast<std::size_t>(last - first + 1) * kSearchResultSize, '\0');
        file().readAt(recordOffset(first), block);
        for (std::int32_t n = last; n >= first; --n) {
            visit(SearchResultRecord::fromBytes(std::string_view(block).substr(
                static_cast<std::size_t>(n - first) * kSearchResultSize, kSearchResultSize)));
        }
    }
}

void ResultList::remove() {
    // Dropped, not written: a later read must not put these records into a new file.
    taken_.clear();
    if (file_.isOpen()) file_.close();
    files_.remove(name_);
}

}  // namespace kv
