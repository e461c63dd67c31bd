/*
 * Runs the replay program as a child process and checks what it leaves behind: exit status,
 * standard output, standard error and files in a scratch data directory. Each test makes its own
 * DataDir, hands arguments and perhaps environment settings to runTool, and then examines the
 * returned Result or reads files back with slurp. Screens are checked by line arithmetic on the
 * output, where a snapshot is a heading followed by 25 rows.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/data_dir.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

struct Result {
    // Stays -1 unless the child starts and exits by itself, so a failed spawn or a death by signal
    // matches no expected status.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, so a child that never started yields empty
// output instead of an exception.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs kivaro61-replay in the data directory with these arguments and an environment holding
// only the given settings, whatever the environment of the test.
Result runTool(const DataDir& dir, std::vector<std::string> args,
               std::vector<std::string> environment = {}) {
    // The program path must go in before the pointers are gathered below, because inserting can
    // move the strings. posix_spawn wants mutable char pointers, which is why the arguments and
    // settings are taken by value.
    args.insert(args.begin(), KIVARO61_REPLAY_PROGRAM);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& setting : environment) envp.push_back(setting.data());
    // With no settings this null is the sole element, so the child starts with an empty
    // environment.
    envp.push_back(nullptr);
    const auto out = dir.outside("stdout");
    const auto err = dir.outside("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added: the three streams are opened first, and then
    // the child enters the data directory, where relative names in its arguments resolve.
    posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
    pid_t pid = 0;
    Result result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = slurp(out);
    result.err = slurp(err);
    return result;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ReplayCommand, WritesASnapshotAtEachSnapAndALastOneWhenTheKeysRunOut) {
    DataDir dir;
    const Result result = runTool(dir, {"--date", "03-05-1997", "<snap>I"});
    EXPECT_EQ(result.status, 0);
    const auto lines = linesOf(result.out);
    // Two snapshots of 26 lines: heading at 0, rows at 1 to 25, second heading at 26. A row is 80
    // wide, here 4 blanks, 10 date characters and 66 blanks.
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], "--- screen 1 row 24 column 78 border 1 ---");
    EXPECT_EQ(lines[1], "    03-05-1997" + std::string(66, ' '));
    EXPECT_EQ(lines[26].substr(0, 12), "--- screen 2");
    EXPECT_TRUE(dir.exists("inspectr.lst"));
}

TEST(ReplayCommand, AttrsAddAHexLineForEveryRow) {
    DataDir dir;
    const Result result = runTool(dir, {"--attrs", "--screens", "snaps.txt", "<snap>"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    const auto lines = linesOf(slurp(dir.path() / "snaps.txt"));
    // With attributes a snapshot takes 1 + 25 + 25 = 51 lines. The hex lines start at index 26, so
    // 26 + 20 is that of row 21, and index 51 is the next heading.
    ASSERT_EQ(lines.size(), 2u * 51u);
    std::string plainRow;
    std::string promptRow;
    for (int c = 1; c <= 80; ++c) {
        plainRow += "71";
        promptRow += (c >= 30 && c < 52) ? "74" : "71";
    }
    EXPECT_EQ(lines[26], plainRow);
    EXPECT_EQ(lines[26 + 20], promptRow);
    EXPECT_EQ(lines[51], "--- screen 2 row 24 column 78 border 1 ---");
}

TEST(ReplayCommand, ReadsTheKeyScriptFromAFileIgnoringLineEnds) {
    DataDir dir;
    // The line ends between the keys must not count as keystrokes. Two snaps and the closing
    // snapshot give 3 * 26 lines; index 1 + 10 is row 11 of the first, 26 + 4 is row 4 of the
    // second.
    dir.write("keys.txt", "Q\r\n<snap>\nN\n<snap>\n");
    const Result result = runTool(dir, {"--log", "events.log", "keys.txt"});
    EXPECT_EQ(result.status, 0);
    const auto lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 3u * 26u);
    EXPECT_NE(lines[1 + 10].find(" DO YOU REALLY WANT TO EXIT THIS PROGRAM ?"), std::string::npos);
    EXPECT_NE(lines[26 + 4].find("MAIN MENU"), std::string::npos);
    EXPECT_EQ(linesOf(slurp(dir.path() / "events.log")), std::vector<std::string>{"end"});
}

TEST(ReplayCommand, LogsTheHandOverAndEndsThere) {
    DataDir dir;
    const Result result = runTool(dir, {"--log", "events.log", "HQ"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(linesOf(slurp(dir.path() / "events.log")),
              (std::vector<std::string>{"handover " + (dir.path() / "HELP").string(), "end"}));
}

TEST(ReplayCommand, RefusesBadUsageWithStatusTwo) {
    // Each list breaks one rule, such as a missing script, a second script, an unknown key name,
    // month 13 or an option without its value. A refusal must come before the run touches the
    // directory, hence the check that inspectr.lst, which a normal run creates, is absent.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--date", "2026-12-22", "<snap>"},
        {"--date", "13-01-2026", "<snap>"},
        {"--printer-fault", "26", "<snap>"},
        {"--printer-fault", "25x", "<snap>"},
        {"--frobnicate", "<snap>"},
        {"<snap>", "<snap>"},
        {"<Enterr>"},
        {"--date"},
        {"--program", "backup", "<snap>"},
        {"--program"},
    };
    for (const auto& args : cases) {
        DataDir dir;
        const Result result = runTool(dir, args);
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_NE(result.err, "") << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_FALSE(dir.exists("inspectr.lst")) << shown;
    }
}

// Covers an option value given as the next argument and one joined by an equals sign; just the
// exit status is checked.
TEST(ReplayCommand, TakesTheFaultCountAndThePrinterFile) {
    DataDir dir;
    EXPECT_EQ(runTool(dir, {"--printer-fault", "27x3", "--printer", "paper.prn", "Q"}).status, 0);
    EXPECT_EQ(runTool(dir, {"--printer-fault=71", "Q"}).status, 0);
}

// The tool, like the real program, takes the drive map and the printer from its environment.
TEST(ReplayCommand, TakesItsDriveMapAndPrinterFromItsEnvironment) {
    DataDir dir;
    // Drive D stands for the directory that holds the data directory "data".
    dir.write("KIVARO61.cfg",
              "1000\r\n500\r\n\"ASCII.PRS\"\r\n10\r\n\"COLOR\"\r\n\"D:\"\r\n\"\\data\\\"\r\n"
              "\"inspect.fil\\\"\r\n\"CITY OF SPRINGFIELD\"\r\n\"SPRINGFIELD\"\r\n\"IL\"\r\n"
              "\"62701\"\r\n");
    storeSample(dir);
    dir.write("bpermit.txt", "KEEP THIS PERMIT POSTED ON THE SITE.\r\n");
    // The screens go to /dev/null because this test reads the printer file alone. The name out.prn
    // is relative, so it lands in the data directory, the child's working directory.
    const Result result = runTool(
        dir, {"--screens", "/dev/null", "V1234<Enter>P1<Enter>"},
        {"KIVARO61_DRIVE_D=" + dir.path().parent_path().string(), "KIVARO61_PRINTER=file:out.prn"});
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_TRUE(dir.exists("out.prn"));
    EXPECT_NE(dir.read("out.prn").find("NEW HOUSE WITH ATTACHED GARAGE"), std::string::npos);
    EXPECT_FALSE(dir.exists("PRINTOUT.PRN"));
}

}  // namespace
}  // namespace kv::test
