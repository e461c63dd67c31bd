#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal_line.h"
#include "journal/lock_map.h"
#include "journal/redo_steps.h"

// The records of KIVARO61.JNL: an entry for every change (who, when, where, what), and the done
// mark written after its last step.
namespace kv {

// One field of a permit record that a change changed, by its name in the record
// ("constructionValue"), its text before and after as a reader sees it.
struct FieldChange {
    std::string field;
    std::string before;
    std::string after;

    bool operator==(const FieldChange&) const = default;
};

struct JournalEntry {
    std::uint64_t id = 0;  // where its line starts in the journal
    std::string time;      // ISO 8601 with the zone: "2026-12-22T10:15:02-06:00"
    std::string user;      // the login name
    std::string terminal;  // the tty name, or "web", "config", "backup", "export"
    std::string action;    // "new permit", "edit", "delete", "status", "call", ...
    std::optional<std::int32_t> permit;
    std::vector<FieldChange> changes;
    std::vector<NamedLock> locks;  // the locks that finishing it needs
    std::vector<RedoStep> steps;
};

struct DoneMark {
    std::uint64_t id = 0;
    bool recovered = false;  // finished by recovery, after its terminal stopped
};

JournalJson entryJson(const JournalEntry& entry);
// Empty for a record that is no entry, or one with a member this program cannot read.
std::optional<JournalEntry> entryFromJson(const JournalJson& record);

JournalJson doneJson(const DoneMark& done);
std::optional<DoneMark> doneFromJson(const JournalJson& record);

}  // namespace kv
