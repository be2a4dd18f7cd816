// The recent file list: the paths of the last 30 model files opened or saved, most recent
// first, the list file in the working folder that keeps them across runs, the Open Recent
// submenu built from them, and opening an entry (with the offer to forget a file that is
// gone). Called by the model file commands, start-up and the menu dispatcher.
//
// Design notes: the list file is "RecentFileList" ("BrlRecentFileList" in the greenhouse
// edition) in the working folder, in the machine's byte order: the magic word
// 123456789 (32 bits), the version 1 and the count (16 bits each), the count path lengths
// (16 bits each), then the paths one after the other without terminators.
#include "app/recent_files.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "app/documents.h"
#include "app/model_file_commands.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "files/file_kinds.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "platform/static_control.h"
#include "platform/files.h"
#include "platform/menu.h"
#include "shell/dialog_procedures.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "shell/file_services.h"
#include "shell/menus.h"
#include "shell/shell.h"

// ============================== State ==============================
// Owner: the recent file list; lives for the run, saved after every change.

char* gRecentFileNames[kMaxRecentFiles] = {};        // filled by the load and by addRecentFile
int16_t gRecentFileNameLengths[kMaxRecentFiles] = {}; // parallel to gRecentFileNames
int16_t gRecentFileCount = 0;                         // empty until loaded
MenuHandle gRecentFilesMenu = 0;                      // set by rebuildRecentFilesMenu
uint8_t gRecentFileDialogOpen = 0;                    // raised by the Recent File Management dialog

static const char kRecentListName[] = "RecentFileList";
static const char kGreenhouseRecentListName[] = "BrlRecentFileList";
static const int kListPathSize = 1024; // bytes of the list file's path

// The list file of the edition in the working folder; false when there is no working folder.
static bool recentListPath(char* out, size_t size)
{
    const char* home = platGetHomeFolder();
    const char* name = isGreenhouseEdition() ? kGreenhouseRecentListName : kRecentListName;
    return home && platJoinPath(home, name, out, size);
}

// A line in the log file (kept only when the log is open).
static void writeLogLine(const char* text)
{
    if (gLogFile) {
        std::fprintf(gLogFile, "%s\n", text);
        std::fflush(gLogFile);
    }
}

// ============================== The list ==============================

// A fresh copy of `length` bytes of `path`, terminated.
static char* copyPath(const char* path, int16_t length)
{
    char* copy = (char*)allocZeroedArray(length + 1, 1);
    std::memcpy(copy, path, (size_t)length);
    copy[length] = '\0';
    return copy;
}

void removeRecentFileAt(int index)
{
    if (index < 0 || index >= gRecentFileCount)
        return;
    freeBlock(gRecentFileNames[index]);
    for (int i = index; i + 1 < gRecentFileCount; i++) {
        gRecentFileNames[i] = gRecentFileNames[i + 1];
        gRecentFileNameLengths[i] = gRecentFileNameLengths[i + 1];
    }
    gRecentFileCount--;
    gRecentFileNames[gRecentFileCount] = nullptr;
    gRecentFileNameLengths[gRecentFileCount] = 0;
}

void addRecentFilePath(const char* path)
{
    if (gRecentFileDialogOpen || !path || !path[0])
        return;
    size_t full = std::strlen(path);
    if (full > 0x7FFF)
        return; // no model path is this long; the list's lengths are 16-bit
    int16_t length = (int16_t)full;
    // An equal entry (same letters, same case) moves to the top instead of repeating.
    for (int i = gRecentFileCount - 1; i >= 0; i--)
        if (gRecentFileNameLengths[i] == length && std::memcmp(gRecentFileNames[i], path, (size_t)length) == 0) {
            removeRecentFileAt(i);
            break;
        }
    if (gRecentFileCount == kMaxRecentFiles)
        removeRecentFileAt(kMaxRecentFiles - 1);
    for (int i = gRecentFileCount; i > 0; i--) {
        gRecentFileNames[i] = gRecentFileNames[i - 1];
        gRecentFileNameLengths[i] = gRecentFileNameLengths[i - 1];
    }
    gRecentFileNames[0] = copyPath(path, length);
    gRecentFileNameLengths[0] = length;
    gRecentFileCount++;
    saveRecentFileList();
}

