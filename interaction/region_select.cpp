// The region-boundary selection mode: set-up and end, clicks, boxes, typed numbers and
// Select All on the region marks, picking by the projected outlines, the exclusive-or
// highlights and the deletion of the surface mesh that a selected region bounds.
#include "interaction/selection_state.h"

#include <cstdio>
#include <vector>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/curves.h"
#include "interaction/edit_mode.h"
#include "core/memory.h"
#include "platform/window.h"
#include "model/mesh_objects.h"
#include "view/projection.h"
#include "shell/windows.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "view/view_state.h"
#include "view/gl_picture.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"

RegionRecord* gHoverRegion = nullptr;

const int16_t kCurveTypeRectangle = 41; // a rectangle curve, split into four lines on entry

void beginRegionBoundarySelectMode()
{
    gMeshDebugMode = 0;
    for (int c = gCurveCount - 1; c >= 0; c--)
        if (gCurveTable[c]->type == kCurveTypeRectangle && !gCurveTable[c]->inUse)
            splitRectangleIntoLines(gCurveTable[c]);
    checkLineCompatibility(0);
    gTypedObjectNumber = 0;
    gEditMode = kEditModeRegionBoundary;
    runEditModeService(kSelectViewFrameForMode, kEditModeRegionBoundary);
    resizeOutlineScreenPoints(0);
    resizeRegionVectorLists(0);
    gCurvesSelected = 0;
    clearInputPanels();
    suppressGrid(1); // selection modes work without the drawing grid
    clearAllSelectionMarks();
    gSelectionState = 8;
    buildRegionBoundaries(0);
}

void endRegionBoundarySelectMode()
{
    gEditMode = kEditModeNone;
    clearInputPanels();
    clearRegionMarks();
    gHoverRegion = nullptr;
    freeRegionBoundaries();
    resizeOutlineScreenPoints(-1);
    resizeRegionVectorLists(-1);
    if (gRegionCurveCount != 0) {
        freeBlock(gRegionCurveList);
        gRegionCurveList = nullptr;
        gRegionCurveCount = 0;
    }
}

void toggleRegionMark(RegionRecord* region)
{
    if (isKeyDown(kKeyShift))
        region->mark = region->mark ? 0 : 1;
    else
        region->mark = 1;
}

// True when some region carries the selection mark.
static bool anyRegionMarked()
{
    for (int i = 0; i < gRegionCount; i++)
        if (gRegionTable[i]->mark)
            return true;
    return false;
}

void updateSelectedRegionNumber()
{
    int found = -1, count = 0;
    for (int i = 0; i < gRegionCount; i++)
        if (gRegionTable[i]->mark == 1) {
            found = i;
            count++;
        }
    gTypedObjectNumber = count == 1 ? found + 1 : 0;
}

void handleRegionSelectClick()
{
    gLastOperationCode = kEditModeRegionBoundary;
    if (!isKeyDown(kKeyShift))
        clearRegionMarks();
    if (dragRubberBandRect()) {
        for (int i = 0; i < gRegionCount; i++) {
            RegionRecord* region = gRegionTable[i];
            if (gBoxSelectMode == 1 ? isRegionInsideBox(region) : doesRegionTouchBox(region))
                toggleRegionMark(region);
        }
    } else {
        RegionRecord* region = pickRegionAtCursor();
        if (region != nullptr)
            toggleRegionMark(region);
    }
    refreshRegionMeshing();
    gUndoAvailable = anyRegionMarked() ? 1 : 0;
    drawSelectedRegions(1);
    updateSelectedRegionNumber();
    redrawInputPanelValues();
    if (takeDoubleClick())
        generateForRegionAtCursor();
}

void selectRegionBoundaryByNumber(int32_t n)
{
    if (!isKeyDown(kKeyShift))
        clearRegionMarks();
    if (n >= 1 && n <= gRegionCount) {
        toggleRegionMark(gRegionTable[n - 1]);
    } else {
        showNotice("Invalid curve boundary number!");
        gTypedObjectNumber = 0;
        redrawInputPanelValues();
    }
    drawSelectedRegions(1);
    updateSelectedRegionNumber();
}

