// The division commands over the selected curves (Divide, Divide as a whole, Undivide,
// Reverse, Divide Smart, Divide by control points), the quick redraw that shows their
// result and the selection flags they read. Each runs the division kernel on every selected
// curve that no mesh uses ("free" curves); a curve that bounds a mesh keeps its divisions.
//
// Design notes: the division globals of the kernel (gDivisionCount, gDivisionRatio and the
// two weights) are the commands' input; Divide and Divide Smart leave the ratio they used,
// Divide as a whole leaves the ratio 1, Reverse puts the weights and the count back.
#include "geometry/curve_commands.h"

#include <cmath>
#include <vector>

#include "core/defaults.h"
#include "core/objects.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "geometry/curve_construction.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "model/curves.h"
#include "model/sets.h"
#include "model/mesh_objects.h"
#include "model/result_state.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"

uint8_t gSelectedCurvesDivided = 0; // recomputed by refreshCurveSelectionFlags

const int16_t kDivisionOperationCode = -121; // gLastOperationCode of the division commands
static const char kMeshedCurvesNotice[] = "Meshed curve(s) could not be redivided.";

// ==== Selection flags and helpers ===========================================================

static bool isCurveDrawOrSelectMode()
{
    return (gEditMode >= kEditModeDrawLine && gEditMode <= kEditModeDrawRectangle) || gEditMode == kEditModeSelectCurve;
}

void refreshCurveSelectionFlags()
{
    gCurvesSelected = 0;
    gSelectedCurvesDivided = 0;
    if (!isCurveDrawOrSelectMode())
        return;
    for (int c = 0; c < gCurveCount; c++) {
        const CurveRecord* curve = gCurveTable[c];
        if (!curve || !curve->selected)
            continue;
        gCurvesSelected = 1;
        if (countChainNodes(curve) > 0)
            gSelectedCurvesDivided = 1;
    }
}

static double distance3(const double* a, const double* b)
{
    double d = 0.0;
    for (int i = 0; i < 3; i++)
        d += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(d);
}

// A selected curve that no mesh uses (the marks as markCurvesUsedByMeshes left them).
static bool isSelectedFreeCurve(const CurveRecord* curve)
{
    return curve && curve->selected && !curve->inUse;
}

// The meshed-curves notice of a command, once, outside line models: when a selected curve
// carries the mesh-use mark.
static void noticeMeshedSelectedCurves()
{
    if (gGeometricKind == kGeometricKindLine)
        return;
    for (int c = 0; c < gCurveCount; c++) {
        const CurveRecord* curve = gCurveTable[c];
        if (curve && curve->selected && curve->inUse) {
            showNotice(kMeshedCurvesNotice);
            return;
        }
    }
}

// Every selected free rectangle replaced by its four sides, from the last curve to the first.
static void explodeSelectedRectangles()
{
    for (int c = gCurveCount - 1; c >= 0; c--) {
        CurveRecord* curve = gCurveTable[c];
        if (isSelectedFreeCurve(curve) && curve->type == kCurveRectangle)
            explodeRectangleCurve(curve);
    }
}

// The start of the commands that change divisions: the operation recorded, the model
// modified, the mesh-use marks renewed and the notice shown when meshed curves are selected.
static void beginDivisionChange()
{
    gLastOperationCode = kDivisionOperationCode;
    gDocumentModified = 1;
    markCurvesUsedByMeshes();
    noticeMeshedSelectedCurves();
}

// ==== Divide ================================================================================

void redivideCurvesCommand()
{
    if (!gCurvesSelected)
        return;
    beginDivisionChange();
    gResultState = kResultsNone;
    gDivisionRatio = gDivisionEndWeight / gDivisionStartWeight;
    explodeSelectedRectangles();
    bool any = false;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (!isSelectedFreeCurve(curve) || curve->type == kCurvePoint || curve->type == -1)
            continue;
        redivideCurveChain(curve);
        setChainDivisionGrading(curve, gDivisionStartWeight, gDivisionEndWeight);
        any = true;
    }
    if (any)
        purgeUnusedNodes();
    redrawSelectedCurveDivisions();
}

