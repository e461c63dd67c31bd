/*
 * Builds a sample permit and moves permit records in and out of the permit file by their byte
 * offsets. storeSample() goes through storePermits(), which derives each slot from the record's
 * own number and leaves the writing to storeInSlot(); storedPermit() reads a slot back. Each store
 * reads the whole file, replaces one record's bytes and writes the whole file again.
 */
#include "support/sample_permit.h"

#include <string>

#include "common/numeric.h"
#include "records/permit_file.h"

namespace kv::test {
namespace {

// One below the first permit number, 1000: permit 1234 belongs in slot 1234 - 999 = 235.
constexpr std::int32_t kRecordBase = 999;

std::int32_t ownSlot(const PermitRecord& record) {
    return slotOf(static_cast<std::int32_t>(numericValue(record.permitNumber.str())), kRecordBase);
}

}  // namespace

PermitRecord samplePermit() {
    PermitRecord r = PermitRecord::blank();
    r.inUseMark.set("~");
    r.permitNumber.set("01234");
    r.propertyNumber.set("12-34-567-890");
    r.legalDescription.set("LOT 5 BLOCK 2");
    r.streetNumber.set("415");
    r.streetName.set("ELM STREET");
    r.improvementType.set("1");
    r.constructionValue.setRight("85000");
    r.stories.set("2");
    r.buildingArea.setRight("1800");
    r.owner.firstName.set("JOHN");
    r.owner.lastName.set("SMITH");
    r.owner.address.set("415 ELM STREET");
    r.owner.city.set("SPRINGFIELD");
    r.owner.state.set("IL");
    r.owner.zip.set("62701");
    r.applicant.firstName.set("MARY ANN");
    r.applicant.lastName.set("JONES");
    r.applicant.address.set("22 OAK AVENUE");
    // At 23 characters this is one more than the summary page has room for, so a test of that page
    // also sees the city cut.
    r.applicant.city.set("SOUTH SPRINGFIELD HILLS");
    r.applicant.state.set("IL");
    r.applicant.zip.set("62703-1234");
    r.dateIssued.set("12-01-2026");
    r.constructionType.set("5B");
    r.useGroup.set("R3");
    r.permitFee.setRight("450");
    r.planReviewFee.setRight("75");
    r.floodHazard.set("N");
    r.pa347Required.set("Y");
    r.permitStatus.set("1");
    r.remark1.set("NEW HOUSE WITH ATTACHED GARAGE");
    r.remark2.set("");
    r.censusCode.set("101101");
    r.zoningDistrict.set("R-1");
    r.reservedTail.set("EMPTY-----EMPTY ");
    return r;
}

void storeInSlot(const DataDir& dir, std::int32_t slot, const PermitRecord& record) {
    std::string file = dir.exists(kPermitFile) ? dir.read(kPermitFile) : std::string();
    const std::size_t end = slotOffset(slot) + kPermitRecordSize;
    // The file only ever grows here, so records behind the slot stay. Without the growth,
    // replace() would throw for an offset past the end of the string.
    if (file.size() < end) file.resize(end, '\0');
    file.replace(slotOffset(slot), kPermitRecordSize, record.bytes());
    dir.write(kPermitFile, file);
}

void storePermits(const DataDir& dir, std::initializer_list<PermitRecord> records) {
    for (const PermitRecord& record : records) storeInSlot(dir, ownSlot(record), record);
}

void storeSample(const DataDir& dir) {
    storePermits(dir, {samplePermit()});
    dir.write("HINUM.SAV", "1234\r\n");
}

PermitRecord storedPermit(const DataDir& dir, std::int32_t slot) {
    const std::string file = dir.read(kPermitFile);
    const std::size_t offset = slotOffset(slot);
    // substr() throws for an offset past the end, so a slot the file does not reach is passed on
    // as an empty string.
    return PermitRecord::fromBytes(offset < file.size() ? file.substr(offset, kPermitRecordSize)
                                                        : std::string());
}

}  // namespace kv::test
