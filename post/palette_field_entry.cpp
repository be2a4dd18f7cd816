// The dispatcher of Return in the palette's number fields: the title picture the coordinate
// panel shows says what the typed numbers mean, and the values (already read into the
// record behind the fields) go to that operation. Called by the keyboard hook.
#include "post/input_panels.h"

#include "core/services.h"
#include "files/file_kinds.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_transform_modes.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_state.h"

static PaletteNumberSelection sNumberSelection = nullptr; // installed by the selection modes

// Title pictures whose operation is built here.
const int32_t kTitleCoordinates = 801;
const int32_t kTitleGridOrigin = 802;
const int32_t kTitleRotationAngle = 803;
const int32_t kTitleMoveDistance = 805;
const int32_t kTitleZoomFactor = 806;
const int32_t kTitleNodeNo = 810;
const int32_t kTitleElementNo = 811;
const int32_t kTitleCurveNo = 812;
const int32_t kTitleSurfaceNo = 813;
const int32_t kTitleVolumeNo = 814;
const int32_t kTitleObjectAngle = 817;
const int32_t kTitleObjectScale = 818;
const int32_t kTitlePrimitiveNo = 819;
const int32_t kTitleCurveBoundNo = 820;

void installPaletteNumberSelection(PaletteNumberSelection routine)
{
    sNumberSelection = routine;
}

int32_t typedObjectNumber(double value)
{
    if (!(value > -2147483648.0)) // also a value that is not a number
        return INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return (int32_t)value;
}

// The bitmap id (801-820) of the title picture the panel shows; 0 for the blank or none.
static int32_t shownTitlePicture()
{
    if (!gInputPanelFramePicture)
        return 0;
    for (int32_t id = kFramePictureFirst; id <= kFramePictureLast; id++)
        if (inputPanelPicture(id) == gInputPanelFramePicture)
            return id;
    return 0;
}

// The typed point goes to the drawing step of the drawing modes.
static void applyTypedCoordinates()
{
    int16_t mode = gEditMode;
    if ((mode >= kEditModeDrawLine && mode <= kEditModeDrawRectangle) ||
        mode == kEditModeConstructPlaneDraw)
        acceptTypedDrawingPoint();
}

// The view turned to the three typed angles.
static void applyTypedViewAngles()
{
    if (!gViewAngles)
        return;
    anglesToRotationMatrix(gViewAngles, gViewRotation);
    refreshViewAfterZoom(kRedrawNewView, 0);
    redrawInputPanels();
}

// The typed zoom factor; one that is not above zero is refused with a beep and the factor
// in force stays.
static void applyTypedZoomFactor()
{
    if (!(gZoomFactor > 0.0)) {
        gZoomFactor = gLastZoomFactor;
        beepWarning();
        redrawInputPanelValues();
        return;
    }
    updateZoomScale();
    refreshViewAfterZoom(kRedrawNewView, 0);
    redrawInputPanelValues();
}

// The first typed value, or the second for elements entered in the second field.
static void selectTypedNumber(int32_t title)
{
    if (!sNumberSelection || !gInputPanelValues)
        return;
    double value = gInputPanelValues[0];
    if (title == kTitleElementNo && gEnteredFieldIndex >= 1)
        value = gInputPanelValues[1];
    sNumberSelection(typedObjectNumber(value));
}

void applyPaletteFieldEntry()
{
    if (gFileDialogActive)
        return;
    int32_t title = shownTitlePicture();
    switch (title) {
    case kTitleCoordinates: applyTypedCoordinates(); break;
    case kTitleGridOrigin: moveGridOriginToWorkingPoint(); break;
    case kTitleRotationAngle: applyTypedViewAngles(); break;
    case kTitleZoomFactor: applyTypedZoomFactor(); break;
    case kTitleMoveDistance: applyTypedMove(); break;
    case kTitleObjectAngle: applyTypedRotation(); break;
    case kTitleObjectScale: applyTypedResize(); break;
    case kTitleNodeNo:
    case kTitleElementNo:
    case kTitleCurveNo:
    case kTitlePrimitiveNo:
    case kTitleSurfaceNo:
    case kTitleVolumeNo:
    case kTitleCurveBoundNo: selectTypedNumber(title); break;
    default: break; // the blank picture, and the planes, moves and plots not in the program
    }
}
