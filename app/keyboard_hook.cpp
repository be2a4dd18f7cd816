// The keyboard hook: the program's keyboard commands on key release, routed by the key,
// the focused window, the open panels and the current edit mode. Runs inside message
// retrieval (the pump or a modal loop); none of its actions pumps keyboard messages, so
// it is never re-entered by its own work.
//
// Design notes: a release acts only when its press was retrieved under the same modal loop
// (or no loop). A key whose press closed a message box or dialog (Return, Escape) has its
// release retrieved by the loop below; acting on it there would answer the box a second
// time: Escape would play the view transition (whose notice the next Escape closes, and so
// on), Return in a refused field would refuse it again. The routines of other subsystems
// that some keys run are kept in slots, filled by those subsystems (see installBuilt...).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/coordinate_panels.h"
#include "app/keyboard_hook.h"
#include "core/defaults.h"
#include "core/services.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "interaction/object_numbers.h"
#include "interaction/selection_state.h"
#include "platform/bitmap.h"
#include "platform/button.h"
#include "platform/edit_control.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/modal.h"
#include "platform/window.h"
#include "post/input_panels.h"
#include "post/result_views.h"
#include "shell/file_services.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

HookHandle gKeyboardHook = 0; // the installed keyboard hook; 0 before the frame exists

const intptr_t kKeySwallowed = 1;   // the key ends here
const intptr_t kKeyToWindow = 0;    // the key reaches its window without the rest of the chain
const intptr_t kKeyReleasedBit = (intptr_t)1 << 31; // bit 31 of the key data: a release
const int16_t kOpDeleteObjectsCode = -203;            // last operation: objects deleted

// The slots of the routines of other subsystems.
static KeyDeleteRoutine sDeleteSelected = nullptr;
static KeyStepRoutine sStepRoutines[kKeyStepCount] = {};
static KeyDirectionRoutine sOpenSelectDialog = nullptr;
static KeyDirectionRoutine sStepDiagramInfoCurve = nullptr;
static WindowHandle* sDiagramInfoPanel = nullptr;

// The modal loop in force when each key went down; sPressSeen marks the keys whose press
// this hook saw.
static const PlatModalLoop* sPressLoop[256] = {};
static uint8_t sPressSeen[256] = {};

int installKeyDeleteRoutine(KeyDeleteRoutine routine)
{
    sDeleteSelected = routine;
    return 1;
}

int installKeyStepRoutine(int slot, KeyStepRoutine routine)
{
    if (slot < 0 || slot >= kKeyStepCount)
        return 0;
    sStepRoutines[slot] = routine;
    return 1;
}

void installKeySelectDialogRoutine(KeyDirectionRoutine routine)
{
    sOpenSelectDialog = routine;
}

void installKeyDiagramInfoStep(WindowHandle* panelGlobal, KeyDirectionRoutine routine)
{
    sDiagramInfoPanel = panelGlobal;
    sStepDiagramInfoCurve = routine;
}

// The routines built in the program, in their slots (once; a routine installed by hand
// stays).
static void installBuiltKeyRoutines()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    if (!sDeleteSelected)
        sDeleteSelected = clearSelectedObjects;
    const KeyStepRoutine steps[kKeyStepCount] = {stepToFirstObject, stepToLastObject,
                                                 stepToPreviousObject, stepToNextObject};
    for (int i = 0; i < kKeyStepCount; i++)
        if (!sStepRoutines[i])
            sStepRoutines[i] = steps[i];
}

// ==== Windows the keys look at ============================================================

// The edit window of the palette's number field `index` (0-based) that is in use;
// kNoWindow past the fields in use or without a palette.
static WindowHandle paletteFieldWindow(int index)
{
    if (gToolPaletteWindow == kNoWindow || index < 0 || index >= gInputFieldCount || index > 2)
        return kNoWindow;
    return platGetDlgItem(gToolPaletteWindow, kInputFieldFirst + index);
}

// Number of the palette's number fields in use.
static int paletteFieldCount()
{
    if (gToolPaletteWindow == kNoWindow || gInputFieldCount < 0)
        return 0;
    return gInputFieldCount > 3 ? 3 : gInputFieldCount;
}

// Index of the focused window among the palette's fields in use, -1 when it is none.
static int focusedPaletteField()
{
    WindowHandle focus = platGetFocus();
    if (focus == kNoWindow)
        return -1;
    for (int i = 0; i < paletteFieldCount(); i++)
        if (paletteFieldWindow(i) == focus)
            return i;
    return -1;
}

static bool isDrawingMode(int16_t mode)
{
    return (mode >= 1 && mode <= 9) || mode == kEditModeConstructPlaneDraw;
}

