/*
 * Moves the finished answers of a new permit into the fixed-width record buffer. The entry flow
 * calls this after the last page, so leaving earlier with F8 or F9 keeps unfinished answers out of
 * the buffer. Review and saving then work from the record, not from the answers.
 */
#include "entry/permit_answers.h"

namespace kv {
namespace {

void storeParty(const PartyAnswers& answers, PartyRecord& party) {
    party.firstName.set(answers.firstName);
    party.lastName.set(answers.lastName);
    party.address.set(answers.address);
    party.city.set(answers.city);
    party.state.set(answers.state);
    party.zip.set(answers.zip);
}

}  // namespace

// The buffer is reused from permit to permit, so a field added to the record needs a line here, or
// it would keep the previous permit's value.
void fillRecord(const PermitAnswers& answers, PermitRecord& record) {
    record.inUseMark.set("~");
    record.permitNumber.set(answers.permitNumber);
    record.propertyNumber.set(answers.propertyNumber);
    record.legalDescription.set(answers.legalDescription);
    record.streetNumber.set(answers.streetNumber);
    record.streetName.set(answers.streetName);
    record.improvementType.set(answers.improvementType);
    record.constructionValue.set(answers.constructionValue);
    record.stories.set(answers.stories);
    // The one field set from the right, so that areas of different lengths line up on their last
    // digit.
    record.buildingArea.setRight(answers.buildingArea);
    storeParty(answers.owner, record.owner);
    storeParty(answers.applicant, record.applicant);
    record.dateIssued.set(answers.dateIssued);
    record.constructionType.set(answers.constructionType);
    record.useGroup.set(answers.useGroup);
    record.permitFee.set(answers.permitFee);
    record.planReviewFee.set(answers.planReviewFee);
    record.floodHazard.set(answers.floodHazard);
    record.pa347Required.set(answers.pa347Required);
    record.permitStatus.set(answers.permitStatus);
    record.remark1.set(answers.remark1);
    record.remark2.set(answers.remark2);
    record.censusCode.set(answers.censusCode);
    record.zoningDistrict.set(answers.zoningDistrict);
    record.reservedTail.set("EMPTY-----EMPTY");
}

}  // namespace kv