void addRecentFile()
{
    addRecentFilePath(gModelFileSpec.path);
}

// ============================== The list file ==============================

void saveRecentFileList()
{
    char path[kListPathSize];
    if (!recentListPath(path, sizeof path))
        return;
    FILE* file = platOpenStdioFile(path, "wb");
    if (!file)
        return;
    int32_t magic = kRecentFileListMagic;
    int16_t version = kRecentFileListVersion;
    std::fwrite(&magic, sizeof magic, 1, file);
    std::fwrite(&version, sizeof version, 1, file);
    std::fwrite(&gRecentFileCount, sizeof gRecentFileCount, 1, file);
    std::fwrite(gRecentFileNameLengths, sizeof gRecentFileNameLengths[0], (size_t)gRecentFileCount, file);
    for (int i = 0; i < gRecentFileCount; i++)
        std::fwrite(gRecentFileNames[i], 1, (size_t)gRecentFileNameLengths[i], file);
    platCloseStdioFile(file);
}

// Empties the list (the entries' texts are released).
static void emptyRecentFileList()
{
    for (int i = 0; i < kMaxRecentFiles; i++) {
        if (gRecentFileNames[i])
            freeBlock(gRecentFileNames[i]);
        gRecentFileNames[i] = nullptr;
        gRecentFileNameLengths[i] = 0;
    }
    gRecentFileCount = 0;
}

// Reads the entries of an open list file behind its header; false when the file is
// damaged (a length below 1, a count out of range, a short read).
static bool readRecentEntries(FILE* file)
{
    int16_t count = 0;
    if (std::fread(&count, sizeof count, 1, file) != 1)
        return true; // a header alone: an empty list
    if (count <= 0)
        return true;
    if (count > kMaxRecentFiles)
        return false; // the writer never stores more
    int16_t lengths[kMaxRecentFiles] = {};
    if (std::fread(lengths, sizeof lengths[0], (size_t)count, file) != (size_t)count)
        return false;
    for (int i = 0; i < count; i++) {
        if (lengths[i] < 1)
            return false;
        char* path = (char*)allocZeroedArray(lengths[i] + 1, 1);
        if (std::fread(path, 1, (size_t)lengths[i], file) != (size_t)lengths[i]) {
            freeBlock(path);
            return false;
        }
        // Files that are gone (or cannot be written) drop out silently.
        if (canOpenRecentFile(path)) {
            gRecentFileNames[gRecentFileCount] = path;
            gRecentFileNameLengths[gRecentFileCount] = lengths[i];
            gRecentFileCount++;
        } else {
            freeBlock(path);
        }
    }
    return true;
}

void loadRecentFileList()
{
    emptyRecentFileList();
    char path[kListPathSize];
    if (!recentListPath(path, sizeof path))
        return;
    FILE* file = platOpenStdioFile(path, "rb");
    if (!file)
        return;
    int32_t magic = 0;
    int16_t version = 0;
    bool header = std::fread(&magic, sizeof magic, 1, file) == 1 && std::fread(&version, sizeof version, 1, file) == 1;
    if (!header || magic != kRecentFileListMagic) {
        writeLogLine("Password does not match.");
    } else if (version != kRecentFileListVersion) {
        writeLogLine("The version of recently saved file list does not match the version number of the last setting.");
    } else if (!readRecentEntries(file)) {
        emptyRecentFileList();
    }
    platCloseStdioFile(file);
}

bool canOpenRecentFile(const char* path)
{
    FileHandle file = platOpenFile(path, kFileRead | kFileWrite, kShareNone, kOpenExisting);
    if (file == kNoFile)
        return false;
    platCloseFile(file);
    return true;
}

// ============================== Display names and the submenu ==============================

