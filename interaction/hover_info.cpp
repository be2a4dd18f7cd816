// Hover information of the model view and the panels: object labels, coordinate tips,
// the region hint, item tips of panels and result windows, the grid point marker and the
// coordinate readout box, each drawn over the picture and erased from its underlay.
// Called by the hover pick (app/), the cursor marker (view/, through a service slot), the
// modal boxes and the idle work (shell/, through service slots) and the panels.
//
// Design notes: every drawing here makes a window's context the port for the time of the
// drawing and puts the previous port back, instead of opening a window bracket: labels are
// drawn from inside other drawing (the cursor marker runs while a picture is presented),
// and brackets do not nest.
#include "interaction/hover_info.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/window.h"
#include "platform/window_dc.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ---- Globals (owned here; see the header) ----------------------------------------------------

PlatRect gObjectTipRect = {kNoTipRect, kNoTipRect, kNoTipRect, kNoTipRect};
PlatRect gItemTipRect = {kNoTipRect, kNoTipRect, kNoTipRect, kNoTipRect};
int32_t gItemTipCurrent = -1;
int32_t gItemTipLastItem = -1;
int64_t gItemTipStartTick = -1;
int32_t gItemTipDelay = 30;
WindowHandle gItemTipWindow = kNoWindow;
uint8_t gTipCursorKind = 0;
PackedPoint gResultTipPoint = 0;
PackedPoint gRegionHintPoint = 0; // set to (-10000, -10000) by initHoverInfo
int32_t gRegionHintStart = -1;
uint8_t gRegionHintShown = 0;
uint8_t gTipUnitsShown = 0;

WindowHandle gTipControls[kTipSlotCount] = {};
const char* gTipTexts[kTipSlotCount] = {};
const TipQuantity* gTipQuantities[kTipSlotCount] = {};
PackedPoint gTipPoints[kTipSlotCount] = {};
int16_t gTipCount = 0;

OffscreenBuffer gTextMeasureBuffer = {0, 0, kNoWindow};
int32_t gGridPointMarkerPixel[2] = {kNoTipRect, kNoTipRect};
PlatRect gCoordinateBoxRect = {kNoTipRect, kNoTipRect, kNoTipRect, kNoTipRect};
OffscreenBuffer gCoordinateBoxUnder = {0, 0, kNoWindow};

static uint8_t gHoverInfoStarted = 0;   // initHoverInfo ran
static HookHandle gTipMouseHook = 0;    // the hook installed by the first registration
static PlatRect gCoordinateBoxWindowRect = {kNoTipRect, kNoTipRect, kNoTipRect, kNoTipRect}; // box as saved

static const PlatColour kPaleYellow = platRgb(255, 255, 191); // colour index 53
static const PlatColour kTipFrameGrey = platRgb(127, 127, 127); // colour index 12

static PlatRect noTipRect()
{
    PlatRect rect = {kNoTipRect, kNoTipRect, kNoTipRect, kNoTipRect};
    return rect;
}

static PackedPoint packPoint(int32_t x, int32_t y)
{
    PackedPoint point = 0;
    makePackedPoint(x, y, &point);
    return point;
}

// ---- Drawing on a window's own context --------------------------------------------------------

// The port saved around a drawing on a window's context.
struct SavedPort {
    DcHandle dc;         // gPortDC before
    WindowHandle window; // gPortWindow before
    PlatRect drawRect;   // gDrawRect before
    WindowHandle target; // the window drawn in
    DcHandle targetDc;   // its context, released at the end
};

// Makes the window's context the port, clipped to the rectangle (inclusive).
static SavedPort openTipPort(WindowHandle window, PlatRect clip)
{
    SavedPort saved = {gPortDC, gPortWindow, gDrawRect, window, platGetDc(window)};
    gPortDC = saved.targetDc;
    gPortWindow = window;
    gDrawRect = getWindowDrawArea(window);
    platSaveDc(gPortDC);
    platIntersectClipRect(gPortDC, clip.left, clip.top, clip.right + 1, clip.bottom + 1);
    return saved;
}