static bool isSelectionMode(int16_t mode)
{
    return (mode >= 10 && mode <= 18) || mode == kEditModeBaseCurvePick;
}

// ---- The coordinate Input box ----------------------------------------------------------
// The box is found through its slot; its fields are its items 3, 4 and 5, the first
// gModelDimension of them in use.

const int kInputBoxFirstField = 3;

static WindowHandle inputBoxWindow()
{
    return gCoordinateInputBoxSlot ? gCoordinateInputBoxSlot() : kNoWindow;
}

static int inputBoxFieldCount()
{
    return inputBoxWindow() == kNoWindow ? 0 : (gModelDimension == 2 ? 2 : 3);
}

static WindowHandle inputBoxFieldWindow(int index)
{
    WindowHandle box = inputBoxWindow();
    if (box == kNoWindow || index < 0 || index >= inputBoxFieldCount())
        return kNoWindow;
    return platGetDlgItem(box, kInputBoxFirstField + index);
}

// Index of the focused window among the box's fields in use, -1 when it is none.
static int focusedInputBoxField()
{
    WindowHandle focus = platGetFocus();
    if (focus == kNoWindow)
        return -1;
    for (int i = 0; i < inputBoxFieldCount(); i++)
        if (inputBoxFieldWindow(i) == focus)
            return i;
    return -1;
}

// The values the box's fields edit: the typed offset with relative input, else the point.
static double* inputBoxTarget()
{
    if (gCoordinateInputTargetSlot && gCoordinateInputTargetSlot())
        return gCoordinateInputTargetSlot();
    return gRelativeCoordinates ? gInputDelta : gInputPoint;
}

// Reads every field in use into the box's values; a text that is not a number between
// -1e29 and 1e29 leaves its value as it was.
static void readInputBoxFields()
{
    double* target = inputBoxTarget();
    for (int i = 0; i < inputBoxFieldCount(); i++) {
        WindowHandle field = inputBoxFieldWindow(i);
        char text[64] = "";
        platGetWindowText(field, text, (int)sizeof text);
        char* end = nullptr;
        double value = std::strtod(text, &end);
        if (end != text && value > -1e29 && value < 1e29)
            target[i] = value;
    }
}

void applyInputBoxEntry()
{
    if (gEditMode == kEditModeReshapeCurve || gEditMode == kEditModeReshapeSurface) {
        if (gPreviewTypedDrawingPointSlot)
            gPreviewTypedDrawingPointSlot(); // the typed offset moves the point's preview
        return;
    }
    acceptTypedDrawingPoint();
}

// ---- Windows of other subsystems ---------------------------------------------------------

bool copySnapPointToInputPanel()
{
    return takeHoverSnapPoint();
}

// The arrows in the Shape Function window: Left (-1, 0), Right (1, 0), Up (0, 1), Down
// (0, -1); true when the probe moved.
static bool moveShapeFunctionProbeByKey(int key)
{
    int16_t dx = key == kVkLeft ? -1 : key == kVkRight ? 1 : 0;
    int16_t dy = key == kVkUp ? 1 : key == kVkDown ? -1 : 0;
    if ((dx == 0 && dy == 0) || !gMoveShapeFunctionProbeSlot)
        return false;
    return gMoveShapeFunctionProbeSlot(dx, dy);
}

// The arrows in the Eigen Modes window: 1 Left, 2 Right, 3 Up, 4 Down; true when taken.
static bool stepEigenModesByKey(int key)
{
    int16_t direction = key == kVkLeft ? 1 : key == kVkRight ? 2 : key == kVkUp ? 3 : key == kVkDown ? 4 : 0;
    if (direction == 0 || !gStepEigenModeWindowByKeySlot)
        return false;
    return gStepEigenModeWindowByKeySlot(direction);
}

// End, Home and the arrows of the greenhouse edition, the first that applies: the
// sunshine viewer, the sunshine picture's display option, the two OpenGL view adjustments,
// else the pick on the member diagrams.
static void stepGreenhouseViewByKey(int key)
{
    if (gIsSunshineViewerOpenSlot && gIsSunshineViewerOpenSlot()) {
        if (gStepSunshineViewerByKeySlot)
            gStepSunshineViewerByKeySlot(key);
    } else if (gSunshinePictureWindow != kNoWindow) {
        if (gToggleSunshinePictureOptionSlot)
            gToggleSunshinePictureOptionSlot();
    } else if (gGlViewAdjustOptionOnSlot && gGlViewAdjustOptionOnSlot(1)) {
        if (gAdjustGlViewParameterByKeySlot)
            gAdjustGlViewParameterByKeySlot(key);
    } else if (gGlViewAdjustOptionOnSlot && gGlViewAdjustOptionOnSlot(2)) {
        if (gStepGlViewCounterByKeySlot)
            gStepGlViewCounterByKeySlot(key);
    } else if (gDiagramLayoutSlot && gDiagramLayoutSlot() == 3) {
        if (gStepDiagramPickByKey3dSlot)
            gStepDiagramPickByKey3dSlot(key);
    } else if (gStepDiagramPickByKeySlot) {
        gStepDiagramPickByKeySlot(key);
    }
}

