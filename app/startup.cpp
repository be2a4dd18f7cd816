// Program entry, start-up and shutdown: the working folder and its two log files, the
// window classes, the display check, the frame window of the module, the command-line
// document, the main loop until the quit message and the orderly release of pens, brushes
// and menus; and the creation of the frame's child windows (title window, model view,
// auxiliary windows). Callers: app/main.cpp, the start-up defaults, the documents.
//
// Design notes: everything runs on the one user-interface thread. The frame's creation
// message runs initApplicationState inside the frame's creation call. The frame window is
// not destroyed by the program: closing it posts the quit message, and the loop ends on it.
#include "app/startup.h"

#include <cstring>

#include "app/frame_window.h"
#include "app/model_file_commands.h"
#include "app/recent_files.h"
#include "app/view_windows.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/services.h"
#include "files/file_kinds.h"
#include "model/mesh_objects.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/resource.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/menus.h"
#include "shell/windows.h"
#include "app/coordinate_panels.h"
#include "solver/memory_log.h"
#include "view/view_menu.h"

// ============================== Start-up constants ==============================

static const char kLogFileName[] = "LogFile.txt";             // text log in the working folder
static const char kConvergenceFileName[] = "Convergence.txt"; // convergence trace in the working folder
static const char kLowColourNotice[] =
    "Set the display device to 24 bit or higher color mode. Otherwise, the program may not work properly.";

// The frame class and caption prefix of each module.
struct EditionFrame {
    int16_t edition;         // kEdition* code
    const char* className;   // frame class name, also the icon resource name
    const char* prefix;      // caption prefix (two blanks after the colon)
};

static const EditionFrame kEditionFrames[] = {
    {kEditionGeneral, "Tessaron", "Tessaron :  "},
    {kEditionFluid, "Tessaron", "Tessaron(Fluid) :  "},
    {kEditionUnsaturatedFlow, "Quorvane", "Tessaron/Drizmet :  "},
    {kEditionGeotechnical, "Tessaron", "Pellagor :  "},
    {kEditionProcessorOnly, "Tessaron", "KORVEL Vesmar :  "},
    {kEditionGreenhouse, "Brenlow", "Brenlow :  "},
};

static const int32_t kGeneralLargeIcon = 101; // large icon of the general module's frame class

// The frame icons: no artwork of their own yet, so the layer draws its placeholder.
static const PlatIconResource kFrameIcons[] = {
    {kGeneralLargeIcon, nullptr, nullptr},
    {9101, "Tessaron", nullptr},
    {9102, "Quorvane", nullptr},
    {9103, "Brenlow", nullptr},
};

// The frame entry of the edition in force; the general module's for an unknown code.
static const EditionFrame* findEditionFrame()
{
    for (const EditionFrame& entry : kEditionFrames)
        if (entry.edition == gEditionCode)
            return &entry;
    return &kEditionFrames[0];
}

// ============================== Window classes ==============================

// Registers one class with the program's common settings: no extra bytes, no class menu
// and no class cursor (the cursor logic sets every cursor).
static int registerOneClass(const char* name, PlatWindowProc procedure, uint32_t style,
                            int background, int largeIcon, int smallIcon)
{
    PlatWindowClass windowClass = {name, procedure, style, background, largeIcon, smallIcon, 0, 0};
    return platRegisterClass(&windowClass) > 0 ? 1 : 0;
}

// The title windows' own procedure comes with the title pictures; until then their windows
// get the default handling.
int registerWindowClasses()
{
    platRegisterIconResources(kFrameIcons, (int)(sizeof(kFrameIcons) / sizeof(kFrameIcons[0])));
    const EditionFrame* frame = findEditionFrame();
    int largeIcon = gEditionCode == kEditionGeneral ? platLoadIcon(kGeneralLargeIcon)
                                                    : platLoadIconNamed(frame->className);
    int smallIcon = platLoadIconNamed(frame->className);
    const uint32_t childStyle = kCsOwnDc | kCsDblClks | kCsHRedraw | kCsVRedraw;
    int count = registerOneClass(frame->className, frameWindowProc, kCsHRedraw | kCsVRedraw,
                                 kBrushGrey, largeIcon, smallIcon);
    count += registerOneClass(kTitleWindowClass, platDefWindowProc, childStyle, kBrushGrey, 0, 0);
    count += registerOneClass(kOldTitleWindowClass, platDefWindowProc, childStyle, kBrushGrey, 0, 0);
    count += registerOneClass(kMainWindowClass, mainViewWindowProc, childStyle, kBrushWhite, 0, 0);
    count += registerOneClass(kAuxWindowClass, auxWindowProc, childStyle, kBrushWhite, 0, 0);
    count += registerOneClass(kAerialWindowClass, aerialWindowProc, childStyle, kBrushWhite, 0, 0);
    return count;
}

// ============================== Start-up steps ==============================

