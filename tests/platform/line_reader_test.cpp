/*
 * Checks that reading a file line by line gives the same lines as reading it whole. linesOf writes
 * the contents to a file, drains a LineReader over it and hands back what came out. One test
 * compares that with lines written out by hand, the other with readLines on a second file of the
 * same bytes.
 */
#include "platform/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"

namespace kv {
namespace {

std::vector<std::string> linesOf(const test::DataDir& dir, const std::string& contents) {
    dir.write("LINES.TXT", contents);
    PosixFileIo io;
    FileSystem files(io, dir.path(), DriveMap{});
    const OpenFile file = files.open("LINES.TXT", OpenMode::Read);
    LineReader reader(file);
    std::vector<std::string> lines;
    while (const auto line = reader.next()) lines.emplace_back(*line);
    EXPECT_FALSE(reader.next().has_value());
    return lines;
}

TEST(LineReader, ReadsTheLinesAsTheWholeFileWouldGiveThem) {
    const struct {
        std::string contents;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"one\r\ntwo\nthree", {"one", "two", "three"}},
        {"last\r\n", {"last"}},
        {"\r\n\n", {"", ""}},
        {"a\rb\r\n", {"a\rb"}},
    };
    const test::DataDir dir;
    for (const auto& c : cases) EXPECT_EQ(linesOf(dir, c.contents), c.lines) << c.contents;
}

TEST(LineReader, ReadsLinesAcrossTheBlocksItReadsAtATime) {
    // A line longer than a block, a CR LF split between two blocks, many short lines, and a
    // last line without a line end.
    std::string contents = std::string(70000, 'a') + "\r\n";
    // The size before this line is 70002, so 61069 letters bring it to 131071. The CR is then the
    // last byte of the second 65536 and the LF the first of the third.
    contents += std::string(65536 - 1 - contents.size() % 65536, 'b') + "\r\n";
    for (int n = 0; n < 20000; ++n) contents += std::to_string(n) + "\r\n";
    contents += "end";
    const test::DataDir dir;
    dir.write("WHOLE.TXT", contents);
    PosixFileIo io;
    const FileSystem files(io, dir.path(), DriveMap{});
    EXPECT_EQ(linesOf(dir, contents), files.readLines("WHOLE.TXT"));
}

}  // namespace
}  // namespace kv
