#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "records/fixed_text.h"
#include "records/permit_record.h"
#include "runtime/context.h"

// ~search.tmp, in the terminal's folder: the hits of the last search in the order it found
// them, highest permit first.
// Fixed 72-byte records, no header; the custom report and the inspection request read it too.
namespace kv {

inline constexpr std::string_view kResultListFile = "~search.tmp";
inline constexpr std::size_t kSearchResultSize = 72;

// One hit: six fields copied from the permit record at their full widths.
struct SearchResultRecord {
    FixedText<5> permitNumber;
    FixedText<15> ownerFirstName;
    FixedText<15> ownerLastName;
    FixedText<10> streetNumber;
    FixedText<25> streetName;
    FixedText<2> improvementType;

    static SearchResultRecord of(const PermitRecord& permit);
    // The 72 bytes as stored.
    std::string bytes() const;
    // A record from stored bytes; missing bytes are zero.
    static SearchResultRecord fromBytes(std::string_view bytes);
};

static_assert(sizeof(SearchResultRecord) == kSearchResultSize);

// The result list file and its count. The file is held open from start() and opened without
// truncation, so records of an earlier search may stand beyond the count; only records 1 to
// hits() belong to this search. After all files were closed it is opened again when used.
class ResultList {
  public:
    // The list of the run's data directory.
    explicit ResultList(const Context& ctx);

    // Opens the file (creating it when there is none) and starts the count afresh.
    void start();
    // Takes the permit's fields as record nextResultRecord, then counts it. The records are
    // written a block at a time, so that a search with thousands of hits makes a write for each
    // block of them rather than each hit; a failed write is made again when add() is run again
    // (the record is taken once).
    void add(const PermitRecord& permit);
    // Writes the records taken and not yet written: the end of a search.
    void finish();
    // Record n, 1 to hits().
    SearchResultRecord read(std::int32_t n) const;
    // Every record from the last hit down to the first, read a block at a time.
    void visitDescending(const std::function<void(const SearchResultRecord&)>& visit) const;
    void remove();

    // The number of the next free record: 1 while nothing has been found.
    std::int32_t nextResultRecord() const { return next_; }
    std::int32_t hits() const { return next_ - 1; }

  private:
    OpenFile& file() const;
    void writeTaken() const;

    FileSystem& files_;
    std::string name_;
    mutable OpenFile file_;
    std::int32_t next_ = 1;
    // The records taken since the last write, the last of them record next_ - 1.
    mutable std::string taken_;
};

}  // namespace kv
