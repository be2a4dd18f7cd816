// Picking under the cursor from the stored window positions: nodes and line elements by the
// nearest distance below 5 pixels, curves by the measuring pass of the drawing code, faces
// and elements by the projected outline nearest the viewer (the farthest with Alt).
#include "interaction/selection_state.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "model/curves.h"
#include "interaction/edit_mode.h"
#include "view/view_state.h"
#include "interaction/mesh_selection.h"
#include "view/projection.h"
#include "model/mesh_objects.h"
#include "core/services.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"

double gPickedModelPoint[3] = {0.0, 0.0, 0.0};
uint8_t gIntraSurfaceOnly = 0;
PackedPoint gLastPickPoint = 0;

const int32_t kPickTolerance = 5; // pixels: nodes and line elements nearer than this are picked

// ---- Nodes --------------------------------------------------------------------------------

// Distance of a node's truncated window position from the point, and whether it is nearer
// than best (which is then lowered).
static bool nodeNearer(const NodeRecord* node, int16_t px, int16_t py, double* best)
{
    int16_t x = (int16_t)(int32_t)node->screen[0];
    int16_t y = (int16_t)(int32_t)node->screen[1];
    double dx = x - px, dy = y - py;
    double d = safeSqrt(dx * dx + dy * dy);
    if (d < *best) {
        *best = d;
        return true;
    }
    return false;
}

NodeRecord* pickElementNodeAtPoint(PackedPoint point, const ElementRecord* element)
{
    if (element == nullptr)
        return nullptr;
    double best = kPickTolerance;
    NodeRecord* result = nullptr;
    for (int k = 0; k < element->nodeCount; k++)
        if (element->nodes[k] != nullptr && nodeNearer(element->nodes[k], packedPointX(point), packedPointY(point), &best))
            result = element->nodes[k];
    return result;
}

NodeRecord* pickElementNodeAtCursor(const ElementRecord* element)
{
    return pickElementNodeAtPoint(getCursorInHoverWindow(), element);
}

NodeRecord* pickCurveNodeAtPoint(PackedPoint point, const CurveRecord* segment)
{
    double best = kPickTolerance;
    NodeRecord* result = nullptr;
    for (; segment != nullptr; segment = segment->next)
        for (int k = 0; k < segment->nodeCount; k++)
            if (nodeNearer(segment->nodes[k], packedPointX(point), packedPointY(point), &best))
                result = segment->nodes[k];
    return result;
}

NodeRecord* pickCurveNodeAtCursor(const CurveRecord* segment)
{
    return pickCurveNodeAtPoint(getCursorInHoverWindow(), segment);
}

NodeRecord* pickNodeAtPoint(PackedPoint point)
{
    int mesh = -1, element = -1;
    if (pickSurfaceMeshFaceAtPoint(point, &mesh, &element) &&
        isSurfaceMeshShown(gSurfaceMeshTable[mesh])) {
        NodeRecord* node = pickElementNodeAtPoint(point, gSurfaceMeshTable[mesh]->elements[element]);
        if (node != nullptr)
            return node;
    }
    CurveRecord* curve = pickCurveAtPoint(point);
    return curve != nullptr ? pickCurveNodeAtPoint(point, curve) : nullptr;
}

NodeRecord* pickNodeAtCursor()
{
    return pickNodeAtPoint(getCursorInHoverWindow());
}

// ---- Curves -------------------------------------------------------------------------------