static void closeTipPort(const SavedPort& saved)
{
    platRestoreDc(saved.targetDc, -1);
    platReleaseDc(saved.target, saved.targetDc);
    gPortDC = saved.dc;
    gPortWindow = saved.window;
    gDrawRect = saved.drawRect;
}

// Fills the box, frames it in grey and leaves black text in the tip font.
static void paintTipBackground(PlatRect box, PlatColour fill)
{
    GdiHandle brush = platCreateSolidBrush(fill);
    PlatRect area = {box.left, box.top, box.right + 1, box.bottom + 1};
    platFillRect(gPortDC, &area, brush);
    platDeleteObject(brush);
    GdiHandle frame = platCreateSolidBrush(kTipFrameGrey);
    platFrameRect(gPortDC, &area, frame);
    platDeleteObject(frame);
    selectFontArial14c();
    platSetTextColour(gPortDC, platRgb(0, 0, 0));
}

// ---- Start ------------------------------------------------------------------------------------

// The underlay and measuring buffers, made once over the main view when it exists.
static void ensureHoverBuffers()
{
    WindowHandle view = mainViewWindow();
    if (view == kNoWindow)
        return;
    DcHandle port = gPortDC;
    int16_t target = gDrawTarget;
    gDrawTarget = kDrawTargetBuffer; // the buffers are made also while printing
    if (!isBufferCreated(gTipUnderlay)) {
        PlatRect square = {0, 0, 250, 250};
        createOffscreenBuffer(&gTipUnderlay, view, square);
    }
    if (!isBufferCreated(gTextMeasureBuffer)) {
        PlatRect strip = {0, 0, 240, 20};
        createOffscreenBuffer(&gTextMeasureBuffer, view, strip);
    }
    gDrawTarget = target;
    gPortDC = port;
}

// The table's start texts and the buffers, for the first use when the start-up has not
// run initHoverInfo; the switches are left as they are.
static void ensureHoverInfoReady()
{
    if (!gHoverInfoStarted) {
        gHoverInfoStarted = 1;
        gRegionHintPoint = packPoint(-10000, -10000);
        for (int i = 0; i < kTipSlotCount; i++) {
            gTipTexts[i] = " ";
            gTipQuantities[i] = nullptr;
        }
    }
    ensureHoverBuffers();
}

void initHoverInfo()
{
    gShowObjectTip = 0; // the start-up defaults keep both switches off
    gShowItemTip = 0;
    if (gAssignMenu != 0)
        checkMenuItemAt(gAssignMenu, 16, gShowItemTip);
    gHoverInfoStarted = 0;
    ensureHoverInfoReady();
}

void toggleShowItemTip()
{
    updateHoverTip(gItemTipWindow, -1);
    gShowItemTip = gShowItemTip ? 0 : 1;
    if (gAssignMenu != 0)
        checkMenuItemAt(gAssignMenu, 16, gShowItemTip);
}

// ---- Measuring ----------------------------------------------------------------------------------

// Measures the text with the port on the measuring buffer (or a display context before
// the main view exists), the font chosen by `selectFont`.
static int32_t measureTextWith(const char* text, int length, void (*selectFont)(void*), void* fontArgument)
{
    if (text == nullptr || length <= 0)
        return 0;
    ensureHoverInfoReady();
    DcHandle port = gPortDC;
    DcHandle scratch = 0;
    gPortDC = gTextMeasureBuffer.memoryDc;
    if (gPortDC == 0)
        gPortDC = scratch = platCreateDisplayDc();
    GdiHandle font = platGetCurrentObject(gPortDC, kGdiKindFont);
    selectFont(fontArgument);
    PlatRect rect = {0, 0, 0, 0};
    platDrawText(gPortDC, text, length, &rect, kDtCalcRect | kDtSingleLine | kDtNoPrefix);
    if (font != 0)
        platSelectObject(gPortDC, font);
    if (scratch != 0)
        platDeleteDc(scratch);
    gPortDC = port;
    return rect.right - rect.left;
}

