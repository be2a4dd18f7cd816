// Hover information: what is drawn under or next to the mouse without a click. The label of
// the object the current selection tool would pick and the coordinate tip of the model
// view, the region hint of the region-based mesh commands, the item tips of tool panels
// (a tip table with a mouse hook) and of result windows, the grid point marker and guides
// of the coordinate tip, and the measuring of text in the tip font. Every box saves the
// pixels under it into an underlay buffer first and is erased by copying them back, so no
// picture is redrawn. Called by the hover pick, the cursor marker, the modal boxes, the
// idle work and the panels that register item tips.
//
// Design notes: a box rectangle with a left below -900 means that no box is shown; the
// rectangles are inclusive (the underlay copies right - left + 1 pixels), and no box is
// larger than the 250 x 250 underlay.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/vector_math.h"
#include "platform/types.h"
#include "shell/drawing_port.h"

// ---- State ---------------------------------------------------------------------------------

const int kTipSlotCount = 20;   // slots of the tip table
const int32_t kNoTipRect = -1000; // every side of a rectangle with no box

// A quantity whose unit a panel tip shows on a second line.
struct TipQuantity {
    int16_t unitIndex;     // the unit record of the quantity; 0 (the first record) shows no unit
    const char* unitLabel; // its unit label ("kN/m2", ...)
};

extern PlatRect gObjectTipRect;       // the object label or coordinate tip shown in the model view
extern PlatRect gItemTipRect;         // the panel or result-window tip shown
extern int32_t gItemTipCurrent;       // the item whose tip is shown; -1 none
extern int32_t gItemTipLastItem;      // the item under the mouse; -1 none
extern int64_t gItemTipStartTick;     // tick (1/60 s) at which it came under the mouse; -1 none
extern int32_t gItemTipDelay;         // ticks before a panel tip shows: 30, half a second
extern WindowHandle gItemTipWindow;   // the window the item tip was drawn in
extern uint8_t gTipCursorKind;        // yield-surface cursor of the last result tip (0..5)
extern PackedPoint gResultTipPoint;   // mouse position in the result window, the anchor of its tips
extern PackedPoint gRegionHintPoint;  // cursor at the last idle pass; (-10000, -10000) at load
extern int32_t gRegionHintStart;      // millisecond tick when the cursor came to rest; -1 none
extern uint8_t gRegionHintShown;      // the region hint is shown
extern uint8_t gTipUnitsShown;        // units are shown under the panel tips' quantities

extern WindowHandle gTipControls[kTipSlotCount];         // the control of each slot
extern const char* gTipTexts[kTipSlotCount];             // its tip text; " " at start-up
extern const TipQuantity* gTipQuantities[kTipSlotCount]; // its quantity; null none
extern PackedPoint gTipPoints[kTipSlotCount];            // where the box starts, panel client pixels
extern int16_t gTipCount;                                // slots in use

extern OffscreenBuffer gTextMeasureBuffer; // 240 x 20: the context text is measured in

// The grid point marker of the coordinate tip: where it is drawn (exclusive-or).
extern int32_t gGridPointMarkerPixel[2]; // window pixel of the marker; x below -900 none

// The readout box of the cursor's coordinates.
extern PlatRect gCoordinateBoxRect;       // its box beside the cursor; left below -900 hidden
extern OffscreenBuffer gCoordinateBoxUnder; // the pixels under it

// ---- Start -----------------------------------------------------------------------------------

// The switches from the start-up defaults (both off), their menu checks, the tip
// underlay and the text measuring buffer on the main view, and an empty tip table. Safe to
// call again: the buffers are made once, when the main view exists.
void initHoverInfo();
// "Show Item Tip" of the Assign menu: switches the item tips and checks the item.
void toggleShowItemTip();

// ---- Object label and coordinate tip of the model view ------------------------------------

