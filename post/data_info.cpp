// The Data Info panel (dialog 360) and the result value probe: the value under the mouse
// while the button is held in the contour marking mode, a double click opening the panel,
// typed points evaluated from the faces of the picture or from the volume elements.
//
// Design notes: the face list of the picture (gRenderFaces) carries one result value per
// corner; a point is looked for in each face's own plane (an orthonormal frame from the
// face normal), so a typed point slightly off a shell surface is taken onto the nearest face
// whose outline holds it. Volume elements are split into tetrahedra on their corner nodes.
#include "post/data_info.h"

#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/view_redraw.h"

// ==== Globals ==================================================================================

WindowHandle gDataInfoPanel = kNoWindow;          // closed
double gDataInfoPoint[3] = {0.0, 0.0, 0.0};       // no point yet
double gValueUnderCursor = 1e99;                   // none

const int16_t kProbeMarkerKind = 4; // marker symbol of the probe

// Control ids of dialog 360.
enum DataInfoControl : int16_t {
    kDiX = 2, kDiY = 3, kDiZ = 4, kDiGetValue = 5, kDiValueLine = 6,
};

static const char kOffTheObject[] = "Off the object.";

// ==== Template ==================================================================================

static const PlatDialogItem kDataInfoItems[] = {
    {kClassStatic, 65535, "x = ", kSsLeft, 5, 7, 16, 10},
    {kClassEdit, kDiX, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 22, 5, 70, 12},
    {kClassStatic, 65535, "y = ", kSsLeft, 5, 21, 16, 10},
    {kClassEdit, kDiY, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 22, 19, 70, 12},
    {kClassStatic, 65535, "z = ", kSsLeft, 5, 35, 16, 10},
    {kClassEdit, kDiZ, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 22, 33, 70, 12},
    {kClassButton, kDiGetValue, "Get Data Value", kBsPushButton | kWsTabStop, 22, 50, 70, 14},
    {kClassStatic, kDiValueLine, "", kSsLeft, 5, 69, 110, 10},
};
static const PlatDialogTemplate kDataInfoTemplates[] = {
    {kDataInfoTemplate, kWsPopup | kWsCaption | kWsSysMenu, "Data Info", nullptr, 8, 120, 84, kDataInfoItems,
     (int)(sizeof(kDataInfoItems) / sizeof(kDataInfoItems[0]))},
};

// ==== Surface search ==============================================================================

