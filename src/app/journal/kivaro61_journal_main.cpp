// kivaro61-journal: the journal's changes as CSV, for spreadsheets and audits.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/journal/journal_command.h"
#include "platform/posix_file_io.h"

int main(int argc, char** argv) {
    kv::PosixFileIo io;
    kv::FileSystem files(io, std::filesystem::current_path(), kv::DriveMap::fromEnvironment());
    return kv::journalCommand(std::vector<std::string>(argv + 1, argv + argc), files, std::cout,
                              std::cerr);
}
