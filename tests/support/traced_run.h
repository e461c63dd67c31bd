#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Programs run as commands under strace, which fails a chosen file call of theirs, kills them
// there, or writes down the file calls they make.
namespace kv::test {

bool straceInstalled();

// text as one word of a shell command line.
std::string shellWord(std::string_view text);

// The command line that runs the replay tool (program) in dir with the test date on keys, with
// options of its own (such as "--program config") before them.
std::string replayCommand(const std::filesystem::path& program, const std::filesystem::path& dir,
                          std::string_view keys, std::string_view options = {});

// The command run under strace with the given options (such as "-P PATH -e trace=pread64
// -e inject=pread64:error=EIO:when=1"), following the processes it starts; what it writes to
// its standard output. What strace writes down goes to trace.
std::string straced(std::string_view options, const std::string& command,
                    const std::filesystem::path& trace = "/dev/null");

using ScreenText = std::array<std::string, 25>;
// The screens the replay tool printed, 25 rows of text each.
std::vector<ScreenText> printedScreens(const std::string& output);

}  // namespace kv::test
