/*
 * Writes redo steps as JSON records for the journal and reads them back. stepJson() and
 * stepFromJson() mirror each other: the "step" text picks the type, "file" names the data file,
 * and the other members carry what runStep() needs to tell whether the change is already in place.
 * File bytes pass through exactText() on the way out and bytesOfExactText() on the way in. A
 * record that lacks a member or holds an unusable one gives an empty result, never a partial step.
 */
#include "journal/redo_steps.h"

#include "common/overloaded.h"
#include "journal/json_fields.h"
#include "journal/stored_text.h"
#include "records/permit_record.h"

namespace kv {
namespace {

// A slot without the zero bytes at its end: a slot never written is an empty text, and a slot
// read back is filled with zero bytes to its 512, as the permit file reads it.
std::string slotText(const std::string& bytes) {
    // Zero bytes before the last other byte stay: "A", zero, "B", zero, zero keeps its first three
    // bytes. A slot of zero bytes alone gives npos, handled below as length 0.
    const std::size_t end = bytes.find_last_not_of('\0');
    return exactText(std::string_view(bytes).substr(0, end == std::string::npos ? 0 : end + 1));
}

// Undoes slotText(). The full length matters beyond equality with the slot on disk:
// partlyWritten() indexes the before and after texts at each position of the slot, so a shorter
// one would be read past its end.
std::optional<std::string> slotBytes(const JournalJson& record, std::string_view key) {
    const std::optional<std::string> text = json_fields::text(record, key);
    if (!text) return std::nullopt;
    std::optional<std::string> bytes = bytesOfExactText(*text);
    // A longer text is refused, since the resize below would silently cut it to a different
    // record.
    if (!bytes || bytes->size() > kPermitRecordSize) return std::nullopt;
    bytes->resize(kPermitRecordSize, '\0');
    return bytes;
}

// The bytes of a member that exactText() made.
std::optional<std::string> exactBytes(const JournalJson& record, std::string_view key) {
    const std::optional<std::string> text = json_fields::text(record, key);
    return text ? bytesOfExactText(*text) : std::nullopt;
}

JournalJson lineTexts(const std::vector<std::string>& lines) {
    // Starts as an array, so that a step without lines still writes a list that lineBytes() can
    // read.
    JournalJson out = JournalJson::array();
    for (const std::string& line : lines) out.push_back(exactText(line));
    return out;
}

// Converts the texts in place. One line that can't be decoded refuses the whole list, as a step
// with a line left out would make a different change.
std::optional<std::vector<std::string>> lineBytes(const JournalJson& record) {
    std::optional<std::vector<std::string>> texts = json_fields::texts(record, "lines");
    if (!texts) return std::nullopt;
    for (std::string& line : *texts) {
        std::optional<std::string> bytes = bytesOfExactText(line);
        if (!bytes) return std::nullopt;
        line = std::move(*bytes);
    }
    return texts;
}

}  // namespace

// The visitor needs a branch for each step type, so a new type won't compile until it has one
// here. stepFromJson() gives no such warning: without a matching branch there, the new record
// reads back as empty.
JournalJson stepJson(const RedoStep& step) {
    return std::visit(
        Overloaded{
            [](const PutSlot& put) {
                return JournalJson{{"step", "put slot"},
                                   {"file", put.file},
                                   {"slot", put.slot},
                                   {"before", slotText(put.before)},
                                   {"after", slotText(put.after)}};
            },
            [](const RaiseHighestNumber& raise) {
                // No earlier value is noted: raiseHighestNumber() compares with the number in the
                // file and leaves an equal or higher one alone.
                return JournalJson{
                    {"step", "raise number"}, {"file", raise.file}, {"number", raise.number}};
            },
            [](const AppendLines& append) {
                // The lines go in without line ends; joinedLines() adds CR LF to each when the
                // step runs.
                return JournalJson{{"step", "append lines"},
                                   {"file", append.file},
                                   {"offset", append.offset},
                                   {"lines", lineTexts(append.lines)}};
            },
            [](const RemoveLines& remove) {
                // The size and check describe the start of the file as it was before the removal.
                // removeLines() works on those first bytes if they still match, and keeps whatever
                // was appended after them.
                return JournalJson{{"step", "remove lines"},
                                   {"file", remove.file},
                                   {"size", remove.size},
                                   {"check", checkText(remove.check)},
                                   {"lines", lineTexts(remove.lines)}};
            },
            [](const RemoveFile& remove) {
                // The text guards the removal: removeFile() deletes the file only if its contents
                // begin with it.
                return JournalJson{{"step", "remove file"},
                                   {"file", remove.file},
                                   {"text", exactText(remove.text)}};
            },
            [](const ReplaceFile& replace) {
                // A null "before" says that the file did not exist. Otherwise the check value of
                // the old contents is enough, because replaceFile() only has to recognise them,
                // not restore them.
                return JournalJson{
                    {"step", "replace file"},
                    {"file", replace.file},
                    {"before", replace.before ? JournalJson(checkText(*replace.before))
                                              : JournalJson(nullptr)},
                    {"text", exactText(replace.text)}};
            },
            [](const AppendBytes& append) {
                return JournalJson{{"step", "append bytes"},
                                   {"file", append.file},
                                   {"offset", append.offset},
                                   {"bytes", exactText(append.bytes)}};
            },
        },
        step);
}

std::optional<RedoStep> stepFromJson(const JournalJson& record) {
    // Comes first because the lookups below need an object.
    if (!record.is_object()) return std::nullopt;
    const std::optional<std::string> kind = json_fields::text(record, "step");
    const std::optional<std::string> file = json_fields::text(record, "file");
    if (!kind || !file) return std::nullopt;
    if (*kind == "put slot") {
        const auto slot = json_fields::number<std::int32_t>(record, "slot");
        std::optional<std::string> before = slotBytes(record, "before");
        std::optional<std::string> after = slotBytes(record, "after");
        // Slots count from 1, so 0 and negative numbers are refused along with missing members.
        if (!slot || *slot < 1 || !before || !after) return std::nullopt;
        return PutSlot{*file, *slot, std::move(*before), std::move(*after)};
    }
    if (*kind == "raise number") {
        const auto number = json_fields::number<std::int32_t>(record, "number");
        if (!number) return std::nullopt;
        return RaiseHighestNumber{*file, *number};
    }
    if (*kind == "append lines") {
        const auto offset = json_fields::number<std::uint64_t>(record, "offset");
        std::optional<std::vector<std::string>> lines = lineBytes(record);
        if (!offset || !lines) return std::nullopt;
        return AppendLines{*file, *offset, std::move(*lines)};
    }
    if (*kind == "remove lines") {
        const auto size = json_fields::number<std::uint64_t>(record, "size");
        const std::optional<std::uint32_t> check = json_fields::check(record, "check");
        std::optional<std::vector<std::string>> lines = lineBytes(record);
        if (!size || !check || !lines) return std::nullopt;
        return RemoveLines{*file, *size, *check, std::move(*lines)};
    }
    if (*kind == "remove file") {
        std::optional<std::string> bytes = exactBytes(record, "text");
        if (!bytes) return std::nullopt;
        return RemoveFile{*file, std::move(*bytes)};
    }
    if (*kind == "replace file") {
        const auto before = record.find("before");
        std::optional<std::uint32_t> check;
        // A missing "before" is not the same as null. Taking it for null would turn a damaged
        // record into a step that expects no file to be there.
        if (before == record.end()) return std::nullopt;
        if (!before->is_null()) {
            check = json_fields::check(record, "before");
            // A "before" that is present but unreadable must not fall back to an empty check,
            // which means that there was no file.
            if (!check) return std::nullopt;
        }
        std::optional<std::string> text = exactBytes(record, "text");
        if (!text) return std::nullopt;
        return ReplaceFile{*file, check, std::move(*text)};
    }
    if (*kind == "append bytes") {
        const auto offset = json_fields::number<std::uint64_t>(record, "offset");
        std::optional<std::string> bytes = exactBytes(record, "bytes");
        if (!offset || !bytes) return std::nullopt;
        return AppendBytes{*file, *offset, std::move(*bytes)};
    }
    // A kind not known here is reported like a damaged record, so the caller can't tell the two
    // apart.
    return std::nullopt;
}

// Each step type needs a member called file for this to compile. The reference points into step
// and is valid only as long as step is; runStep() copies the text into a longer name at once.
const std::string& stepFile(const RedoStep& step) {
    return std::visit([](const auto& each) -> const std::string& { return each.file; }, step);
}

}  // namespace kv
