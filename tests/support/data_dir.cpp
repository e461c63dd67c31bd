/*
 * Builds a temporary root with a data directory inside it and writes the configuration there, so a
 * test starts with just that file. Names given to the file methods resolve against the data
 * directory, those given to outside against the root, and the destructor removes both.
 */
#include "support/data_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kv::test {
// The path /tmp/x becomes \tmp\x\, its leading slash giving the first backslash.
std::string dosPath(const std::filesystem::path& path) {
    std::string text = path.string();
    for (char& c : text) {
        if (c == '/') c = '\\';
    }
    return text + "\\";
}

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

DataDir::DataDir(const ConfigValues& config) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kivaro61-test-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so root_ can take the pattern only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    path_ = root_ / "data";
    std::filesystem::create_directory(path_);
    // Comes last: configText falls back to path_, and the directory must exist.
    write("KIVARO61.cfg", configText(config));
}

DataDir::~DataDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::filesystem::path DataDir::outside(std::string_view name) const {
    return root_ / name;
}

std::string DataDir::configText(const ConfigValues& c) const {
    // Twelve lines in fixed order, the numbers bare and the texts quoted.
    return c.firstPermitNumber + "\r\n" + c.normalRangeSize + "\r\n" + quoted(c.printerFile) +
           "\r\n" + c.leftMargin + "\r\n" + quoted(c.colours) + "\r\n" + quoted("C:") + "\r\n" +
           quoted(dosPath(c.dataPath.empty() ? path_ : c.dataPath)) + "\r\n" +
           quoted(c.historyPrefix) + "\r\n" + quoted(c.title) + "\r\n" + quoted(c.city) + "\r\n" +
           quoted(c.state) + "\r\n" + quoted(c.zip) + "\r\n";
}

void DataDir::write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string DataDir::read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    // A missing file throws, so an empty result means an empty file.
    if (!in) throw std::runtime_error("no file " + std::string(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool DataDir::exists(std::string_view name) const {
    return std::filesystem::exists(path_ / name);
}

void DataDir::remove(std::string_view name) const {
    std::filesystem::remove(path_ / name);
}

std::map<std::string, std::string> DataDir::contents() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
        if (!entry.is_regular_file()) continue;
        // A file sub/a below path_ gets the key sub/a, which read resolves again.
        const std::string name = entry.path().lexically_relative(path_).string();
        files[name] = read(name);
    }
    return files;
}

}  // namespace kv::test