static void selectTipFont(void*)
{
    selectFontArial14c();
}

int32_t measureViewTextWidth(const char* text)
{
    return measureTextWith(text, text ? (int)strlen(text) : 0, selectTipFont, nullptr);
}

struct FontChoice {
    int16_t size, bold, second; // size code 9..12, bold flag, second set
};

static void selectChosenFont(void* argument)
{
    const FontChoice* choice = static_cast<const FontChoice*>(argument);
    selectFontBySizeCode(choice->size, choice->bold, choice->second);
}

int32_t measureCharWidthInFont(const char* text, int16_t size, int16_t bold, int16_t second)
{
    FontChoice choice = {size, bold, second};
    return measureTextWith(text, text && text[0] ? 1 : 0, selectChosenFont, &choice);
}

// ---- Tip boxes --------------------------------------------------------------------------------------

// The box of `count` lines at (x, y): width of the widest line plus 10, 12 pixels a line.
static PlatRect measureTipBox(int32_t x, int32_t y, const char* const* lines, int count)
{
    int32_t width = 0;
    for (int i = 0; i < count; i++) {
        int32_t w = measureViewTextWidth(lines[i]);
        if (w > width)
            width = w;
    }
    PlatRect box = {x, y, x + width + 10, y + 12 * count + 3};
    return box;
}

// Saves the underlay and draws the lines in the box; the Greek delta over the second
// line's start when asked.
static void paintTextBox(WindowHandle window, PlatRect box, const char* const* lines, int count, bool delta)
{
    saveWindowUnderlay(window, box);
    SavedPort saved = openTipPort(window, box);
    paintTipBackground(box, kPaleYellow);
    for (int i = 0; i < count; i++)
        drawPortText(box.left + 5, box.top + 10 + 12 * i, lines[i]);
    if (delta && count > 1) {
        selectFontSymbol12();
        drawPortText(box.left + 5, box.top + 22, "D");
    }
    closeTipPort(saved);
}

static PlatRect drawTextBoxAt(WindowHandle window, PackedPoint position, const char* const* lines, int count,
                              bool delta)
{
    int32_t x = packedPointFullX(position), y = packedPointFullY(position);
    if (x < -900 || window == kNoWindow || count <= 0)
        return noTipRect();
    PlatRect box = measureTipBox(x, y, lines, count);
    if (box.right < 0 || box.top < 0)
        return noTipRect();
    paintTextBox(window, box, lines, count, delta);
    return box;
}

PlatRect drawTipTextBox(WindowHandle window, PackedPoint position, const char* const* lines, int count)
{
    return drawTextBoxAt(window, position, lines, count, false);
}

PlatRect drawTipTextBoxWithDelta(WindowHandle window, PackedPoint position, const char* const* lines,
                                 int count)
{
    return drawTextBoxAt(window, position, lines, count, true);
}

void eraseTipByRestoringView(WindowHandle window, PlatRect rect)
{
    if (rect.left < -900)
        return;
    PlatRect drawRect = gDrawRect;
    restoreWindowUnderlay(window, rect);
    gDrawRect = drawRect;
}

void eraseTipFromSecondUnderlay(WindowHandle window, PlatRect rect)
{
    if (rect.left < -900)
        return;
    PlatRect drawRect = gDrawRect;
    restoreSecondUnderlay(window, rect);
    gDrawRect = drawRect;
}

// ---- Coordinate tip ------------------------------------------------------------------------------

bool isViewTurnedOutOfPlane()
{
    if (gViewAngles == nullptr)
        return false;
    return std::fabs(gViewAngles[0]) > 1.0 || std::fabs(gViewAngles[1]) > 1.0;
}