void measureCurveToPick(const CurveRecord* curve)
{
    if (curve == nullptr || !isCurveVisibleActive(curve) || !curve->stageDisplay)
        return;
    for (const CurveRecord* segment = curve; segment != nullptr; segment = segment->next) {
        if ((gGeometricKind == kGeometricKindLine && segment->nodeCount > 0) || segment->inUse) {
            const NodeRecord* previous = nullptr;
            for (int k = 0; k < segment->nodeCount; k++) {
                const NodeRecord* node = segment->nodes[k];
                if (previous != nullptr && previous != node) {
                    int32_t a[2] = {(int32_t)node->screen[0], (int32_t)node->screen[1]};
                    int32_t b[2] = {(int32_t)previous->screen[0], (int32_t)previous->screen[1]};
                    int32_t d = screenSegmentDistance(gPickCursorPoint, a, b, gPickDistance);
                    if (d >= 0 && d < gPickDistance) {
                        gPickDistance = d;
                        double p[3] = {0.0, 0.0, 0.0};
                        cursorPointOnSegment(gPickCursorPoint, previous->pos, node->pos, p);
                        gPickPointZ = gModelDimension == 2 ? 0.0 : p[2];
                        if (gEditMode == kEditModeSelectCurve || gEditMode == kEditModeSelectLineElement)
                            for (int i = 0; i < 3; i++)
                                gPickedModelPoint[i] = p[i];
                    }
                }
                previous = node;
            }
        } else {
            tessellateCurveForDisplay(segment);
            pickNearestDisplaySegment();
        }
    }
}

CurveRecord* pickCurveAtPoint(PackedPoint point)
{
    gSegmentMode = 3;
    gPickCursorPoint = point;
    gPickDistance = gSearchRangePixels;
    CurveRecord* candidate = nullptr;
    for (int c = gCurveCount - 1; c >= 0; c--) {
        int32_t before = gPickDistance;
        measureCurveToPick(gCurveTable[c]);
        if (gPickDistance < before)
            candidate = gCurveTable[c];
    }
    gSegmentMode = 1;
    return candidate;
}

CurveRecord* pickCurveAtCursor()
{
    return pickCurveAtPoint(pollCursorInHoverWindow());
}

// ---- Line elements ------------------------------------------------------------------------

// One pass over the line elements of the shown curves; with `needProperty` only elements
// with a property set at the current stage count.
static ElementRecord* searchLineElements(PackedPoint point, bool needProperty)
{
    int32_t tolerance = kPickTolerance;
    ElementRecord* result = nullptr;
    for (int c = 0; c < gCurveCount; c++) {
        if (!isCurveVisibleActive(gCurveTable[c]))
            continue;
        for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
            for (int e = 0; e < segment->elementCount; e++) {
                ElementRecord* element = segment->elements[e];
                for (int k = 0; k + 1 < element->nodeCount; k++) {
                    const NodeRecord* n0 = element->nodes[k];
                    const NodeRecord* n1 = element->nodes[k + 1];
                    int32_t a[2] = {(int32_t)n0->screen[0], (int32_t)n0->screen[1]};
                    int32_t b[2] = {(int32_t)n1->screen[0], (int32_t)n1->screen[1]};
                    int32_t d = screenSegmentDistance(point, a, b, tolerance);
                    if (d >= 0 && d < tolerance && (!needProperty || propertySetOfElement(element) != nullptr)) {
                        tolerance = d;
                        result = element;
                    }
                }
            }
    }
    return result;
}

ElementRecord* pickLineElementAtPoint(PackedPoint point)
{
    ElementRecord* withProperty = searchLineElements(point, true);
    return withProperty != nullptr ? withProperty : searchLineElements(point, false);
}

ElementRecord* pickLineElementAtCursor()
{
    return pickLineElementAtPoint(getCursorInHoverWindow());
}

// ---- Faces and elements -------------------------------------------------------------------

