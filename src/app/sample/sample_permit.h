#pragma once

#include <cstdint>

#include "app/sample/permit_kinds.h"
#include "app/sample/sample_dates.h"
#include "app/sample/sample_random.h"
#include "entry/permit_answers.h"

namespace kv::sample {

// The answers a clerk would have keyed for permit number, issued on that day, of the census
// card's kind. The status is left open ("1"): the permit's inspections decide it.
PermitAnswers permitAnswers(std::int32_t number, DayNumber issued, const CensusCard& card,
                            SampleRandom& random);

}  // namespace kv::sample