// An orthonormal frame whose third row is the unit normal n.
static void frameAroundNormal(const double n[3], double frame[3][3])
{
    double a[3] = {1.0, 0.0, 0.0};
    if (std::fabs(n[0]) > 0.9) {
        a[0] = 0.0;
        a[1] = 1.0;
    }
    double u[3] = {a[1] * n[2] - a[2] * n[1], a[2] * n[0] - a[0] * n[2], a[0] * n[1] - a[1] * n[0]};
    double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (int c = 0; c < 3; c++)
        u[c] /= lu;
    double v[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    for (int c = 0; c < 3; c++) {
        frame[0][c] = u[c];
        frame[1][c] = v[c];
        frame[2][c] = n[c];
    }
}

// p in the frame's coordinates.
static void toFrame(const double frame[3][3], const double p[3], double out[3])
{
    for (int r = 0; r < 3; r++)
        out[r] = frame[r][0] * p[0] + frame[r][1] * p[1] + frame[r][2] * p[2];
}

// Frame coordinates back into model coordinates.
static void fromFrame(const double frame[3][3], const double q[3], double out[3])
{
    for (int c = 0; c < 3; c++)
        out[c] = frame[0][c] * q[0] + frame[1][c] * q[1] + frame[2][c] * q[2];
}

// The largest extent of the face corners over the three coordinates.
static double faceCornerExtent()
{
    double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
    for (int f = 0; f < gRenderFaceCount; f++)
        for (int j = 0; j < 3; j++)
            for (int c = 0; c < 3; c++) {
                double x = gRenderFaces[f]->corner[j]->pos[c];
                low[c] = x < low[c] ? x : low[c];
                high[c] = x > high[c] ? x : high[c];
            }
    double extent = 0.0;
    for (int c = 0; c < 3; c++)
        if (high[c] - low[c] > extent)
            extent = high[c] - low[c];
    return extent;
}

// The point in face `face`: distance from its plane through *distance, value and the point
// moved onto the plane; false when the outline does not hold the point.
static bool pointInFace(const RenderFace* face, const double point[3], double* distance, double* value,
                        double moved[3])
{
    double normal[3];
    triangleNormalFromNodes(face->corner[0], face->corner[1], face->corner[2], normal, 1);
    double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (length < 1e-30)
        return false;
    for (int c = 0; c < 3; c++)
        normal[c] /= length;
    double frame[3][3], q[3], corner[3][3];
    frameAroundNormal(normal, frame);
    toFrame(frame, point, q);
    for (int j = 0; j < 3; j++)
        toFrame(frame, face->corner[j]->pos, corner[j]);
    for (int axis = 0; axis < 2; axis++) {
        double lo = std::fmin(corner[0][axis], std::fmin(corner[1][axis], corner[2][axis]));
        double hi = std::fmax(corner[0][axis], std::fmax(corner[1][axis], corner[2][axis]));
        if (q[axis] < lo || q[axis] > hi)
            return false;
    }
    double coords[3];
    if (!triangleAreaCoords(corner[0], corner[1], corner[2], q, coords))
        return false;
    *distance = std::fabs(q[2] - corner[0][2]);
    *value = coords[0] * face->cornerValue[0] + coords[1] * face->cornerValue[1] + coords[2] * face->cornerValue[2];
    q[2] = corner[0][2];
    fromFrame(frame, q, moved);
    return true;
}

bool findSurfaceDataValue(double point[3], double* value)
{
    if (gRenderFaceCount <= 0 || !gRenderFaces)
        return false;
    double best = 0.1 * faceCornerExtent();
    bool found = false;
    double bestPoint[3] = {point[0], point[1], point[2]};
    for (int f = 0; f < gRenderFaceCount; f++) {
        double distance, v, moved[3];
        if (!pointInFace(gRenderFaces[f], point, &distance, &v, moved) || distance >= best)
            continue;
        best = distance;
        found = true;
        *value = v;
        for (int c = 0; c < 3; c++)
            bestPoint[c] = moved[c];
    }
    if (found)
        for (int c = 0; c < 3; c++)
            point[c] = bestPoint[c];
    return found;
}

// ==== Volume search ===============================================================================

// Corner-node tetrahedra of the solid shapes by node count (4 tetrahedron, 6 wedge, 8 hexahedron).
static const int kTet4[1][4] = {{0, 1, 2, 3}};
static const int kWedge6[3][4] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 5}};
static const int kHex8[5][4] = {{0, 1, 3, 4}, {1, 2, 3, 6}, {1, 4, 5, 6}, {3, 4, 6, 7}, {1, 3, 4, 6}};

// The tetrahedra of an element by its node count; their count, 0 for a shape not split.
static int tetrahedraOf(const ElementRecord* element, const int (**table)[4])
{
    switch (element->nodeCount) {
    case 4: case 10: *table = kTet4; return 1;
    case 6: case 15: *table = kWedge6; return 3;
    case 8: case 20: *table = kHex8; return 5;
    default: return 0;
    }
}

// True when the point lies within the box of the element's nodes in every coordinate.
static bool pointInNodeBox(const ElementRecord* element, const double p[3])
{
    for (int c = 0; c < 3; c++) {
        double lo = 1e300, hi = -1e300;
        for (int k = 0; k < element->nodeCount; k++) {
            double x = element->nodes[k]->pos[c];
            lo = x < lo ? x : lo;
            hi = x > hi ? x : hi;
        }
        if (p[c] < lo || p[c] > hi)
            return false;
    }
    return true;
}

