/*
 * Fills in one made-up permit within the ranges and choices of a census card's kind. permitAnswers
 * draws the answers in a fixed order from one generator and passes results on: the site to the
 * owner, the owner to the applicant, the value and stories to the permit fee, and that fee to the
 * plan review fee. As the draws share one stream, adding, dropping or moving one changes the
 * answers after it for the same seed.
 */
#include "app/sample/sample_permit.h"

#include <algorithm>
#include <string>

#include "app/sample/sample_people.h"
#include "common/permit_numbers.h"

namespace kv::sample {
namespace {

constexpr std::string_view kSubdivisions[] = {
    "OAK HILLS",   "RIVERSIDE",  "WESTVIEW",   "MILL CREEK", "BRIARWOOD",  "LAKEWOOD",
    "HUNTING RDG", "PANTHER CK", "CEDAR PARK", "FAIRHILLS",  "LAKE KNOLL", "SOUTHWIND",
};

constexpr std::string_view kQuarters[] = {"NE", "NW", "SE", "SW"};

constexpr std::string_view kSecondRemarks[] = {
    "SEWER TAP PERMIT REQUIRED BEFORE FINAL",
    "SETBACK VARIANCE GRANTED BY ZBA",
    "SOIL EROSION PLAN ON FILE",
    "CONTRACTOR LICENSE VERIFIED",
    "ENERGY CODE COMPLIANCE FORM SUBMITTED",
    "ELECTRICAL BY SEPARATE PERMIT",
};

// Pads with leading zeros: number(7, 3) is 007. A number wider than width is kept whole; max stops
// the count from going negative, which the cast would turn into a huge length.
std::string number(int n, int width) {
    std::string text = std::to_string(n);
    return std::string(static_cast<std::size_t>(std::max(0, width - int(text.size()))), '0') + text;
}

std::string propertyNumber(SampleRandom& random) {
    // Last part first, as the sample always has: the operands of + are evaluated in no set
    // order.
    const int parcel = random.between(1, 120);
    const int block = random.between(1, 499);
    const int township = random.between(1, 36);
    const int section = random.between(1, 36);
    // Section 4, township 17, block 85 and parcel 9 give 04-17-085-009.
    return number(section, 2) + "-" + number(township, 2) + "-" + number(block, 3) + "-" +
           number(parcel, 3);
}

// Fits the 20 characters of the field: subdivision names have at most 11.
std::string legalDescription(SampleRandom& random) {
    // Drawn before the switch, so the forms that name no subdivision spend this draw too.
    const std::string subdivision(random.pick(kSubdivisions));
    switch (random.between(0, 3)) {
        case 0:
            return "LOT " + std::to_string(random.between(1, 140)) + " " + subdivision;
        case 1: {
            // Last part first, as the sample always has: the operands of + are evaluated in no
            // set order.
            const int block = random.between(1, 12);
            // The last lot starts at 61 and the first ends at 60, so the span never runs
            // backwards.
            const int lastLot = random.between(61, 99);
            const int firstLot = random.between(1, 60);
            return "LOTS " + std::to_string(firstLot) + "-" + std::to_string(lastLot) + " BLK " +
                   std::to_string(block);
        }
        case 2: {
            const int section = random.between(1, 36);
            const std::string_view quarter = random.pick(kQuarters);
            return "PART " + std::string(quarter) + " 1/4 SEC " + std::to_string(section);
        }
        default:
            // The longest form: OUTLOT F HUNTING RDG takes exactly 20 characters, so a longer
            // subdivision name would not fit.
            return "OUTLOT " + std::string(1, char('A' + random.between(0, 5))) + " " + subdivision;
    }
}

// Round figures, as estimates are. Most jobs of a kind cost near the low end of its range and a
// few near the top: the smaller of two draws.
int constructionValue(const CensusCard& card, SampleRandom& random) {
    if (card.halfMillion) return 500000;
    const Range range = card.kind->value;
    // Both draws have the same range and min treats them alike, so their order of evaluation makes
    // no difference here.
    const int value =
        std::min(random.between(range.low, range.high), random.between(range.low, range.high));
    const int step = value < 100000 ? 100 : 1000;
    // Rounds down: 87654 becomes 87600 and 234567 becomes 234000.
    return value / step * step;
}

// The fee schedule: a base and so much per thousand dollars; demolitions pay by the story.
int permitFee(const PermitKind& kind, int value, int stories) {
    if (kind.demolition()) return 50 + 25 * stories;
    // The part thousand is dropped before multiplying: 87600 gives 25 + 87 * 6 = 547.
    return 25 + value / 1000 * 6;
}

int planReviewFee(const PermitKind& kind, int fee) {
    // Multiplied first, as 65 / 100 would be 0 in whole numbers: a fee of 547 gives 355.
    if (kind.owner == Owner::Business && !kind.demolition()) return fee * 65 / 100;
    // Looks at the first improvement type of the kind, not the one drawn for this permit. A fee of
    // 547 gives 136.
    return kind.improvementTypes[0] == "1" ? fee / 4 : 0;
}

PartyAnswers owner(const CensusCard& card, const SiteAddress& site, SampleRandom& random) {
    // Tested first, so a public owner on the card wins over the kind's usual owner.
    if (card.publicOwner) return publicBody(random);
    if (card.kind->owner == Owner::Business) return business(random);
    return card.kind->site == Site::OwnersBuilding ? householdAt(site, random) : household(random);
}

PartyAnswers applicant(const PartyAnswers& owner, SampleRandom& random) {
    return random.chance(25) ? owner : contractor(random);
}

}  // namespace

PermitAnswers permitAnswers(std::int32_t permitNumber, DayNumber issued, const CensusCard& card,
                            SampleRandom& random) {
    const PermitKind& kind = *card.kind;
    PermitAnswers a;
    a.permitNumber = fiveDigits(permitNumber);
    a.propertyNumber = propertyNumber(random);
    a.legalDescription = legalDescription(random);
    const SiteAddress site = siteAddress(random);
    a.streetNumber = site.number;
    a.streetName = site.street;
    a.improvementType = pickChoice(random, kind.improvementTypes);
    const int value = constructionValue(card, random);
    a.constructionValue = std::to_string(value);
    a.censusCode = card.code;
    a.zoningDistrict = pickChoice(random, kind.zoning);
    const int stories = random.between(kind.stories.low, kind.stories.high);
    a.stories = std::to_string(stories);
    a.buildingArea = std::to_string(random.between(kind.area.low, kind.area.high) / 10 * 10);
    a.owner = owner(card, site, random);
    a.applicant = applicant(a.owner, random);
    a.constructionType = pickChoice(random, kind.constructionTypes);
    a.useGroup = pickChoice(random, kind.useGroups);
    const int fee = permitFee(kind, value, stories);
    a.permitFee = std::to_string(fee);
    a.planReviewFee = std::to_string(planReviewFee(kind, fee));
    a.dateIssued = dateText(dateOfDay(issued));
    a.floodHazard = random.chance(4) ? "Y" : "N";
    // For other types && skips the draw, so the number of draws depends on the improvement type.
    a.pa347Required = a.improvementType == "1" && random.chance(35) ? "Y" : "N";
    a.permitStatus = "1";
    a.remark1 = pickChoice(random, kind.remarks);
    if (random.chance(20)) a.remark2 = random.pick(kSecondRemarks);
    return a;
}

}  // namespace kv::sample