// ==== Divide as a whole =====================================================================

// The divisions each curve of `curves` takes of n over the lengths in `remaining`: one
// each first, then one more for each mean length left, then the largest remainders.
static void shareDivisionsByLength(std::vector<double>& remaining, std::vector<int16_t>& counts, int n)
{
    double total = 0.0;
    for (double r : remaining)
        total += r;
    const double t = total / n;
    bool gave = true;
    for (size_t i = 0; i < remaining.size() && n > 0; i++) {
        counts[i]++;
        n--;
        if (t >= remaining[i]) {
            total -= remaining[i];
            remaining[i] = 0.0;
        } else {
            total -= t;
            remaining[i] -= t;
        }
    }
    while (n > 0 && gave) {
        gave = false;
        for (size_t i = 0; i < remaining.size() && n > 0; i++) {
            if (remaining[i] < t)
                continue;
            remaining[i] -= t;
            total -= t;
            counts[i]++;
            n--;
            gave = true;
        }
    }
    while (n > 0) {
        int best = -1;
        for (size_t i = 0; i < remaining.size(); i++)
            if (remaining[i] > 0.0 && (best < 0 || remaining[i] > remaining[best]))
                best = (int)i;
        if (best < 0)
            break;
        counts[best]++;
        remaining[best] = 0.0;
        n--;
    }
}

void redivideSelectedCurves()
{
    if (!gCurvesSelected)
        return;
    const int16_t total = gDivisionCount;
    explodeSelectedRectangles();
    std::vector<CurveRecord*> curves;
    for (int c = 0; c < gCurveCount; c++)
        if (isSelectedFreeCurve(gCurveTable[c]))
            curves.push_back(gCurveTable[c]);
    if ((int)curves.size() > total) {
        showNotice("The number of selected curves is greater than the number of division!");
        return;
    }
    beginDivisionChange();
    gSelectedCurvesDivided = 0;
    curves.clear();
    std::vector<double> remaining;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (!isSelectedFreeCurve(curve))
            continue;
        curves.push_back(curve);
        remaining.push_back(measureCurveChainLength(curve));
        clearCurveChainDivisions(curve);
    }
    purgeUnusedNodes();
    if (curves.empty() || total < 1)
        return;
    std::vector<int16_t> counts(curves.size(), 0);
    gDivisionRatio = 1.0;
    shareDivisionsByLength(remaining, counts, total);
    for (size_t i = 0; i < curves.size(); i++) {
        gDivisionCount = counts[i];
        if (curves[i]->type == kCurvePoint)
            continue; // a point takes its share but gets no nodes
        updateChainDivisionNodes(curves[i]);
        setChainDivisionGrading(curves[i], 1.0, 1.0);
        buildCurveLineElements(curves[i]);
        projectCurveChainNodes(curves[i]);
    }
    gDivisionCount = total;
    redrawSelectedCurveDivisions();
}

// ==== Undivide and Reverse ==================================================================

void undivideSelectedCurves()
{
    if (!gCurvesSelected)
        return;
    beginDivisionChange();
    gSelectedCurvesDivided = 0;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (!isSelectedFreeCurve(curve))
            continue;
        clearCurveChainDivisions(curve);
        removeCurveFromLoadSets(curve);
    }
    purgeUnusedNodes();
    redrawSelectedCurveDivisions();
}