bool screenPointInElement(const int32_t point[2], const ElementRecord* element, double* bestDepth,
                          int* triangle, double modelPoint[3])
{
    double q[3] = {(double)point[0], (double)point[1], 0.0};
    int16_t n = 0;
    triangulateElementFace(element, &n);
    double centreWindow[3] = {0.0, 0.0, 0.0};
    if (n == 8)
        quad8CentreWindowPoint(element, centreWindow);
    for (int t = 0; t < n; t++) {
        const double* corners[3];
        for (int j = 0; j < 3; j++) {
            int16_t index = gFaceCornerTable[t][j];
            corners[j] = index == kFaceCentreNode ? centreWindow : element->nodes[index]->screen;
        }
        double coords[3];
        if (!triangleAreaCoords(corners[0], corners[1], corners[2], q, coords))
            continue;
        double depth = coords[0] * corners[0][2] + coords[1] * corners[1][2] + coords[2] * corners[2][2];
        bool farthest = isKeyDown(kKeyAlt);
        if (farthest ? !(depth < *bestDepth) : !(depth > *bestDepth))
            return false;
        *bestDepth = depth;
        *triangle = t;
        double centreModel[3] = {0.0, 0.0, 0.0};
        if (n == 8)
            quad8CentrePoint(element, centreModel);
        int dimension = modelAxisCount();
        for (int i = 0; i < dimension; i++) {
            double sum = 0.0;
            for (int j = 0; j < 3; j++) {
                int16_t index = gFaceCornerTable[t][j];
                double p = index == kFaceCentreNode ? centreModel[i] : element->nodes[index]->pos[i];
                sum += coords[j] * p;
            }
            modelPoint[i] = sum;
        }
        return true;
    }
    return false;
}

// Number of volume meshes whose surface list holds the surface mesh.
static int volumeUseCount(const SurfaceMeshRecord* mesh)
{
    int count = 0;
    for (int v = 0; v < gVolumeMeshCount; v++)
        for (int s = 0; s < gVolumeMeshTable[v]->surfaceCount; s++)
            if (gVolumeMeshTable[v]->surfaces[s] == mesh)
                count++;
    return count;
}

// The search shared by the face picks; `modelOut` receives each better hit's model point.
static bool searchShownFaces(const int32_t point[2], bool intraFilter, int* meshIndex,
                             int* elementIndex, double modelOut[3])
{
    double best = isKeyDown(kKeyAlt) ? 1e29 : -1e29;
    *meshIndex = *elementIndex = -1;
    for (int i = 0; i < gSurfaceMeshCount; i++) {
        const SurfaceMeshRecord* mesh = gSurfaceMeshTable[i];
        if (!isSurfaceMeshShown(mesh))
            continue;
        if (intraFilter && gIntraSurfaceOnly && volumeUseCount(mesh) < 2)
            continue;
        for (int j = 0; j < mesh->elementCount; j++) {
            int triangle = 0;
            double model[3] = {0.0, 0.0, 0.0};
            if (screenPointInElement(point, mesh->elements[j], &best, &triangle, model)) {
                *meshIndex = i;
                *elementIndex = j;
                for (int k = 0; k < 3; k++)
                    modelOut[k] = model[k];
            }
        }
    }
    return *meshIndex >= 0;
}

bool findSurfaceMeshFaceAtScreenPoint(const int32_t point[2], int* meshIndex, int* elementIndex)
{
    double model[3] = {0.0, 0.0, 0.0};
    bool found = searchShownFaces(point, true, meshIndex, elementIndex, model);
    if (found && (gEditMode == kEditModeSelectSurfaceMesh || gEditMode == kEditModeSelectVolumeMesh || gEditMode == kEditModeSelectSurfaceElement || gEditMode == kEditModeSelectVolumeElement || gEditMode == kEditModeMarkContour)) {
        int dimension = modelAxisCount();
        for (int i = 0; i < dimension; i++)
            gPickedModelPoint[i] = model[i];
    }
    return found;
}

bool pickFrontFaceAtScreenPoint(const int32_t point[2], double modelPoint[3], int* meshIndex,
                                int* elementIndex)
{
    return searchShownFaces(point, false, meshIndex, elementIndex, modelPoint);
}

bool pickSurfaceMeshFaceAtPoint(PackedPoint point, int* meshIndex, int* elementIndex)
{
    int32_t p[2] = {packedPointX(point), packedPointY(point)};
    return findSurfaceMeshFaceAtScreenPoint(p, meshIndex, elementIndex);
}

bool pickSurfaceMeshFaceAtCursor(int* meshIndex, int* elementIndex)
{
    int32_t p[2];
    getCursorInHoverWindowShorts(p);
    makePackedPoint(p[0], p[1], &gPickCursorPoint);
    return findSurfaceMeshFaceAtScreenPoint(p, meshIndex, elementIndex);
}