// ---- F12 snapshot ----------------------------------------------------------------------

int32_t gSnapshotCount = 0; // snapshots written in this run

// The snapshot's file name: the document's name up to its first dot, the next number and
// ".BMP"; just the number for an untitled model.
static void formatSnapshotName(char* buffer, size_t size)
{
    char stem[256] = "";
    if (gDocumentName[0] != '\0') {
        std::snprintf(stem, sizeof stem, "%.254s", gDocumentName);
        char* dot = std::strchr(stem, '.');
        if (dot)
            *dot = '\0';
    }
    std::snprintf(buffer, size, "%s%d.BMP", stem, (int)(gSnapshotCount + 1));
}

// Writes the client area of the main view into the file as a 24-bit BMP; false when the
// view has no picture or the file cannot be written.
static bool writeViewBmp(const char* path)
{
    PlatImage* surface = nullptr;
    PlatRect client = {0, 0, 0, 0};
    if (!platGetWindowSurface(gMainViewWindow, &surface, &client, nullptr) || !surface)
        return false;
    PlatImage picture = {};
    int32_t width = client.right - client.left, height = client.bottom - client.top;
    if (width <= 0 || height <= 0 || !platAllocImage(&picture, width, height))
        return false;
    for (int32_t y = 0; y < height; y++)
        for (int32_t x = 0; x < width; x++) {
            uint32_t pixel = 0;
            platGetImagePixel(surface, client.left + x, client.top + y, &pixel);
            picture.pixels[y * picture.stride + x] = pixel;
        }
    bool written = platWriteBmpFile(path, &picture, 24);
    platFreeImage(&picture);
    return written;
}

void saveViewSnapshotBmp()
{
    if (gMainViewWindow == kNoWindow)
        return;
    char name[300];
    formatSnapshotName(name, sizeof name);
    FileSpec spec; // made by the file creation
    if (!createFileInCurrentFolder(name, &spec)) {
        releaseFileSpec(&spec);
        return; // its notice was shown; no number is used up
    }
    bool written = writeViewBmp(spec.path);
    releaseFileSpec(&spec);
    if (written)
        gSnapshotCount++;
}

// ==== Key actions =========================================================================

bool deleteSelectedByKey()
{
    // Region boundary selection deletes the surface meshes its selected boundaries bound,
    // also while a tool panel is open; every other mode deletes as Edit > Clear does.
    if (gEditMode == kEditModeRegionBoundary) {
        if (!deleteRegionMeshes())
            return false;
        gLastOperationCode = kOpDeleteObjectsCode;
        gUndoAvailable = 1;
        gDocumentModified = 1;
        return true;
    }
    return sDeleteSelected ? sDeleteSelected() : false;
}

// Delete and Backspace in the model view delete what its mode has selected; the view never
// sees them. In the clipping section diagram window they clear its marked items and go
// on; elsewhere they just go on.
static intptr_t handleDeleteKey(HookHandle hook, int code, uintptr_t key, intptr_t data)
{
    WindowHandle focus = platGetFocus();
    if (gMainViewWindow != kNoWindow && focus == gMainViewWindow) {
        deleteSelectedByKey();
        return kKeySwallowed;
    }
    if (gClippingPanel != kNoWindow && focus == gClippingPanel && gClearMarkedSectionItemsSlot)
        gClearMarkedSectionItemsSlot();
    return platCallNextHook(hook, code, key, data);
}

// The focus to the field after the focused one of `count` fields (the first when the focus
// is in none of them, wrapping after the last), its text all selected.
static void focusNextField(WindowHandle (*field)(int), int focused, int count)
{
    if (count <= 0)
        return;
    WindowHandle next = field((focused + 1) % count);
    if (next != kNoWindow) {
        platSetFocus(next);
        platSendMessage(next, kEmSetSel, 0, -1);
    }
}

