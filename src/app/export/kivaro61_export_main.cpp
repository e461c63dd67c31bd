// kivaro61-export: the permit file as CSV, for spreadsheets and open data.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/export/export_command.h"
#include "platform/posix_file_io.h"

int main(int argc, char** argv) {
    kv::PosixFileIo io;
    kv::FileSystem files(io, std::filesystem::current_path(), kv::DriveMap::fromEnvironment());
    return kv::exportCommand(std::vector<std::string>(argv + 1, argv + argc), files, std::cout,
                             std::cerr);
}
