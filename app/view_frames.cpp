// The view frames of the edit modes: one row per mode group choosing the title and label
// pictures, the field count and the value record of the coordinate panel.
#include "app/view_frames.h"

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/services.h"
#include "interaction/coordinate_input_box.h"
#include "interaction/edit_mode.h"
#include "mesh/mesh_menu.h"
#include "post/input_panels.h"
#include "shell/windows.h"
#include "view/trackball.h"
#include "view/view_state.h"


// The panel's presentation under its own names (the shell keeps the storage).
GdiHandle& gPanelTitlePicture = gInputPanelFramePicture;
GdiHandle& gPanelLabelPicture = gInputPanelModePicture;
int16_t& gPanelFieldCount = gInputFieldCount;
double*& gPanelFieldValues = gInputPanelValues;

// Title pictures.
const int32_t kTitleCoordinates = 801;
const int32_t kTitleGridOrigin = 802;
const int32_t kTitleRotationAngle = 803;
const int32_t kTitleMoveDistance = 805;
const int32_t kTitleZoomFactor = 806;
const int32_t kTitleSlicePlane = 807;
const int32_t kTitleCrossPoint = 808;
const int32_t kTitlePierceLine = 809;
const int32_t kTitleNodeNo = 810;
const int32_t kTitleElementNo = 811;
const int32_t kTitleCurveNo = 812;
const int32_t kTitleSurfaceNo = 813;
const int32_t kTitleVolumeNo = 814;
const int32_t kTitleParaPlane = 815;
const int32_t kTitleContourLevel = 816;
const int32_t kTitleObjectAngle = 817;
const int32_t kTitleObjectScale = 818;
const int32_t kTitlePrimitiveNo = 819;
const int32_t kTitleCurveBoundNo = 820;

// Label pictures of the standard palette (the extended palette's one-line strips are the
// same labels 20 numbers on).
const int32_t kLabelXYZ = 851;
const int32_t kLabelTheta = 852;
const int32_t kLabelRatios = 853;
const int32_t kLabelR1R2 = 854;
const int32_t kLabelX = 855;
const int32_t kLabelR = 858;
const int32_t kLabelF = 859;
const int32_t kLabelNo = 860;
const int32_t kLabelDeltaXYZ = 861;
const int32_t kLabelUVW = 862;
const int32_t kLabelDeltaUVW = 863;

const int16_t kPierceLineModeId = 317; // interaction mode id of the curve plot along a pierce line

// One presentation of the panel.
struct ViewFrame {
    int32_t title;   // title picture id; 0 clears the title
    int32_t label;   // label picture id (standard palette); 0 leaves the label as it was
    int16_t count;   // fields shown
    double* values;  // record behind the fields
    bool always;     // set up on every call, even when its title is shown
};

// The label picture for the palette layout in force.
static GdiHandle labelPicture(int32_t label)
{
    return inputPanelPicture(gExtendedToolPalette ? label + 20 : label);
}

static bool isDrawingMode(int16_t mode)
{
    return (mode >= 1 && mode <= 9) || mode == 19 || mode == 20 || mode == -51;
}

