// The coordinate Input box: its template, opening beside the cursor, the binding of its
// fields to the input point or offset, its commands and its closing with the mode.
//
// Design notes: the box edits the doubles of the view state directly (gInputPoint, or
// gInputDelta with relative input); every write to its controls is made under the quiet
// flag, so the change notifications of those writes are not taken for typing. A switch of
// relative input made in the box lasts while the box is open: closing gives back the
// setting of the last opening.
#include "interaction/coordinate_input_box.h"

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/services.h"
#include "interaction/edit_mode.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/windows.h"
#include "shell/shell.h"
#include "view/view_state.h"

WindowHandle gCoordinateInputBox = kNoWindow;
WindowHandle gCoordinateInputFields[3] = {kNoWindow, kNoWindow, kNoWindow};
double* gCoordinateInputTarget = nullptr;
uint8_t gRelativeInputAtOpen = 0;
GdiHandle gRelativeLabelPicture = 0;
GdiHandle gAbsoluteLabelPicture = 0;
uint8_t& gRelativeInput = gRelativeCoordinates;

// ---- Template ----------------------------------------------------------------------------

static const uint32_t kCoordinateFieldStyle = kWsBorder | kWsTabStop | kEsAutoHScroll;

static const PlatDialogItem kCoordinateInputItems[] = {
    {kClassStatic, kCoordinateInputLabelItem, nullptr, kSsBitmap | kSsNotify, 2, 5, 25, 45},
    {kClassEdit, kCoordinateInputFirstField, nullptr, kCoordinateFieldStyle, 15, 5, 40, 10},
    {kClassEdit, kCoordinateInputFirstField + 1, nullptr, kCoordinateFieldStyle, 15, 16, 40, 10},
    {kClassEdit, kCoordinateInputFirstField + 2, nullptr, kCoordinateFieldStyle, 15, 27, 40, 10},
};

// No caption text: the title is set when the box is made.
static const PlatDialogTemplate kCoordinateInputTemplate = {
    kCoordinateInputBoxTemplate, kWsPopup | kWsCaption | kWsSysMenu, "", "MS Sans Serif", 8, 63, 45,
    kCoordinateInputItems, 4};

static void routeCoordinateInputBox(WindowHandle, int16_t item, int16_t)
{
    handleCoordinateInputCommand(item);
}

static void closeCoordinateInputRoute(int16_t)
{
    closeCoordinateInputBox();
}

static void registerCoordinateInputBox()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    platRegisterDialogTemplate(&kCoordinateInputTemplate);
    addToolWindowRoute(&gCoordinateInputBox, routeCoordinateInputBox);
    addPanelCloseRoute(&gCoordinateInputBox, closeCoordinateInputRoute);
}

// ---- Opening and closing -------------------------------------------------------------------

static int boundFieldCount()
{
    return gModelDimension == 2 ? 2 : 3;
}

WindowHandle createCoordinateInputBox(int16_t dialogId, const char* title)
{
    if (gCoordinateInputBox != kNoWindow)
        return gCoordinateInputBox;
    registerCoordinateInputBox();
    PanelPlacement atCursor = {(int16_t)packedPointX(gCursorPoint), (int16_t)packedPointY(gCursorPoint)};
    gCoordinateInputBox = openPanelDialog(dialogId, title, &atCursor);
    return gCoordinateInputBox;
}

void openCoordinateInputBox()
{
    if (createCoordinateInputBox(kCoordinateInputBoxTemplate, "Input") == kNoWindow)
        return;
    for (int i = 0; i < 3; i++)
        gCoordinateInputFields[i] =
            i < boundFieldCount() ? platGetDlgItem(gCoordinateInputBox, kCoordinateInputFirstField + i) : kNoWindow;
    gRelativeInputAtOpen = gRelativeInput;
    gCoordinateInputTarget = gRelativeInput ? gInputDelta : gInputPoint;
    refreshCoordinateInputBox();
}

void closeCoordinateInputBox()
{
    gQuietUpdate = 1;
    if (gCoordinateInputBox != kNoWindow)
        platDestroyWindow(gCoordinateInputBox);
    gQuietUpdate = 0;
    gRelativeInput = gRelativeInputAtOpen;
    gCoordinateInputBox = kNoWindow;
    for (WindowHandle& field : gCoordinateInputFields)
        field = kNoWindow;
}

// ---- Showing -----------------------------------------------------------------------------

static void showLabelPicture(GdiHandle picture)
{
    WindowHandle label = platGetDlgItem(gCoordinateInputBox, kCoordinateInputLabelItem);
    if (label == kNoWindow || picture == 0)
        return;
    gQuietUpdate = 1;
    platSendMessage(label, kStmSetImage, (uintptr_t)kImageBitmap, (intptr_t)picture);
    gQuietUpdate = 0;
}

void fillCoordinateInputFields()
{
    if (gCoordinateInputBox == kNoWindow)
        return;
    const double* values = gRelativeInput ? gInputDelta : gInputPoint;
    gQuietUpdate = 1;
    for (int i = 0; i < boundFieldCount(); i++)
        setDialogItemNumber(gCoordinateInputBox, kCoordinateInputFirstField + i, values[i]);
    gQuietUpdate = 0;
}

void refreshCoordinateInputBox()
{
    if (gCoordinateInputBox == kNoWindow)
        return;
    showLabelPicture(gRelativeInput ? gRelativeLabelPicture : gAbsoluteLabelPicture);
    fillCoordinateInputFields();
}

// ---- Commands ------------------------------------------------------------------------------

void applyTypedCoordinate()
{
    if (gEditMode == kEditModeReshapeCurve || gEditMode == kEditModeReshapeSurface) {
        if (gPreviewTypedDrawingPointSlot)
            gPreviewTypedDrawingPointSlot();
        return;
    }
    if (gAcceptTypedDrawingPointSlot)
        gAcceptTypedDrawingPointSlot();
}

void handleCoordinateInputCommand(int16_t item)
{
    WindowHandle box = gCoordinateInputBox;
    if (box == kNoWindow || gQuietUpdate)
        return;
    if (isReturnKeyDown(box, item, 0)) {
        applyTypedCoordinate();
        return;
    }
    if (item >= kCoordinateInputFirstField && item < kCoordinateInputFirstField + 3) {
        double* target = gCoordinateInputTarget ? gCoordinateInputTarget : (gRelativeInput ? gInputDelta : gInputPoint);
        double value = 0.0;
        // Only a number within the model's range replaces the coordinate.
        if (getDialogItemWholeNumber(box, item, &value))
            target[item - kCoordinateInputFirstField] = value;
        return;
    }
    if (item == kCoordinateInputLabelItem) {
        if (gRelativeInput) {
            gRelativeInput = 0;
            gCoordinateInputTarget = gInputPoint;
            showLabelPicture(gAbsoluteLabelPicture);
        } else {
            gRelativeInput = 1;
            gCoordinateInputTarget = gInputDelta;
            showLabelPicture(gRelativeLabelPicture);
        }
    }
}

// ---- Right click ---------------------------------------------------------------------------

void handleRightClickByMode()
{
    int16_t mode = gEditMode;
    bool takesCoordinates = (mode >= 1 && mode <= 9) || mode == kEditModeReshapeCurve ||
                            mode == kEditModeReshapeSurface || mode == kEditModeClipBox ||
                            mode == kEditModeConstructPlaneDraw;
    if (takesCoordinates)
        openCoordinateInputBox();
}

void emptyPlotterHook()
{
}
