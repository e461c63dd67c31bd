#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/permit_record.h"
#include "runtime/context.h"
#include "utilities/change_log_text.h"

// A deleted permit brought back from the journal entry of its delete, which keeps the record as
// it was (the step that blanked its slot) and the whole text of its history file (the step that
// removed it).
namespace kv {

struct DeletedPermit {
    const LoggedChange* deletion = nullptr;
    PermitRecord record;
    std::optional<std::string> historyFile;  // as the step named it, "inspect.fil\01234"
    std::string historyText;
};

// The newest finished delete among a permit's changes (newest first) that holds the record of
// that permit; none when there is no such delete.
std::optional<DeletedPermit> lastDeletion(const std::vector<const LoggedChange*>& changes,
                                          std::int32_t permit);

enum class RestoreEnd { Restored, SlotInUse };

// Puts the record back into the permit's slot, and the history text back into its file, as one
// change of the journal ("restore"), when the slot holds no permit: judged again under the locks
// of the change (the permit's claim, the permit-number lock that a new permit's save takes, its
// history), so that no terminal can save a permit there meanwhile.
RestoreEnd restorePermit(Context& ctx, std::int32_t permit, const DeletedPermit& deleted);

}  // namespace kv