// index >= 0: the label of object index + 1 for the current edit mode (value: the
// property set index of an element, -1 none); -9999 <= index < 0: erase only; index below
// -9999: the coordinates of `model`. `cursor` is a client point of the main view; an x
// below -900 means no cursor.
void showObjectLabelAtCursor(PackedPoint cursor, int32_t index, int32_t value, const double* model);
// Copies the underlay back over the rectangle; nothing when its left is below -900.
void eraseTipByRestoringView(WindowHandle window, PlatRect rect);
// The same from the second underlay (the frame diagram's tips).
void eraseTipFromSecondUnderlay(WindowHandle window, PlatRect rect);
// A pale yellow box with `count` lines of text at `position` (window client pixels); the
// box drawn, or -1000s when nothing was drawn.
PlatRect drawTipTextBox(WindowHandle window, PackedPoint position, const char* const* lines, int count);
// The same box with the Greek capital delta over the start of the second line.
PlatRect drawTipTextBoxWithDelta(WindowHandle window, PackedPoint position, const char* const* lines,
                                 int count);
// The coordinates of the model point in a box at the cursor with a marker; -1000s when
// nothing was drawn.
PlatRect drawCoordinateTip(WindowHandle window, PackedPoint cursor, const double model[3]);
// True when the first or second view angle is turned more than 1 degree.
bool isViewTurnedOutOfPlane();
// The lines of the label of object index + 1 in the current edit mode ("N %d", "C %d:name",
// "CE %d" with "(%d)" or "Unassigned", ...); the line count, 0 when the mode has no label.
int composeObjectLabel(int32_t index, int32_t value, char lines[2][256]);
// The coordinate tip's text: "%g,%g,%g", or "%g,%g" in a 2-D analysis viewed head-on.
void formatCoordinateTipText(const double model[3], char* text, size_t size);

// ---- Grid point marker and guides ------------------------------------------------------------

// Erases the marker and, when the grid is shown and a point is given, draws it at the
// point's projection; with none (null) it is only forgotten after the erase.
void moveGridPointMarker(bool show, const double* model);
// The guides from the point to the grid planes shown, on the current port.
void drawGridGuidesAtPoint(const double model[3]);
// Widens the coordinate tip's rectangle to hold the guides of the point.
void extendTipForGridGuides(const double model[3], PlatRect* rect);

// ---- Region hint -------------------------------------------------------------------------------

// The idle step of mode 13: the hint at the cursor after it rested over a region.
void updateRegionHintAtCursor();
// The hint at a client point of the main view (the step's body).
void showRegionHint(PackedPoint point);

// ---- Item tips of panels and result windows ------------------------------------------------

// Fills the tip table from a panel's controls (texts, quantities and points below each
// control in panel client pixels), installs the mouse hook once and resets the tip state.
void registerPanelItemTips(const WindowHandle* controls, const char* const* texts,
                           const TipQuantity* const* quantities, const PackedPoint* points, int count);
// Empties the tip table (a panel that registered tips closes).
void clearPanelItemTips();
// The mouse hook: the slot whose control is under the mouse goes to updateHoverTip.
intptr_t hoverTipMouseHook(int code, uintptr_t message, intptr_t record);
// Shows, keeps or erases the tip of a panel or result window for the item under the
// mouse; -1 erases; a null window resets.
void updateHoverTip(WindowHandle window, int32_t item);
// gResultWindowTipsOn for the result windows with tips, gShowItemTip for any other window.
bool areTipsEnabledFor(WindowHandle window);
// The tip of a tip-table slot in its panel; the box drawn or -1000s.
PlatRect drawPanelItemTip(WindowHandle window, int32_t slot);
// Sets the yield-surface cursor that the last result tip chose.
void restoreTipCursor();

// ---- Measuring -------------------------------------------------------------------------------

// The width in pixels of a text in the tip font (Arial 14).
int32_t measureViewTextWidth(const char* text);
// The width of the first character of the text in the label font of that size (9 to 12)
// and style.
int32_t measureCharWidthInFont(const char* text, int16_t size, int16_t bold, int16_t second);

// ---- Coordinate readout box --------------------------------------------------------------------

// Makes the box's save-under buffer and hides the box.
void createCoordinateBox();
// Shows "x=%10.3g", "y=%10.3g", "z=%10.3g" beside the cursor (main view client pixels).
void showCursorCoordinates(const double coordinates[3], PackedPoint cursor);
// Erases the box from the view.
void hideCursorCoordinates();