void reverseSelectedCurveGrading()
{
    gResultState = kResultsNone;
    const double savedStart = gDivisionStartWeight, savedEnd = gDivisionEndWeight;
    const int16_t savedCount = gDivisionCount;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (!isSelectedFreeCurve(curve))
            continue;
        int n = countChainNodes(curve) - 1;
        if (n <= 0)
            continue;
        double start = 1.0, end = 1.0;
        if (curve->scale[0] > 1e-6 && curve->scale[1] > 1e-6) {
            start = curve->scale[1];
            end = curve->scale[0];
        }
        gDivisionCount = (int16_t)n;
        gDivisionRatio = end / start;
        carryLineElementAttributes(curve, 1);
        clearCurveChainDivisions(curve);
        purgeUnusedNodes();
        updateChainDivisionNodes(curve);
        setChainDivisionGrading(curve, start, end);
        buildCurveLineElements(curve);
        carryLineElementAttributes(curve, 0);
        projectCurveChainNodes(curve);
    }
    gDivisionStartWeight = savedStart;
    gDivisionEndWeight = savedEnd;
    gDivisionCount = savedCount;
    redrawSelectedCurveDivisions();
}

// ==== Divide by control points ==============================================================

// The arc lengths along the chain at which its defining points stand: every vertex of a line
// or polyline segment; a segment whose points are not on it (arcs, splines, ellipses) gets
// as many equal parts as it has spans between points. Returns the division count.
static int16_t definingPointPositions(CurveRecord* chain)
{
    measureCurveChainLength(chain);
    int n = 0;
    gDivisionPositions[0] = 0.0;
    for (const CurveRecord* segment = chain; segment && n < kMaxDivisionCount; segment = segment->next) {
        const double start = segment->geometry[kGeomChainLength];
        const double length = segment->geometry[kGeomLength];
        if ((segment->type == kCurveLine || segment->type == kCurvePolyline) && segment->pointCount > 1) {
            double run = 0.0;
            for (int k = 1; k < segment->pointCount && n < kMaxDivisionCount; k++) {
                run += distance3(segment->points[k - 1], segment->points[k]);
                gDivisionPositions[++n] = start + run;
            }
        } else {
            int parts = segment->pointCount > 1 ? segment->pointCount - 1 : 1;
            for (int k = 1; k <= parts && n < kMaxDivisionCount; k++)
                gDivisionPositions[++n] = start + length * k / parts;
        }
    }
    gDivisionPositions[n] = gChainLength; // the last node on the chain's end
    return (int16_t)n;
}

void divideCurvesByControlPoints()
{
    if (!gCurvesSelected)
        return;
    beginDivisionChange();
    gResultState = kResultsNone;
    const int16_t savedCount = gDivisionCount;
    bool any = false;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (!isSelectedFreeCurve(curve) || curve->type == kCurvePoint || curve->type == -1)
            continue;
        carryLineElementAttributes(curve, 1);
        clearCurveChainDivisions(curve);
        gDivisionCount = definingPointPositions(curve);
        if (gDivisionCount < 1)
            continue;
        assignCurveChainDivisionNodes(curve);
        buildCurveLineElements(curve);
        carryLineElementAttributes(curve, 0);
        propagateCurveBoundaryToNodes(curve);
        projectCurveChainNodes(curve);
        setChainDivisionGrading(curve, 1.0, 1.0);
        any = true;
    }
    gDivisionCount = savedCount;
    if (any)
        purgeUnusedNodes();
    redrawSelectedCurveDivisions();
}

// ==== Divide Smart ==========================================================================

const int kMaxSizeSamples = 200; // reference curves one size estimate takes at most

// The curves whose division nodes feed the size estimate in the current run, by table index.
static std::vector<uint8_t> sReferenceCurves;

static bool isReferenceCurve(int index)
{
    return index < (int)sReferenceCurves.size() && sReferenceCurves[index] != 0;
}

// The distinct division nodes of a chain in order (a node equal to the one before skipped).
static void collectChainNodes(const CurveRecord* chain, std::vector<NodeRecord*>& out)
{
    out.clear();
    for (const CurveRecord* segment = chain; segment; segment = segment->next)
        for (int i = 0; i < segment->nodeCount; i++)
            if (segment->nodes[i] && (out.empty() || out.back() != segment->nodes[i]))
                out.push_back(segment->nodes[i]);
}

