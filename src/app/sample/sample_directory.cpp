#include "app/sample/sample_directory.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/settings_file.h"
#include "app/sample/installation_texts.h"
#include "app/sample/permit_kinds.h"
#include "app/sample/sample_dates.h"
#include "app/sample/sample_history.h"
#include "app/sample/sample_people.h"
#include "app/sample/sample_permit.h"
#include "app/sample/sample_random.h"
#include "common/quoted_lines.h"
#include "history/history_file.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "records/highest_number_file.h"
#include "records/inspection_files.h"
#include "records/permit_file.h"
#include "runtime/run_state.h"
#include "runtime/start_up.h"
#include "utilities/inspector_list.h"

namespace fs = std::filesystem;

namespace kv::sample {
namespace {

// Creates directory and the folders on the way to it that are missing.
void makeDirectories(FileIo& io, const fs::path& directory) {
    if (directory == directory.root_path()) return;
    if (const auto status = io.status(directory, Links::Follow)) {
        if (status->kind != FileKind::Directory) throw Failure{failureFromErrno(EEXIST), EEXIST};
        return;
    }
    makeDirectories(io, directory.parent_path());
    io.makeDirectory(directory);
}

// The permits are issued over the five years up to today.
constexpr int kDaysOfPermits = 5 * 365 + 1;

// One slot in 50 holds a deleted permit.
int deletedCount(int permits) {
    return permits / 50;
}

// The directory as the program names it: drive C: stands for the file system root, and
// backslashes separate the parts of the path and close it.
std::string dosPath(const fs::path& directory) {
    const std::string path = directory.string();
    for (const char c : path) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
            throw SampleError("the path " + path +
                              " holds a quote, a backslash or a control character, which the "
                              "configuration file cannot name");
        }
    }
    std::string dos = path;
    std::replace(dos.begin(), dos.end(), '/', '\\');
    return dos + "\\";
}

Configuration sampleConfiguration(const fs::path& directory, std::int32_t firstPermitNumber) {
    Configuration c;
    c.firstPermitNumber = firstPermitNumber;
    c.normalRangeSize = 500;
    c.printerFileName = kPlainPrinter;
    // The 80 columns of a permit or a field form and this margin fit a Letter sheet at 10
    // characters per inch (85 columns), with a little paper on either side.
    c.leftMarginWidth = 3;
    c.colorScheme = "COLOR";
    c.dataDrive = "C:";
    c.dataPath = dosPath(directory);
    c.historyPrefix = std::string(kHistoryFolder) + "\\";
    c.jurisdictionTitle = kJurisdiction;
    c.defaultCity = kTownCity;
    c.defaultState = kTownState;
    c.defaultZip = kTownZip;
    return c;
}

std::string inspectorList() {
    std::string text;
    std::size_t number = 0;
    for (const std::string_view name : inspectorNames()) text += inspectorListLine(++number, name);
    return text;
}

void refuseExistingData(const FileSystem& files, const RunState& state) {
    for (const std::string_view name :
         {kConfigurationFile, kPermitFile, kHighestNumberFile, kInspectorList, kCallListFile,
          kScheduleFile, kHistoryFolder}) {
        if (files.exists(state.dataFile(name))) {
            throw SampleError(files.currentDirectory().string() + " already holds " +
                              std::string(name) +
                              "; the sample is written only where it replaces no data");
        }
    }
}

// Which slots, counted from 1, hold a deleted permit; never the last, so that the highest
// number on file is a permit.
std::vector<bool> deletedSlotMap(int slots, int deleted, SampleRandom& random) {
    std::vector<bool> map(static_cast<std::size_t>(slots) + 1, false);
    for (int placed = 0; placed < deleted;) {
        const auto slot = static_cast<std::size_t>(random.between(1, slots - 1));
        if (!map[slot]) {
            map[slot] = true;
            ++placed;
        }
    }
    return map;
}

// The lines in the order they were written; those of one day in permit order.
template <typename Line>
std::vector<Line> byDay(std::vector<Line> lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.day < b.day; });
    return lines;
}

std::string scheduleText(std::vector<ScheduledCall> entries) {
    std::string text;
    for (const ScheduledCall& entry : byDay(std::move(entries))) {
        text += quotedLine({entry.due, entry.key, entry.text});
    }
    return text;
}

