#include "entry/permit_answers.h"

namespace kv {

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
    record.buildingArea.setRight(answers.buildingArea);
    record.ownerFirstName.set(answers.owner.firstName);
    record.ownerLastName.set(answers.owner.lastName);
    record.ownerAddress.set(answers.owner.address);
    record.ownerCity.set(answers.owner.city);
    record.ownerState.set(answers.owner.state);
    record.ownerZip.set(answers.owner.zip);
    record.applicantFirstName.set(answers.applicant.firstName);
    record.applicantLastName.set(answers.applicant.lastName);
    record.applicantAddress.set(answers.applicant.address);
    record.applicantCity.set(answers.applicant.city);
    record.applicantState.set(answers.applicant.state);
    record.applicantZip.set(answers.applicant.zip);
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