// Tab: in the open coordinate Input box it walks through the box's fields; else with no
// tool panel open through the palette's number fields. Always taken.
static intptr_t handleTabKey()
{
    if (inputBoxWindow() != kNoWindow) {
        focusNextField(inputBoxFieldWindow, focusedInputBoxField(), inputBoxFieldCount());
        return kKeySwallowed;
    }
    if (gCurrentToolPanel != kNoWindow)
        return kKeySwallowed;
    focusNextField(paletteFieldWindow, focusedPaletteField(), paletteFieldCount());
    return kKeySwallowed;
}

// Return in an open tool panel presses its default button: the panel answers the
// get-default-id message with kDcHasDefId in the high word and the button id in the low
// word; a disabled button is left alone.
static void pressPanelDefaultButton(WindowHandle panel)
{
    intptr_t answer = platSendMessage(panel, kMsgUser, 0, 0);
    if ((uint32_t)platHighWord(answer) != kDcHasDefId)
        return;
    WindowHandle button = platGetDlgItem(panel, platLowWord(answer));
    if (button != kNoWindow && platIsWindowEnabled(button))
        platSendMessage(button, kBmClick, 0, 0);
}

// Return: in a palette number field it takes the typed values (a refused entry is told and
// changes nothing); in a field of the coordinate Input box it takes the box's values as
// the next point; with a tool panel open it presses the panel's default button; otherwise
// it finishes the curve being drawn, or applies the values the Input box or the palette
// fields hold. The key never reaches a window.
static intptr_t handleReturnKey()
{
    int field = focusedPaletteField();
    if (field >= 0) {
        if (enterCoordinateFields()) {
            gEnteredFieldIndex = (int16_t)field;
            applyPaletteFieldEntry();
        }
        return kKeySwallowed;
    }
    if (focusedInputBoxField() >= 0) {
        readInputBoxFields();
        applyInputBoxEntry();
        return kKeySwallowed;
    }
    if (gCurrentToolPanel != kNoWindow) {
        pressPanelDefaultButton(gCurrentToolPanel);
        return kKeySwallowed;
    }
    if (isDrawingMode(gEditMode) && gDefiningPointCount > 0)
        finishCurveByKey();
    else if (inputBoxWindow() != kNoWindow)
        applyInputBoxEntry();
    else
        applyPaletteFieldEntry();
    return kKeySwallowed;
}

// Space goes into a palette number field that has the focus; elsewhere it repeats the last
// point of the drawing step and no window sees it.
static intptr_t handleSpaceKey(HookHandle hook, int code, uintptr_t key, intptr_t data)
{
    if (focusedPaletteField() >= 0)
        return platCallNextHook(hook, code, key, data); // the field takes the space
    repeatLastAcceptedPoint();
    return kKeySwallowed;
}

// Shift, Caps Lock and Num Lock over shown member diagrams switch their value labels
// (Caps Lock only on); Ctrl over the section pictures switches their three options. The
// key goes on in every case.
static void handleModifierKey(int key)
{
    if (key == kVkControl) {
        if (gDisplayScope < 2 || gDisplayScope > 4)
            return;
        for (uint8_t& option : gSectionDisplayOptions)
            option = option ? 0 : 1;
        redrawModelView(kRedrawCurrent, kKeepExtents, kKeepFaces);
        return;
    }
    if (!anyDiagramKindShown())
        return;
    gShowDiagramValues = key == kVkCapital ? 1 : (gShowDiagramValues ? 0 : 1);
    redrawModelView(kRedrawCurrent, kRefreshExtents, kKeepFaces);
}

// The selection modes' keys: the mode's frame again, then Home, End, Left and Right step
// through the objects by number; Up and Down step the Diagram Info curve when that panel
// is open, else open the selection dialog (1 for Up).
static void stepSelectionByKey(int key)
{
    runEditModeService(kSelectViewFrameForMode, gEditMode);
    int slot = -1;
    switch (key) {
    case kVkHome: slot = kKeyStepFirst; break;
    case kVkEnd: slot = kKeyStepLast; break;
    case kVkLeft: slot = kKeyStepPrevious; break;
    case kVkRight: slot = kKeyStepNext; break;
    default: break;
    }
    if (slot >= 0) {
        if (sStepRoutines[slot])
            sStepRoutines[slot]();
        return;
    }
    int16_t up = key == kVkUp ? 1 : 0;
    bool diagramInfoOpen = sDiagramInfoPanel && *sDiagramInfoPanel != kNoWindow;
    if (diagramInfoOpen && sStepDiagramInfoCurve)
        sStepDiagramInfoCurve(up);
    else if (!diagramInfoOpen && sOpenSelectDialog)
        sOpenSelectDialog(up);
    else if (!diagramInfoOpen && gOpenSelectDialogByKeySlot)
        gOpenSelectDialogByKeySlot(up);
}