void selectAllRegions()
{
    gLastOperationCode = kEditModeRegionBoundary;
    for (int i = 0; i < gRegionCount; i++)
        toggleRegionMark(gRegionTable[i]);
    refreshRegionMeshing();
    drawSelectedRegions(1);
    if (gRegionCount > 0)
        gUndoAvailable = 1;
    updateSelectedRegionNumber();
    redrawInputPanelValues();
}

RegionRecord* pickRegionAtCursor()
{
    PackedPoint cursor = getCursorInHoverWindow();
    int32_t point[2] = {packedPointX(cursor), packedPointY(cursor)};
    int32_t index = -1;
    return pickRegionAtPoint(point, &index);
}

RegionRecord* pickRegionAtPoint(const int32_t point[2], int32_t* index)
{
    double best = -1e29;
    RegionRecord* found = nullptr;
    for (int i = 0; i < gRegionCount; i++) {
        double depth = 0.0;
        if (regionContainsPoint(gRegionTable[i], point, &depth) && depth > best) {
            found = gRegionTable[i];
            *index = i;
            best = depth;
        }
    }
    return found;
}

uint8_t regionContainsPoint(const RegionRecord* region, const int32_t point[2], double* depth)
{
    double own = 0.0;
    if (!regionOutlineContainsPixel(region, point, &own))
        return 0;
    for (int k = 0; k < region->insideRegionCount; k++) {
        double discarded = 0.0;
        if (regionOutlineContainsPixel(region->insideRegions[k], point, &discarded))
            return 0;
    }
    *depth = own;
    return 1;
}

