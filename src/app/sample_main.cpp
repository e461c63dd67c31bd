// kivaro61-sample: writes a data directory of made-up permits for trying the program out.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/sample/sample_arguments.h"
#include "app/sample/sample_directory.h"
#include "platform/posix_file_io.h"

// Exits with 2 for arguments it cannot use, after printing the usage, with 1 when writing the
// directory fails, and with 0 when it is ready.
int main(int argc, char** argv) {
    using namespace kv;
    // Declared outside the try blocks, as the writing and the closing message need it after the
    // parsing.
    sample::SampleOptions options;
    try {
        // argv + 1 leaves out the program's own name.
        options = sample::parseSampleArguments(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "kivaro61-sample: " << error.what() << "\n" << sample::sampleUsage();
        return 2;
    }
    try {
        PosixFileIo io;
        sample::writeSampleDirectory(io, options);
    } catch (const std::exception& error) {
        std::cerr << "kivaro61-sample: " << error.what() << "\n";
        return 1;
    }
    std::cout << "Sample data directory ready: " << options.directory.string() << " ("
              << options.permits << " permits, seed " << options.seed << ")\n";
    return 0;
}
