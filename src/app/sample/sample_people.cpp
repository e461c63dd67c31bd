/*
 * Makes up the people and addresses of the sample by picking from the fixed tables below. The
 * draws come from the caller's one generator, so the same seed and the same order of calls give
 * the same parties. A party is built in layers, first the name, then the address, then city, state
 * and ZIP, and a later step may overwrite an earlier one. The tables hold views of string
 * literals, which live as long as the program.
 */
#include "app/sample/sample_people.h"

namespace kv::sample {
namespace {

// A pick takes one draw whatever the length of the list, so adding a name changes which one a seed
// picks but does not shift the draws after it. Couples are one entry, as they share the first name
// field.
constexpr std::string_view kFirstNames[] = {
    "JOHN",         "MARY",         "ROBERT", "PATRICIA", "JAMES",  "LINDA",   "MICHAEL",
    "BARBARA",      "DAVID",        "SUSAN",  "WILLIAM",  "KAREN",  "RICHARD", "NANCY",
    "THOMAS",       "LISA",         "MARK",   "BETTY",    "DONALD", "SANDRA",  "STEVEN",
    "ASHLEY",       "PAUL",         "DONNA",  "KEVIN",    "CAROL",  "BRIAN",   "MICHELLE",
    "GEORGE",       "EMILY",        "JOSE",   "ANNA",     "ROGER",  "DIANE",   "CARLOS",
    "HEATHER",      "DENNIS",       "JULIE",  "WAYNE",    "TERESA", "MARCUS",  "ELLEN",
    "HAROLD",       "GLORIA",       "LUIS",   "RUTH",     "TYRONE", "BONNIE",  "JOHN & MARY",
    "ROBERT & ANN", "DALE & JOYCE",
};

constexpr std::string_view kLastNames[] = {
    "SMITH",          "JOHNSON",  "WILLIAMS",  "BROWN",      "JONES",     "MILLER",     "DAVIS",
    "GARCIA",         "WILSON",   "ANDERSON",  "TAYLOR",     "THOMAS",    "MOORE",      "MARTIN",
    "JACKSON",        "THOMPSON", "WHITE",     "HARRIS",     "CLARK",     "LEWIS",      "ROBINSON",
    "WALKER",         "YOUNG",    "ALLEN",     "KING",       "WRIGHT",    "HILL",       "SCOTT",
    "GREEN",          "ADAMS",    "BAKER",     "NELSON",     "CARTER",    "MITCHELL",   "ROBERTS",
    "KOWALSKI",       "NOVAK",    "SCHNEIDER", "HOFFMAN",    "O'BRIEN",   "MCCARTHY",   "NGUYEN",
    "PATEL",          "RAMIREZ",  "LINDQUIST", "VANDERBERG", "DELACROIX", "WASHINGTON", "OKAFOR",
    "BERGSTROM-HALE",
};

constexpr std::string_view kStreets[] = {
    "ELM STREET",      "OAK AVENUE",       "MAPLE DRIVE",         "WALNUT STREET",
    "S GRAND AVENUE",  "N MACARTHUR BLVD", "W JEFFERSON ST",      "E WASHINGTON ST",
    "LINCOLN AVENUE",  "CHATHAM ROAD",     "WABASH AVENUE",       "STEVENSON DRIVE",
    "BRIARWOOD LANE",  "COUNTY ROAD 9",    "OLD JACKSONVILLE RD", "PRAIRIE VIEW COURT",
    "SANGAMON AVENUE", "LAKE SHORE DRIVE", "CEDAR CREEK TRAIL",   "W MONROE STREET",
    "SPRUCE COURT",    "MEADOWBROOK ROAD", "HICKORY HILL",        "N DIRKSEN PARKWAY",
};

// Includes kTownZip, the ZIP offered to new permits, so some parties match that offer and others
// differ from it.
constexpr std::string_view kTownZips[] = {"62701", "62702", "62703", "62704",
                                          "62707", "62711", "62712"};

struct Place {
    std::string_view city;
    std::string_view state;
    std::string_view zip;
};

constexpr Place kOutOfTown[] = {
    {"CHATHAM", "IL", "62629"},      {"ROCHESTER", "IL", "62563"}, {"SHERMAN", "IL", "62684"},
    {"CHICAGO", "IL", "60601"},      {"PEORIA", "IL", "61602"},    {"ST. LOUIS", "MO", "63101"},
    {"INDIANAPOLIS", "IN", "46204"}, {"DECATUR", "IL", "62523"},
};

// Firms and public bodies, as the clerks key them: the name split over the two name fields.
struct TwoPartName {
    std::string_view first;
    std::string_view last;
};

constexpr TwoPartName kFirms[] = {
    {"RIVERSIDE", "HOLDINGS LLC"},   {"PRAIRIE STATE", "BANK"},     {"MIDWEST", "PROPERTIES INC"},
    {"LINCOLN LAND", "DEVELOPMENT"}, {"CAPITOL", "REALTY TRUST"},   {"FIRST", "BAPTIST CHURCH"},
    {"ST. AGNES", "PARISH"},         {"SANGAMO", "ELECTRIC CO"},    {"HY-VEE", "FOOD STORES"},
    {"GREENVIEW", "FARMS"},          {"MEMORIAL", "HEALTH SYSTEM"}, {"ILLINI", "COUNTRY CLUB"},
};

constexpr TwoPartName kPublicBodies[] = {
    {"CITY OF", "SPRINGFIELD"},      {"SPRINGFIELD", "SCHOOL DIST 186"},
    {"SANGAMON", "COUNTY"},          {"SPRINGFIELD", "PARK DISTRICT"},
    {"STATE OF", "ILLINOIS"},        {"SPRINGFIELD", "HOUSING AUTH"},
    {"CITY WATER", "LIGHT & POWER"}, {"LINCOLN LAND", "COMM. COLLEGE"},
};

constexpr TwoPartName kContractors[] = {
    {"ACME", "BUILDERS INC"},         {"PRAIRIE", "CONSTRUCTION"},   {"J & R", "REMODELING"},
    {"CAPITAL CITY", "ROOFING"},      {"HOMESTEAD", "HOMES INC"},    {"KELLER", "EXCAVATING"},
    {"BRANDT & SONS", "GEN. CONTR."}, {"SUMMIT", "ARCHITECTS"},      {"OAKWOOD", "CUSTOM HOMES"},
    {"MIDSTATE", "DEMOLITION"},       {"RELIABLE", "DECKS & FENCE"}, {"HANLEY", "DESIGN BUILD"},
};

constexpr std::string_view kInspectors[] = {
    "ROBERT HALVERSON", "MARIA DELGADO",   "JAMES OKAFOR",   "LINDA PETERSEN",
    "TOM BRANDT",       "SUSAN WHITFIELD", "MIKE FERRARO",   "ANGELA BROOKS",
    "DAN MCALLISTER",   "KAREN NGUYEN",    "STEVE KOWALSKI", "PAT RIORDAN",
};

// Overwrites all three place fields and leaves the street address alone, so it can also move a
// party that was placed elsewhere before.
void placeInTown(PartyAnswers& party, SampleRandom& random) {
    party.city = kTownCity;
    party.state = kTownState;
    party.zip = random.pick(kTownZips);
}

void placeAnywhere(PartyAnswers& party, SampleRandom& random) {
    // About four in five stay in town. That path spends a second draw on the ZIP, as the other
    // does on the place, so two draws are used either way.
    if (random.chance(80)) {
        placeInTown(party, random);
        return;
    }
    const Place& place = random.pick(kOutOfTown);
    party.city = place.city;
    party.state = place.state;
    party.zip = place.zip;
}

std::string officeAddress(SampleRandom& random) {
    // A box needs no street address. The other path draws one and adds a suite to about a quarter
    // of them, such as 1204 ELM STREET SUITE 210.
    if (random.chance(30)) return "PO BOX " + std::to_string(random.between(1, 9999));
    const SiteAddress office = siteAddress(random);
    return random.chance(25) ? office.line() + " SUITE " + std::to_string(random.between(100, 400))
                             : office.line();
}

PartyAnswers firm(const TwoPartName& name, SampleRandom& random) {
    PartyAnswers party;
    party.firstName = name.first;
    party.lastName = name.last;
    party.address = officeAddress(random);
    placeAnywhere(party, random);
    return party;
}

}  // namespace

SiteAddress siteAddress(SampleRandom& random) {
    // Drawn one after the other, tens first: the operands of + are evaluated in no set order.
    const int tens = random.between(1, 240);
    // Tens from 1 to 240 and a last digit give numbers from 10 to 2409: 57 and 3 make 573.
    std::string number = std::to_string(tens * 10 + random.between(0, 9));
    // About four numbers in a hundred get a suffix, 573A or 573 1/2 with equal chance. The second
    // draw is made only for those.
    if (random.chance(4)) number += random.chance(50) ? "A" : " 1/2";
    return SiteAddress{number, std::string(random.pick(kStreets))};
}

PartyAnswers householdAt(const SiteAddress& home, SampleRandom& random) {
    PartyAnswers party;
    party.firstName = random.pick(kFirstNames);
    party.lastName = random.pick(kLastNames);
    party.address = home.line();
    placeInTown(party, random);
    return party;
}

PartyAnswers household(SampleRandom& random) {
    // householdAt places the party in town and placeAnywhere then overwrites that. The first ZIP
    // is lost but its draw is spent, so leaving it out would change what a seed gives afterwards.
    PartyAnswers party = householdAt(siteAddress(random), random);
    placeAnywhere(party, random);
    return party;
}

PartyAnswers business(SampleRandom& random) {
    return firm(random.pick(kFirms), random);
}

PartyAnswers publicBody(SampleRandom& random) {
    PartyAnswers party = firm(random.pick(kPublicBodies), random);
    // firm may have put the body out of town, so the place is set again; the address stays as
    // drawn.
    placeInTown(party, random);
    return party;
}

PartyAnswers contractor(SampleRandom& random) {
    return firm(random.pick(kContractors), random);
}

// Returns a new vector in table order. A name put in anywhere but at the end shifts the positions
// of those after it.
std::vector<std::string_view> inspectorNames() {
    return {std::begin(kInspectors), std::end(kInspectors)};
}

}  // namespace kv::sample