uint8_t regionOutlineContainsPixel(const RegionRecord* region, const int32_t point[2], double* depth)
{
    buildRegionOutline(region);
    projectOutlineToWindow();
    const int32_t offsets[5][2] = {{0, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (const auto& o : offsets)
        if (!testOutlinePixel(point[0] + o[0], point[1] + o[1], depth))
            return 0;
    return 1;
}

int16_t testOutlinePixel(int32_t x, int32_t y, double* depth)
{
    double pixel[3] = {(double)x, (double)y, 0.0};
    return isPointInsideOutline(pixel, depth, 0);
}

// Calls `test` with every projected display point of the region's boundary curves until it
// answers true; returns whether it did.
template <typename Test>
static bool anyBoundaryPoint(const RegionRecord* region, Test test)
{
    for (int j = 0; j < region->joinCount; j++) {
        const CurveJoin* join = region->joins[j];
        for (int c = 0; c < join->curveCount; c++)
            for (const CurveRecord* segment = join->curves[c]; segment != nullptr; segment = segment->next) {
                tessellateCurveForDisplay(segment);
                for (int i = 0; i < gDisplayPointCount; i++) {
                    int32_t p[2];
                    projectPointToWindow(gDisplayPointBuffer[i], p);
                    if (test(p))
                        return true;
                }
            }
    }
    return false;
}

uint8_t isRegionInsideBox(const RegionRecord* region)
{
    const PlatRect& r = gRubberBandRect;
    return !anyBoundaryPoint(region, [&r](const int32_t p[2]) {
        return p[0] < r.left || p[0] > r.right || p[1] < r.top || p[1] > r.bottom;
    });
}

uint8_t doesRegionTouchBox(const RegionRecord* region)
{
    const PlatRect& r = gRubberBandRect;
    return anyBoundaryPoint(region, [&r](const int32_t p[2]) {
        return r.left < p[0] && p[0] < r.right && r.top < p[1] && p[1] < r.bottom;
    });
}

void generateForRegionAtCursor()
{
    RegionRecord* region = pickRegionAtCursor();
    if (region == nullptr)
        return;
    // The region is marked for the Generate step of the running mesh command (4 Edge
    // Surf, 3 Edge Surf, Auto Mesh); those commands take the marked regions when they run.
    region->mark = 1;
}

void appendCurveToScreenOutline(CurveRecord* chain, uint8_t forward)
{
    if (forward) {
        for (CurveRecord* segment = chain; segment != nullptr; segment = segment->next) {
            tessellateCurveForDisplay(segment);
            resizeOutlineScreenPoints(gOutlineScreenCount + gDisplayPointCount);
            for (int i = 0; i + 1 < gDisplayPointCount; i++) {
                int32_t p[2];
                projectPointToWindow(gDisplayPointBuffer[i], p);
                makePackedPoint(p[0], p[1], &gOutlineScreenPoints[gOutlineScreenCount++]);
            }
        }
        return;
    }
    // Backwards: reserve the chain's points and fill them from the end, each segment's
    // points 1 to n-1, so the chain lies reversed without the first point of a segment.
    int32_t total = 0;
    for (CurveRecord* segment = chain; segment != nullptr; segment = segment->next) {
        tessellateCurveForDisplay(segment);
        total += gDisplayPointCount > 0 ? gDisplayPointCount - 1 : 0;
    }
    resizeOutlineScreenPoints(gOutlineScreenCount + total);
    int32_t end = gOutlineScreenCount + total;
    for (CurveRecord* segment = chain; segment != nullptr; segment = segment->next) {
        tessellateCurveForDisplay(segment);
        for (int i = 1; i < gDisplayPointCount; i++) {
            int32_t p[2];
            projectPointToWindow(gDisplayPointBuffer[i], p);
            makePackedPoint(p[0], p[1], &gOutlineScreenPoints[--end]);
        }
    }
    gOutlineScreenCount += total;
}

void buildRegionScreenOutline(const RegionRecord* region)
{
    gOutlineScreenCount = 0;
    if (region->joinCount == 0)
        return;
    const PointRecord* p = region->joins[0]->startPoint;
    for (int j = 0; j < region->joinCount; j++) {
        const CurveJoin* join = region->joins[j];
        bool backwards = p == join->endPoint;
        const PointRecord* q = p;
        for (int n = 0; n < join->curveCount; n++) {
            CurveRecord* c = join->curves[backwards ? join->curveCount - 1 - n : n];
            if (q != nullptr && c->startPoint != q) {
                appendCurveToScreenOutline(c, 0);
                q = c->startPoint;
            } else {
                appendCurveToScreenOutline(c, 1);
                q = curveChainEndPoint(c);
            }
        }
        p = backwards ? join->startPoint : join->endPoint;
    }
}

// Fills the screen outline of gOutlineScreenPoints with the port brush.
static void fillScreenOutline()
{
    if (gOutlineScreenCount < 3)
        return;
    std::vector<PlatPoint> points((size_t)gOutlineScreenCount);
    for (int32_t i = 0; i < gOutlineScreenCount; i++) {
        points[i].x = packedPointX(gOutlineScreenPoints[i]);
        points[i].y = packedPointY(gOutlineScreenPoints[i]);
    }
    fillPortPolygon(points.data(), gOutlineScreenCount);
}

void drawRegionHighlight(const RegionRecord* region)
{
    if (region == nullptr)
        return;
    buildRegionScreenOutline(region);
    fillScreenOutline();
    for (int k = 0; k < region->insideRegionCount; k++) {
        buildRegionScreenOutline(region->insideRegions[k]);
        fillScreenOutline();
    }
}

void drawSelectedRegions(uint8_t presentFirst)
{
    if (gEditMode != kEditModeRegionBoundary)
        return;
    redrawCursorMarker();
    // The view picture is repainted from the view buffer first, which erases the old
    // highlights; then the highlights go on in exclusive-or.
    if (presentFirst && gDrawTarget == 1 && gMainViewWindow != kNoWindow) {
        platInvalidateRect(gMainViewWindow, nullptr, 0);
        platUpdateWindow(gMainViewWindow);
    }
    beginWindowDrawing(gMainViewWindow, kBracketXor);
    gPortBrush = gFixedBrushes[kFixedBrushDarkOlive];
    for (int i = 0; i < gRegionCount; i++)
        if (gRegionTable[i]->mark == 1)
            drawRegionHighlight(gRegionTable[i]);
    endWindowDrawing();
    setGlLineWidth(1);
}

void setHoverRegion(RegionRecord* region)
{
    if (gMainViewWindow == kNoWindow) {
        gHoverRegion = nullptr;
        return;
    }
    if (region == gHoverRegion)
        return;
    beginWindowDrawing(gMainViewWindow, kBracketXor);
    gPortBrush = gFixedBrushes[kFixedBrushDarkPurple];
    drawRegionHighlight(gHoverRegion);
    if (region != nullptr && !region->mark) {
        drawRegionHighlight(region);
        gHoverRegion = region;
    } else {
        gHoverRegion = nullptr;
    }
    endWindowDrawing();
}

uint8_t markRegionMeshForDeletion(const RegionRecord* region)
{
    for (int c = 0; c < gCurveCount; c++)
        gCurveTable[c]->mark = 0;
    for (int j = 0; j < region->joinCount; j++)
        for (int c = 0; c < region->joins[j]->curveCount; c++)
            region->joins[j]->curves[c]->mark = 1;
    for (int j = 0; j < region->insideJoinCount; j++)
        for (int c = 0; c < region->insideJoins[j]->curveCount; c++)
            region->insideJoins[j]->curves[c]->mark = 1;
    for (int c = 0; c < region->insideCurveCount; c++)
        region->insideCurves[c]->mark = 1;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        bool all = mesh->chainCount > 0;
        for (int k = 0; k < mesh->chainCount && all; k++)
            all = mesh->boundingChains[k]->mark != 0;
        if (!all)
            continue;
        for (int k = 0; k < mesh->chainCount; k++)
            mesh->boundingChains[k]->mark = 0;
        bool left = false;
        for (int c = 0; c < gCurveCount && !left; c++)
            left = gCurveTable[c]->mark != 0;
        if (!left) {
            mesh->selected = 1;
            return 1;
        }
    }
    return 0;
}

uint8_t deleteRegionMeshes()
{
    if (!isRegionMeshingCommand() || !confirmEditDiscardingResults(kEditGeometry, "Deleting a model object", 1))
        return 0;
    for (int m = 0; m < gSurfaceMeshCount; m++)
        gSurfaceMeshTable[m]->selected = 0;
    bool found = false;
    for (int i = 0; i < gRegionCount; i++)
        if (gRegionTable[i]->mark != 0 && markRegionMeshForDeletion(gRegionTable[i]))
            found = true;
    if (!found)
        return 0;
    freeTrailingSurfaceMeshes();
    uint8_t result = deleteUnusedSurfaceMeshes() ? 1 : 0;
    redrawModelView(kRedrawGraphicStyle, kRefreshExtents, kRebuildFaces);
    return result;
}

void resetRegionTables()
{
    gRegionTable = nullptr;
    gRegionCount = 0;
    gRegionCapacity = 0;
    gCurveJoinTable = nullptr;
    gCurveJoinCount = 0;
    gCurveJoinCapacity = 0;
    gCurveJointTable = nullptr;
    gCurveJointCount = 0;
    gCurveJointCapacity = 0;
}

void undoRegionSelection()
{
    // Region selections keep no Undo memory: the regions are rebuilt on every entry.
}

void redoRegionSelection()
{
    // Nothing to redo, as for Undo.
}

void drawJoinDirectionArrow(const CurveJoin* join, const double point[3], const double direction[3])
{
    if (!gMeshDebugMode || gMainViewWindow == kNoWindow)
        return;
    double tip[3];
    for (int i = 0; i < 3; i++)
        tip[i] = point[i] + 2.0 * direction[i];
    int32_t a[2], b[2];
    projectPointToWindow(point, a);
    projectPointToWindow(tip, b);
    beginWindowDrawing(gMainViewWindow, kBracketPlain);
    selectBluePen();
    movePortPen(a[0], a[1]);
    drawPortLineTo(b[0], b[1]);
    selectRedPen();
    char text[16];
    snprintf(text, sizeof(text), "%d", join->number);
    drawPortText(b[0], b[1], text);
    endWindowDrawing();
}
