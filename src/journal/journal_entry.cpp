/*
 * Turns journal entries and done marks into JSON records and back. Reading is strict: a required
 * member that is missing, of another kind or out of range makes the whole result empty, and the
 * journal's readers then count the line as damaged. Each writer and its reader must agree on
 * member names and kinds, also for lines already in a journal.
 */
#include "journal/journal_entry.h"

#include "journal/json_fields.h"

namespace kv {

JournalJson entryJson(const JournalEntry& entry) {
    JournalJson changes = JournalJson::array();
    for (const FieldChange& change : entry.changes) {
        changes.push_back({{"field", change.field}, {"old", change.before}, {"new", change.after}});
    }
    JournalJson locks = JournalJson::array();
    for (const NamedLock& lock : entry.locks) locks.push_back(lock.name());
    JournalJson steps = JournalJson::array();
    for (const RedoStep& step : entry.steps) steps.push_back(stepJson(step));
    // The id goes first and the order is kept, so an entry's line never begins with the "done"
    // member by which isDoneLine knows a mark.
    return {{"id", entry.id},
            {"time", entry.time},
            {"user", entry.user},
            {"terminal", entry.terminal},
            {"action", entry.action},
            {"permit", entry.permit ? JournalJson(*entry.permit) : JournalJson(nullptr)},
            {"changes", std::move(changes)},
            {"locks", std::move(locks)},
            {"steps", std::move(steps)}};
}

std::optional<JournalEntry> entryFromJson(const JournalJson& record) {
    JournalEntry entry;
    const auto id = json_fields::number<std::uint64_t>(record, "id");
    auto time = json_fields::text(record, "time");
    auto user = json_fields::text(record, "user");
    auto terminal = json_fields::text(record, "terminal");
    auto action = json_fields::text(record, "action");
    const JournalJson* changes = json_fields::array(record, "changes");
    const auto locks = json_fields::texts(record, "locks");
    const JournalJson* steps = json_fields::array(record, "steps");
    const auto permit = record.find("permit");
    // The permit member must be there even when it is null, which stands for an entry without a
    // permit number.
    if (!id || !time || !user || !terminal || !action || !changes || !locks || !steps ||
        permit == record.end()) {
        return std::nullopt;
    }
    entry.id = *id;
    entry.time = std::move(*time);
    entry.user = std::move(*user);
    entry.terminal = std::move(*terminal);
    entry.action = std::move(*action);
    if (!permit->is_null()) {
        // A number that does not fit refuses the entry rather than wrapping to another permit:
        // 3000000000 is above the int32 maximum of 2147483647.
        entry.permit = json_fields::number<std::int32_t>(record, "permit");
        if (!entry.permit) return std::nullopt;
    }
    for (const JournalJson& change : *changes) {
        if (!change.is_object()) return std::nullopt;
        auto field = json_fields::text(change, "field");
        auto before = json_fields::text(change, "old");
        auto after = json_fields::text(change, "new");
        if (!field || !before || !after) return std::nullopt;
        entry.changes.push_back({std::move(*field), std::move(*before), std::move(*after)});
    }
    for (const std::string& name : *locks) {
        const std::optional<NamedLock> lock = NamedLock::fromName(name);
        // One unreadable lock refuses the entry, because recovery takes just the locks listed and
        // would run the steps without this one.
        if (!lock) return std::nullopt;
        entry.locks.push_back(*lock);
    }
    for (const JournalJson& each : *steps) {
        std::optional<RedoStep> step = stepFromJson(each);
        // A step passed over would be lost for good: recovery would run the others and mark the
        // entry done.
        if (!step) return std::nullopt;
        entry.steps.push_back(std::move(*step));
    }
    return entry;
}

JournalJson doneJson(const DoneMark& done) {
    JournalJson record = {{"done", done.id}};
    // Written only when true: a plain mark is {"done":4096}, one from recovery
    // {"done":4096,"recovered":true}.
    if (done.recovered) record["recovered"] = true;
    return record;
}

std::optional<DoneMark> doneFromJson(const JournalJson& record) {
    const auto id = json_fields::number<std::uint64_t>(record, "done");
    if (!id) return std::nullopt;
    const auto recovered = record.find("recovered");
    // A missing member reads as false, but one of another kind refuses the mark, which then
    // finishes no entry.
    if (recovered != record.end() && !recovered->is_boolean()) return std::nullopt;
    return DoneMark{*id, recovered != record.end() && recovered->get<bool>()};
}

}  // namespace kv
