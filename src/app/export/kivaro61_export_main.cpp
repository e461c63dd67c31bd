// kivaro61-export: the permit file as CSV, for spreadsheets and open data.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/export/export_command.h"

int main(int argc, char** argv) {
    kv::FileSystem files(std::filesystem::current_path(), kv::DriveMap::fromEnvironment());
    return kv::exportCommand(std::vector<std::string>(argv + 1, argv + argc), files, std::cout,
                             std::cerr);
}