// "%g,%g,%g" of the point, or "%g,%g" in a 2-D analysis viewed head-on.
void formatCoordinateTipText(const double model[3], char* text, size_t size)
{
    if (gAnalysisDimension == 2 && !isViewTurnedOutOfPlane())
        snprintf(text, size, "%g,%g", model[0], model[1]);
    else
        snprintf(text, size, "%g,%g,%g", model[0], model[1], model[2]);
}

PlatRect drawCoordinateTip(WindowHandle window, PackedPoint cursor, const double model[3])
{
    int32_t x = packedPointFullX(cursor), y = packedPointFullY(cursor);
    if (x < -900 || window == kNoWindow)
        return noTipRect();
    char text[128];
    formatCoordinateTipText(model, text, sizeof text);
    PlatRect box = {x - 3, y - 3, 0, 0};
    box.right = box.left + measureViewTextWidth(text) + 13;
    box.bottom = box.top + 18;
    extendTipForGridGuides(model, &box);
    saveWindowUnderlay(window, box);
    SavedPort saved = openTipPort(window, box);
    selectContrastPen();
    int32_t at[2] = {x, y};
    drawMarkerSymbol(at, 9);
    selectFontArial14c();
    platSetTextColour(gPortDC, platRgb(0, 0, 255));
    drawPortText(box.left + 8, box.top + 13, text);
    drawGridGuidesAtPoint(model);
    closeTipPort(saved);
    return box;
}

// ---- Object label ----------------------------------------------------------------------------------

static void xorGridPointMarker(const int32_t pixel[2]);

// "%s %d:" followed by the name, or "%s %d" for an unnamed object.
static void formatNamedLabel(char* text, size_t size, const char* prefix, int32_t number, const char* name)
{
    if (name != nullptr && name[0] != '\0')
        snprintf(text, size, "%s %d:%s", prefix, (int)number, name);
    else
        snprintf(text, size, "%s %d", prefix, (int)number);
}

// The element label's second line: "Unassigned" or "(%d)" with the set number.
static void formatElementSetLine(char* text, size_t size, int32_t value)
{
    if (value < 0)
        snprintf(text, size, "Unassigned");
    else
        snprintf(text, size, "(%d)", (int)value + 1);
}

// The lines of the label of object index + 1 in the current mode; 0 when the mode has none.
int composeObjectLabel(int32_t index, int32_t value, char lines[2][256])
{
    int32_t n = index + 1;
    switch (gEditMode) {
    case 10: snprintf(lines[0], 256, "N %d", (int)n); return 1;
    case 11:
        formatNamedLabel(lines[0], 256, "C", n,
                         index < gCurveCount && gCurveTable[index] ? gCurveTable[index]->name : nullptr);
        return 1;
    case 12: snprintf(lines[0], 256, "P %d", (int)n); return 1;
    case 13:
        snprintf(lines[0], 256, "Right-button click");
        snprintf(lines[1], 256, "to generate mesh");
        return 2;
    case 14:
        formatNamedLabel(lines[0], 256, "S", n,
                         index < gSurfaceMeshCount ? gSurfaceMeshTable[index]->name : nullptr);
        return 1;
    case 15:
        formatNamedLabel(lines[0], 256, "V", n, index < gVolumeMeshCount ? gVolumeMeshTable[index]->name : nullptr);
        return 1;
    case 16: case 17: case 18: {
        const char* prefix = gEditMode == 16 ? "CE" : (gEditMode == 17 ? "SE" : "VE");
        snprintf(lines[0], 256, "%s %d", prefix, (int)n);
        formatElementSetLine(lines[1], 256, value);
        return 2;
    }
    case 21:
        // index < 100000: "%g" of that contour level; else the value under the cursor,
        // none at or above 1e98 (the contour display composes both).
        return gContourLabelTextSlot != nullptr && gContourLabelTextSlot(index, lines[0], 256) ? 1 : 0;
    default: return 0;
    }
}

