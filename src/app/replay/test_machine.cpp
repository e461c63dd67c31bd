/*
 * Assembles the machine a replay runs on and hands it out run by run. Print output passes from the
 * Printer through the fault-injecting port to the port chosen by destinationFor. The constructor
 * builds the lasting parts once; startRun, called before each run, renews only the keyboard and
 * the Machine, so screen, unread keys, log and snapshot count carry over.
 */
#include "app/replay/test_machine.h"

#include "app/replay/key_script.h"
#include "platform/printer_file_port.h"
#include "platform/printer_setting.h"

namespace kv {
namespace {

// The printer file of --printer takes the bytes alone, as a probe of the test machine: the
// program shows no file for it.
std::unique_ptr<PrinterPort> destinationFor(const ReplayOptions& options,
                                            const std::filesystem::path& startDirectory,
                                            FileSystem& files, Clock& clock) {
    // A relative printer file is taken from the start directory of the run.
    if (options.printerFile) {
        const std::filesystem::path path = options.printerFile->is_absolute()
                                               ? *options.printerFile
                                               : startDirectory / *options.printerFile;
        return std::make_unique<FilePrinterPort>(files, path.string());
    }
    return printerPortFromSetting(options.printerSetting, files, clock);
}

std::unique_ptr<Clock> clockFor(const ReplayOptions& options) {
    if (options.date) return std::make_unique<FixedClock>(*options.date);
    return std::make_unique<SystemClock>();
}

}  // namespace

// Fields are built in their order in the class, whatever the order of this list, and later ones
// are given earlier ones: files_ and clock_ must precede destination_, which must precede faulty_
// and then printer_. Both key callbacks hold this, so the object must stay where it is.
TestMachine::TestMachine(const ReplayOptions& options, const std::filesystem::path& startDirectory,
                         std::function<void(const ScreenSnapshot&)> onSnapshot)
    : onSnapshot_(std::move(onSnapshot)),
      keys_(
          parseKeyScript(options.keys), [this] { snapshot(); }, [this] { snapshot(); }),
      files_(options.fileIo ? *options.fileIo : hostFiles_, startDirectory, options.drives),
      clock_(clockFor(options)),
      speaker_(log_),
      processes_(log_),
      user_(options.user),
      destination_(destinationFor(options, startDirectory, files_, *clock_)),
      faulty_(std::make_unique<FaultyPrinterPort>(*destination_, options.faultCode,
                                                  options.faultCount, log_)),
      printer_(std::make_unique<Printer>(*faulty_, files_.io())) {}

TestMachine::~TestMachine() = default;

Machine& TestMachine::startRun() {
    // The old Machine was made from the old keyboard, so it goes before emplace replaces that.
    machine_.reset();
    keyboard_.emplace(keys_, screen_, speaker_);
    machine_.emplace(
        Machine{screen_, *keyboard_, *printer_, files_, *clock_, speaker_, processes_, user_});
    return *machine_;
}

void TestMachine::snapshot() {
    onSnapshot_(ScreenSnapshot::of(screen_, ++snapshots_));
}

}  // namespace kv
