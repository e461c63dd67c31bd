/*
 * Deals the census cards from which sample permits are made, using a table of permit kinds.
 * censusDeck first lays in the cards that should be present, namely each kind, its publicly owned
 * form and some codes that fit no line, then fills up with weighted draws, shuffles, cuts to size
 * and marks a few cards as half-million permits. All randomness comes from the one SampleRandom
 * passed along, so a draw added, dropped or moved changes the results of those after it.
 */
#include "app/sample/permit_kinds.h"

#include <algorithm>
#include <numeric>

namespace kv::sample {
namespace {

// Tested against both ends of a kind's value range when censusDeck picks the half-million permits.
constexpr int kHalfMillion = 500000;

// One kind for each of the 28 lines of the census report, in the report's order: census line,
// weight, units, types of improvement, use groups, construction types, value, stories, area,
// remarks, zoning districts, owner, site.
// clang-format off
constexpr PermitKind kKinds[] = {
    {"100", 8, {1, 1}, {"6"}, {"R4"}, {"5B"}, {40000, 120000}, {1, 1}, {900, 1800},
     {"DOUBLE-WIDE MOBILE HOME ON PIERS", "SINGLE-WIDE MOBILE HOME, TIE-DOWNS"},
     {"R-4", "MH"}, Owner::Household, Site::New},
    {"101", 72, {1, 1}, {"1", "1", "1", "8"}, {"R3", "R4"}, {"5B", "5B", "5A"},
     {150000, 550000}, {1, 2}, {1200, 4200},
     {"NEW HOUSE WITH ATTACHED GARAGE", "NEW RANCH HOUSE, FULL BASEMENT",
      "NEW TWO-STORY HOUSE ON SLAB", "NEW HOUSE, WALKOUT BASEMENT, DECK"},
     {"R-1", "R-1", "R-2", "AG"}, Owner::Household, Site::New},
    {"102", 12, {1, 1}, {"1"}, {"R3"}, {"5B"}, {140000, 320000}, {1, 2}, {1100, 2200},
     {"TOWNHOUSE UNIT, END OF ROW", "ATTACHED TOWNHOUSE UNIT, 2 CAR GARAGE"},
     {"R-2", "R-3"}, Owner::Household, Site::New},
    {"103", 4, {2, 2}, {"1"}, {"R3"}, {"5B"}, {220000, 420000}, {1, 2}, {1800, 3200},
     {"NEW DUPLEX, SIDE BY SIDE", "TWO-FAMILY DWELLING, UP AND DOWN"},
     {"R-2"}, Owner::Business, Site::New},
    {"104", 2, {3, 4}, {"1"}, {"R2"}, {"5A", "5B"}, {320000, 700000}, {2, 2}, {2800, 5200},
     {"FOURPLEX APARTMENT BUILDING", "THREE-FAMILY APARTMENT BUILDING"},
     {"R-3"}, Owner::Business, Site::New},
    {"105", 1, {6, 48}, {"1"}, {"R2"}, {"5A", "3B", "2B"}, {900000, 6500000}, {2, 4}, {8000, 60000},
     {"APARTMENT BUILDING, ELEVATOR", "SENIOR APARTMENTS WITH COMMUNITY ROOM"},
     {"R-4", "R-5"}, Owner::Business, Site::New},
    {"213", 1, {40, 99}, {"1"}, {"R1"}, {"2B", "3B"}, {2200000, 8500000}, {2, 4}, {20000, 60000},
     {"NEW MOTEL", "HOTEL WITH INDOOR POOL"},
     {"B-2"}, Owner::Business, Site::New},
    {"214", 1, {8, 40}, {"1"}, {"R1", "I1"}, {"5A", "3B"}, {600000, 2400000}, {1, 3}, {5000, 18000},
     {"STUDENT DORMITORY", "GROUP HOME", "EMERGENCY SHELTER"},
     {"R-4", "B-1"}, Owner::Business, Site::New},
    {"318", 1, {0, 0}, {"1"}, {"A3", "A4"}, {"2B", "5B"}, {150000, 2500000}, {1, 1}, {3000, 20000},
     {"BOWLING CENTER", "FITNESS CENTER", "PARK SHELTER AND RESTROOMS"},
     {"B-2", "P"}, Owner::Business, Site::New},
    {"319", 1, {0, 0}, {"1"}, {"A3"}, {"2B", "5A"}, {300000, 2800000}, {1, 2}, {4000, 16000},
     {"NEW CHURCH WITH FELLOWSHIP HALL", "CHAPEL AND CLASSROOMS"},
     {"R-1", "B-1"}, Owner::Business, Site::New},
    {"320", 1, {0, 0}, {"1"}, {"F1", "F2"}, {"2B", "2C"}, {400000, 6000000}, {1, 2}, {10000, 90000},
     {"MANUFACTURING PLANT", "WAREHOUSE AND MACHINE SHOP"},
     {"M-1", "M-2"}, Owner::Business, Site::New},
    {"321", 1, {0, 0}, {"1"}, {"S2"}, {"1B", "2A"}, {1500000, 7000000}, {2, 5}, {30000, 99000},
     {"PARKING DECK", "PARKING GARAGE, 4 LEVELS"},
     {"B-3"}, Owner::Business, Site::New},
    {"322", 1, {0, 0}, {"1"}, {"S1", "M"}, {"2B", "2C"}, {250000, 1200000}, {1, 1}, {1500, 8000},
     {"GAS STATION WITH CONVENIENCE STORE", "AUTO REPAIR GARAGE", "CAR WASH"},
     {"B-2", "B-3"}, Owner::Business, Site::New},
    {"323", 1, {0, 0}, {"1"}, {"I2"}, {"1B", "2A"}, {1500000, 9000000}, {1, 4}, {8000, 90000},
     {"MEDICAL CLINIC", "NURSING HOME WING"},
     {"B-1", "I"}, Owner::Business, Site::New},
    {"324", 2, {0, 0}, {"1"}, {"B"}, {"2B", "3B", "5A"}, {250000, 4000000}, {1, 3}, {2500, 40000},
     {"OFFICE BUILDING", "BANK WITH DRIVE-UP", "DENTAL OFFICE"},
     {"B-1", "B-2", "O"}, Owner::Business, Site::New},
    {"325", 1, {0, 0}, {"1"}, {"U", "F2"}, {"2C"}, {100000, 2000000}, {1, 1}, {200, 6000},
     {"WATER TOWER", "SEWAGE LIFT STATION", "WELL PUMP HOUSE"},
     {"P", "M-1"}, Owner::Business, Site::New},
    {"326", 1, {0, 0}, {"1"}, {"E"}, {"2A", "2B"}, {800000, 9000000}, {1, 2}, {6000, 90000},
     {"ELEMENTARY SCHOOL", "DAY CARE CENTER", "HIGH SCHOOL GYMNASIUM"},
     {"R-1", "P"}, Owner::Business, Site::New},
    {"327", 2, {0, 0}, {"1"}, {"M", "A2"}, {"2B", "5B"}, {200000, 3500000}, {1, 2}, {2000, 40000},
     {"RETAIL STORE", "RESTAURANT WITH DRIVE-THROUGH", "STRIP SHOPPING CENTER"},
     {"B-2", "B-3"}, Owner::Business, Site::New},
    {"328", 8, {0, 0}, {"1"}, {"U", "S2"}, {"5B", "2C"}, {20000, 400000}, {1, 1}, {800, 12000},
     {"POLE BARN 40 X 60", "STORAGE BUILDING", "MINI-STORAGE BUILDINGS"},
     {"AG", "M-1", "B-3"}, Owner::Business, Site::New},
    {"329", 24, {0, 0}, {"10", "10", "1", "7"}, {"U"}, {"5B", "2C"}, {5000, 300000}, {1, 1},
     {100, 2000},
     {"SWIMMING POOL, IN GROUND", "COMMUNICATION TOWER", "FREESTANDING SIGN"},
     {"R-1", "B-2", "AG"}, Owner::Household, Site::OwnersBuilding},
    {"434", 180, {0, 0}, {"2", "3", "3", "4"}, {"R3"}, {"5B"}, {5000, 150000}, {1, 2}, {100, 900},
     {"KITCHEN REMODEL", "REAR DECK 12 X 16", "BEDROOM ADDITION", "REROOF, TEAR OFF TO DECKING",
      "SUNROOM ADDITION"},
     {"R-1", "R-2"}, Owner::Household, Site::OwnersBuilding},
    {"437", 32, {0, 0}, {"2", "3", "3", "4"}, {"B", "M", "A3"}, {"2B", "5B"}, {20000, 750000},
     {1, 2}, {400, 20000},
     {"INTERIOR ALTERATION OF OFFICE SUITE", "STOREFRONT REMODEL", "WAREHOUSE ADDITION",
      "NEW ROOF TOP UNITS AND DUCTWORK"},
     {"B-1", "B-2", "M-1"}, Owner::Business, Site::OwnersBuilding},
    {"438", 32, {0, 0}, {"1", "1", "2"}, {"U"}, {"5B"}, {8000, 60000}, {1, 1}, {240, 900},
     {"DETACHED GARAGE 24 X 24", "CARPORT ON SLAB", "ATTACHED GARAGE ADDITION"},
     {"R-1", "R-2"}, Owner::Household, Site::OwnersBuilding},
    {"645", 6, {1, 1}, {"5"}, {"R3"}, {"5B"}, {3000, 15000}, {1, 2}, {800, 2400},
     {"DEMOLISH HOUSE, FILL BASEMENT", "DEMOLISH FIRE-DAMAGED HOUSE"},
     {"R-1", "R-2"}, Owner::Household, Site::OwnersBuilding},
    {"646", 2, {2, 2}, {"5"}, {"R3"}, {"5B"}, {5000, 20000}, {1, 2}, {1600, 3000},
     {"DEMOLISH DUPLEX", "DEMOLISH TWO-FLAT, CAP SEWER"},
     {"R-2"}, Owner::Business, Site::OwnersBuilding},
    {"647", 1, {3, 4}, {"5"}, {"R2"}, {"5B"}, {8000, 30000}, {2, 2}, {2600, 4800},
     {"DEMOLISH FOURPLEX", "DEMOLISH THREE-FAMILY BUILDING"},
     {"R-3"}, Owner::Business, Site::OwnersBuilding},
    {"648", 1, {5, 24}, {"5"}, {"R2"}, {"3B", "5A"}, {20000, 90000}, {2, 3}, {5000, 24000},
     {"DEMOLISH APARTMENT BUILDING"},
     {"R-4"}, Owner::Business, Site::OwnersBuilding},
    {"649", 3, {0, 0}, {"5"}, {"U", "M"}, {"5B", "2C"}, {2000, 60000}, {1, 2}, {400, 12000},
     {"DEMOLISH BARN", "DEMOLISH GAS STATION, REMOVE TANKS", "DEMOLISH WAREHOUSE"},
     {"AG", "B-3", "M-1"}, Owner::Business, Site::OwnersBuilding},
};
// clang-format on
static_assert(std::size(kKinds) == 28);

// Of the permits drawn beyond the first of each line, this many in a hundred are publicly
// owned.
constexpr int kPublicPercent = 8;

// Pads to two digits, as the code has a fixed width: 6 gives 06 and 48 gives 48. Only the last two
// digits survive, so 100 would give 00; the unit ranges in the table end at 99. n must not be
// negative.
std::string twoDigits(int n) {
    return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

CensusCard card(const PermitKind& kind, bool publicOwner, SampleRandom& random) {
    return CensusCard{&kind, publicOwner,
                      std::string(kind.censusLine) + (publicOwner ? "0" : "1") +
                          twoDigits(random.between(kind.units.low, kind.units.high)),
                      false};
}

const PermitKind& weightedKind(SampleRandom& random) {
    static const int total =
        std::accumulate(std::begin(kKinds), std::end(kKinds), 0,
                        [](int sum, const PermitKind& k) { return sum + k.weight; });
    int n = random.between(1, total);
    for (const PermitKind& kind : kKinds) {
        if ((n -= kind.weight) <= 0) return kind;
    }
    return kKinds[0];
}

CensusCard drawnCard(SampleRandom& random) {
    const PermitKind& kind = weightedKind(random);
    // publicToo comes first, so a kind that cannot be public uses up no chance draw and stays
    // private. The ownership is settled before card draws the units.
    return card(kind, kind.publicToo() && random.chance(kPublicPercent), random);
}

// A code as the permit edit may have stored it: every one of these fits no census line. The
// first two characters of a line swapped never give another line of the report.
void mistype(std::string& code, SampleRandom& random) {
    // Needs a code as card builds it, with the ownership digit at index 3. From 434100 the cases
    // give "434 00", 434200, 434l00, 344100 and an empty code.
    switch (random.between(0, 4)) {
        case 0:
            code[3] = ' ';  // the ownership digit left out
            break;
        case 1:
            code[3] = '2';
            break;
        case 2:
            code[3] = code[3] == '0' ? 'O' : 'l';  // a letter typed for the digit
            break;
        case 3:
            // Works because the first two characters differ in every line of the table; a line
            // such as 330 would come through unchanged and still be valid.
            std::swap(code[0], code[1]);
            break;
        default:
            code.clear();
            break;
    }
}

}  // namespace

// Counts the entries before the first empty one and draws among those, so unused slots at the end
// are never picked. An entry listed twice is twice as likely: of 1, 1, 1, 8 the 1 comes up three
// times in four. At least one entry must be filled, or the upper bound would be -1.
std::string_view pickChoice(SampleRandom& random, const Choices& choices) {
    const auto used =
        std::find(choices.begin(), choices.end(), std::string_view{}) - choices.begin();
    return choices[static_cast<std::size_t>(random.between(0, static_cast<int>(used) - 1))];
}

// Returns exactly count cards, which must not be negative. Each kind is sure to appear only if
// count covers the cards laid in before the fill; with a smaller count the final cut removes cards
// at random, and some lines may be missing.
std::vector<CensusCard> censusDeck(int count, SampleRandom& random) {
    std::vector<CensusCard> deck;
    for (const PermitKind& kind : kKinds) {
        deck.push_back(card(kind, false, random));
        if (kind.publicToo()) deck.push_back(card(kind, true, random));
    }
    // A publicly owned church has a well-formed code and still fits no line.
    const PermitKind& church = *std::find_if(std::begin(kKinds), std::end(kKinds),
                                             [](const PermitKind& k) { return !k.publicToo(); });
    // The search result is used without a test for the end, so the table must keep at least one
    // kind whose publicToo is false. The first such kind is taken.
    deck.push_back(card(church, true, random));
    // Three in a hundred, but at least one. The public church above is the first of them, hence
    // the loop from 1: a count of 1000 gives 30, the church and 29 mistyped codes.
    const int unclassified = std::max(1, count * 3 / 100);
    for (int n = 1; n < unclassified; ++n) {
        // Only the code is spoiled; the card keeps the kind and the owner it was drawn with.
        CensusCard mistyped = drawnCard(random);
        mistype(mistyped.code, random);
        deck.push_back(std::move(mistyped));
    }
    while (static_cast<int>(deck.size()) < count) deck.push_back(drawnCard(random));
    // Must come before the cut: the cards laid in first stand in table order, and cutting them
    // unshuffled would always drop the same ones from the end.
    random.shuffle(deck);
    deck.resize(static_cast<std::size_t>(count));

    // Permits whose kind may cost half a million.
    std::vector<std::size_t> costly;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const PermitKind& kind = *deck[i].kind;
        // Both ends count: a range of 150000 to 550000 qualifies, one of 140000 to 320000 does
        // not. The indices stay good because the deck is neither reordered nor resized after this.
        if (kind.value.low <= kHalfMillion && kind.value.high >= kHalfMillion) costly.push_back(i);
    }
    random.shuffle(costly);
    // One card, and one more for every full 500: a deck of 499 gets 1, a deck of 1000 gets 3. With
    // fewer candidates all of them are marked, and with none, none.
    const std::size_t halfMillions = std::min(costly.size(), std::size_t(1) + deck.size() / 500);
    // Taking the front of the shuffled indices picks cards at random without choosing one twice.
    for (std::size_t i = 0; i < halfMillions; ++i) deck[costly[i]].halfMillion = true;
    return deck;
}

}  // namespace kv::sample
