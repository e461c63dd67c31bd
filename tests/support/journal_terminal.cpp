#include "support/journal_terminal.h"

#include "common/permit_numbers.h"
#include "journal/journal_file.h"
#include "journal/journal_line.h"
#include "journal/lock_map.h"
#include "records/permit_record.h"

namespace kv::test {

std::string dataPathOf(const DataDir& dir) {
    return "C:" + dosPath(dir.path());
}

JournalTerminal::JournalTerminal(const DataDir& dir, FileIo& io)
    : files(io, dir.path(), DriveMap{}),
      locks(io, dir.path() / kLockFileName),
      journal(io, locks, clock, dir.path() / kJournalFile, dataPathOf(dir)) {}

std::map<std::string, std::string> dataFiles(const DataDir& dir) {
    std::map<std::string, std::string> files = dir.contents();
    for (const std::string_view name : {"KIVARO61.cfg", "KIVARO61.JNL", "KIVARO61.LCK"}) {
        files.erase(std::string(name));
    }
    return files;
}

JournalContents journalOf(const DataDir& dir) {
    JournalContents contents;
    if (dir.exists(kJournalFile)) contents.add(parseJournalLines(dir.read(kJournalFile), 0));
    return contents;
}

std::string permitBytes(std::int32_t number, std::string_view owner) {
    PermitRecord record = PermitRecord::blank();
    record.inUseMark.set("~");
    record.permitNumber.set(fiveDigits(number));
    record.owner.lastName.set(owner);
    record.constructionValue.set("625000");
    record.permitStatus.set("1");
    record.reservedTail.set("EMPTY-----EMPTY");
    return record.bytes();
}

}  // namespace kv::test