// The value at p in the element's tetrahedra; false when none holds it.
static bool valueInElement(const ElementRecord* element, const double p[3], double* value)
{
    const int (*table)[4] = nullptr;
    int count = tetrahedraOf(element, &table);
    for (int t = 0; t < count; t++) {
        double corners[4][3];
        for (int j = 0; j < 4; j++)
            for (int c = 0; c < 3; c++)
                corners[j][c] = element->nodes[table[t][j]]->pos[c];
        if (std::fabs(tetrahedronVolume(corners)) < 1e-50)
            continue;
        double l[4];
        if (tetrahedronVolumeCoords(corners, p, l) != kTetraInside)
            continue;
        double sum = 0.0;
        for (int j = 0; j < 4; j++)
            sum += l[j] * element->nodes[table[t][j]]->resultValue;
        *value = sum;
        return true;
    }
    return false;
}

bool findVolumeDataValue(const double point[3], double* value)
{
    for (int m = 0; m < gVolumeMeshCount; m++) {
        const VolumeMeshRecord* mesh = gVolumeMeshTable[m];
        if (!mesh)
            continue;
        for (int e = 0; e < mesh->elementCount; e++) {
            const ElementRecord* element = mesh->elements[e];
            if (element && pointInNodeBox(element, point) && valueInElement(element, point, value))
                return true;
        }
    }
    return false;
}

// ==== Evaluation ==================================================================================

// Writes the point into the coordinate fields.
static void showPointInFields(const double point[3])
{
    for (int c = 0; c < 3; c++)
        setDialogItemNumber(gDataInfoPanel, kDiX + c, point[c]);
}

// Writes "Value = %f" into the value line.
static void showValueLine(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "Value = %f", value);
    setDialogItemText(gDataInfoPanel, kDiValueLine, text);
}

bool evalDataValueAtPoint(double point[3], double* value)
{
    switch (gGeometricKind) {
    case 1: return false; // line models
    case 3: return findVolumeDataValue(point, value);
    default:
        if (!findSurfaceDataValue(point, value))
            return false;
        if (gDataInfoPanel != kNoWindow)
            showPointInFields(point);
        return true;
    }
}

void drawValueProbeMarker(const int32_t point[2])
{
    if (gMainViewWindow == kNoWindow)
        return;
    beginWindowDrawing(gMainViewWindow, 0);
    selectRedPen();
    drawMarkerSymbol(point, kProbeMarkerKind);
    selectBlackPen();
    endWindowDrawing();
}

// "Get Data Value": the typed point evaluated, the marker drawn where it projects.
static void getTypedPointValue()
{
    double value = 0.0;
    if (evalDataValueAtPoint(gDataInfoPoint, &value)) {
        int32_t window[2];
        projectPointToWindow(gDataInfoPoint, window);
        showValueLine(value);
        presentMainViewBuffer();
        gValueUnderCursor = value;
        drawViewOverlays();
        drawValueProbeMarker(window);
    } else {
        setDialogItemText(gDataInfoPanel, kDiValueLine, kOffTheObject);
    }
    disableDialogItem(gDataInfoPanel, kDiGetValue);
}

void handleDataInfoCommand(int16_t id)
{
    if (gQuietUpdate || gDataInfoPanel == kNoWindow)
        return;
    if (id >= kDiX && id <= kDiZ) {
        if (isReturnKeyDown(gDataInfoPanel, id, 0))
            return;
        double value = 0.0;
        if (!getDialogItemNumber(gDataInfoPanel, id, &value))
            return;
        gDataInfoPoint[id - kDiX] = value;
        enableDialogItem(gDataInfoPanel, kDiGetValue);
        return;
    }
    if (id == kDiGetValue)
        getTypedPointValue();
}

// ==== Probe ========================================================================================

void showDataValueAtScreenPoint(const int32_t point[2], double value, uint8_t onObject)
{
    if (gCurrentModeId != kModeIdDataInfo || gDataInfoPanel == kNoWindow)
        return;
    int mesh = -1, element = -1;
    double model[3] = {0.0, 0.0, 0.0};
    if (onObject && pickFrontFaceAtScreenPoint(point, model, &mesh, &element)) {
        for (int c = 0; c < 3; c++)
            gDataInfoPoint[c] = model[c];
        showPointInFields(gDataInfoPoint);
        showValueLine(value);
    } else {
        for (int c = 0; c < 3; c++)
            clearDialogItemText(gDataInfoPanel, kDiX + c);
        setDialogItemText(gDataInfoPanel, kDiValueLine, kOffTheObject);
    }
    disableDialogItem(gDataInfoPanel, kDiGetValue);
}