void makeRecentFileDisplayName(const char* path, char* out, int size)
{
    if (!out || size <= 0)
        return;
    out[0] = '\0';
    int length = path ? (int)std::strlen(path) : 0;
    if (length < 7)
        return;
    int start = 0, end = length;
    if (path[start] == '"')
        start++;
    if (end > start && path[end - 1] == '"')
        end--;
    const char* extension = isGreenhouseEdition() ? "brm" : "vnx";
    int nameStart = start;
    for (int i = end - 1; i >= start; i--) {
        char c = path[i];
        if (c == '\\' || c == '/' || c == ':') {
            nameStart = i + 1;
            break;
        }
        // Only the model extension comes off the end; a dot further in stays part of the name.
        if (c == '.' && end - (i + 1) == 3 && strncasecmp(path + i + 1, extension, 3) == 0)
            end = i;
    }
    int count = end - nameStart;
    if (count < 0)
        count = 0;
    std::snprintf(out, (size_t)size, "%.*s", count, path + nameStart);
}

void rebuildRecentFilesMenu()
{
    MenuHandle menu = findMenuHandleByNumber(isGreenhouseEdition() ? kGreenhouseRecentFilesMenu : kRecentFilesMenu);
    if (!menu)
        return;
    deleteAllMenuItems(menu);
    char name[300];
    for (int i = 0; i < gRecentFileCount; i++) {
        makeRecentFileDisplayName(gRecentFileNames[i], name, (int)sizeof name);
        appendMenuTextItem(menu, name);
    }
    gRecentFilesMenu = menu;
}

// ============================== Opening an entry ==============================

// Dialog 383: the failure text in item 3; "O.K." (1) or "Delete the file name from the
// list." (2) ends it with its id.
static intptr_t missingRecentFileProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t)
{
    if (message == kMsgInitDialog) {
        setDialogItemText(dialog, 3, gMessageText);
        return 1;
    }
    if (message == kMsgCommand) {
        int id = platLowWord((intptr_t)wParam);
        if (id == 1 || id == 2)
            platEndDialog(dialog, id);
        return 1;
    }
    return 0;
}

// Shows why the entry cannot be opened and, when the user asks, takes it off the list.
static void offerToForgetRecentFile(int index, const char* message)
{
    ensureMessageDialogTemplates();
    copyMessageLine(gMessageText, message);
    suspendHoverInfo();
    intptr_t answer = platDialogBox(kMissingRecentFileDialog, gFrameWindow, missingRecentFileProc, 0);
    resumeHoverInfo();
    if (answer != 2)
        return;
    removeRecentFileAt(index);
    saveRecentFileList();
    rebuildRecentFilesMenu();
}

// A file record for the entry's path: its folder, its name and the module's model filter.
static void prepareRecentFileSpec(const char* path, FileSpec* spec)
{
    initFileSpec(spec);
    spec->filter = isPreAndPostEdition() ? kOpenModelFilterPrePost : kOpenModelFilter;
    spec->defaultExtension = "vnx";
    spec->flags = kFileSpecFileMustExist;
    std::snprintf(spec->path, spec->pathCapacity, "%s", path);
    const char* name = platPathFileName(spec->path);
    std::snprintf(spec->title, spec->titleCapacity, "%s", name);
    spec->fileOffset = (uint16_t)(name - spec->path);
    const char* dot = std::strrchr(name, '.');
    spec->extensionOffset = (uint16_t)(dot ? dot + 1 - spec->path : std::strlen(spec->path));
}

// After an entry was read: the list and the submenu, the corner panel, and the model's
// folder made current.
static void finishRecentOpen(const FileSpec* spec)
{
    addRecentFile();
    rebuildRecentFilesMenu();
    placeCornerPanel();
    gLastOperationCode = kCodeOpenModel;
    char folder[kDocumentNameSize];
    if (platPathFolder(spec->path, folder, sizeof folder) && folder[0]) {
        std::snprintf(gDocumentFolder, sizeof gDocumentFolder, "%s", folder);
        platSetCurrentFolder(gDocumentFolder);
        std::snprintf(gModelFolder, sizeof gModelFolder, "%s", folder);
    }
}

