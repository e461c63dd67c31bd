#include "app/web/address_index.h"

#include "app/web/web_data.h"
#include "common/permit_numbers.h"
#include "common/text.h"
#include "journal/journal_file.h"
#include "records/permit_file.h"
#include "search/address_match.h"

namespace kv::web {

std::vector<const IndexedPermit*> findPermits(const IndexSnapshot& index,
                                              const SearchQuery& query) {
    const AddressMatch address(query.streetNumber, query.streetName);
    const std::string parcel = parcelKey(query.parcel);
    std::vector<const IndexedPermit*> found;
    for (const IndexedPermit& permit : index.permits) {
        if (!address.noStreetName() &&
            !address.matches(permit.streetNumber.view(), permit.streetName.view())) {
            continue;
        }
        if (!parcel.empty() && !permit.parcel.starts_with(parcel)) continue;
        found.push_back(&permit);
    }
    return found;
}

AddressIndex::AddressIndex(WebData& data)
    : data_(data), snapshot_([this] { return read(); }, std::chrono::milliseconds(500)) {}

std::shared_ptr<const IndexSnapshot> AddressIndex::read() const {
    const RunState& settings = data_.settings();
    FileSystem& files = data_.files();
    auto snapshot = std::make_shared<IndexSnapshot>();
    // Looked at before the reading: a change made meanwhile shows at the next look.
    snapshot->permitFile = files.status(settings.dataFile(kPermitFile));
    snapshot->journal = files.status(settings.dataFile(kJournalFile));
    const PermitFile permits(files, settings.dataFile(kPermitFile), PermitFile::Access::ReadOnly);
    const std::int32_t base = settings.recordBase;
    const std::int32_t first = slotOf(settings.firstPermitNumber(), base);
    const std::int32_t last = std::min(permits.lastSlot(), slotOf(kHighestPermitNumber, base));
    permits.scanDown(last, std::max(first, 1), [&](std::int32_t slot, const PermitRecord& record) {
        const std::int32_t number = permitNumberValue(record.permitNumber.view());
        // A deleted or never written slot holds no number; one that holds another number than
        // its own is no permit of that number.
        if (trim(record.permitNumber.view()).empty() || number != slot + base) return true;
        IndexedPermit& permit = snapshot->permits.emplace_back();
        permit.number = number;
        permit.streetNumber = record.streetNumber;
        permit.streetName = record.streetName;
        permit.propertyNumber = record.propertyNumber;
        permit.improvementType = record.improvementType;
        permit.dateIssued = record.dateIssued;
        permit.status = record.permitStatus.front();
        permit.parcel = parcelKey(record.propertyNumber.view());
        return true;
    });
    return snapshot;
}

// Every change of a permit is journalled, and the journal's size tells it even when the clock
// has not moved on since the last change.
bool AddressIndex::upToDate(const IndexSnapshot& snapshot, FileSystem& files) const {
    const RunState& settings = data_.settings();
    return sameVersion(snapshot.permitFile, files.status(settings.dataFile(kPermitFile))) &&
           sameVersion(snapshot.journal, files.status(settings.dataFile(kJournalFile)));
}

std::shared_ptr<const IndexSnapshot> AddressIndex::current(FileSystem& files) {
    return snapshot_.get([&](const IndexSnapshot& known) { return upToDate(known, files); });
}

}  // namespace kv::web
