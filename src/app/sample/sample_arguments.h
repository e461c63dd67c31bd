#pragma once

#include <string>
#include <vector>

#include "app/sample/sample_directory.h"

namespace kv::sample {

// Reads the command line of kivaro61-sample (without the program name). Throws UsageError.
SampleOptions parseSampleArguments(const std::vector<std::string>& args);
const char* sampleUsage();

}  // namespace kv::sample
