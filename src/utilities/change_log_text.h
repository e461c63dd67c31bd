#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_contents.h"
#include "runtime/run_state.h"

// A permit's changes as the journal holds them, in the words of the CHANGE LOG: who, when and
// what, newest first. Pure: entries in, lines of code page 437 out.
namespace kv {

using LoggedChange = JournalContents::Item;

// The entries of the permit, newest first.
std::vector<const LoggedChange*> changesOfPermit(const JournalContents& journal,
                                                 std::int32_t permit);

// "12-22-2026 10:15:02" for the time "2026-12-22T10:15:02-06:00"; a time of another form as it
// stands.
std::string shownTime(std::string_view time);

// The lines of the log, none longer than 78 characters: the title, the count of damaged journal
// lines skipped when there are any, then per entry its time, action and author ("(NOT FINISHED)"
// while it has no done mark) and its fields: for a delete each field as it was, for any other
// change each field with the value it had ("WAS") and the one it got ("NOW"), long values
// continued on the lines below.
std::vector<std::string> changeLogLines(std::int32_t permit,
                                        const std::vector<const LoggedChange*>& changes,
                                        std::size_t damaged);

// The printout of those lines: one job, the printout's opening strings, the heading
// "CHANGE LOG - BUILDING PERMIT NO. 01234B", every line after the title with the margin in
// front, the form feed and the closing string.
std::string printedChangeLog(const RunState& state, std::string_view margin, std::int32_t permit,
                             const std::vector<std::string>& lines);

}  // namespace kv