void showObjectLabelAtCursor(PackedPoint cursor, int32_t index, int32_t value, const double* model)
{
    if (!gShowObjectTip)
        return;
    WindowHandle view = mainViewWindow();
    if (view == kNoWindow) {
        gObjectTipRect = noTipRect();
        return;
    }
    ensureHoverInfoReady();
    // The marker goes first, while it is still on screen: the underlay of the tip was saved
    // before it was drawn, so the restore below would otherwise leave the exclusive-or
    // erase drawing it again.
    xorGridPointMarker(gGridPointMarkerPixel);
    gGridPointMarkerPixel[0] = gGridPointMarkerPixel[1] = kNoTipRect;
    eraseTipByRestoringView(view, gObjectTipRect);
    gObjectTipRect = noTipRect();
    int32_t x = packedPointFullX(cursor), y = packedPointFullY(cursor);
    if (x < -900) {
        moveGridPointMarker(true, nullptr);
        return;
    }
    if (index < -9999) {
        bool far = false;
        for (int k = 0; k < gAnalysisDimension && k < 3 && model != nullptr; k++)
            far = far || model[k] > 1e10 || model[k] < -1e10;
        if (model != nullptr && !far)
            gObjectTipRect = drawCoordinateTip(view, cursor, model);
        moveGridPointMarker(true, model);
        return;
    }
    if (index < 0)
        return;
    char lines[2][256] = {};
    int count = composeObjectLabel(index, value, lines);
    if (count == 0)
        return;
    const char* list[2] = {lines[0], lines[1]};
    gObjectTipRect = drawTipTextBox(view, packPoint(x + 5, y + 10), list, count);
}

// ---- Grid point marker and guides ----------------------------------------------------------------

// The grid planes shown: (plane index, normal axis) pairs; the count.
static int shownGridPlanes(int normals[3])
{
    int count = 0;
    if (!gGridShown)
        return 0;
    if (gXyPlaneShown)
        normals[count++] = 2;
    if (gYzPlaneShown)
        normals[count++] = 0;
    if (gZxPlaneShown)
        normals[count++] = 1;
    return count;
}

// The window pixel of the point's foot on the grid plane across `axis`.
static void projectFootOnPlane(const double model[3], int axis, int32_t out[2])
{
    double foot[3] = {model[0], model[1], model[2]};
    foot[axis] = gGridPlanePosition[axis];
    projectPointToWindow(foot, out);
}

// Draws the marker (a small square) in exclusive-or on the main view.
static void xorGridPointMarker(const int32_t pixel[2])
{
    WindowHandle view = mainViewWindow();
    // No marker, or a point projected far off the window (beyond the 16-bit screen range).
    if (view == kNoWindow || pixel[0] < -900 || pixel[0] > 32767 || pixel[1] < -32768 || pixel[1] > 32767)
        return;
    PlatRect area = getWindowDrawArea(view);
    SavedPort saved = openTipPort(view, area);
    int previous = platSetRop2(gPortDC, kRop2Not);
    platMoveTo(gPortDC, pixel[0] - 3, pixel[1] - 3, nullptr);
    platLineTo(gPortDC, pixel[0] + 3, pixel[1] - 3);
    platLineTo(gPortDC, pixel[0] + 3, pixel[1] + 3);
    platLineTo(gPortDC, pixel[0] - 3, pixel[1] + 3);
    platLineTo(gPortDC, pixel[0] - 3, pixel[1] - 3);
    platSetRop2(gPortDC, previous);
    closeTipPort(saved);
}

void moveGridPointMarker(bool show, const double* model)
{
    xorGridPointMarker(gGridPointMarkerPixel);
    gGridPointMarkerPixel[0] = gGridPointMarkerPixel[1] = kNoTipRect;
    if (!show || model == nullptr || !gGridShown)
        return;
    projectPointToWindow(model, gGridPointMarkerPixel);
    xorGridPointMarker(gGridPointMarkerPixel);
}

