#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/sample/sample_random.h"

// The kinds of permit the sample holds, one for each line of the census report, and the census
// codes dealt out to the permits.
namespace kv::sample {

// A few values to choose from; unused places stay empty.
using Choices = std::array<std::string_view, 5>;
std::string_view pickChoice(SampleRandom& random, const Choices& choices);

enum class Owner { Household, Business };
// Where the work is done: on a new site, or at the building the owner has (and lives in).
enum class Site { New, OwnersBuilding };

struct Range {
    int low;
    int high;
};

struct PermitKind {
    std::string_view censusLine;
    int weight;   // share of the permits beyond the one of each line and ownership
    Range units;  // characters 5-6 of the census code: housing units or rooms
    Choices improvementTypes;
    Choices useGroups;
    Choices constructionTypes;
    Range value;  // whole dollars
    Range stories;
    Range area;  // square feet
    Choices remarks;
    Choices zoning;
    Owner owner;
    Site site;

    // Section V of the census report.
    bool demolition() const { return censusLine.front() == '6'; }
    // Churches count as privately owned only.
    bool publicToo() const { return censusLine != "319"; }
};

// The census code one permit gets, and what it says about the permit.
struct CensusCard {
    const PermitKind* kind;
    bool publicOwner;
    std::string code;  // as stored; a few are mistyped and fit no census line
    bool halfMillion;  // valued at exactly 500,000
};

// Codes for count permits in the order they are issued. From about 60 permits up every census
// line is there with each of its ownerships; about one permit in 33 has a code that fits no
// line (mistyped, blank, or a publicly owned church), and about one permit in 500, of a kind
// that can cost that much, is valued at exactly 500,000.
std::vector<CensusCard> censusDeck(int count, SampleRandom& random);

}  // namespace kv::sample