void showDataInfoAt(const int32_t point[2], double value, uint8_t onObject)
{
    if (gDataInfoPanel == kNoWindow)
        return;
    raiseWindowQuietly(gDataInfoPanel);
    showDataValueAtScreenPoint(point, value, onObject);
}

WindowHandle openDataInfo(const int32_t point[2], double value, uint8_t onObject)
{
    installDataInfoPanel();
    if (gCurrentModeId != kModeIdDataInfo)
        endCurrentMode(kModeIdDataInfo);
    gCurrentModeId = kModeIdDataInfo;
    if (gDataInfoPanel == kNoWindow) {
        gDataInfoPanel = openPanelDialog(kDataInfoTemplate, "Data Info", &gPlaceViewTopRight);
        if (gDataInfoPanel == kNoWindow) {
            gCurrentModeId = 0;
            return kNoWindow;
        }
        gCurrentToolPanel = gDataInfoPanel;
    }
    gUndoAvailable = 0;
    showDataInfoAt(point, value, onObject);
    return gDataInfoPanel;
}

void closeDataInfo()
{
    if (gDataInfoPanel == kNoWindow)
        return;
    WindowHandle panel = gDataInfoPanel;
    gDataInfoPanel = kNoWindow;
    if (gCurrentToolPanel == panel)
        gCurrentToolPanel = kNoWindow;
    destroyWindowQuietly(panel);
    presentMainViewBuffer();
    gUndoAvailable = 0;
    gCurrentModeId = 0;
}

// The value of the face under a window point of the main view; false off the faces.
static bool valueUnderPoint(const int32_t point[2], double* value)
{
    int16_t p[2] = {(int16_t)point[0], (int16_t)point[1]};
    double coords[3];
    RenderFace* face = pickRenderFaceAtScreenPoint(p, coords);
    if (!face)
        return false;
    *value = coords[0] * face->cornerValue[0] + coords[1] * face->cornerValue[1] + coords[2] * face->cornerValue[2];
    return true;
}

// One pick step at a window point: the marker and the panel's line.
static bool probeStep(const int32_t point[2], double* value)
{
    bool hit = valueUnderPoint(point, value);
    gValueUnderCursor = hit ? *value : 1e99;
    presentMainViewBuffer();
    if (hit) {
        drawViewOverlays();
        drawValueProbeMarker(point);
    }
    showDataValueAtScreenPoint(point, hit ? *value : 0.0, hit ? 1 : 0);
    return hit;
}

void probeValueUnderCursor()
{
    PackedPoint cursor = pollCursorInHoverWindow();
    int32_t point[2] = {packedPointX(cursor), packedPointY(cursor)};
    double value = 0.0;
    bool anyHit = probeStep(point, &value);
    while (isMouseButtonDown()) {
        PackedPoint next = pollCursorInHoverWindow();
        if (next == cursor)
            continue;
        cursor = next;
        point[0] = packedPointX(cursor);
        point[1] = packedPointY(cursor);
        if (probeStep(point, &value))
            anyHit = true;
    }
    if (takeDoubleClick() && gCurrentToolPanel == kNoWindow)
        openDataInfo(point, value, anyHit ? 1 : 0);
}

// The panel's controls from the router: fields when changed, the button when clicked.
static void routeDataInfo(WindowHandle, int16_t id, int16_t notification)
{
    bool field = id >= kDiX && id <= kDiZ;
    if (field ? notification == kEnChange : notification == kBnClicked)
        handleDataInfoCommand(id);
}

void installDataInfoPanel()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    platRegisterDialogTemplates(kDataInfoTemplates, 1);
    addToolWindowRoute(&gDataInfoPanel, routeDataInfo);
    installCommandCleanUp(kModeIdDataInfo, [](int16_t) { closeDataInfo(); }, 0);
    addPanelCloseRoute(&gDataInfoPanel, [](int16_t) { closeDataInfo(); }); // its close box
    installEditModeRoutine(kPickFaceUnderCursorForSection, probeValueUnderCursor);
}
