#pragma once

#include <cstdint>
#include <filesystem>

#include "records/permit_record.h"

namespace kv::bench {

// A temporary directory holding a BUILDING.DBF of permits 1 to count, one in every slot
// (firstPermitNumber 1); removed again with the object.
class GeneratedPermitFile {
  public:
    explicit GeneratedPermitFile(std::int32_t count);
    ~GeneratedPermitFile();
    GeneratedPermitFile(const GeneratedPermitFile&) = delete;
    GeneratedPermitFile& operator=(const GeneratedPermitFile&) = delete;

    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path path() const;
    std::int32_t count() const { return count_; }

  private:
    std::filesystem::path directory_;
    std::int32_t count_;
};

// The least a scan asks of each record: is it in use.
bool inUse(const PermitRecord& record);

}  // namespace kv::bench
