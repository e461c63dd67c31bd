#pragma once

#include <string>

#include "records/permit_record.h"

namespace kv {

// Name and address of the owner or the applicant, as the entry pages take them.
struct PartyAnswers {
    std::string firstName;
    std::string lastName;
    std::string address;
    std::string city;
    std::string state;  // upper-cased
    std::string zip;
};

// The working values of a new permit, kept from page to page and copied into the record buffer
// only when the last page is done. Each holds the answer of editField after its page's rule.
struct PermitAnswers {
    std::string permitNumber;  // normalised to five characters
    std::string propertyNumber;
    std::string legalDescription;  // upper-cased
    std::string streetNumber;
    std::string streetName;
    std::string improvementType;
    std::string constructionValue;  // digits of whole dollars
    std::string censusCode;
    std::string zoningDistrict;  // upper-cased
    std::string stories;
    std::string buildingArea;  // after the area rule
    PartyAnswers owner;
    PartyAnswers applicant;
    std::string constructionType;
    std::string useGroup;
    std::string permitFee;      // digits
    std::string planReviewFee;  // digits
    std::string dateIssued;     // mm-dd-yyyy
    std::string floodHazard;
    std::string pa347Required;
    std::string permitStatus;
    std::string remark1;
    std::string remark2;
};

// Fills every field of the record: the answers left-justified and cut at the field widths,
// the building area right-justified, "~" as the in-use mark and "EMPTY-----EMPTY" at the tail.
void fillRecord(const PermitAnswers& answers, PermitRecord& record);

}  // namespace kv
