#pragma once

#include "entry/permit_answers.h"
#include "records/permit_file.h"
#include "runtime/context.h"

// The pages of a new permit, in the order they are entered. Each asks its fields from their
// defaults and keeps the answers in the working values.
namespace kv {

// Page 1, permit number and building site. False when the permit number was refused and the
// user chose to try again (page 1 is then entered afresh); Q at the refusal returns to the main
// loop.
bool sitePage(Context& ctx, const PermitFile& file, PermitAnswers& answers);

// Page 2, the owner's name and address.
void ownerPage(Context& ctx, PermitAnswers& answers);

// Page 3, the applicant's name and address, copied from the owner when the first name is left
// blank.
void applicantPage(Context& ctx, PermitAnswers& answers);

// Page 4, construction and fees, the date issued and the permit status.
void feesPage(Context& ctx, PermitAnswers& answers);

// Page 5, the two remarks.
void remarksPage(Context& ctx, PermitAnswers& answers);

// "DATA ENTRY COMPLETE": three tones, the panel and a key.
void completionScreen(Context& ctx);

}  // namespace kv
