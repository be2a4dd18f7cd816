// The coordinate input panel on the main tool palette: its five controls, the refresh
// operations that keep the fields and pictures in step with the current view frame and
// values, the typed entries and the two picture clicks. Called by the palette creation,
// the palette commands, the cursor-shape update and every routine that moves a point or
// changes a selection.
//
// Design notes: the panel writes its fields under the quiet-update flag, so the change
// notifications its own writes provoke are not taken for typing (reading back a value
// written with "%g" would cut it to six digits). Every refresh does nothing to a control
// that does not exist yet.
#include "app/coordinate_panels.h"

#include "core/defaults.h"
#include "core/services.h"
#include "geometry/drawing_modes.h"
#include "interaction/coordinate_input_box.h"
#include "interaction/edit_mode.h"
#include "platform/controls.h"
#include "platform/edit_control.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "post/input_panels.h"
#include "post/result_views.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"

const int32_t kInputBoxRelativeLabel = 861; // delta X, delta Y, delta Z strip
const int32_t kInputBoxAbsoluteLabel = 851; // X, Y, Z strip

static WindowHandle gCoordinatePanelHost = kNoWindow; // the palette the controls were made on

// The typed entry in progress: the value record its first typed change went into and the
// values that record held before it, so that a refused entry gives them back. Null while
// no entry is open (the program's own writes close it).
static double* sEntryValues = nullptr;
static double sEntryStart[3] = {0.0, 0.0, 0.0};

// ---- Controls --------------------------------------------------------------------------

// The palette that holds the controls: the one they were made on, else the tool palette.
static WindowHandle panelHost()
{
    return gCoordinatePanelHost != kNoWindow ? gCoordinatePanelHost : gToolPaletteWindow;
}

static WindowHandle panelControl(int32_t id)
{
    if (panelHost() == kNoWindow)
        return kNoWindow;
    return platGetDlgItem(panelHost(), id);
}

static WindowHandle createField(WindowHandle palette, int32_t id, int32_t x, int32_t y)
{
    WindowHandle field = platCreateWindow(0, kClassEdit, "",
                                          kWsChild | kWsVisible | kWsBorder | kEsAutoHScroll,
                                          x, y, 67, 16, palette, (uint32_t)id, nullptr);
    if (field == kNoWindow)
        return kNoWindow;
    setControlDialogFont(field);
    // The user types no more than the field's reader takes whole.
    platSendMessage(field, kEmLimitText, (uintptr_t)(kDialogTextSize - 1), 0);
    return field;
}

static WindowHandle createPicture(WindowHandle palette, int32_t id, int32_t x, int32_t y,
                                  int32_t width, int32_t height, bool notify)
{
    uint32_t style = kWsChild | kWsVisible | kSsBitmap | (notify ? kSsNotify : 0);
    return platCreateWindow(0, kClassStatic, "", style, x, y, width, height, palette,
                            (uint32_t)id, nullptr);
}

// Standard palette: fields down the lower palette with the reference picture beside
// them; pre/post palette: fields in a row along the top strip.
int createCoordinatePanel(WindowHandle palette, bool extended)
{
    if (palette == kNoWindow)
        return 0;
    gCoordinatePanelHost = palette;
    letterInputPanelPictures();
    int made = 0;
    for (int32_t i = 0; i < 3; i++) {
        int32_t x = extended ? 150 + 70 * i : 16;
        int32_t y = extended ? 30 : 410 + 18 * i;
        made += createField(palette, kInputFieldFirst + i, x, y) != kNoWindow;
    }
    if (extended) {
        made += createPicture(palette, kInputFramePicture, 5, 30, 78, 18, false) != kNoWindow;
        made += createPicture(palette, kInputModePicture, 85, 30, 60, 18, true) != kNoWindow;
    } else {
        made += createPicture(palette, kInputFramePicture, 5, 394, 78, 18, true) != kNoWindow;
        made += createPicture(palette, kInputModePicture, 1, 409, 14, 64, true) != kNoWindow;
    }
    return made == 5 ? 1 : 0;
}

// Writes the text of a panel control under the quiet-update flag.
static void setFieldQuietly(WindowHandle field, const double* value)
{
    if (field == kNoWindow)
        return;
    gQuietUpdate = 1;
    if (value)
        showNumberInWindow(field, *value);
    else
        clearWindowText(field);
    gQuietUpdate = 0;
}

