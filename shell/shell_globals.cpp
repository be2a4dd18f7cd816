// ============================== Shell globals ==============================
// The shell's shared state, defined once here, each block under its owner: the program
// state, the drawing port, the document, the frame window, the coordinate panel, the
// window handles and the screen preferences.
#include "shell/shell.h"

#include "shell/document_state.h"
#include "shell/drawing_port.h"
#include "shell/frame_window.h"
#include "shell/input_panel_state.h"
#include "shell/screen_preferences.h"
#include "shell/window_handles.h"

// Owner: the shell (start-up opens the log files and makes the frame window; the notice
// and window helpers raise the quiet flag).
FILE* gLogFile = nullptr;                 // opened at start-up with mode "w"; closed at exit or abort
FILE* gConvergenceFile = nullptr;         // opened at start-up with mode "w"; closed at exit or abort
WindowHandle gFrameWindow = kNoWindow;    // set when the frame window is created
uint8_t gQuietUpdate = 0;                 // raised around programmatic window changes
uint8_t gNoticesMuted = 0;                // the program defaults leave notices on
uint8_t gShowItemTip = 0;                 // Assign menu "Show Item Tip"
uint8_t gSavedShowItemTip = 0;            // recorded by suspendHoverInfo
int16_t gEditionCode = kEditionGeneral;   // the general module unless the start-up choice names another
int16_t gEditionVariant = 0;              // no variant
uint8_t gDocumentModified = 0;            // set by every edit, cleared by a save
uint8_t gUndoAvailable = 0;               // set by the operations that can be undone

// ============================== Program state ==============================
// Owner: the start-up, which reads the display and names the module's frame.
void* gAppInstance = nullptr;            // handed to runApplication; lives for the run
int16_t gScreenWidth = 0;                // read from the display at start-up
int16_t gScreenHeight = 0;               // read from the display at start-up
int16_t gFrameWidth = 0;                 // the screen width, then clipped by the preference
int16_t gFrameHeight = 0;                // the screen height, then clipped by the preference
int16_t gDisplayColourClass = 0;         // set from the display's colour depth at start-up
uint8_t gHostByteOrder = 0;              // 1 once start-up ran (little-endian host)
char gTitlePrefix[64] = "";              // written once by the module's start-up
uint8_t gKoreanTextMode = 0;             // set only by the greenhouse module's start-up
int16_t gViewDisplayMode = 0;            // 10 in the greenhouse module
WindowHandle gTitleWindow = kNoWindow;   // open from the start-up defaults until a document or its timer closes it

const char kTitleWindowClass[] = "TitleWindow";
const char kOldTitleWindowClass[] = "TitleWindow_OLD";
const char kMainWindowClass[] = "MainWindow";
const char kAuxWindowClass[] = "AuxWindow";
const char kAerialWindowClass[] = "AerialWindow";

// ============================== Drawing port ==============================
// The one current drawing port. Owner: the drawing port (shell/drawing_port.cpp). The
// drawing target gDrawTarget lives with the program defaults (core/defaults.h).
DcHandle gPortDC = 0;                     // set by the frame's creation, then by every bracket and setter
WindowHandle gPortWindow = kNoWindow;     // window of the last window setter
PlatRect gDrawRect = {0, 0, 0, 0};        // computed by each bracket and by the buffer presents
GdiHandle gPortClipRegion = 0;            // none until the first clip

// ============================== Document ==============================
// Owner: the documents (app/documents.cpp) and the model-file services that name it.
char gDocumentName[kDocumentNameSize] = "";   // untitled until a file names the document
char gDocumentFolder[kDocumentNameSize] = ""; // set when a recent file is opened
uint8_t gRecentFilePreview = 0;               // raised only by the greenhouse project set-up
uint8_t gSolvedCoupled = 0;                   // set by the coupled solve and the model reader

