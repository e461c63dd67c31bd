#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "records/fixed_text.h"
#include "records/party_record.h"

namespace kv {

inline constexpr std::size_t kPermitRecordSize = 512;

// One slot of BUILDING.DBF: 35 fixed-width text fields, 512 bytes, no terminators. Numbers are
// held as text and read with numericValue.
struct PermitRecord {
    FixedText<1> inUseMark;     // "~" once saved, a blank after deletion
    FixedText<5> permitNumber;  // five digits with leading zeros
    FixedText<20> propertyNumber;
    FixedText<20> legalDescription;
    FixedText<10> streetNumber;
    FixedText<25> streetName;
    FixedText<2> improvementType;    // "1" to "10"
    FixedText<8> constructionValue;  // whole dollars
    FixedText<2> stories;
    FixedText<6> buildingArea;  // square feet
    PartyRecord owner;          // offset 99
    PartyRecord applicant;      // offset 201
    FixedText<10> dateIssued;   // mm-dd-yyyy
    FixedText<2> constructionType;
    FixedText<2> useGroup;
    FixedText<5> permitFee;
    FixedText<5> planReviewFee;
    FixedText<1> floodHazard;    // "Y" or "N"
    FixedText<1> pa347Required;  // "Y" or "N"
    FixedText<1> permitStatus;   // "1" to "9"
    FixedText<78> remark1;
    FixedText<78> remark2;
    FixedText<6> censusCode;  // census line, ownership digit, unit count
    FixedText<4> zoningDistrict;
    FixedText<16> reservedTail;  // "EMPTY-----EMPTY " in every new record

    // The 512 bytes as stored.
    std::string bytes() const;
    // A record from stored bytes; missing bytes are zero (a slot never written).
    static PermitRecord fromBytes(std::string_view bytes);
    // 512 blanks: a deleted permit.
    static PermitRecord blank();
    // The record as a printout or an export takes it: every field's text printable.
    PermitRecord printable() const;
};

static_assert(sizeof(PermitRecord) == kPermitRecordSize);

}  // namespace kv