// End, Home and the arrows outside the greenhouse module. While the Shape Function or
// the Eigen Modes window is open the arrows move its probe or step its mode (taken when
// they did); otherwise the keys reach the window without the rest of the chain. In the
// drawing modes (not the surface mode 6) they take the hover
// snap into the fields; in the selection modes they step through the objects.
static intptr_t handleStepKey(HookHandle hook, int code, uintptr_t key, intptr_t data)
{
    if (gShapeFunctionWindow != kNoWindow)
        return moveShapeFunctionProbeByKey((int)key) ? kKeySwallowed : kKeyToWindow;
    if (gEigenModesWindow != kNoWindow)
        return stepEigenModesByKey((int)key) ? kKeySwallowed : kKeyToWindow;
    int16_t mode = gEditMode;
    if ((mode >= 1 && mode <= 5) || (mode >= 7 && mode <= 9)) {
        if (copySnapPointToInputPanel())
            return kKeySwallowed;
        return platCallNextHook(hook, code, key, data);
    }
    if (isSelectionMode(mode)) {
        stepSelectionByKey((int)key);
        return kKeySwallowed;
    }
    return platCallNextHook(hook, code, key, data);
}

// F1 switches the grid subdivision option off, F2 to F12 switch it on; F1 to F11 then give
// their number to the mode, F12 writes the view as the next numbered bitmap.
static void handleFunctionKeyRelease(int virtualKey)
{
    gGridSubdivisionOn = virtualKey == kVkF1 ? 0 : 1;
    if (virtualKey < kVkF12)
        applyFunctionKey((int16_t)(virtualKey - kVkF1 + 1));
    else
        saveViewSnapshotBmp();
}

// The generic key of the left and right Shift and Ctrl keys.
static int genericKey(int key)
{
    if (key == kVkLShift || key == kVkRShift)
        return kVkShift;
    if (key == kVkLControl || key == kVkRControl)
        return kVkControl;
    return key;
}

// Notes a press; for a release, true when its press (if this hook saw it) was retrieved
// under the modal loop in force now.
static bool isOwnRelease(int key, bool released)
{
    if (key < 0 || key > 255)
        return released;
    const PlatModalLoop* loop = platGetCurrentModalLoop();
    if (!released) {
        sPressSeen[key] = 1;
        sPressLoop[key] = loop;
        return false;
    }
    bool own = !sPressSeen[key] || sPressLoop[key] == loop;
    sPressSeen[key] = 0;
    return own;
}

// The action of a released key; the hook's answer.
static intptr_t actOnRelease(HookHandle hook, int code, uintptr_t virtualKey, intptr_t keyData)
{
    int key = genericKey((int)virtualKey);
    switch (key) {
    case kVkBack:
    case kVkDelete:
        return handleDeleteKey(hook, code, virtualKey, keyData);
    case kVkTab:
        return handleTabKey();
    case kVkReturn:
        return handleReturnKey();
    case kVkSpace:
        return handleSpaceKey(hook, code, virtualKey, keyData);
    case kVkShift:
    case kVkCapital:
    case kVkNumLock:
    case kVkControl:
        handleModifierKey(key);
        break;
    case kVkEscape:
        playViewTransition();
        break;
    case kVkEnd:
    case kVkHome:
    case kVkLeft:
    case kVkUp:
    case kVkRight:
    case kVkDown:
        if (isGreenhouseEdition()) {
            stepGreenhouseViewByKey(key);
            break; // the key goes on in every case
        }
        return handleStepKey(hook, code, virtualKey, keyData);
    default:
        if (key >= kVkF1 && key <= kVkF12)
            handleFunctionKeyRelease(key);
        break;
    }
    return platCallNextHook(hook, code, virtualKey, keyData);
}

intptr_t keyboardHookProc(int code, uintptr_t virtualKey, intptr_t keyData)
{
    HookHandle hook = gKeyboardHook;
    if (code != kHookCodeAction)
        return platCallNextHook(hook, code, virtualKey, keyData);
    int key = genericKey((int)virtualKey);
    bool released = (keyData & kKeyReleasedBit) != 0;
    if (!isOwnRelease(key, released))
        return platCallNextHook(hook, code, virtualKey, keyData);
    return actOnRelease(hook, code, virtualKey, keyData);
}

HookHandle installKeyboardHook()
{
    installBuiltKeyRoutines();
    if (!gKeyboardHook)
        gKeyboardHook = platSetHook(kHookKeyboard, keyboardHookProc);
    return gKeyboardHook;
}
