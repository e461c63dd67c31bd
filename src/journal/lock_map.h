#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The named locks of a data directory: bytes of KIVARO61.LCK (kLockFileName, a file that stays
// empty), each standing for one thing that several terminals share. They are open-file-description
// record locks, so a terminal that ends, however it ends, holds none of them any more.
//
// A byte's offset is also its place in the one order in which locks are taken: a terminal never
// waits for a lock while it holds one further on. The order runs: the claim of a permit being
// changed (by permit number), the permit-number lock, then the locks of shared files in the
// order of their names (INSPCALL.FIL, the history files by permit number, INSPECTR.LST,
// KIVARO61.cfg, REPAIRED.DBF, schedule.fil), KIVARO61.JNL last. The presence bytes of running
// terminals (only ever tried, never waited for) and the slot locks of BUILDING.DBF (taken on the
// permit file itself, each for one read or write with nothing taken meanwhile) stand outside it,
// as does the lock of the report files (each replace of one takes it alone).
namespace kv {

// Not a ".tmp" name: start-up deletes those, and a lock file deleted while held stops locking.
inline constexpr std::string_view kLockFileName = "KIVARO61.LCK";

// A byte of KIVARO61.LCK.
struct NamedLock {
    std::uint64_t offset = 0;

    auto operator<=>(const NamedLock&) const = default;

    // How the journal names it: "claim 01234", "permit number", "history 01234", "presence
    // 0003", or the file's name ("INSPCALL.FIL").
    std::string name() const;
    // The lock of a name() text; empty for any other text.
    static std::optional<NamedLock> fromName(std::string_view name);
};

// Permit numbers of the locks by number: 0 to 99999.
NamedLock claimLock(std::int32_t permitNumber);
// Taken by the save of a new permit, and around HINUM.SAV.
NamedLock permitNumberLock();
// The history file of a permit.
NamedLock historyLock(std::int32_t permitNumber);
// The lock of a shared file by its name, matched without regard to letter case
// ("inspcall.fil"); empty for a file that has none.
std::optional<NamedLock> fileLock(std::string_view fileName);
NamedLock journalLock();
// The one lock of the files the reports and the export write whole, every name ending in ".CSV"
// (PERMITS.CSV, LAPSING.CSV, the census figures' files): two terminals writing one at once would
// share its temporary file.
NamedLock reportFilesLock();
// The lock under which a shared file is replaced whole: its own, the permit-number lock for
// HINUM.SAV and the report files' lock for a ".CSV"; empty for a file that has none.
std::optional<NamedLock> replaceLock(std::string_view fileName);

// Terminal numbers: 1 to kMostTerminals. A running terminal holds its byte for its whole run.
inline constexpr int kMostTerminals = 9999;
NamedLock presenceLock(int terminal);
// The first and the last presence byte.
NamedLock firstPresenceLock();
NamedLock lastPresenceLock();
// The terminal a presence byte stands for; empty for another byte.
std::optional<int> terminalOfPresence(NamedLock lock);

}  // namespace kv
