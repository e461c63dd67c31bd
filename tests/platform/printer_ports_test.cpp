/*
 * Runs the printer ports that hand a printout to a command or a device, and the parsing of the
 * setting that chooses a port. Shell scripts written into a temporary directory stand in for the
 * print command, and plain files, a fifo, a socket and /dev/full for the device. The count of
 * delivered bytes ties the cases together: a port takes it as the place to start from and leaves
 * in it what arrived, so a caller can retry with the same variable after a fault.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/posix_file_io.h"
#include "platform/printer.h"
#include "platform/printer_command_port.h"
#include "platform/printer_device_port.h"
#include "platform/printer_setting.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using Kind = PrinterSetting::Kind;

class PrinterPorts : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X letters in place, so it needs a writable string, and pattern
        // holds the real directory name afterwards.
        std::string pattern = (fs::temp_directory_path() / "kivaro61-printer-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path path(const std::string& name) const { return dir_ / name; }

    void write(const fs::path& file, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a script is run or a result read. An existing file is emptied first.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // An executable shell script standing in for the print command.
    fs::path script(const std::string& name, const std::string& body) const {
        fs::path file = path(name);
        write(file, "#!/bin/sh\n" + body + "\n");
        fs::permissions(file, fs::perms::owner_all);
        return file;
    }
    // Each call appends <printout> to the file named by its first argument.
    std::vector<std::string> recordingCommand() const {
        // The marks show where a run begins and ends: two printouts give <one><two>, while both in
        // a single run would give one pair of marks around them.
        return {script("lp", "printf '<' >> \"$1\"; cat >> \"$1\"; printf '>' >> \"$1\"").string(),
                path("paper").string()};
    }

    fs::path dir_;
};

// What the printouts of these tests are, for the ports that name them.
const JobLabel kPrintout{PrintKind::Permit, 1234};

// Printouts hold any byte: printer control codes, NUL, code page 437 graphics.
const std::string kFirstJob = "PERMIT 01234\r\n\x0c";
// The length is given because the third byte is NUL, where a string built from the bare literal
// would end.
const std::string kSecondJob = std::string("\x1b@\x00\xc9\xcd\xbb\r\n", 8);

TEST_F(PrinterPorts, CommandGetsEachPrintoutWholeOnItsOwnRun) {
    CommandPrinterPort port(recordingCommand());
    std::size_t delivered = 0;
    port.deliver(TextJob(kFirstJob, kPrintout), delivered);
    EXPECT_EQ(delivered, kFirstJob.size());
    // The count belongs to one printout, so a new one has to start from 0 or its first bytes would
    // be skipped.
    delivered = 0;
    port.deliver(TextJob(kSecondJob, kPrintout), delivered);
    EXPECT_EQ(delivered, kSecondJob.size());
    EXPECT_EQ(read(path("paper")), "<" + kFirstJob + "><" + kSecondJob + ">");
}

// A printout longer than the printer holds in memory reaches the port from a temporary file.
std::string longJob() {
    // Each line holds the offset at which it starts (0, 3, 6, 9, 12 and so on), so a lost, doubled
    // or swapped piece changes the text.
    std::string text;
    while (text.size() < 3 * Printer::kHeldInMemory) text += std::to_string(text.size()) + "\r\n";
    return text;
}

TEST_F(PrinterPorts, ALongPrintoutReachesCommandAndDeviceWhole) {
    const std::string job = longJob();
    CommandPrinterPort command(recordingCommand());
    PosixFileIo io;
    Printer throughCommand(command, io);
    throughCommand.send(job);
    throughCommand.endJob();
    // Compared inside EXPECT_TRUE, so that a mismatch does not print both long texts.
    EXPECT_TRUE(read(path("paper")) == "<" + job + ">");

    const fs::path device = path("lp0");
    write(device, "");
    // NOLINTNEXTLINE(performance-no-automatic-move): a captured copy is never moved from
    DevicePrinterPort port([device] { return device; });
    Printer toDevice(port, io);
    toDevice.send(job);
    toDevice.endJob();
    EXPECT_TRUE(read(device) == job);
}

TEST_F(PrinterPorts, CommandIsNeverReadByAShell) {
    // A shell would expand the variable and the redirection; the command must see them as is.
    CommandPrinterPort port(
        {script("args", "cat > /dev/null; printf '%s|' \"$@\" > \"$0.out\"").string(), "$HOME",
         ">x", "a;b"});
    std::size_t delivered = 0;
    port.deliver(TextJob(kFirstJob, kPrintout), delivered);
    // The script puts a bar after each argument it was given, so this shows three arguments,
    // unchanged and not split.
    EXPECT_EQ(read(path("args.out")), "$HOME|>x|a;b|");
    EXPECT_FALSE(fs::exists(path("x")));
}

// The printout is a device fault, and nothing of it counts as printed.
void expectDeviceFault(PrinterPort& port, const std::string& job, std::string_view what) {
    std::size_t delivered = 0;
    try {
        port.deliver(TextJob(job, kPrintout), delivered);
        ADD_FAILURE() << "no failure when the command " << what;
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, failure::kDeviceFault) << "the command " << what;
    }
    EXPECT_EQ(delivered, 0u) << "the command " << what;
}

TEST_F(PrinterPorts, CommandThatFailsIsADeviceFaultAndPrintsNothing) {
    const std::string bigJob(1 << 20, 'x');  // more than a pipe holds: the write meets EPIPE
    struct Case {
        const char* what;
        std::vector<std::string> command;
        std::string job;
    };
    // The cases fail in different places. The killed script leaves only its end to go by, as the
    // short printout may fit in the pipe. The last one ends with status 0 but has not read the
    // printout, so a good status alone is not enough.
    const Case cases[] = {
        {"ends with status 1", {script("fails", "cat > /dev/null; exit 1").string()}, kFirstJob},
        {"is killed", {script("killed", "kill -9 $$").string()}, kFirstJob},
        {"cannot be started", {path("no-such-program").string()}, kFirstJob},
        {"is not on PATH", {"kivaro61-no-such-print-command"}, kFirstJob},
        {"stops reading", {script("stops", "exit 0").string()}, bigJob},
    };
    for (const Case& c : cases) {
        CommandPrinterPort port(c.command);
        expectDeviceFault(port, c.job, c.what);
    }
}

// A command that hangs does not hang the program: past its time limit it is a device fault, and
// the command is stopped.
TEST_F(PrinterPorts, CommandThatHangsIsADeviceFaultAtItsTimeLimit) {
    const std::string bigJob(1 << 20, 'x');  // more than a pipe holds
    struct Case {
        const char* what;
        std::string body;
        std::string job;
    };
    // With exec the sleep takes over the shell's process, so the number written to the pid file is
    // that of the process that hangs. In the last case the pipe fills up and the write itself
    // stalls, so the time limit has to cover writing as well as waiting for the end.
    const Case cases[] = {
        {"neither reads nor ends", "exec sleep 600", kFirstJob},
        {"reads but does not end", "cat > /dev/null; exec sleep 600", kFirstJob},
        {"stops reading half way", "head -c 1000 > /dev/null; exec sleep 600", bigJob},
    };
    for (const Case& c : cases) {
        const fs::path pidFile = path("pid");
        // The script writes its process number before it does anything else, so the file is filled
        // by the time the command hangs.
        CommandPrinterPort port(
            {script("hangs", "echo $$ > \"$1\"; " + c.body).string(), pidFile.string()},
            std::chrono::milliseconds(200));
        expectDeviceFault(port, c.job, c.what);
        const pid_t pid = std::stoi(read(pidFile));
        // Signal 0 sends nothing and only asks whether the process exists. A killed child that
        // nobody has waited for still exists, so the port must have both stopped and reaped it
        // before it reported the fault.
        EXPECT_NE(::kill(pid, 0), 0) << "the command " << c.what << " still runs";
    }
}

TEST_F(PrinterPorts, CommandRetriedAfterAFaultGetsThePrintoutAgain) {
    const fs::path flag = path("fail-once");
    write(flag, "");
    // The first run finds the flag, removes it, reads the printout to its end and fails. The
    // second run finds no flag and writes what it reads to the paper.
    CommandPrinterPort port(
        {script("flaky",
                "if [ -e \"$1\" ]; then rm \"$1\"; cat >/dev/null; exit 1; fi; cat > \"$2\"")
             .string(),
         flag.string(), path("paper").string()});
    std::size_t delivered = 0;
    EXPECT_THROW(port.deliver(TextJob(kFirstJob, kPrintout), delivered), Failure);
    // The count is not reset here: the fault left it at 0, so the command gets the printout from
    // its first byte.
    port.deliver(TextJob(kFirstJob, kPrintout), delivered);
    EXPECT_EQ(read(path("paper")), kFirstJob);
}

TEST_F(PrinterPorts, DeviceWritesFromTheDeliveredOffsetOn) {
    const fs::path device = path("lp0");
    write(device, "");
    // NOLINTNEXTLINE(performance-no-automatic-move): a captured copy is never moved from
    DevicePrinterPort port([device] { return device; });
    std::size_t delivered = 7;  // a retry: the first seven bytes reached the paper before
    port.deliver(TextJob(kFirstJob, kPrintout), delivered);
    EXPECT_EQ(delivered, kFirstJob.size());
    // Skipping 7 of the 15 bytes leaves out "PERMIT " and writes the 8 from 01234 on.
    EXPECT_EQ(read(device), kFirstJob.substr(7));
    delivered = 0;
    port.deliver(TextJob(kSecondJob, kPrintout), delivered);
    // The second printout follows the first, so a delivery must not empty the device file or write
    // over its start.
    EXPECT_EQ(read(device), kFirstJob.substr(7) + kSecondJob);
}

TEST_F(PrinterPorts, DeviceThatStopsPartWayKeepsWhatItTook) {
    const fs::path device = path("fifo");
    ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
    // The printer takes the first kilobyte and then goes away.
    std::thread printer([&] {
        // Opening a fifo for reading waits until someone opens it for writing, so this thread
        // stands still until the port starts.
        const int fd = ::open(device.c_str(), O_RDONLY);
        char buffer[1000];
        std::size_t got = 0;
        // One read may return less than was asked for, so it goes on until the buffer is full or
        // the writer has gone.
        while (got < sizeof buffer) {
            const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
    });
    // A mebibyte is more than the reader and the pipe take between them, so the port is still
    // writing when the reader closes.
    const std::string job(1 << 20, 'p');
    std::size_t delivered = 0;
    // NOLINTNEXTLINE(performance-no-automatic-move): a captured copy is never moved from
    DevicePrinterPort port([device] { return device; });
    try {
        port.deliver(TextJob(job, kPrintout), delivered);
        ADD_FAILURE() << "the printer went away unnoticed";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, failure::kDeviceFault);
    }
    printer.join();
    // The count may be above 1000, because bytes the pipe accepted count as delivered although
    // nobody read them. It stays below the whole, or there would be nothing left to retry.
    EXPECT_GE(delivered, 1000u);
    EXPECT_LT(delivered, job.size());

    // Back on line, the retry sends only the rest.
    fs::remove(device);
    write(device, "");
    // Kept aside because the retry moves delivered on to the end of the printout.
    const std::size_t before = delivered;
    port.deliver(TextJob(job, kPrintout), delivered);
    EXPECT_EQ(read(device).size(), job.size() - before);
}

TEST_F(PrinterPorts, DeviceFaultsBecomeThePrinterCodes) {
    struct Case {
        fs::path device;
        int code;
    };
    // A socket stands in for a device without its driver: opening it gives ENXIO.
    const fs::path socketPath = path("unplugged");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy adds no NUL at the end. The address was zeroed and one byte is held back, so the path
    // is terminated all the same.
    socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A device that is missing or has no driver is not ready, and one without room, as /dev/full
    // reports on a write, is out of paper. The directory gives the general device fault.
    const Case cases[] = {
        {path("no-such-dir") / "lp0", failure::kNotReady},
        {socketPath, failure::kNotReady},
        {dir_, failure::kDeviceFault},  // a directory takes no printout
        {"/dev/full", failure::kOutOfPaper},
    };
    for (const Case& c : cases) {
        // Not every system has /dev/full, so its case is passed over where it is absent.
        if (c.device == "/dev/full" && !fs::exists(c.device)) continue;
        DevicePrinterPort port([&c] { return c.device; });
        std::size_t delivered = 0;
        try {
            port.deliver(TextJob(kFirstJob, kPrintout), delivered);
            ADD_FAILURE() << "no failure printing to " << c.device;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.code, c.code) << c.device;
        }
        EXPECT_EQ(delivered, 0u) << c.device;
    }
    ::close(listener);
}

TEST(PrinterSettingTest, ReadsEveryKindOfDestination) {
    struct Case {
        std::string setting;
        PrinterSetting expected;
    };
    // What follows file:, pdf: or device: is kept whole, blanks included, while a command is split
    // into words at spaces and tabs. An empty setting means the spool file with no name given.
    const Case cases[] = {
        {"", {Kind::SpoolFile, "", {}}},
        {"file:OUT.PRN", {Kind::SpoolFile, "OUT.PRN", {}}},
        {"file:/var/spool/my printouts", {Kind::SpoolFile, "/var/spool/my printouts", {}}},
        {"pdf:printouts", {Kind::PdfFolder, "printouts", {}}},
        {"pdf:/srv/printouts", {Kind::PdfFolder, "/srv/printouts", {}}},
        {"device:/dev/usb/lp0", {Kind::Device, "/dev/usb/lp0", {}}},
        {"command:lp -o raw", {Kind::Command, "", {"lp", "-o", "raw"}}},
        {"command:  lp\t-d  office ", {Kind::Command, "", {"lp", "-d", "office"}}},
        // No quote processing: quotes and backslashes are part of the words.
        {"command:lp -t 'two words' a\\ b",
         {Kind::Command, "", {"lp", "-t", "'two", "words'", "a\\", "b"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parsePrinterSetting(c.setting), c.expected) << "setting: " << c.setting;
    }
}

TEST(PrinterSettingTest, RejectsWhatNamesNoDestination) {
    // A prefix counts only in lower case and with something after it; blanks alone do not make a
    // command. A bare path such as /dev/lp0 has no prefix and is refused, not guessed to be a
    // device.
    const std::string bad[] = {"file:",    "device:", "command:", "command: \t ", "pdf:",
                               "/dev/lp0", "lpt1",    "FILE:x",   "printer:lp0",  "PDF:x"};
    for (const std::string& setting : bad) {
        try {
            parsePrinterSetting(setting);
            ADD_FAILURE() << "accepted: " << setting;
        } catch (const std::invalid_argument& error) {
            // The message must repeat the setting as it was given, so the user can see which value
            // was refused.
            EXPECT_THAT(error.what(), ::testing::HasSubstr("KIVARO61_PRINTER=\"" + setting + "\""));
        }
    }
}

TEST_F(PrinterPorts, SettingSendsPrintoutsWhereItSays) {
    struct Case {
        std::string setting;
        std::string paper;  // the file in the data directory that receives the printout
    };
    const fs::path command = script("print", "cat >> \"$1\"");
    // Relative names are taken from the data directory, so the device lp0 is the file made below.
    // The empty setting falls back to the spool file's default name. Each case has a paper of its
    // own, so no printout can be mistaken for another's.
    const Case cases[] = {
        {"", std::string(kSpoolFile)},
        {"file:spool.prn", "spool.prn"},
        {"device:lp0", "lp0"},
        {"command:" + command.string() + " " + path("piped").string(), "piped"},
    };
    write(path("lp0"), "");  // a device is never created
    PosixFileIo io;
    FileSystem files(io, dir_, DriveMap{});
    FixedClock clock(Date{12, 22, 2026});
    for (const Case& c : cases) {
        const auto port = printerPortFromSetting(c.setting, files, clock);
        std::size_t delivered = 0;
        // This printout holds a NUL and bytes above 127, so the comparison below also shows that
        // no destination alters the bytes.
        port->deliver(TextJob(kSecondJob, kPrintout), delivered);
        EXPECT_EQ(read(path(c.paper)), kSecondJob) << "setting: " << c.setting;
    }
}

}  // namespace
}  // namespace kv
