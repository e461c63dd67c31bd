#include "support/inspection_data.h"

#include <filesystem>

#include "support/sample_permit.h"

namespace kv::test {

std::string quoted(std::string_view first, std::string_view second) {
    return "\"" + std::string(first) + "\",\"" + std::string(second) + "\"\r\n";
}

std::string quoted(std::string_view first, std::string_view second, std::string_view third) {
    return "\"" + std::string(first) + "\",\"" + std::string(second) + "\",\"" +
           std::string(third) + "\"\r\n";
}

void writeInspectors(const DataDir& dir) {
    dir.write("INSPECTR.LST", "01-----ANNA BELL\r\n02-----BOB CHEN\r\n03-----CARLA DIAZ\r\n");
}

void makeHistoryFolder(const DataDir& dir) {
    std::filesystem::create_directory(dir.path() / "inspect.fil");
}

std::string historyName(std::string_view fiveDigits) {
    return "inspect.fil/" + std::string(fiveDigits);
}

void prepareInspections(const DataDir& dir) {
    storeSample(dir);
    writeInspectors(dir);
    makeHistoryFolder(dir);
}

}  // namespace kv::test
