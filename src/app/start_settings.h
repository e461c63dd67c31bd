#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/files.h"
#include "records/permit_file.h"
#include "runtime/run_state.h"

namespace kv {

// The settings of a program started, as kivaro61 is, in the directory that holds KIVARO61.cfg:
// a run state with the configuration and the record base, whose dataFile() names the files of
// the data directory. Empty, after a message on err that begins with program, for a file that
// cannot be read as settings; Failure when the file cannot be read at all.
std::optional<RunState> readStartSettings(const FileSystem& files, std::string_view program,
                                          std::ostream& err);

// The highest permit number issued so far: that of HINUM.SAV, or of the highest slot of
// BUILDING.DBF that holds its own permit when HINUM.SAV is missing, damaged or fell behind.
std::int32_t highestPermitIssued(const FileSystem& files, const RunState& state,
                                 const PermitFile& permits);

// What such a program says when a file operation fails: "cannot read KIVARO61.JNL: device I/O
// error (code 57)", for doing "read KIVARO61.JNL".
std::string failureText(std::string_view doing, const Failure& failure);

}  // namespace kv