void drawGridGuidesAtPoint(const double model[3])
{
    int normals[3];
    int count = shownGridPlanes(normals);
    if (count == 0)
        return;
    int32_t p[2];
    projectPointToWindow(model, p);
    GdiHandle pen = platCreatePen(kPenDot, 1, platRgb(0, 0, 255));
    GdiHandle previous = platSelectObject(gPortDC, pen);
    for (int i = 0; i < count; i++) {
        int32_t foot[2];
        projectFootOnPlane(model, normals[i], foot);
        platMoveTo(gPortDC, p[0], p[1], nullptr);
        platLineTo(gPortDC, foot[0], foot[1]);
    }
    platSelectObject(gPortDC, previous);
    platDeleteObject(pen);
}

void extendTipForGridGuides(const double model[3], PlatRect* rect)
{
    int normals[3];
    int count = shownGridPlanes(normals);
    for (int i = 0; i < count; i++) {
        int32_t foot[2];
        projectFootOnPlane(model, normals[i], foot);
        if (foot[0] < rect->left) rect->left = foot[0];
        if (foot[0] > rect->right) rect->right = foot[0];
        if (foot[1] < rect->top) rect->top = foot[1];
        if (foot[1] > rect->bottom) rect->bottom = foot[1];
    }
    // The box stays within the underlay; guides past it are clipped away.
    if (rect->right - rect->left > 249)
        rect->right = rect->left + 249;
    if (rect->bottom - rect->top > 249)
        rect->bottom = rect->top + 249;
}

// ---- Region hint ----------------------------------------------------------------------------------

void updateRegionHintAtCursor()
{
    WindowHandle view = mainViewWindow();
    if (gEditMode != 13 || view == kNoWindow)
        return;
    PackedPoint point = getLastMessagePoint();
    PlatPoint screen = {packedPointFullX(point), packedPointFullY(point)};
    if (platWindowFromPoint(screen) != view)
        return;
    screenToWindowPoint(view, &point);
    showRegionHint(point);
}

// True for the region-based mesh commands that offer the hint.
static bool isRegionMeshCommandRunning()
{
    return gCurrentModeId == -222 || gCurrentModeId == -223 || gCurrentModeId == -232 || gCurrentModeId == -250;
}

void showRegionHint(PackedPoint point)
{
    if (!gShowObjectTip || !isRegionMeshCommandRunning())
        return;
    int32_t now = (int32_t)platGetElapsedMilliseconds();
    bool shown = false;
    if (point == gRegionHintPoint) {
        int32_t rest = gRegionHintStart < 0 ? 0 : now - gRegionHintStart;
        if (rest > 500) {
            int32_t p[2] = {packedPointFullX(point), packedPointFullY(point)};
            int32_t index = -1;
            shown = pickRegionAtPoint(p, &index) != nullptr;
        }
    } else {
        gRegionHintStart = now;
    }
    if (shown != (gRegionHintShown != 0))
        showObjectLabelAtCursor(point, shown ? 0 : -1, -1, nullptr);
    gRegionHintShown = shown ? 1 : 0;
    gRegionHintPoint = point;
}

// ---- Item tips ---------------------------------------------------------------------------------------

void registerPanelItemTips(const WindowHandle* controls, const char* const* texts,
                           const TipQuantity* const* quantities, const PackedPoint* points, int count)
{
    ensureHoverInfoReady();
    if (count > kTipSlotCount)
        count = kTipSlotCount;
    for (int i = 0; i < count; i++) {
        gTipControls[i] = controls[i];
        gTipTexts[i] = texts[i] ? texts[i] : " ";
        gTipQuantities[i] = quantities ? quantities[i] : nullptr;
        gTipPoints[i] = points[i];
    }
    gTipCount = (int16_t)count;
    if (gTipMouseHook == 0)
        gTipMouseHook = platSetHook(kHookMouse, hoverTipMouseHook);
    updateHoverTip(kNoWindow, -1);
}

