#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/web/refreshed.h"
#include "app/web/request_params.h"
#include "platform/files.h"
#include "records/fixed_text.h"

// The site addresses and parcel numbers of every permit on file, in memory, so that a search
// compares 99,999 short fields instead of reading 51 MB of BUILDING.DBF. The index is read as any
// scan reads the permit file (block by block under shared locks) and read again when
// BUILDING.DBF or the journal shows a change.
namespace kv::web {

// What the result list shows of a permit, and what a search compares.
struct IndexedPermit {
    std::int32_t number = 0;
    FixedText<10> streetNumber;
    FixedText<25> streetName;
    FixedText<20> propertyNumber;
    FixedText<2> improvementType;
    FixedText<10> dateIssued;
    char status = ' ';
    std::string parcel;  // parcelKey of the property number
};

// The index as read at one moment: every permit on file, the highest first.
struct IndexSnapshot {
    std::vector<IndexedPermit> permits;
    std::optional<FileStatus> permitFile;  // BUILDING.DBF and KIVARO61.JNL as they were
    std::optional<FileStatus> journal;     // before the reading
};

// The permits of the snapshot that the search finds, the highest first: those whose site
// address the street number and name find (as the terminal's address search finds them) and
// whose parcel number starts with the one typed (its letters and digits only), whichever of
// them the query gives.
std::vector<const IndexedPermit*> findPermits(const IndexSnapshot& index, const SearchQuery& query);

class WebData;

class AddressIndex {
  public:
    explicit AddressIndex(WebData& data);

    // The index as the files stand: the one read before when neither file has changed since.
    // When one has, the one read before still, while the index is read again (at most twice a
    // second).
    std::shared_ptr<const IndexSnapshot> current(FileSystem& files);

  private:
    std::shared_ptr<const IndexSnapshot> read() const;
    bool upToDate(const IndexSnapshot& snapshot, FileSystem& files) const;

    WebData& data_;
    Refreshed<IndexSnapshot> snapshot_;
};

}  // namespace kv::web