static void setPanelPicture(int32_t id, GdiHandle picture)
{
    WindowHandle control = panelControl(id);
    if (control == kNoWindow || !picture)
        return;
    gQuietUpdate = 1;
    platSendMessage(control, kStmSetImage, (uintptr_t)kImageBitmap, (intptr_t)picture);
    gQuietUpdate = 0;
}

// ---- Refresh ---------------------------------------------------------------------------

static bool showsUnpickedObject()
{
    return (gInputPanelValues == &gTypedObjectNumber && gTypedObjectNumber == 0) ||
           (gInputPanelValues == gPickedElementNumbers && gPickedElementNumbers[0] == 0);
}

// The values shown in the fields: empty for a selection with nothing picked, else each
// of the first gInputFieldCount values with "%g". The section sketch shows its point in
// the section editor instead, which this panel leaves alone.
void refreshCoordinateValues()
{
    if (isSectionSketchActive())
        return;
    sEntryValues = nullptr; // the fields show the program's values again
    for (int32_t i = 0; i < gInputFieldCount && i < 3; i++) {
        WindowHandle field = panelControl(kInputFieldFirst + i);
        if (showsUnpickedObject() || !gInputPanelValues)
            setFieldQuietly(field, nullptr);
        else
            setFieldQuietly(field, &gInputPanelValues[i]);
    }
}

void refreshCoordinatePanel()
{
    setPanelPicture(kInputFramePicture, gInputPanelFramePicture);
    setPanelPicture(kInputModePicture, gInputPanelModePicture);
    for (int32_t i = 0; i < 3; i++) {
        WindowHandle field = panelControl(kInputFieldFirst + i);
        if (field != kNoWindow)
            platShowWindow(field, i < gInputFieldCount ? kSwShowNa : kSwHide);
    }
    refreshCoordinateValues();
}

void refreshInputPanels()
{
    refreshCoordinatePanel();
    refreshCoordinateInputBox();
}

void refreshInputPanelValues()
{
    refreshCoordinateValues();
    fillCoordinateInputFields();
}

void showCoordinatesInPanel(const double* values)
{
    if (!values || isSectionSketchActive())
        return;
    for (int32_t i = 0; i < gModelDimension && i < 3; i++)
        setFieldQuietly(panelControl(kInputFieldFirst + i), &values[i]);
}

static void showNumberInField(int32_t id, int32_t n)
{
    double value = n;
    setFieldQuietly(panelControl(id), n < 0 ? nullptr : &value);
}

void showNumberInFirstField(int32_t n)
{
    showNumberInField(kInputFieldFirst, n);
}

void showNumberInSecondField(int32_t n)
{
    showNumberInField(kInputFieldFirst + 1, n);
}

void resetInputPanels()
{
    if (isSectionSketchActive())
        return;
    gInputFieldCount = 0;
    gInputPanelFramePicture = gDefaultFramePicture;
    gInputPanelModePicture = gDefaultReferencePicture;
    refreshInputPanels();
}

// ---- Clicks and typing -----------------------------------------------------------------

// Selects the view frame of the current mode through the view's frame selection, which
// refreshes this panel itself; without it the panel shows what is current again.
static void selectFrameOfCurrentMode()
{
    if (hasEditModeService(kSelectViewFrameForMode))
        runEditModeService(kSelectViewFrameForMode, gEditMode);
    else
        refreshInputPanels();
}

void reselectModeFrame()
{
    selectFrameOfCurrentMode();
}

static bool isDrawingOrReshapeMode(int16_t mode)
{
    return (mode >= 1 && mode <= 5) || mode == 19 || mode == 20 ||
           mode == kEditModeConstructPlaneDraw;
}

// In the drawing and reshape modes a click on the reference picture while the drawing
// plane's frame is shown switches between absolute and relative coordinates; the frame
// is then selected anew so that both pictures and the values follow.
void toggleCoordinateReference()
{
    selectFrameOfCurrentMode();
    if (!isDrawingOrReshapeMode(gEditMode))
        return;
    GdiHandle drawingPlane = inputPanelPicture(kFramePictureFirst);
    WindowHandle picture = panelControl(kInputFramePicture);
    GdiHandle shown = picture != kNoWindow
                          ? (GdiHandle)platSendMessage(picture, kStmGetImage, kImageBitmap, 0)
                          : 0;
    if (drawingPlane && shown == drawingPlane)
        gRelativeCoordinates = gRelativeCoordinates ? 0 : 1;
    gInputPanelFramePicture = 0;
    selectFrameOfCurrentMode();
}

