#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/data_dir.h"
#include "support/sample_permit.h"
#include "support/screen_rows.h"
#include "support/traced_run.h"

// A disk that fails once at any read of the start-up: the generic error screen names the step
// and the cause, and the key on it runs a start-up that works. Nothing is taken for missing,
// nothing passes unsaid. strace's fault injection fails the call.
namespace kv::test {
namespace {

namespace fs = std::filesystem;

// The program is started in the directory of the fixture, whose settings send it into a data
// directory of its own, so that the reads of the two can be told apart.
struct Layout {
    DataDir start;
    fs::path data = start.outside("permits");

    Layout() {
        ConfigValues config;
        config.dataPath = data;
        start.write("KIVARO61.cfg", start.configText(config));
        fs::create_directory(data);
        fs::copy_file(start.path() / "KIVARO61.cfg", data / "KIVARO61.cfg");
        std::ofstream(data / "HINUM.SAV", std::ios::binary) << "1000\r\n";
        std::ofstream(data / "BUILDING.DBF", std::ios::binary) << samplePermitNumbered1000();
        std::ofstream(data / "KIVARO61.JNL", std::ios::binary);
    }

    static std::string samplePermitNumbered1000() {
        PermitRecord permit = samplePermit();
        permit.permitNumber.set("01000");
        return permit.bytes();
    }
};

TEST(StartUpFailures, AnIOErrorAtEachReadShowsTheStepAndTheCause) {
    if (!straceInstalled()) GTEST_SKIP() << "strace is not installed";
    const struct {
        const char* what;
        const char* file;  // in the data directory after a "/", else in the start directory
        const char* call;
        const char* step;
        bool spelledOtherwise = false;  // the settings stored as "kivaro61.cfg"
    } cases[] = {
        {"the settings", "KIVARO61.cfg", "pread64", "1050"},
        {"the inspector list", "inspectr.lst", "pread64", "1040"},
        {"the listing that finds the settings", "", "getdents64", "1050", true},
        {"the data directory looked at", "/", "newfstatat", "1075"},
        {"the listing that finds the folders of terminals that ended", "/", "getdents64", "1092"},
        {"the lock file", "/KIVARO61.LCK", "openat", "1085"},
        {"the journal", "/KIVARO61.JNL", "openat", "1100"},
        {"HINUM.SAV", "/HINUM.SAV", "pread64", "1110"},
        {"the end of BUILDING.DBF", "/BUILDING.DBF", "pread64", "1112"},
    };
    for (const auto& c : cases) {
        Layout layout;
        layout.start.write("inspectr.lst", "");
        if (c.spelledOtherwise) {
            fs::rename(layout.start.path() / "KIVARO61.cfg", layout.start.path() / "kivaro61.cfg");
        }
        const std::string file(c.file);
        const fs::path path = file.starts_with("/")
                                  ? (layout.data / file.substr(1)).lexically_normal()
                                  : (layout.start.path() / file).lexically_normal();
        std::string target = path.string();
        if (target.size() > 1 && target.back() == '/') target.pop_back();
        const std::string call(c.call);
        const auto screens = printedScreens(
            straced("-P " + shellWord(target) + " -e trace=" + call + " -e inject=" + call +
                        ":error=EIO:when=1",
                    replayCommand(KIVARO61_REPLAY_PROGRAM, layout.start.path(), "<snap>x<snap>")));
        if (screens.size() != 3) {
            ADD_FAILURE() << c.what << ": " << screens.size() << " screens, not the error screen, "
                          << "the one after its key and the last";
            continue;
        }
        EXPECT_EQ(screens[0][9], rowAt(10, "ERROR 57 HAS OCCURRED IN LINE " + std::string(c.step) +
                                               " . HIT ANY KEY TO TRY AGAIN."))
            << c.what;
        EXPECT_EQ(screens[0][11], rowAt(10, "DEVICE I/O ERROR")) << c.what;
        EXPECT_NE(screens[1][3].find("MAIN MENU"), std::string::npos)
            << c.what << ": the key on the error screen runs the start-up again\n"
            << screens[1][9];
    }
}

}  // namespace
}  // namespace kv::test
