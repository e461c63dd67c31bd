/*
 * Ties the table kPermitFields to the members of PermitRecord. The test fills one member at a time
 * with '#' in a blank record and compares the whole record with a text built from the table's
 * offset and width alone. Since the blanks around the field are compared too, a wrong offset, a
 * wrong width or a name paired with another member is noticed. The list here follows the order of
 * kPermitFields, so a new field must go into the same place in both.
 */
#include "records/permit_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

TEST(PermitFields, EachNameStandsForItsFieldOfTheRecord) {
    using Fill = std::function<void(PermitRecord&)>;
    // The table's names are flat while owner and applicant are nested in the record, so each entry
    // spells out which member its name stands for.
    const std::vector<std::pair<std::string_view, Fill>> fields = {
        {"inUseMark", [](PermitRecord& r) { r.inUseMark.fill('#'); }},
        {"permitNumber", [](PermitRecord& r) { r.permitNumber.fill('#'); }},
        {"propertyNumber", [](PermitRecord& r) { r.propertyNumber.fill('#'); }},
        {"legalDescription", [](PermitRecord& r) { r.legalDescription.fill('#'); }},
        {"streetNumber", [](PermitRecord& r) { r.streetNumber.fill('#'); }},
        {"streetName", [](PermitRecord& r) { r.streetName.fill('#'); }},
        {"improvementType", [](PermitRecord& r) { r.improvementType.fill('#'); }},
        {"constructionValue", [](PermitRecord& r) { r.constructionValue.fill('#'); }},
        {"stories", [](PermitRecord& r) { r.stories.fill('#'); }},
        {"buildingArea", [](PermitRecord& r) { r.buildingArea.fill('#'); }},
        {"ownerFirstName", [](PermitRecord& r) { r.owner.firstName.fill('#'); }},
        {"ownerLastName", [](PermitRecord& r) { r.owner.lastName.fill('#'); }},
        {"ownerAddress", [](PermitRecord& r) { r.owner.address.fill('#'); }},
        {"ownerCity", [](PermitRecord& r) { r.owner.city.fill('#'); }},
        {"ownerState", [](PermitRecord& r) { r.owner.state.fill('#'); }},
        {"ownerZip", [](PermitRecord& r) { r.owner.zip.fill('#'); }},
        {"applicantFirstName", [](PermitRecord& r) { r.applicant.firstName.fill('#'); }},
        {"applicantLastName", [](PermitRecord& r) { r.applicant.lastName.fill('#'); }},
        {"applicantAddress", [](PermitRecord& r) { r.applicant.address.fill('#'); }},
        {"applicantCity", [](PermitRecord& r) { r.applicant.city.fill('#'); }},
        {"applicantState", [](PermitRecord& r) { r.applicant.state.fill('#'); }},
        {"applicantZip", [](PermitRecord& r) { r.applicant.zip.fill('#'); }},
        {"dateIssued", [](PermitRecord& r) { r.dateIssued.fill('#'); }},
        {"constructionType", [](PermitRecord& r) { r.constructionType.fill('#'); }},
        {"useGroup", [](PermitRecord& r) { r.useGroup.fill('#'); }},
        {"permitFee", [](PermitRecord& r) { r.permitFee.fill('#'); }},
        {"planReviewFee", [](PermitRecord& r) { r.planReviewFee.fill('#'); }},
        {"floodHazard", [](PermitRecord& r) { r.floodHazard.fill('#'); }},
        {"pa347Required", [](PermitRecord& r) { r.pa347Required.fill('#'); }},
        {"permitStatus", [](PermitRecord& r) { r.permitStatus.fill('#'); }},
        {"remark1", [](PermitRecord& r) { r.remark1.fill('#'); }},
        {"remark2", [](PermitRecord& r) { r.remark2.fill('#'); }},
        {"censusCode", [](PermitRecord& r) { r.censusCode.fill('#'); }},
        {"zoningDistrict", [](PermitRecord& r) { r.zoningDistrict.fill('#'); }},
        {"reservedTail", [](PermitRecord& r) { r.reservedTail.fill('#'); }},
    };
    // Must stop the test when the sizes differ: the loop below uses the index of this list for
    // kPermitFields as well and could run past its end.
    ASSERT_EQ(fields.size(), kPermitFields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const PermitField& field = kPermitFields[i];
        EXPECT_EQ(field.name, fields[i].first);
        // A fresh record for each field keeps the '#' of the previous one out of the comparison.
        PermitRecord record = PermitRecord::blank();
        fields[i].second(record);
        std::string expected(kPermitRecordSize, ' ');
        // Removes as many bytes as it inserts, so the expected text keeps the length of the
        // record.
        expected.replace(field.offset, field.width, field.width, '#');
        EXPECT_EQ(record.bytes(), expected) << field.name;
    }
}

}  // namespace
}  // namespace kv