void clearPanelItemTips()
{
    updateHoverTip(gItemTipWindow, -1);
    for (int i = 0; i < kTipSlotCount; i++) {
        gTipControls[i] = kNoWindow;
        gTipTexts[i] = " ";
        gTipQuantities[i] = nullptr;
    }
    gTipCount = 0;
}

intptr_t hoverTipMouseHook(int code, uintptr_t message, intptr_t record)
{
    const PlatMouseHookRecord* mouse = reinterpret_cast<const PlatMouseHookRecord*>(record);
    if (code == kHookCodeAction && mouse != nullptr && mouse->hitTestCode != 0) {
        int slot = -1;
        for (int i = 0; i < gTipCount && slot < 0; i++)
            if (gTipControls[i] != kNoWindow && gTipControls[i] == mouse->hwnd)
                slot = i;
        if (slot >= 0)
            updateHoverTip(platGetParent(gTipControls[slot]), slot);
        else if (gItemTipCurrent >= 0 && gItemTipWindow != kNoWindow &&
                 (mouse->hwnd == gItemTipWindow || platGetParent(mouse->hwnd) == gItemTipWindow))
            updateHoverTip(gItemTipWindow, -1); // off the control, still in its panel: the tip goes
    }
    return platCallNextHook(gTipMouseHook, code, message, record);
}

// The result windows whose tips follow gResultWindowTipsOn.
static bool isResultTipWindow(WindowHandle window)
{
    return window != kNoWindow &&
           (window == gYieldSurfaceWindow || window == gMohrCircleWindow || window == gEigenModesWindow ||
            window == gPerformanceCurveWindow || window == gSunshinePictureWindow);
}

bool areTipsEnabledFor(WindowHandle window)
{
    if (isResultTipWindow(window))
        return gResultWindowTipsOn != 0;
    return gShowItemTip != 0;
}

void restoreTipCursor()
{
    static const int kTipCursors[6] = {kCursorIdYieldSurfRight, kCursorIdYieldSurfLeft, kCursorIdYieldSurfRightDown,
                                       kCursorIdYieldSurfLeftDown, kCursorIdYieldSurfPointDown,
                                       kCursorIdYieldSurfPointUp};
    int kind = gTipCursorKind < 6 ? gTipCursorKind : 0;
    platSetCursor(gCursorSet[kTipCursors[kind]]);
}

static void resetItemTip()
{
    gItemTipRect = noTipRect();
    gItemTipCurrent = -1;
    gItemTipStartTick = -1;
    gItemTipLastItem = -1;
}

PlatRect drawPanelItemTip(WindowHandle window, int32_t slot)
{
    if (window == kNoWindow || slot < 0 || slot >= gTipCount || gTipTexts[slot] == nullptr ||
        gTipTexts[slot][0] == '\0')
        return noTipRect();
    int32_t x = packedPointFullX(gTipPoints[slot]), y = packedPointFullY(gTipPoints[slot]);
    if (x < -900)
        return noTipRect();
    const char* lines[2] = {gTipTexts[slot], nullptr};
    char caption[128];
    int count = 1;
    int32_t width = measureViewTextWidth(gTipTexts[slot]);
    PlatRect box = {x, y, 0, y + 15};
    const TipQuantity* quantity = gTipQuantities[slot];
    if (gTipUnitsShown && quantity != nullptr && quantity->unitIndex != 0) {
        snprintf(caption, sizeof caption, "unit=%s", quantity->unitLabel ? quantity->unitLabel : "");
        lines[count++] = caption;
        int32_t second = measureViewTextWidth(caption);
        if (second > width)
            width = second;
        box.top -= 12;
    }
    box.right = box.left + width + 10;
    PlatRect client = {0, 0, 0, 0};
    platGetClientRect(window, &client);
    int32_t limit = client.right - 3;
    if (box.right > limit) {
        box.left -= box.right - limit;
        box.right = limit;
    }
    paintTextBox(window, box, lines, count, false);
    return box;
}

