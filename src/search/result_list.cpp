#include "search/result_list.h"

#include <algorithm>
#include <cstring>

namespace kv {
namespace {

constexpr std::int32_t kRecordsPerBlock = 512;

std::uint64_t recordOffset(std::int32_t n) {
    return static_cast<std::uint64_t>(n - 1) * kSearchResultSize;
}

}  // namespace

SearchResultRecord SearchResultRecord::of(const PermitRecord& permit) {
    SearchResultRecord hit;
    hit.permitNumber = permit.permitNumber;
    hit.ownerFirstName = permit.ownerFirstName;
    hit.ownerLastName = permit.ownerLastName;
    hit.streetNumber = permit.streetNumber;
    hit.streetName = permit.streetName;
    hit.improvementType = permit.improvementType;
    return hit;
}

std::string SearchResultRecord::bytes() const {
    std::string out(kSearchResultSize, '\0');
    std::memcpy(out.data(), this, kSearchResultSize);
    return out;
}

SearchResultRecord SearchResultRecord::fromBytes(std::string_view bytes) {
    SearchResultRecord hit;
    char raw[kSearchResultSize] = {};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kSearchResultSize), raw);
    std::memcpy(&hit, raw, kSearchResultSize);
    return hit;
}

ResultList::ResultList(const Context& ctx)
    : files_(ctx.files()), name_(ctx.state.dataFile(kResultListFile)) {}

void ResultList::start() {
    files_.touch(name_);
    next_ = 1;
}

void ResultList::add(const PermitRecord& permit) {
    files_.writeAt(name_, recordOffset(next_), SearchResultRecord::of(permit).bytes());
    ++next_;
}

SearchResultRecord ResultList::read(std::int32_t n) const {
    return SearchResultRecord::fromBytes(files_.readAt(name_, recordOffset(n), kSearchResultSize));
}

void ResultList::visitDescending(
    const std::function<void(const SearchResultRecord&)>& visit) const {
    for (std::int32_t last = hits(); last >= 1; last -= kRecordsPerBlock) {
        const std::int32_t first = std::max(last - kRecordsPerBlock + 1, 1);
        const std::string block =
            files_.readAt(name_, recordOffset(first),
                          static_cast<std::size_t>(last - first + 1) * kSearchResultSize);
        for (std::int32_t n = last; n >= first; --n) {
            visit(SearchResultRecord::fromBytes(std::string_view(block).substr(
                static_cast<std::size_t>(n - first) * kSearchResultSize, kSearchResultSize)));
        }
    }
}

void ResultList::remove() {
    files_.remove(name_);
}

}  // namespace kv