// The frame of a mode; false for a mode that has none.
static bool frameForMode(int16_t mode, ViewFrame* frame)
{
    int16_t dim = gModelDimension;
    bool plane = gConstructionPlaneActive != 0;
    *frame = ViewFrame{0, 0, 0, nullptr, false};
    if (isDrawingMode(mode)) {
        if (gRelativeInput)
            *frame = {kTitleCoordinates, plane ? kLabelDeltaUVW : kLabelDeltaXYZ, dim, gInputDelta, false};
        else
            *frame = {kTitleCoordinates, plane ? kLabelUVW : kLabelXYZ, dim,
                      plane ? gInputPlanePoint : gInputPoint, false};
        return true;
    }
    switch (mode) {
    case kEditModeSelectNode: *frame = {kTitleNodeNo, kLabelNo, 1, &gTypedObjectNumber, false}; return true;
    case kEditModeSelectCurve:
    case kEditModeBaseCurvePick: *frame = {kTitleCurveNo, kLabelNo, 1, &gTypedObjectNumber, false}; return true;
    case kEditModeSelectSurface: *frame = {kTitlePrimitiveNo, kLabelNo, 1, &gTypedObjectNumber, false}; return true;
    case kEditModeRegionBoundary: *frame = {kTitleCurveBoundNo, kLabelNo, 1, &gTypedObjectNumber, false}; return true;
    case kEditModeSelectSurfaceMesh: *frame = {kTitleSurfaceNo, kLabelNo, 1, &gTypedObjectNumber, false}; return true;
    case kEditModeSelectVolumeMesh: *frame = {kTitleVolumeNo, kLabelNo, 1, &gTypedObjectNumber, false}; return true;
    case kEditModeSelectLineElement:
    case kEditModeSelectSurfaceElement:
    case kEditModeSelectVolumeElement: *frame = {kTitleElementNo, kLabelNo, 2, gPickedElementNumbers, false}; return true;
    case kEditModeMarkContour: *frame = {kTitleContourLevel, kLabelF, 1, &gContourLevelValue, false}; return true;
    case kEditModeMoveMesh: *frame = {kTitleMoveDistance, kLabelXYZ, dim, gMoveDistance, false}; return true;
    case kEditModeRotateMesh: *frame = {kTitleObjectAngle, kLabelTheta, dim, gObjectAngles, false}; return true;
    case kEditModeResizeMesh: *frame = {kTitleObjectScale, kLabelRatios, dim, gObjectScales, false}; return true;
    case kEditModeParallelPlanes: {
        int32_t label = 0; // another axis code leaves the label as it was
        if (!gParallelPlanesAlongAxis)
            label = kLabelR;
        else if (gParallelPlaneAxis >= 0 && gParallelPlaneAxis <= 2)
            label = kLabelX + gParallelPlaneAxis;
        *frame = {kTitleParaPlane, label, 1,
                  gParallelPlanesAlongAxis ? &gParallelPlanePosition : &gParallelPlaneRadius, true};
        return true;
    }
    case kEditModeOrthogonalPlanes:
        if (gCrossPointInCoordinates)
            *frame = {kTitleCrossPoint, plane ? kLabelUVW : kLabelXYZ, dim,
                      plane ? gInputPlanePoint : gCrossPoint, false};
        else
            *frame = {kTitleCrossPoint, kLabelRatios, dim, gCrossPointRatios, false};
        return true;
    case kEditModeClippingPlane:
        if (gSlicePlaneSet)
            *frame = {kTitleSlicePlane, kLabelX, 1, &gSlicePlanePosition, false};
        else
            *frame = {0, 0, 0, &gSlicePlanePosition, false};
        return true;
    case kEditModeMoveGridPlane:
    case kEditModeResizeGridPlane: {
        int32_t label = plane ? (gRelativeInput ? kLabelDeltaUVW : kLabelUVW)
                              : (gRelativeInput ? kLabelDeltaXYZ : kLabelXYZ);
        *frame = {kTitleGridOrigin, label, dim, gGridOrigin, false};
        return true;
    }
    case kEditModeClipBox: *frame = {kTitleRotationAngle, kLabelTheta, dim, gViewAngles, false}; return true;
    case kEditModeZoomWindow: *frame = {kTitleZoomFactor, kLabelF, 1, &gZoomFactor, false}; return true;
    case kPierceLineModeId:
        *frame = {kTitlePierceLine, kLabelR1R2, 2, gPierceLineRatios, false};
        return true;
    default:
        return false;
    }
}

void setCoordinatePanelForMode(int16_t mode)
{
    if (isSketchCanvasShown())
        return;
    ViewFrame frame;
    if (!frameForMode(mode, &frame)) {
        redrawInputPanels();
        return;
    }
    GdiHandle title = frame.title != 0 ? inputPanelPicture(frame.title) : gDefaultFramePicture;
    if (!frame.always && frame.title != 0 && title != 0 && gPanelTitlePicture == title)
        return;
    gPanelTitlePicture = title;
    if (frame.label != 0)
        gPanelLabelPicture = labelPicture(frame.label);
    gPanelFieldCount = frame.count;
    gPanelFieldValues = frame.values;
    // A new selection frame starts with no object picked.
    if (frame.values == &gTypedObjectNumber)
        gTypedObjectNumber = 0;
    else if (frame.values == gPickedElementNumbers)
        gPickedElementNumbers[0] = 0;
    redrawInputPanels();
}

int selectViewFrameForMode(int16_t mode)
{
    setCoordinatePanelForMode(mode);
    return 1;
}

void refreshPanelValuesAndTrackball()
{
    redrawInputPanelValues();
    drawTrackballCircle();
}