// The volume element holding the picked face of a surface mesh, by the last shown volume
// mesh (in table order) that lists the surface.
static ElementRecord* volumeElementOfFace(int meshIndex, int elementIndex)
{
    const SurfaceMeshRecord* surface = gSurfaceMeshTable[meshIndex];
    const ElementRecord* face = surface->elements[elementIndex];
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->mark3 = 0;
    for (int k = 0; k < face->nodeCount; k++)
        face->nodes[k]->mark3 = 1;
    ElementRecord* result = nullptr;
    for (int v = 0; v < gVolumeMeshCount; v++) {
        const VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (!isVolumeMeshShown(volume))
            continue;
        bool lists = false;
        for (int s = 0; s < volume->surfaceCount && !lists; s++)
            lists = volume->surfaces[s] == surface;
        if (!lists)
            continue;
        result = nullptr;
        for (int e = 0; e < volume->elementCount && result == nullptr; e++) {
            const ElementRecord* element = volume->elements[e];
            int marked = 0;
            for (int k = 0; k < element->nodeCount; k++)
                if (element->nodes[k] != nullptr && element->nodes[k]->mark3 != 0)
                    marked++;
            if (marked == face->nodeCount)
                result = volume->elements[e];
        }
    }
    return result;
}

// The element of the current pick kind under a point; the face pick's indices out.
static ElementRecord* pickElementOfKind(PackedPoint point, bool fromCursor)
{
    if (gElementPickKind == kGeometricKindLine)
        return pickLineElementAtPoint(point);
    int mesh = -1, element = -1;
    bool found = fromCursor ? pickSurfaceMeshFaceAtCursor(&mesh, &element)
                            : pickSurfaceMeshFaceAtPoint(point, &mesh, &element);
    if (!found || !isSurfaceMeshShown(gSurfaceMeshTable[mesh]))
        return nullptr;
    if (gElementPickKind == kGeometricKindVolume)
        return volumeElementOfFace(mesh, element);
    return gSurfaceMeshTable[mesh]->elements[element];
}

ElementRecord* pickElementAtCursor()
{
    return pickElementOfKind(getCursorInHoverWindow(), true);
}

// The 1-based number of an element within its kind, counted over every object.
static int32_t elementNumberInKind(const ElementRecord* target)
{
    int32_t number = 0;
    if (gElementPickKind == kGeometricKindLine) {
        for (int c = 0; c < gCurveCount; c++)
            for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
                for (int e = 0; e < segment->elementCount; e++) {
                    number++;
                    if (segment->elements[e] == target)
                        return number;
                }
    } else if (gElementPickKind == kGeometricKindVolume) {
        for (int v = 0; v < gVolumeMeshCount; v++)
            for (int e = 0; e < gVolumeMeshTable[v]->elementCount; e++) {
                number++;
                if (gVolumeMeshTable[v]->elements[e] == target)
                    return number;
            }
    } else {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            for (int e = 0; e < gSurfaceMeshTable[m]->elementCount; e++) {
                number++;
                if (gSurfaceMeshTable[m]->elements[e] == target)
                    return number;
            }
    }
    return 0;
}

ElementRecord* pickElementAtPoint(PackedPoint point, int32_t* number)
{
    ElementRecord* element = pickElementOfKind(point, false);
    if (element != nullptr)
        *number = elementNumberInKind(element);
    return element;
}

// ---- Render faces -------------------------------------------------------------------------

RenderFace* pickRenderFaceAtScreenPoint(const int16_t point[2], double areaCoords[3])
{
    double best = -1e29;
    RenderFace* result = nullptr;
    double q[3] = {(double)point[0], (double)point[1], 0.0};
    for (int f = 0; f < gRenderFaceCount; f++) {
        RenderFace* face = gRenderFaces[f];
        if (q[0] < face->screenMin[0] || q[0] > face->screenMax[0] || q[1] < face->screenMin[1] ||
            q[1] > face->screenMax[1])
            continue;
        double coords[3];
        if (!triangleAreaCoords(face->corner[0]->screen, face->corner[1]->screen,
                                face->corner[2]->screen, q, coords))
            continue;
        double depth = coords[0] * face->corner[0]->screen[2] + coords[1] * face->corner[1]->screen[2] +
                       coords[2] * face->corner[2]->screen[2];
        if (depth > best) {
            best = depth;
            result = face;
            for (int j = 0; j < 3; j++)
                areaCoords[j] = coords[j];
        }
    }
    return result;
}