bool openRecentFileCommand(int16_t position)
{
    int index = position - 1;
    if (index < 0 || index >= gRecentFileCount || !gRecentFileNames[index])
        return false;
    FileSpec spec;
    prepareRecentFileSpec(gRecentFileNames[index], &spec);
    FileStream probe = kNoFileStream;
    char message[400];
    if (!openExistingFileQuiet(&spec, &probe, message)) {
        releaseFileSpec(&spec);
        if (!gRecentFilePreview)
            offerToForgetRecentFile(index, message);
        return false;
    }
    closeFileStream(probe);
    // Unsaved changes of the open model are not dropped without the save question.
    if (!confirmCloseDocument()) {
        gLastOpenedFileSpec = gModelFileSpec; // the probe's copy shares the record released below
        releaseFileSpec(&spec);
        return false;
    }
    if (!openModelFileOfSpec(spec)) {
        releaseFileSpec(&spec);
        return false;
    }
    finishRecentOpen(&gModelFileSpec);
    return true;
}

void openRecentMenuCommand(int16_t, int16_t position, uint8_t)
{
    openRecentFileCommand(position);
}

void installRecentFilesMenu()
{
    setMenuCommandHandler(kRecentFilesMenu, openRecentMenuCommand);
    setMenuCommandHandler(kGreenhouseRecentFilesMenu, openRecentMenuCommand);
}

void showRecentFilesFromLastRun()
{
    loadRecentFileList();
    rebuildRecentFilesMenu();
}

// ============================== Recent File Management ==============================

int16_t gRecentFilePick = -1;              // no entry picked
RecentFileBackup gRecentFileBackup = {};   // the list when the dialog opened

static const PlatDialogItem kRecentFileItems[] = {
    {kClassStatic, 9999, "Recent File Management", kSsLeft, 7, 5, 250, 12},
    {kClassListBox, kRecentFileList, "", kLbsNotify | kWsBorder | kWsVScroll | kWsTabStop, 7, 20, 250, 110},
    {kClassButton, kRecentFileDelete, "Delete Item", kBsPushButton | kWsTabStop | kWsDisabled, 7, 136, 55, 14},
    {kClassButton, kRecentFileOpen, "Open Item", kBsPushButton | kWsTabStop, 67, 136, 55, 14},
    {kClassButton, 2, "Cancel", kBsPushButton | kWsTabStop, 142, 136, 55, 14},
    {kClassButton, 1, "O.K.", kBsDefPushButton | kWsTabStop, 202, 136, 55, 14},
};
static const PlatDialogTemplate kRecentFileTemplate = {
    kRecentFileDialog, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre, "Recent File Management",
    nullptr, 8, 264, 156, kRecentFileItems, (int)(sizeof kRecentFileItems / sizeof kRecentFileItems[0])};

void registerRecentFileDialogTemplate()
{
    platRegisterDialogTemplate(&kRecentFileTemplate);
}

// The list box filled with the display names of the entries, nothing picked.
static void fillRecentFileListBox(WindowHandle dialog)
{
    platSendDlgItemMessage(dialog, kRecentFileList, kLbResetContent, 0, 0);
    char name[300];
    for (int i = 0; i < gRecentFileCount; i++) {
        makeRecentFileDisplayName(gRecentFileNames[i], name, (int)sizeof name);
        platSendDlgItemMessage(dialog, kRecentFileList, kLbAddString, 0, (intptr_t)name);
    }
}

void initRecentFileDialog(WindowHandle dialog)
{
    WindowHandle list = platGetDlgItem(dialog, kRecentFileList);
    if (list != kNoWindow)
        setControlDialogFont(list);
    gQuietUpdate = 1;
    fillRecentFileListBox(dialog);
    gQuietUpdate = 0;
    setDialogTitleLineFont(dialog);
    gRecentFilePick = -1;
    gRecentFileBackup.count = gRecentFileCount;
    for (int i = 0; i < kMaxRecentFiles; i++) {
        gRecentFileBackup.names[i] = gRecentFileNames[i];
        gRecentFileBackup.lengths[i] = gRecentFileNameLengths[i];
    }
}