// The number of values behind the fields in use: the picked-object number is a single
// value, so a second field never writes past it.
static int32_t valuesInUse()
{
    if (!gInputPanelValues || gInputFieldCount <= 0)
        return 0;
    if (gInputPanelValues == &gTypedObjectNumber)
        return 1;
    return gInputFieldCount > 3 ? 3 : gInputFieldCount;
}

// Opens the typed entry on the values now behind the fields (once per entry).
static void openTypedEntry()
{
    if (sEntryValues == gInputPanelValues)
        return;
    sEntryValues = gInputPanelValues;
    for (int32_t i = 0; i < valuesInUse(); i++)
        sEntryStart[i] = gInputPanelValues[i];
}

int storeCoordinateFieldEntry(int32_t id)
{
    int32_t index = id - kInputFieldFirst;
    if (index < 0 || index >= valuesInUse() || panelHost() == kNoWindow)
        return 0;
    double value = 0;
    if (!getDialogItemNumber(panelHost(), id, &value))
        return 0;
    openTypedEntry();
    gInputPanelValues[index] = value;
    return 1;
}

// Gives the values back to what they were before the entry, shows them, and puts the
// focus on the refused field with its text selected for typing over.
static void refuseTypedEntry(int32_t refused)
{
    if (sEntryValues && sEntryValues == gInputPanelValues)
        for (int32_t i = 0; i < valuesInUse(); i++)
            gInputPanelValues[i] = sEntryStart[i];
    showNotice(kInvalidNumberNotice);
    refreshCoordinateValues();
    WindowHandle field = panelControl(kInputFieldFirst + refused);
    if (field != kNoWindow && platIsWindowVisible(field)) {
        platSetFocus(field);
        platSendMessage(field, kEmSetSel, 0, -1);
    }
}

bool enterCoordinateFields()
{
    int32_t count = valuesInUse();
    if (count == 0 || panelHost() == kNoWindow)
        return false;
    double typed[3];
    for (int32_t i = 0; i < count; i++) {
        if (!getDialogItemWholeNumber(panelHost(), kInputFieldFirst + i, &typed[i])) {
            refuseTypedEntry(i);
            return false;
        }
    }
    for (int32_t i = 0; i < count; i++)
        gInputPanelValues[i] = typed[i];
    sEntryValues = nullptr;
    return true;
}

void resetToolButtonPictures()
{
    greyToolButtonPictures();
    resetInputPanels();
}

// ---- The coordinate Input box ----------------------------------------------------------

// The two label strips of the box, taken from the panel's pictures once they are loaded.
static void takeInputBoxPictures()
{
    if (gRelativeLabelPicture == 0)
        gRelativeLabelPicture = inputPanelPicture(kInputBoxRelativeLabel);
    if (gAbsoluteLabelPicture == 0)
        gAbsoluteLabelPicture = inputPanelPicture(kInputBoxAbsoluteLabel);
}

static void rightClickInView()
{
    takeInputBoxPictures();
    handleRightClickByMode();
}

static void acceptTypedPoint()
{
    acceptTypedDrawingPoint();
}

static WindowHandle coordinateInputBoxWindow()
{
    return gCoordinateInputBox;
}

static double* coordinateInputBoxTarget()
{
    return gCoordinateInputBox != kNoWindow ? gCoordinateInputTarget : nullptr;
}

// The end routines of the modes in which the box opens close it before their own work.
static EditModeRoutine sBoxModeEnds[kEditModeRoutineSlotCount] = {};

template <int Slot>
static void endModeClosingInputBox()
{
    closeCoordinateInputBox();
    if (sBoxModeEnds[Slot])
        sBoxModeEnds[Slot]();
}

template <int Slot>
static void wrapModeEnd()
{
    EditModeRoutine installed = installedEditModeRoutine(Slot);
    if (installed == endModeClosingInputBox<Slot>)
        return;
    sBoxModeEnds[Slot] = installed;
    installEditModeRoutine(Slot, endModeClosingInputBox<Slot>);
}

void installCoordinateInputBox()
{
    gRightClickInViewSlot = rightClickInView;
    gAcceptTypedDrawingPointSlot = acceptTypedPoint;
    gCoordinateInputBoxSlot = coordinateInputBoxWindow;
    gCoordinateInputTargetSlot = coordinateInputBoxTarget;
    wrapModeEnd<kEndCurveDrawMode>();
    wrapModeEnd<kEndPrimitiveDrawMode>();
    wrapModeEnd<kEndCurveReshapeMode>();
    wrapModeEnd<kEndSurfaceReshapeMode>();
    wrapModeEnd<kEndClipBoxMode>();
    wrapModeEnd<kEndClipBoxFaceMode>();
}