// ---- Hover picks of the selection modes -----------------------------------------------------

// The 1-based table number of the node under the point, 0 for none.
static int32_t hoverNodeNumber(PackedPoint point)
{
    NodeRecord* node = pickNodeAtPoint(point);
    if (gMarkObjectUnderCursor)
        hoverHighlightNode(node);
    return node != nullptr ? node->index + 1 : 0;
}

// The 1-based table number of the curve under the point, 0 for none.
static int32_t hoverCurveNumber(PackedPoint point)
{
    CurveRecord* curve = pickCurveAtPoint(point);
    if (gMarkObjectUnderCursor)
        hoverHighlightCurve(curve);
    for (int c = 0; curve != nullptr && c < gCurveCount; c++)
        if (gCurveTable[c] == curve)
            return c + 1;
    return 0;
}

// The number of the element of the current kind under the point, 0 for none; its element
// table number goes into the palette's second field (the first gets the number within its
// kind from the hover pick) while object tips are off.
static int32_t hoverElementNumber(PackedPoint point)
{
    int32_t number = 0;
    ElementRecord* element = pickElementAtPoint(point, &number);
    if (gMarkObjectUnderCursor)
        hoverHighlightElement(element);
    if (element != nullptr && !gShowObjectTip)
        showSecondFieldNumber(element->indexWord >= 0 ? (int32_t)element->indexWord + 1 : -1);
    return element != nullptr ? number : 0;
}

// The 1-based table number of the surface mesh whose face lies under the point, 0 for none.
static int32_t hoverSurfaceMeshNumber(PackedPoint point)
{
    int mesh = -1, element = -1;
    bool found = pickSurfaceMeshFaceAtPoint(point, &mesh, &element);
    if (gMarkObjectUnderCursor)
        hoverHighlightSurfaceMesh(found ? gSurfaceMeshTable[mesh] : nullptr);
    return found ? mesh + 1 : 0;
}

// The 1-based table number of the volume mesh under the point, 0 for none.
static int32_t hoverVolumeMeshNumber(PackedPoint point)
{
    int32_t index = -1;
    VolumeMeshRecord* volume = pickVolumeMeshAtPoint(point, &index);
    if (gMarkObjectUnderCursor)
        hoverHighlightVolumeMesh(volume);
    return volume != nullptr ? index + 1 : 0;
}

// The region under the point, highlighted while Mark Object Under Cursor is on.
static int32_t hoverRegionNumber(PackedPoint point)
{
    int32_t p[2] = {packedPointX(point), packedPointY(point)};
    int32_t index = -1;
    RegionRecord* region = pickRegionAtPoint(p, &index);
    if (gMarkObjectUnderCursor)
        setHoverRegion(region);
    return region != nullptr ? index + 1 : 0;
}

// The picks of the built selection kinds go into the hover slots before anything hovers.
static bool installHoverPicks()
{
    installHoverPickRoutine(kHoverNodePick, hoverNodeNumber);
    installHoverPickRoutine(kHoverCurvePick, hoverCurveNumber);
    installHoverPickRoutine(kHoverRegionPick, hoverRegionNumber);
    installHoverPickRoutine(kHoverElementPick, hoverElementNumber);
    installHoverPickRoutine(kHoverSurfaceMeshPick, hoverSurfaceMeshNumber);
    installHoverPickRoutine(kHoverVolumeMeshPick, hoverVolumeMeshNumber);
    return true;
}

static const bool sHoverPicksInstalled = installHoverPicks(); // filled at load time
