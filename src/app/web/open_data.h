#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/web/refreshed.h"
#include "platform/files.h"
#include "runtime/run_state.h"

// The open data files: every permit issued so far as kivaro61-export --public writes it, the
// same rows as JSON objects with the same column names, and the export's inspections dataset.
// Made from the whole permit file and every history file, they are kept once made and made again
// when older than the server's setting, so that many downloads cost one export.
namespace kv::web {

enum class Dataset { PermitsCsv, PermitsJson, InspectionsCsv };

// The media type of a dataset: "text/csv; charset=utf-8", "application/json".
std::string_view datasetType(Dataset dataset);

// The dataset's bytes as they are made now. settings: with the inspectors of the list read.
std::string makeDataset(Dataset dataset, FileSystem& files, const RunState& settings);

class WebData;

class OpenData {
  public:
    using Now = std::function<std::chrono::steady_clock::time_point()>;
    OpenData(WebData& data, std::chrono::seconds maxAge, Now now);

    // The dataset as made last: made by the first request, made again (on a thread of its own)
    // once a request finds it older than the setting. The bytes stay valid as long as the pointer
    // is held.
    std::shared_ptr<const std::string> get(Dataset dataset);

  private:
    struct Made {
        std::string bytes;
        std::chrono::steady_clock::time_point at;
    };

    WebData& data_;
    std::chrono::seconds maxAge_;
    Now now_;
    std::array<std::unique_ptr<Refreshed<Made>>, 3> made_;
};

}  // namespace kv::web