// In-plane coordinates of v relative to `origin` in the shared plane frame.
static void toPlaneFrame(const double* v, const double* origin, double out[2])
{
    double d[3] = {v[0] - origin[0], v[1] - origin[1], v[2] - origin[2]};
    out[0] = d[0] * gPlaneFrame.axisU[0] + d[1] * gPlaneFrame.axisU[1] + d[2] * gPlaneFrame.axisU[2];
    out[1] = d[0] * gPlaneFrame.axisV[0] + d[1] * gPlaneFrame.axisV[1] + d[2] * gPlaneFrame.axisV[2];
}

// True when the straight segment from p to the node n (at distance x) crosses a division
// segment of a reference curve strictly inside it.
static bool isDivisionSightBlocked(const double* p, const NodeRecord* n, double x)
{
    std::vector<NodeRecord*> nodes;
    for (int c = 0; c < gCurveCount; c++) {
        const CurveRecord* reference = gCurveTable[c];
        if (!reference || !isReferenceCurve(c))
            continue;
        collectChainNodes(reference, nodes);
        for (size_t k = 1; k < nodes.size(); k++) {
            const double* a = nodes[k - 1]->pos;
            const double* b = nodes[k]->pos;
            double u[3], v[3];
            for (int i = 0; i < 3; i++) {
                u[i] = a[i] - p[i];
                v[i] = b[i] - p[i];
            }
            double uv = 0.0, uu = 0.0, vv = 0.0;
            for (int i = 0; i < gModelDimension; i++) {
                uv += u[i] * v[i];
                uu += u[i] * u[i];
                vv += v[i] * v[i];
            }
            if (std::fabs(uv) <= 1e-5 || !(x > std::sqrt(uu) || x > std::sqrt(vv)))
                continue;
            // P on the line through the pair gives no plane: its sight runs along it or
            // leaves it at P, never crossing the pair inside.
            double ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            double normal[3] = {ab[1] * u[2] - ab[2] * u[1], ab[2] * u[0] - ab[0] * u[2], ab[0] * u[1] - ab[1] * u[0]};
            if (normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2] < 1e-24)
                continue;
            setPlaneFrame3Points(a, b, p);
            double pp[2], pn[2], pb[2];
            toPlaneFrame(p, a, pp);
            toPlaneFrame(n->pos, a, pn);
            toPlaneFrame(b, a, pb);
            if (pp[1] * pn[1] > 0.0 || pp[1] == pn[1])
                continue;
            double f = pp[1] / (pp[1] - pn[1]);
            double xc = pp[0] * (1.0 - f) + pn[0] * f;
            if (xc > 0.0 && xc < pb[0])
                return true;
        }
    }
    return false;
}

// The element size at point p: the inverse-distance mean of the local division lengths at
// the nearest visible node of every reference curve. False after the notice of too many
// references; the size is -1 when no reference gives a sample.
static bool estimateElementSizeAt(const double* p, double* size)
{
    std::vector<NodeRecord*> nodes;
    double sumWeighted = 0.0, sumWeights = 0.0;
    int samples = 0;
    for (int c = 0; c < gCurveCount; c++) {
        const CurveRecord* reference = gCurveTable[c];
        if (!reference || !isReferenceCurve(c))
            continue;
        collectChainNodes(reference, nodes);
        int best = -1;
        double bestDistance = 1e29;
        for (size_t k = 0; k < nodes.size(); k++) {
            double d = distance3(p, nodes[k]->pos);
            if (d < bestDistance && !isDivisionSightBlocked(p, nodes[k], d)) {
                best = (int)k;
                bestDistance = d;
            }
        }
        if (best < 0 || nodes.size() < 2)
            continue;
        if (samples >= kMaxSizeSamples) {
            showNotice("Too many curves to be divided at once.");
            return false;
        }
        const double* q = nodes[best]->pos;
        double h;
        if (best == 0)
            h = distance3(q, nodes[1]->pos);
        else if (best == (int)nodes.size() - 1)
            h = distance3(q, nodes[best - 1]->pos);
        else
            h = 0.5 * (distance3(q, nodes[best - 1]->pos) + distance3(q, nodes[best + 1]->pos));
        double w = bestDistance < 1e-6 ? 1e35 : 1.0 / bestDistance;
        sumWeighted += h * w;
        sumWeights += w;
        samples++;
    }
    *size = samples == 0 ? -1.0 : sumWeighted / sumWeights;
    return true;
}

