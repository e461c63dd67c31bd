#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// A fixed-width record of a data file and its bytes as stored: the record is its bytes, with no
// padding and no terminators.
namespace kv {

template <class Record>
std::string recordBytes(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::string out(sizeof(Record), '\0');
    std::memcpy(out.data(), &record, sizeof(Record));
    return out;
}

// The record from stored bytes; missing bytes are zero (a record never written), extra ones
// are left out.
template <class Record>
Record recordFromBytes(std::string_view bytes) {
    static_assert(std::is_trivially_copyable_v<Record>);
    char raw[sizeof(Record)] = {};
    std::copy_n(bytes.begin(), std::min(bytes.size(), sizeof(Record)), raw);
    Record record;
    std::memcpy(&record, raw, sizeof(Record));
    return record;
}

}  // namespace kv
