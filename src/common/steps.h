#pragma once

// Every step that can fail has a fixed number: the generic error screen shows it ("ERROR 53
// HAS OCCURRED IN LINE 1050 .") and the recovery routines choose by it. Numbers never change
// once given; a new step gets a new number in its group's range.
namespace kv {

enum class Step : int {
    // Start-up and main menu
    CheckInspectorListDirectory = 1025,  // the directory the inspector list is created in
    CreateInspectorList = 1030,
    ReadInspectorList = 1040,
    ReadConfiguration = 1050,
    ReadPrinterResource = 1070,
    CheckDataDirectory = 1075,
    EnterDataDirectory = 1080,
    JoinDataDirectory = 1085,  // this terminal's presence and folder, the journal
    DeleteTemporaryFiles = 1090,
    DeleteWorkFiles = 1091,             // the ".tmp" files of the terminal's own folder
    RemoveEndedTerminalFolders = 1092,  // the folders of terminals that no longer run
    DeleteReplaceLeftovers = 1095,      // what a replace cut short left behind
    RecoverJournal = 1100,              // the changes a stopped terminal left unfinished
    ReadHighestNumber = 1110,
    FindHighestPermitOnFile = 1112,  // BUILDING.DBF read from its end
    RewriteHighestNumber = 1114,     // HINUM.SAV raised to the highest permit on file
    ShowAboutText = 1210,
    HandOverToHelp = 1220,

    // Utilities
    HandOverToConfig = 1310,
    DeleteReadSlot = 1320,
    BlankPermitSlot = 1330,  // and its history file removed
    RunShell = 1350,
    ReenterDataDirectory = 1355,
    RunBackup = 1360,
    ViewInspectorList = 1370,
    CountInspectors = 1380,
    AddInspector = 1390,
    ChangeLogReadJournal = 1392,
    ChangeLogPrint = 1394,
    ChangeLogReadSlot = 1396,
    ChangeLogRestore = 1398,

    // Permit file
    OpenPermitFile = 2010,
    ReadPermitSlot = 2020,
    WritePermitSlot = 2030,

    // Permit view and edit
    ViewOpenPermitFile = 2210,
    ViewReadSlot = 2220,
    ViewSaveEdit = 2230,

    // New permit entry, review and save
    EntryOpenPermitFile = 3110,
    EntryReadSlot = 3120,
    ReviewSavePermit = 3210,  // its slot and HINUM.SAV
    DoAnotherReadHighestNumber = 3230,

    // Permit and certificate printouts
    PrintReadNotice = 3310,
    PrintDeliver = 3320,
    CertificateReadText = 3410,
    CertificateDeliver = 3420,

    // Permit notes
    WriteNote = 3510,

    // Inspection requests
    RequestReadPermit = 4110,
    RequestReadResult = 4120,
    RequestDeleteResults = 4130,
    RequestPostCall = 4140,  // to the call list and the permit's history

    // Scheduled inspections and the due pass
    ScheduleAppendEntry = 4210,  // to schedule.fil and the permit's history
    DueReadSchedule = 4230,      // a missing schedule file is created empty
    DueMoveCalls = 4240,         // from schedule.fil to the call list

    // Inspection reports
    ReportSave = 4320,  // the permit's status and the history line

    // Page 2 and the printed history
    HistoryOpen = 4410,       // a missing file is an empty history
    HistoryPrintRead = 4420,  // likewise, in print and on each field form
    HistoryPrintDeliver = 4430,

    // Call list view and field inspection forms
    CallListViewCreate = 4510,
    CallListViewRead = 4520,
    FormsReadCalls = 4530,  // a missing call list is created empty
    FormsReadPermit = 4540,
    FormsDeliver = 4550,
    FormsEmptyCallList = 4560,

    // Census pass, summary, census report, inspection activity and custom reports
    CensusScan = 6210,
    CensusDeleteWorkFiles = 6220,
    SummaryDeliver = 6310,
    InspectionActivityReadHistory = 6410,
    InspectionActivityDeliver = 6420,
    CustomReportReadResult = 6510,
    CustomReportReadPermit = 6520,
    CustomReportDeliver = 6530,
    CensusReadHighValues = 6610,
    CensusReadHighValuePermit = 6620,
    CensusReportDeliver = 6630,
    ListingReadNumbers = 6640,
    ListingDeliver = 6650,

    // Permits exported as CSV and the current census form's figures
    ExportScan = 6710,
    ExportWrite = 6720,
    CurrentFormScan = 6730,
    CurrentFormWrite = 6740,
    CurrentFormDeliver = 6750,

    // Permits about to lapse
    LapsingOpenPermitFile = 6810,
    LapsingScan = 6820,
    LapsingReadHistory = 6830,  // a missing file (or folder) is a history without inspections
    LapsingWriteList = 6840,
    LapsingDeliver = 6850,

    // Search menu and result list
    SearchOpenResults = 5110,
    SearchWriteResult = 5120,
    SearchReadResult = 5130,
    SearchDeleteResults = 5140,
    SearchOpenPermitFile = 5150,
    SearchReadChosenPermit = 5160,

    // Name search
    NameSearchOpenPermitFile = 5210,
    NameSearchReadSlots = 5220,

    // Full search
    FullSearchOpenPermitFile = 5310,
    FullSearchReadSlots = 5320,
    FullSearchRepairSlot = 5340,  // kept in REPAIRED.DBF and blanked
    FullSearchPrintList = 5350,

    // Address search
    AddressSearchOpenPermitFile = 5410,
    AddressSearchReadSlots = 5420,
};

// The named places a recovery may continue at.
enum class Place {
    MainMenu,  // drawing the main menu, after the highest number was read
};

}  // namespace kv
