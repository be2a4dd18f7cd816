// The Grid Setting dialog: its template, its procedure and the command handler shared with
// the Preferences sheet's Grid page. Scale, pitch, axis and plane settings change the live
// values while the dialog is open (Cancel puts them back); the origin and range reach the
// grid only on O.K.; the subdivision takes effect at once.
#include "geometry/grid.h"

#include <cstring>

#include "core/defaults.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

GridPreference gGridSettingBackup = {}; // captured at the dialog's initialisation
double gGridDialogRange[9] = {};        // loaded at the dialog's initialisation

// The flags of one run of the dialog.
static uint8_t sScaleOrPitchChanged = 0; // the scale or pitch was changed
static uint8_t sDisplayChanged = 0;      // something drawn was changed
static uint8_t sOriginChanged = 0;       // an origin or range field was changed
static uint8_t sScaleValid = 1;          // the scale field holds an accepted value
static uint8_t sPitchValid = 1;          // the pitch field holds an accepted value
static uint8_t sSubdivisionValid = 1;    // the subdivision count is acceptable
static uint8_t sFilling = 0;             // the controls are being filled: their change notices are ours

// ---- The template -------------------------------------------------------------------------

const uint32_t kEditStyle = kEsAutoHScroll | kWsBorder | kWsTabStop;  // number fields
const uint32_t kRadioFirst = kBsAutoRadioButton | kWsGroup | kWsTabStop; // first radio of a group
const uint32_t kRadio = kBsAutoRadioButton;                            // further radios
const uint32_t kGroupBox = kBsGroupBox;                                // a framed column