bool smartDivideCurve(CurveRecord* curve)
{
    if (!curve || !curve->startPoint)
        return false;
    double a = 0.0, b = 0.0;
    if (!estimateElementSizeAt(curve->startPoint->pos, &a) || a <= 0.0)
        return false;
    curve->scale[0] = a;
    const PointRecord* end = curveChainEndPoint(curve);
    if (!end || !estimateElementSizeAt(end->pos, &b) || b <= 0.0)
        return false;
    curve->scale[1] = b;
    double s = std::sqrt(a * b);
    double length = measureCurveChainLength(curve);
    int n = (int)(length / s + 0.5);
    gDivisionCount = (int16_t)(n < 1 ? 1 : (n > kMaxDivisionCount ? kMaxDivisionCount : n));
    gDivisionRatio = b / a;
    gDivisionEndWeight = b / a;
    gDivisionStartWeight = 1.0;
    clearCurveChainDivisions(curve);
    updateChainDivisionNodes(curve);
    setChainDivisionGrading(curve, 1.0, b / a);
    buildCurveLineElements(curve);
    projectCurveChainNodes(curve);
    return true;
}

void smartDivideSelectedCurves()
{
    gLastOperationCode = kDivisionOperationCode;
    gSelectedCurvesDivided = 0;
    gDocumentModified = 1;
    markCurvesUsedByMeshes();
    const bool rightButton = isKeyDown(kKeyRightButton);
    bool anyCandidate = false;
    sReferenceCurves.assign(gCurveCount > 0 ? gCurveCount : 0, 0);
    std::vector<uint8_t> candidate(sReferenceCurves.size(), 0);
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (!curve)
            continue;
        bool reference;
        if (rightButton)
            reference = !curve->selected;
        else if (gGeometricKind == kGeometricKindLine)
            reference = curve->nodeCount > 2;
        else
            reference = curve->nodeCount > 0;
        sReferenceCurves[c] = reference ? 1 : 0;
        candidate[c] = reference ? 0 : 1;
        if (!reference && !curve->inUse)
            anyCandidate = true;
    }
    if (!anyCandidate) {
        showNotice("No curves to be divided.");
        return;
    }
    std::vector<CurveRecord*> chosen;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (curve && curve->selected && candidate[c] && !curve->inUse)
            chosen.push_back(curve);
    }
    for (CurveRecord* curve : chosen)
        smartDivideCurve(curve);
    redrawSelectedCurveDivisions();
}

// ==== Quick redraw ==========================================================================

void drawSelectedCurveDivisions()
{
    for (int c = 0; c < gCurveCount; c++)
        if (isSelectedFreeCurve(gCurveTable[c]))
            drawCurveChain(gCurveTable[c], 0);
}

void redrawSelectedCurveDivisions()
{
    if (gMainViewWindow == kNoWindow)
        return;
    const uint8_t savedOpenGl = gUseOpenGl;
    gUseOpenGl = 0;
    if (gGeometricKind == kGeometricKindLine) {
        drawModelWireframe();
    } else {
        beginViewDrawing(&gMainViewBuffer, false);
        drawSelectedCurveDivisions();
        endViewDrawing(gMainViewBuffer);
    }
    beginWindowDrawing(gMainViewWindow, 0);
    selectBlueLinePenGl();
    drawSelectedCurveDivisions();
    selectForegroundPenPlain();
    endWindowDrawing();
    gUseOpenGl = savedOpenGl;
}
