#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kv::test {

// The twelve configuration items of a test data directory.
struct ConfigValues {
    std::string firstPermitNumber = "1000";
    std::string normalRangeSize = "500";
    std::string printerFile = "ASCII.PRS";
    std::string leftMargin = "10";
    std::string colours = "COLOR";
    std::string title = "CITY OF SPRINGFIELD";
    std::string city = "SPRINGFIELD";
    std::string state = "IL";
    std::string zip = "62701";
    std::string historyPrefix = "inspect.fil\\";
    // The directory the data path names; the data directory itself when empty.
    std::filesystem::path dataPath{};
};

// A directory as the configuration names it on drive C: (the file system root), with the
// backslash at both ends.
std::string dosPath(const std::filesystem::path& path);

// A fresh temporary data directory holding KIVARO61.cfg whose data path points at it; removed
// again with the object.
class DataDir {
  public:
    explicit DataDir(const ConfigValues& config = {});
    ~DataDir();
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A sibling of the data directory, for files the tests keep outside it.
    std::filesystem::path outside(std::string_view name) const;
    // The configuration file's text for these values.
    std::string configText(const ConfigValues& config) const;

    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;
    void remove(std::string_view name) const;
    // Every file below the data directory, by its path relative to it, with its bytes.
    std::map<std::string, std::string> contents() const;

  private:
    std::filesystem::path root_;  // holds path_ and the files kept outside it
    std::filesystem::path path_;
};

}  // namespace kv::test