// ============================== Frame window ==============================
// Owner: the frame window's procedure (app/frame_window.cpp), which makes the fonts on the
// frame's creation and keeps the rest up to date.
void* gAccelerators = nullptr;          // no accelerator table exists: keys come through the keyboard hook
GdiHandle gSansFont12 = 0;              // made on the frame's creation, kept for the run
GdiHandle gArialFont16 = 0;             // made on the frame's creation, kept for the run
GdiHandle gArialFont14 = 0;             // made on the frame's creation, kept for the run
MenuHandle gLastPopupMenu = 0;          // set by every popup-opening message
uint8_t gLastToolButton = 0;            // palette button pressed or tipped last
uint8_t gModeMenuSuppressed = 0;        // cleared by a press on the frame and by a mode button's tip
uint8_t gClosingProgram = 0;            // cleared on creation, set once for good

// ============================== Coordinate input panel ==============================
// Owner: the view-frame selection of the modes, which points the panel at its values and
// pictures; the coordinate panel (app/coordinate_panels.cpp) shows them.
int16_t gInputFieldCount = 0;          // no fields until a view frame is selected
double* gInputPanelValues = nullptr;   // pointed at by the view-frame selection
GdiHandle gInputPanelFramePicture = 0; // set by the view-frame selection
GdiHandle gInputPanelModePicture = 0;  // set by the view-frame selection
uint8_t gRelativeCoordinates = 0;      // absolute coordinates at start-up

// ============================== Window handles ==============================
// Owner: each opener sets its window's handle and its close routine clears it.
WindowHandle gDynamicResponseWindow = kNoWindow;     // closed
WindowHandle gClippingPanel = kNoWindow;             // closed
WindowHandle gFrameSectionWindow = kNoWindow;        // closed
WindowHandle gSectionSketchWindow = kNoWindow;       // closed
PlatRect gSketchCanvasRect = {0, 0, 0, 0};           // no sketch open
WindowHandle gMohrCircleWindow = kNoWindow;          // closed
WindowHandle gFrameDiagramWindow = kNoWindow;        // closed
WindowHandle gYieldSurfaceWindow = kNoWindow;        // closed
WindowHandle gTimeHistoryStepViewWindow = kNoWindow; // closed
WindowHandle gStageStepViewWindow = kNoWindow;       // closed
WindowHandle gAnimationWindow = kNoWindow;           // closed
WindowHandle gAerialWindow = kNoWindow;              // closed
WindowHandle gCurvePlotWindow = kNoWindow;           // closed
WindowHandle gCameraViewPanel = kNoWindow;           // closed
WindowHandle gSystemEquationDemoWindow = kNoWindow;  // closed
WindowHandle gAdaptiveProcessWindow = kNoWindow;     // closed
WindowHandle gShapeFunctionWindow = kNoWindow;       // closed
WindowHandle gEigenModesWindow = kNoWindow;          // closed
WindowHandle gElementStiffnessWindow = kNoWindow;    // closed
WindowHandle gRecoveryTextWindow = kNoWindow;        // closed
WindowHandle gRecoveryWindow = kNoWindow;            // closed
WindowHandle gActiveAuxWindow = kNoWindow;           // none active
WindowHandle gPerformanceCurveWindow = kNoWindow;    // closed
WindowHandle gSunshinePictureWindow = kNoWindow;     // closed
WindowHandle gGreenhouseInputPanel = kNoWindow;      // closed
WindowHandle gGreenhouseSecondPanel = kNoWindow;     // closed
uint8_t gGreenhouseBusy = 0;                         // no regeneration under way
WindowHandle gPropertyPanel = kNoWindow;             // closed
WindowHandle gBoundaryConditionPanel = kNoWindow;    // closed
WindowHandle gDynamicMotionPanel = kNoWindow;        // closed
WindowHandle gFieldBoundaryPanel = kNoWindow;        // closed
WindowHandle gLoadConditionPanel = kNoWindow;        // closed
WindowHandle gLocalAxisPanel = kNoWindow;            // closed
WindowHandle gObjectListViewWindow = kNoWindow;      // closed
PlatRect gObjectListDrawRect = {0, 0, 0, 0};         // set when the panel lays out its list

// ============================== Screen preferences ==============================
// Owner: the Preferences sheet and the preference file overwrite them.
ScreenPreferences gScreenColours = {3, 1, 1, 1}; // 1024x768, remembered size, white background, dialogs top right