// The tip drawer of a result window for the item; -1000s for the windows whose pictures
// are not in the program (their drawers come with them).
static PlatRect drawResultWindowTip(WindowHandle window, int32_t item)
{
    (void)window;
    (void)item;
    return noTipRect();
}

void updateHoverTip(WindowHandle window, int32_t item)
{
    if (!areTipsEnabledFor(window))
        return;
    if (window == kNoWindow) {
        resetItemTip();
        return;
    }
    bool resultWindow = isResultTipWindow(window) || window == gFrameSectionWindow;
    if (item == gItemTipCurrent && window == gItemTipWindow) {
        if (resultWindow && item > 0)
            restoreTipCursor();
        return;
    }
    if (item != gItemTipLastItem) {
        gItemTipStartTick = std::llabs((long long)getTickCount60());
        gItemTipLastItem = item;
    }
    if (gItemTipStartTick < 0)
        return;
    if (areTipsEnabledFor(gCurrentToolPanel) && gItemTipWindow != kNoWindow)
        restoreWindowUnderlay(gItemTipWindow, gItemTipRect);
    gItemTipRect = noTipRect();
    gItemTipCurrent = -1;
    if (item < 0) {
        resetItemTip();
        if (window == gYieldSurfaceWindow || window == gMohrCircleWindow)
            setArrowCursor();
        return;
    }
    PlatRect box;
    if (resultWindow) {
        box = drawResultWindowTip(window, item);
    } else {
        if ((int64_t)getTickCount60() - gItemTipStartTick < gItemTipDelay)
            return; // not long enough under the mouse: the item is not stored yet
        box = drawPanelItemTip(window, item);
    }
    gItemTipRect = box;
    gItemTipCurrent = item;
    gItemTipWindow = window;
}

// ---- Coordinate readout box ---------------------------------------------------------------------

void createCoordinateBox()
{
    WindowHandle view = mainViewWindow();
    if (view != kNoWindow && !isBufferCreated(gCoordinateBoxUnder)) {
        DcHandle port = gPortDC;
        int16_t target = gDrawTarget;
        gDrawTarget = kDrawTargetBuffer;
        PlatRect box = {0, 0, 120, 40};
        createOffscreenBuffer(&gCoordinateBoxUnder, view, box);
        gDrawTarget = target;
        gPortDC = port;
    }
    gCoordinateBoxRect = noTipRect();
}

void hideCursorCoordinates()
{
    WindowHandle view = mainViewWindow();
    PlatRect box = gCoordinateBoxWindowRect;
    gCoordinateBoxRect = gCoordinateBoxWindowRect = noTipRect();
    if (box.left < -900 || view == kNoWindow || !isBufferCreated(gCoordinateBoxUnder))
        return;
    presentBufferRect(gCoordinateBoxUnder, view, box);
}

void showCursorCoordinates(const double coordinates[3], PackedPoint cursor)
{
    WindowHandle view = mainViewWindow();
    hideCursorCoordinates();
    createCoordinateBox();
    if (view == kNoWindow || !isBufferCreated(gCoordinateBoxUnder))
        return;
    int32_t x = packedPointFullX(cursor) + 15, y = packedPointFullY(cursor) + 5;
    PlatRect box = {x, y, x + 120, y + 36};
    DcHandle windowDc = platGetDc(view);
    platBitBlt(gCoordinateBoxUnder.memoryDc, 0, 0, 121, 37, windowDc, box.left, box.top, kRopSrcCopy);
    platReleaseDc(view, windowDc);
    SavedPort saved = openTipPort(view, box);
    paintTipBackground(box, platRgb(255, 255, 255));
    static const char* const kFormats[3] = {"x=%10.3g", "y=%10.3g", "z=%10.3g"};
    for (int i = 0; i < 3; i++) {
        char line[64];
        snprintf(line, sizeof line, kFormats[i], coordinates[i]);
        drawPortText(box.left + 5, box.top + 10 + 10 * i, line);
    }
    closeTipPort(saved);
    gCoordinateBoxRect = gCoordinateBoxWindowRect = box;
}