// "Delete Item": the picked entry leaves the list and is parked in the first free slot
// after it, so that Cancel can bring it back.
static void deletePickedRecentFile(WindowHandle dialog)
{
    int index = gRecentFilePick;
    if (index < 0 || index >= gRecentFileCount)
        return;
    char* name = gRecentFileNames[index];
    int16_t length = gRecentFileNameLengths[index];
    for (int i = index; i + 1 < gRecentFileCount; i++) {
        gRecentFileNames[i] = gRecentFileNames[i + 1];
        gRecentFileNameLengths[i] = gRecentFileNameLengths[i + 1];
    }
    gRecentFileCount--;
    gRecentFileNames[gRecentFileCount] = name;
    gRecentFileNameLengths[gRecentFileCount] = length;
    gRecentFilePick = -1;
    gQuietUpdate = 1;
    fillRecentFileListBox(dialog);
    gQuietUpdate = 0;
    disableDialogItem(dialog, kRecentFileDelete);
}

// O.K.: the names parked by deletions (in the backup, no longer in the list) are freed and
// the slots past the list cleared.
static void releaseParkedRecentFiles()
{
    for (int b = 0; b < gRecentFileBackup.count; b++) {
        bool kept = false;
        for (int i = 0; i < gRecentFileCount && !kept; i++)
            kept = gRecentFileNames[i] == gRecentFileBackup.names[b];
        if (!kept)
            freeBlock(gRecentFileBackup.names[b]);
    }
    for (int i = gRecentFileCount; i < kMaxRecentFiles; i++) {
        gRecentFileNames[i] = nullptr;
        gRecentFileNameLengths[i] = 0;
    }
}

// Cancel: the list as the dialog found it.
static void restoreRecentFileBackup()
{
    gRecentFileCount = gRecentFileBackup.count;
    for (int i = 0; i < kMaxRecentFiles; i++) {
        gRecentFileNames[i] = gRecentFileBackup.names[i];
        gRecentFileNameLengths[i] = gRecentFileBackup.lengths[i];
    }
}

// The commands of the dialog; the end code, 0 to stay open.
static int16_t handleRecentFileCommand(WindowHandle dialog, int32_t id, int32_t code)
{
    switch (id) {
    case kRecentFileList:
        if (code == kLbnSelChange) {
            intptr_t picked = platSendDlgItemMessage(dialog, kRecentFileList, kLbGetCurSel, 0, 0);
            if (picked >= 0 && picked != gRecentFilePick) {
                gRecentFilePick = (int16_t)picked;
                enableDialogItem(dialog, kRecentFileDelete);
            }
        }
        return 0;
    case kRecentFileDelete:
        deletePickedRecentFile(dialog);
        return 0;
    case kRecentFileOpen:
        if (gRecentFilePick >= 0 && openRecentFileCommand((int16_t)(gRecentFilePick + 1)))
            return 2;
        return 0;
    case 1:
        releaseParkedRecentFiles();
        saveRecentFileList();
        rebuildRecentFilesMenu();
        return 1;
    case 2:
        restoreRecentFileBackup();
        return -1;
    default:
        return 0;
    }
}

static int16_t recentFileCommand(WindowHandle dialog, uintptr_t commandWord)
{
    return handleRecentFileCommand(dialog, (int32_t)(commandWord & 0xFFFF), (int32_t)(commandWord >> 16));
}

static DialogProcedureRow sRecentFileProcedure = {
    "recentFileDialogProc", kDialogProcFillFlag | kDialogProcNoTitleFont, nullptr, initRecentFileDialog,
    recentFileCommand, nullptr, nullptr, nullptr, 0};

static intptr_t recentFileDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return runDialogProcedure(&sRecentFileProcedure, dialog, message, wParam, lParam);
}

intptr_t runRecentFileDialog()
{
    registerRecentFileDialogTemplate();
    gRecentFileDialogOpen = 1;
    suspendHoverInfo();
    intptr_t result = platDialogBox(kRecentFileDialog, gFrameWindow, recentFileDialogProc, 0);
    resumeHoverInfo();
    gRecentFileDialogOpen = 0;
    return result;
}
