/*
 * Runs a table of saved and appended printouts through printedFileNote and compares each note
 * exactly, then checks its length against the screen line.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/printout_delivery.h"

namespace kv {
namespace {

TEST(PrintedFileNote, NamesTheFileInOneLineOfTheScreen) {
    // With the 38 characters added below, the path has 92; after the 18 of the prefix and three
    // dots, only its last 57 fit in 78.
    const std::string longFolder = "/srv/city-of-springfield/building-department/printouts";
    const struct {
        PrintedFile file;
        std::string note;
    } cases[] = {
        {{PrintedFile::How::SavedAs, "printouts/20261222-101500-permit-01234.pdf"},
         "PRINTOUT SAVED AS printouts/20261222-101500-permit-01234.pdf"},
        {{PrintedFile::How::AppendedTo, "PRINTOUT.PRN"}, "PRINTOUT APPENDED TO PRINTOUT.PRN"},
        // 78 characters at most, a blank on either side: a long name keeps its end.
        {{PrintedFile::How::SavedAs, longFolder + "/20261222-101500-certificate-01234.pdf"},
         "PRINTOUT SAVED AS ...epartment/printouts/20261222-101500-certificate-01234.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printedFileNote(c.file), c.note) << c.file.name;
        EXPECT_LE(printedFileNote(c.file).size(), 78u);
    }
}

}  // namespace
}  // namespace kv