void writeSample(const SampleOptions& options, FileSystem& files, const RunState& state) {
    SampleRandom random(options.seed);
    const auto inspectors = static_cast<int>(inspectorNames().size());
    const DayNumber today = dayNumber(options.today);
    const DayNumber lastWorkday = workdayOnOrBefore(today);
    const DayNumber firstDay = today - kDaysOfPermits + 1;

    files.append(state.dataFile(kConfigurationFile), settingsText(state.config));
    // An installation's own text, already there, is kept.
    for (const InstallationText& text : installationTexts()) {
        if (!files.exists(state.dataFile(text.name)))
            files.append(state.dataFile(text.name), text.text);
    }
    files.append(state.dataFile(kInspectorList), inspectorList());
    files.makeDirectory(state.dataFile(kHistoryFolder));

    const int slots = options.permits;
    const int deletedSlots = deletedCount(slots);
    const std::vector<CensusCard> deck = censusDeck(slots - deletedSlots, random);
    const std::vector<bool> deleted = deletedSlotMap(slots, deletedSlots, random);
    std::vector<DatedLine> calls;
    std::vector<ScheduledCall> scheduled;
    PermitFile permitFile(files, state.dataFile(kPermitFile));
    permitFile.open();
    auto card = deck.begin();
    for (int slot = 1; slot <= slots; ++slot) {
        if (deleted[static_cast<std::size_t>(slot)]) {
            permitFile.write(slot, PermitRecord::blank());
            continue;
        }
        const std::int32_t number = options.firstPermitNumber + slot - 1;
        const DayNumber issued =
            std::min(lastWorkday, workdayOnOrAfter(firstDay + (slot - 1) * kDaysOfPermits / slots));
        PermitAnswers answers = permitAnswers(number, issued, *card++, random);
        const PermitHistory history = permitHistory(
            {number, issued, answers.improvementType, random.between(1, inspectors), inspectors},
            today, random);
        answers.permitStatus = history.status;
        PermitRecord record;
        fillRecord(answers, record);
        permitFile.write(slot, record);
        // Line by line, as the program adds them.
        for (const DatedLine& line : history.lines) {
            appendHistoryLine(files, state.historyFile(number), line.key, line.text);
        }
        calls.insert(calls.end(), history.calls.begin(), history.calls.end());
        scheduled.insert(scheduled.end(), history.scheduled.begin(), history.scheduled.end());
    }
    files.append(state.dataFile(kHighestNumberFile),
                 highestNumberText(options.firstPermitNumber + slots - 1));
    // The call list as the inspection requests and the due pass leave it, a line at a time.
    files.touch(state.dataFile(kCallListFile));
    for (const DatedLine& call : byDay(std::move(calls))) {
        appendHistoryLine(files, state.dataFile(kCallListFile), call.key, call.text);
    }
    files.append(state.dataFile(kScheduleFile), scheduleText(std::move(scheduled)));
}

}  // namespace

bool permitNumbersFit(const SampleOptions& options) {
    return options.permits >= 1 && options.firstPermitNumber >= 1 &&
           options.firstPermitNumber - 1 + options.permits <= kHighestPermitNumber;
}

void writeSampleDirectory(FileIo& io, const SampleOptions& options) {
    if (!permitNumbersFit(options)) {
        throw SampleError("the permits do not fit the permit numbers up to 99999");
    }
    if (!isCalendarDate(options.today)) throw SampleError("today is not a calendar date");
    fs::path directory = fs::absolute(options.directory).lexically_normal();
    if (!directory.has_filename()) directory = directory.parent_path();
    if (directory == directory.root_path()) {
        throw SampleError("the data directory must not be the root directory");
    }
    RunState state;
    state.config = sampleConfiguration(directory, options.firstPermitNumber);
    try {
        makeDirectories(io, directory);
    } catch (const Failure& failure) {
        throw SampleError("cannot create " + directory.string() + ": " + failureCause(failure));
    }
    // Drive C: is the file system root, whatever the environment says.
    FileSystem files(io, directory, DriveMap{});
    refuseExistingData(files, state);
    try {
        writeSample(options, files, state);
    } catch (const Failure& failure) {
        throw SampleError("writing the sample into " + directory.string() +
                          " failed with failure code " + std::to_string(failure.code));
    }
}

}  // namespace kv::sample