static const PlatDialogItem kGridSettingItems[] = {
    {kClassStatic, 65535, "Scale", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 7, "", kEditStyle, 0, 0, 0, 0},
    {kClassStatic, 65535, "Pitch", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 8, "", kEditStyle, 0, 0, 0, 0},
    {kClassButton, 65535, "Thick line marking interval", kGroupBox, 0, 0, 0, 0},
    {kClassButton, 9, "5", kRadioFirst, 0, 0, 0, 0},
    {kClassButton, 10, "10", kRadio, 0, 0, 0, 0},
    {kClassButton, 11, "12", kRadio, 0, 0, 0, 0},
    {kClassButton, 12, "None", kRadio, 0, 0, 0, 0},
    {kClassButton, 13, "Show Coordinate Axis", kBsCheckBox | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 65535, "Axis", kGroupBox, 0, 0, 0, 0},
    {kClassButton, 14, "Line", kRadioFirst, 0, 0, 0, 0},
    {kClassButton, 15, "Shaded bar image", kRadio, 0, 0, 0, 0},
    {kClassButton, 65535, "X-axis", kGroupBox, 0, 0, 0, 0},
    {kClassButton, 16, "Gray", kRadioFirst, 0, 0, 0, 0},
    {kClassButton, 17, "Red", kRadio, 0, 0, 0, 0},
    {kClassButton, 18, "Green", kRadio, 0, 0, 0, 0},
    {kClassButton, 19, "Blue", kRadio, 0, 0, 0, 0},
    {kClassButton, 65535, "Y-axis", kGroupBox, 0, 0, 0, 0},
    {kClassButton, 20, "Gray", kRadioFirst, 0, 0, 0, 0},
    {kClassButton, 21, "Red", kRadio, 0, 0, 0, 0},
    {kClassButton, 22, "Green", kRadio, 0, 0, 0, 0},
    {kClassButton, 23, "Blue", kRadio, 0, 0, 0, 0},
    {kClassButton, 65535, "Z-axis", kGroupBox, 0, 0, 0, 0},
    {kClassButton, 24, "Gray", kRadioFirst, 0, 0, 0, 0},
    {kClassButton, 25, "Red", kRadio, 0, 0, 0, 0},
    {kClassButton, 26, "Green", kRadio, 0, 0, 0, 0},
    {kClassButton, 27, "Blue", kRadio, 0, 0, 0, 0},
    {kClassStatic, 65535, "Thickness of Grid Axis", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 28, "", kEditStyle, 0, 0, 0, 0},
    {kClassButton, 29, "SubDivision", kBsCheckBox | kWsTabStop, 0, 0, 0, 0},
    {kClassEdit, 30, "", kEditStyle, 0, 0, 0, 0},
    {kClassButton, 65535, "Origin and Range", kGroupBox, 0, 0, 0, 0},
    {kClassStatic, 65535, "X Min", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 31, "", kEditStyle, 0, 0, 0, 0},
    {kClassStatic, 65535, "X Origin", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 32, "", kEditStyle, 0, 0, 0, 0},
    {kClassStatic, 65535, "X Max", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 33, "", kEditStyle, 0, 0, 0, 0},
    {kClassStatic, 65535, "Y Min", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 34, "", kEditStyle, 0, 0, 0, 0},
    {kClassStatic, 65535, "Y Origin", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 35, "", kEditStyle, 0, 0, 0, 0},
    {kClassStatic, 65535, "Y Max", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 36, "", kEditStyle, 0, 0, 0, 0},
    {kClassStatic, 65535, "Z Min", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 37, "", kEditStyle, 0, 0, 0, 0},
    {kClassStatic, 65535, "Z Origin", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 38, "", kEditStyle, 0, 0, 0, 0},
    {kClassStatic, 65535, "Z Max", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, 39, "", kEditStyle, 0, 0, 0, 0},
    {kClassButton, 65535, "Grid Plane", kGroupBox, 0, 0, 0, 0},
    {kClassButton, 40, "Translucent", kRadioFirst, 0, 0, 0, 0},
    {kClassButton, 41, "Opaque", kRadio, 0, 0, 0, 0},
    {kClassButton, 42, "Transparent", kRadio, 0, 0, 0, 0},
    {kClassButton, 1, "O.K.", kBsDefPushButton | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 2, "Cancel", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
};

static const PlatDialogTemplate kGridSettingTemplate = {
    kGridSettingDialog, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre, "Grid Setting", nullptr, 8,
    0, 0, kGridSettingItems, (int)(sizeof(kGridSettingItems) / sizeof(kGridSettingItems[0]))};

// ---- Range fields -------------------------------------------------------------------------

void loadGridRangeFields()
{
    for (int axis = 0; axis < 3; axis++) {
        gGridDialogRange[axis * 3] = gGridRange.minimum[axis];
        gGridDialogRange[axis * 3 + 1] = gGridRange.origin[axis];
        gGridDialogRange[axis * 3 + 2] = gGridRange.maximum[axis];
    }
}

void storeGridRangeFields()
{
    for (int axis = 0; axis < 3; axis++) {
        gGridRange.minimum[axis] = gGridDialogRange[axis * 3];
        gGridRange.origin[axis] = gGridDialogRange[axis * 3 + 1];
        gGridRange.maximum[axis] = gGridDialogRange[axis * 3 + 2];
    }
    int count = modelAxisCount();
    for (int axis = 0; axis < count; axis++)
        gGridOriginSlot[axis] = gGridRange.origin[axis];
}

void clampGridRangeToOrigin()
{
    bool changed = false;
    for (int axis = 0; axis < 3; axis++) {
        double* row = &gGridDialogRange[axis * 3];
        if (row[0] > row[1]) {
            row[0] = row[1];
            changed = true;
        }
        if (row[2] < row[1]) {
            row[2] = row[1];
            changed = true;
        }
    }
    if (changed)
        showNotice("Grid origin is out of min-max range.  The range is adjusted.");
}

// ---- Filling ------------------------------------------------------------------------------

// The radio of colour code `code` in the group starting at `first` (Gray, Red, Green, Blue).
static int32_t colourRadio(int32_t first, int16_t code)
{
    switch (code) {
    case 3: return first;
    case 2: return first + 1;
    case 4: return first + 2;
    default: return first + 3;
    }
}

void fillGridSettingDialog(WindowHandle dialog)
{
    sFilling = 1;
    setDialogItemNumber(dialog, 7, gGridScale);
    setDialogItemInt(dialog, 8, gGridPitch);
    int32_t thick = gGridThickInterval == 5 ? 9 : gGridThickInterval == 10 ? 10 : gGridThickInterval == 12 ? 11 : 12;
    platCheckRadioButton(dialog, 9, 12, thick);
    platCheckDlgButton(dialog, 13, gGridShowAxis ? 1 : 0);
    platCheckRadioButton(dialog, 14, 15, gGridAxisShape == 1 ? 15 : 14);
    platCheckRadioButton(dialog, 16, 19, colourRadio(16, gGridAxisColours[0]));
    platCheckRadioButton(dialog, 20, 23, colourRadio(20, gGridAxisColours[1]));
    platCheckRadioButton(dialog, 24, 27, colourRadio(24, gGridAxisColours[2]));
    setDialogItemInt(dialog, 28, gGridAxisThickness);
    platCheckDlgButton(dialog, 29, gGridSubdivisionOn ? 1 : 0);
    setDialogItemInt(dialog, 30, gGridSubdivisions);
    if (gLastOperationCode == kGridSettingCommand)
        for (int i = 0; i < 9; i++)
            setDialogItemNumber(dialog, 31 + i, gGridDialogRange[i]);
    platCheckRadioButton(dialog, 40, 42, 40 + (gGridTransparency >= 0 && gGridTransparency <= 2 ? gGridTransparency : 0));
    sFilling = 0;
}

// ---- The handler --------------------------------------------------------------------------

// Reads an integer field; true with the value when the whole text is an integer (a text
// longer than the read buffer is refused, never read cut).
static bool readFieldInt(WindowHandle dialog, int32_t id, int32_t* value)
{
    return getDialogItemInt(dialog, id, value);
}

// Control 30: the subdivision count, at once; a typed count below 0 or above 128 is told.
static void readSubdivisionField(WindowHandle dialog)
{
    int32_t count;
    if (!readFieldInt(dialog, 30, &count))
        return;
    if (count < 0 || count > 128) {
        showNotice("Wrong number of grid subdivision");
        return;
    }
    if (count < 1)
        return;
    gGridSubdivisions = (int16_t)count;
    gGridSubdivisionOn = count != 1 ? 1 : 0;
    platCheckDlgButton(dialog, 29, gGridSubdivisionOn);
}

// Controls 31-39: one origin or range value (an empty text or one out of range is
// ignored).
static void readRangeField(WindowHandle dialog, int32_t id)
{
    double value;
    if (!getDialogItemNumber(dialog, id, &value))
        return;
    gGridDialogRange[id - 31] = value;
    sOriginChanged = 1;
}

// True when an integer field holds one integer in low..high and nothing else.
static bool holdsIntegerIn(WindowHandle dialog, int32_t id, int32_t low, int32_t high)
{
    int32_t value;
    return readFieldInt(dialog, id, &value) && value >= low && value <= high;
}

// The fields are read while the user types, so a field can show a text other than the
// value taken from it (the "1e3" kept of "1e308999", the "12" of "12x"). O.K. takes them
// only when every field holds what was taken: scale and pitch with their own notices, the
// others with the notice of a refused number. False (the notice shown) otherwise.
static bool checkFinishedFields(WindowHandle dialog)
{
    double scale;
    if (!getDialogItemWholeNumber(dialog, 7, &scale) || scale < 1e-6 || scale > 1e10)
        sScaleValid = 0;
    if (!holdsIntegerIn(dialog, 8, 1, 128))
        sPitchValid = 0;
    if (!sScaleValid || !sPitchValid)
        return true; // told below with their own notices
    bool fine = holdsIntegerIn(dialog, 28, 1, 128) && holdsIntegerIn(dialog, 30, 0, 128);
    if (gLastOperationCode == kGridSettingCommand) {
        double value;
        for (int32_t id = 31; id <= 39 && fine; id++)
            fine = getDialogItemWholeNumber(dialog, id, &value);
    }
    if (!fine)
        showNotice(kInvalidNumberNotice);
    return fine;
}

// O.K.: validity, scale and pitch, range, redraw. 1 closes, 0 stays.
static int acceptGridSettings(WindowHandle dialog)
{
    if (!checkFinishedFields(dialog))
        return 0;
    if (!sScaleValid) {
        showNotice("Invalid grid scale.");
        return 0;
    }
    if (!sPitchValid) {
        showNotice("Invalid grid pitch.");
        return 0;
    }
    if (!sSubdivisionValid) {
        showNotice("Too many grid subdivisions.  Set less than or equal to 30.");
        return 0;
    }
    if (sScaleOrPitchChanged)
        applyGridScaleAndPitch();
    if (sOriginChanged) {
        clampGridRangeToOrigin();
        storeGridRangeFields();
    }
    if (sDisplayChanged || sOriginChanged)
        redrawModelView(kRedrawGraphicStyle, kRefreshExtents, kKeepFaces);
    return 1;
}

// True for the number fields of the dialog.
static bool isGridEditField(int32_t id);

// The initialisation (id -1).
static void initGridSettings(WindowHandle dialog)
{
    for (int32_t id = 7; id <= 39; id++)
        if (isGridEditField(id)) // the user types no more than the readers take whole
            platSendDlgItemMessage(dialog, id, kEmLimitText, (uintptr_t)(kDialogTextSize - 1), 0);
    sScaleOrPitchChanged = sDisplayChanged = sOriginChanged = 0;
    sScaleValid = sPitchValid = sSubdivisionValid = 1;
    loadGridRangeFields();
    captureGridPreference(&gGridSettingBackup);
    fillGridSettingDialog(dialog);
}

// The axis, thick-line and transparency controls (9 to 28, 40 to 42).
static void applyDisplayControl(WindowHandle dialog, int32_t id)
{
    static const int16_t kColourOfRadio[4] = {3, 2, 4, 1}; // Gray, Red, Green, Blue
    if (id >= 9 && id <= 12) {
        static const int16_t kIntervals[4] = {5, 10, 12, 0};
        gGridThickInterval = kIntervals[id - 9];
        platCheckRadioButton(dialog, 9, 12, id);
    } else if (id == 13) {
        gGridShowAxis = gGridShowAxis ? 0 : 1;
        platCheckDlgButton(dialog, 13, gGridShowAxis);
    } else if (id == 14 || id == 15) {
        gGridAxisShape = (int16_t)(id - 14);
        platCheckRadioButton(dialog, 14, 15, id);
    } else if (id >= 16 && id <= 27) {
        int axis = (id - 16) / 4, first = 16 + axis * 4;
        gGridAxisColours[axis] = kColourOfRadio[id - first];
        platCheckRadioButton(dialog, first, first + 3, id);
    } else if (id == 28) {
        int32_t thickness;
        if (!readFieldInt(dialog, 28, &thickness) || thickness < 1 || thickness > 128)
            return;
        gGridAxisThickness = (int16_t)thickness;
    } else if (id >= 40 && id <= 42) {
        gGridTransparency = (int16_t)(id - 40);
        platCheckRadioButton(dialog, 40, 42, id);
    }
    sDisplayChanged = 1;
}

int applyGridSettings(WindowHandle dialog, int32_t id)
{
    if (id == -1) {
        initGridSettings(dialog);
        return 0;
    }
    if (id == -2 || sFilling)
        return 0;
    if (id == 1)
        return acceptGridSettings(dialog);
    if (id == 2) {
        applyGridPreference(&gGridSettingBackup);
        return -1;
    }
    if (id == 7) {
        double scale;
        sScaleValid = getDialogItemWholeNumber(dialog, 7, &scale) && scale >= 1e-6 && scale <= 1e10;
        if (sScaleValid) {
            gGridScale = scale;
            sScaleOrPitchChanged = sDisplayChanged = 1;
        }
    } else if (id == 8) {
        int32_t pitch;
        sPitchValid = readFieldInt(dialog, 8, &pitch) && pitch >= 1 && pitch <= 128;
        if (sPitchValid) {
            gGridPitch = (int16_t)pitch;
            sScaleOrPitchChanged = sDisplayChanged = 1;
        }
    } else if ((id >= 9 && id <= 28) || (id >= 40 && id <= 42)) {
        applyDisplayControl(dialog, id);
    } else if (id == 29) {
        gGridSubdivisionOn = gGridSubdivisionOn ? 0 : 1;
        platCheckDlgButton(dialog, 29, gGridSubdivisionOn);
    } else if (id == 30) {
        readSubdivisionField(dialog);
    } else if (id >= 31 && id <= 39) {
        readRangeField(dialog, id);
    }
    return 0;
}

static bool isGridEditField(int32_t id)
{
    return id == 7 || id == 8 || id == 28 || id == 30 || (id >= 31 && id <= 39);
}

// The dialog procedure of template 501.
static intptr_t gridSettingDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t)
{
    if (message == kMsgInitDialog) {
        applyGridSettings(dialog, -1);
        return 1;
    }
    if (message == kMsgCommand) {
        int32_t id = (int32_t)(wParam & 0xFFFF);
        if (isGridEditField(id) && (int)(wParam >> 16) != kEnChange)
            return 1; // an edit field is read once per change of its text
        int result = applyGridSettings(dialog, id);
        if (result != 0) {
            platEndDialog(dialog, result);
            applyGridSettings(dialog, -2);
        }
        return 1;
    }
    return 0;
}

void openGridSettingDialog()
{
    static bool registered = false;
    if (!registered) {
        platRegisterDialogTemplate(&kGridSettingTemplate);
        registered = true;
    }
    gLastOperationCode = kGridSettingCommand;
    platDialogBox(kGridSettingDialog, gFrameWindow, gridSettingDialogProc, 0);
}