// Makes the working folder and opens the two logs there with mode "w". A log that cannot
// be opened stays null; its writers test for that.
static void openWorkingFolderLogs()
{
    const char* home = platGetHomeFolder();
    if (!home)
        return;
    char path[1024];
    if (platJoinPath(home, kLogFileName, path, sizeof(path)))
        gLogFile = openStdioFile(path, "w");
    if (platJoinPath(home, kConvergenceFileName, path, sizeof(path)))
        gConvergenceFile = openStdioFile(path, "w");
}

// Reads the display size and colour depth; warns once below 24 bits per pixel.
static void checkDisplay()
{
    DcHandle display = platCreateDisplayDc();
    gScreenWidth = (int16_t)platGetDeviceCaps(display, kCapsHorzRes);
    gScreenHeight = (int16_t)platGetDeviceCaps(display, kCapsVertRes);
    gFrameWidth = gScreenWidth;
    gFrameHeight = gScreenHeight;
    int planes = platGetDeviceCaps(display, kCapsPlanes);
    int bits = platGetDeviceCaps(display, kCapsBitsPixel);
    if (bits < 24)
        showNotice(kLowColourNotice);
    int depth = planes * bits;
    gDisplayColourClass = depth >= 24 ? 4 : (depth < 16 ? 1 : 2);
    platDeleteDc(display);
}

// Writes the module's prefix, sets the Korean text mode and creates the frame window at
// (0, 0) with the frame size; the frame's creation message runs inside this call.
static WindowHandle createFrameWindow()
{
    const EditionFrame* frame = findEditionFrame();
    gKoreanTextMode = isGreenhouseEdition() ? 1 : 0;
    std::strncpy(gTitlePrefix, frame->prefix, sizeof(gTitlePrefix) - 1);
    gTitlePrefix[sizeof(gTitlePrefix) - 1] = '\0';
    return platCreateWindow(0, frame->className, gTitlePrefix, kWsOverlappedWindow | kWsClipChildren,
                            0, 0, gFrameWidth, gFrameHeight, kNoWindow, 0, nullptr);
}

// The document named on the command line. A line that names no model of the module is
// ignored and the program starts empty.
static void openCommandLineDocument(const char* commandLine)
{
    // The palette follows the opened model as it does after File > Open from the menu.
    if (openModelFromCommandLine(commandLine))
        refreshToolButtonStates();
}

// Releases what the run made, in order: the two logs, the pens and brushes of the colour
// slots, then the menus.
static void shutDownApplication()
{
    freeModelContents();
    closeLogFiles();
    deleteSlotPensBrushes();
    destroyAllMenus();
}

// ============================== Program state ==============================

// The start-up initialisation run by the frame's creation, in order: the module again,
// the cursors, the button-face brush, the tool palette, the menu bar of the module, the
// record sizes, the rectangles of the older window layer, the fixed pens, then the model
// workspace, the program defaults, an empty model and the palette pictures.
void initApplicationState()
{
    resetEditionCode();
    loadCursorSet();
    createButtonFaceBrush();
    createMainToolPalette();
    // The document commands go into their slots before the bar is built, so that the bar
    // counts their items as built.
    installModelFileCommands();
    if (isGreenhouseEdition())
        buildGreenhouseMenuBar();
    else
        buildMenuBar();
    showRecentFilesFromLastRun();
    resetViewMenuState();
    setRecordSizes();
    initWideOpenRect();
    initGrowLimitRect();
    createDrawingPens();
    allocModelWorkspace();
    setStartupDefaults();
    setDefaultLights(&gLightSettings); // the preferences replace them when they are read
    clearModelState();
    resetToolButtonPictures();
    recordStartupFolder();
}

// ============================== Entry ==============================

int runApplication(void* instance, void* previousInstance, const char* commandLine,
                   int showCommand)
{
    (void)previousInstance;
    installServices();
    openWorkingFolderLogs();
    gAppInstance = instance;
    resetEditionCode();
    registerWindowClasses();
    checkDisplay();
    gHostByteOrder = 1;
    recordMemoryStatus(kMemoryAtStart);
    WindowHandle frame = createFrameWindow();
    if (frame == kNoWindow) {
        // Nothing can run without the frame: release what was made and report failure.
        shutDownApplication();
        return 1;
    }
    platShowWindow(frame, showCommand);
    platUpdateWindow(frame);
    openCommandLineDocument(commandLine);
    int headless = platGetBackend() == kBackendHeadless;
    for (;;) {
        bool taken = pumpOneMessage();
        if (gLastMessage.message == kMsgQuit)
            break;
        // Without a display nothing arrives once the scripted input is used up: the run
        // then ends as if the user had quit.
        if (headless && !taken && platQueuedMessageCount() == 0 && platHeadlessPendingInput() == 0 &&
            !platWaitMessage()) {
            gLastMessage.message = kMsgQuit;
            gLastMessage.wParam = 0;
            break;
        }
    }
    shutDownApplication();
    return (int)gLastMessage.wParam;
}
