#include "runtime/start_up.h"

#include <string>

#include "common/palette.h"
#include "common/text.h"
#include "runtime/fault_screens.h"
#include "runtime/highest_number.h"
#include "runtime/leftover_files.h"
#include "runtime/recovery_routines.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

// Ends the program with a screen that says so unless the directory is there and this program
// may write in it.
void requireWritableDirectory(Context& ctx, Step step, const std::string& dosName) {
    DirectoryAccess access = DirectoryAccess::Writable;
    ctx.recovery.run(step, [&] { access = ctx.files().directoryAccess(dosName); });
    if (access != DirectoryAccess::Writable) dataDirectoryScreen(ctx, access);
}

// Data drive + data path without its trailing backslash, from the root of the drive.
std::string dataDirectoryName(const Configuration& config) {
    std::string path = config.dataPath;
    if (!path.empty() && path.back() == '\\') path.pop_back();
    if (path.empty() || path.front() != '\\') path.insert(path.begin(), '\\');
    return config.dataDrive + path;
}

void readInspectorList(Context& ctx) {
    RunState& state = ctx.state;
    // On the very first pass the data drive and path are still empty: the current directory.
    requireWritableDirectory(ctx, Step::CheckInspectorListDirectory, state.dataFile(""));
    ctx.recovery.run(Step::CreateInspectorList,
                     [&] { ctx.files().touch(state.dataFile(kInspectorList)); });
    ctx.recovery.run(Step::ReadInspectorList, [&] {
        state.inspectors = inspectorNames(ctx.files().readAll(state.dataFile(kInspectorList)));
    });
}

void readConfiguration(Context& ctx) {
    RunState& state = ctx.state;
    std::string contents;
    ctx.recovery.run(Step::ReadConfiguration,
                     [&] { contents = ctx.files().readAll(kConfigurationFile); });
    const auto config = parseConfiguration(contents);
    if (!config) missingConfigurationScreen(ctx);
    state.config = *config;
    state.leftMargin = repeat(' ', static_cast<std::size_t>(config->leftMarginWidth));
    ctx.screen().useScheme(config->scheme());
}

void readPrinterResource(Context& ctx) {
    RunState& state = ctx.state;
    loadPrinterLines(state, {});
    if (state.config.printerFileName == kPlainPrinter) return;
    ctx.recovery.run(Step::ReadPrinterResource, [&] {
        loadPrinterLines(state,
                         ctx.files().readLines(state.dataFile(state.config.printerFileName)));
    });
}

}  // namespace

void enterDataDirectory(Context& ctx, Step step) {
    const std::string path = dataDirectoryName(ctx.state.config);
    requireWritableDirectory(ctx, Step::CheckDataDirectory, path);
    ctx.recovery.run(step, [&] { ctx.files().changeDirectory(path); });
    ctx.recovery.run(Step::JoinDataDirectory, [&] {
        ctx.terminal.join(ctx.files().currentDirectory(), ctx.state.dataFile(""));
    });
    ctx.state.terminalFolder = ctx.terminal.folderName();
}

void prepareDataDirectory(Context& ctx) {
    RunState& state = ctx.state;
    enterDataDirectory(ctx, Step::EnterDataDirectory);
    ctx.recovery.putInForce(generalRoutine(ctx));
    // The work files of a terminal that no longer runs go with its folder; those of one that
    // runs are its own.
    ctx.recovery.run(Step::RemoveEndedTerminalFolders, [&] {
        removeEndedTerminalFolders(ctx.files().io(), ctx.terminal.locks(),
                                   ctx.terminal.directory());
    });
    ctx.recovery.run(Step::DeleteTemporaryFiles,
                     [&] { ctx.files().removeMatching(state.dataFile("*.tmp")); });
    ctx.recovery.run(Step::DeleteWorkFiles,
                     [&] { ctx.files().removeMatching(state.workFile("*.tmp")); });
    ctx.recovery.run(Step::DeleteReplaceLeftovers, [&] { removeReplaceLeftovers(ctx); });
    // What a terminal stopped in the middle of a change left is finished before anything is
    // read or changed here.
    ctx.recovery.run(Step::RecoverJournal, [&] { ctx.terminal.journal().recover(ctx.files()); });
    paintPage(ctx.screen(), Role::Menu);
    ctx.screen().cls();
    state.recordBase = state.config.firstPermitNumber - 1;
    readHighestNumber(ctx, Step::ReadHighestNumber);
}

void startUp(Context& ctx) {
    closeAllFiles(ctx.machine);
    ctx.recovery.putInForce(startUpRoutine(ctx));
    readInspectorList(ctx);
    readConfiguration(ctx);
    readPrinterResource(ctx);
    prepareDataDirectory(ctx);
}

}  // namespace kv
