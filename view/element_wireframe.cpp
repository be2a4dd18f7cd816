// Element wireframe drawing by property class: the line elements of curve chains with their
// joint symbols, and the spring, interface, slip-bar, cut-off and anchor symbols drawn at
// the nodes' window positions. Called by the wireframe scene and the selection highlights.
#include "view/element_wireframe.h"

#include <cmath>

#include "core/defaults.h"
#include "core/services.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/shaded_pictures_settings.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

int16_t gBoundarySymbolSize = 4;
uint8_t gHoverHighlighting = 0;

// ---- Small window geometry -----------------------------------------------------------------

static void windowLine(double ax, double ay, double bx, double by)
{
    const int32_t a[2] = {(int16_t)(int32_t)ax, (int16_t)(int32_t)ay};
    const int32_t b[2] = {(int16_t)(int32_t)bx, (int16_t)(int32_t)by};
    drawWindowLine(a, b);
}

static void nodeLine(const NodeRecord* a, const NodeRecord* b)
{
    windowLine(a->screen[0], a->screen[1], b->screen[0], b->screen[1]);
}

// ---- Line elements and joints ---------------------------------------------------------------

void drawTwoNodeElement(const ElementRecord* element)
{
    if (element != nullptr && element->nodeCount >= 2)
        nodeLine(element->nodes[0], element->nodes[1]);
}

void drawLineElementPolyline(const ElementRecord* element)
{
    for (int k = 0; k + 1 < element->nodeCount; k++)
        nodeLine(element->nodes[k], element->nodes[k + 1]);
}

void drawRigidJointSymbol(const NodeRecord* node)
{
    drawMarkerAtModelPoint(node->pos, 1);
}

void drawPinJointSymbol(const NodeRecord* node)
{
    drawMarkerAtModelPoint(node->pos, 2);
}

void drawEndReleaseSymbol(const ElementRecord* element, int16_t end)
{
    if (element->nodeCount < 2)
        return;
    const NodeRecord* own = element->nodes[end ? element->nodeCount - 1 : 0];
    const NodeRecord* other = element->nodes[end ? 0 : element->nodeCount - 1];
    const double dx = own->screen[0] - other->screen[0], dy = own->screen[1] - other->screen[1];
    const bool alongX = std::fabs(dx) > std::fabs(dy);
    const double dominant = alongX ? dx : dy, across = alongX ? dy : dx;
    if (std::abs((int32_t)dominant) < 2)
        return;
    const int s = dominant > 0 ? -1 : 1;
    const int32_t shiftDominant = 2 * s, shiftAcross = (int32_t)(2 * s * (across / dominant));
    const int32_t p[2] = {(int32_t)own->screen[0] + (alongX ? shiftDominant : shiftAcross),
                          (int32_t)own->screen[1] + (alongX ? shiftAcross : shiftDominant)};
    drawMarkerSymbol(p, 2);
}

// Element type code of the element's property set, -1 without one.
static int16_t elementTypeOf(const ElementRecord* element)
{
    const PropertySet* set = propertySetOfElement(element);
    return set ? set->elementType : (int16_t)-1;
}

void drawMemberEndSymbols(const ElementRecord* element)
{
    if (gHoverHighlighting)
        return;
    const int16_t type = elementTypeOf(element);
    bool pins = false, rigid = false;
    if (gAnalysisType == 6 || gAnalysisType == 7) {
        pins = true;
    } else if (gAnalysisType == 8 || gAnalysisType == 9 || gAnalysisType == 22) {
        pins = type == 6 || type == 7;
        rigid = !pins;
    } else {
        pins = type == 6 || type == 7;
        rigid = type == 8 || type == 9 || type == 22;
    }
    for (int k = 0; k < element->nodeCount; k++) {
        if (pins)
            drawPinJointSymbol(element->nodes[k]);
        else if (rigid)
            drawRigidJointSymbol(element->nodes[k]);
    }
}

// ---- Springs ------------------------------------------------------------------------------------

double springZigzagStart(double squaredLength)
{
    const double t = squaredLength > 0.0 ? 0.5 - 16.0 / squaredLength : 0.0;
    return t < 0.0 ? 0.0 : t;
}

// The five zigzag strokes from window point a along the direction to b, starting at
// fraction t of the way.
static void drawZigzag(const double a[2], const double b[2], double t)
{
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0)
        return;
    const double u[2] = {dx / length, dy / length};
    const double w = gBoundarySymbolSize * (gDrawTarget == 3 ? gPrinterScale : 1.0);
    double h = w / 4.0;
    if (h < 1.0)
        h = 1.0;
    const double shape[6][2] = {{0, 0}, {-w, h}, {w, 3 * h}, {-w, 5 * h}, {w, 7 * h}, {0, 8 * h}};
    const double start[2] = {a[0] + t * dx, a[1] + t * dy};
    int32_t previous[2] = {0, 0};
    for (int k = 0; k < 6; k++) {
        const int32_t ox = (int32_t)(shape[k][0] * u[1] + shape[k][1] * u[0]);
        const int32_t oy = (int32_t)(shape[k][0] * -u[0] + shape[k][1] * u[1]);
        const int32_t p[2] = {(int32_t)(start[0] + ox), (int32_t)(start[1] + oy)};
        if (k > 0)
            drawWindowLine(previous, p);
        previous[0] = p[0];
        previous[1] = p[1];
    }
}

void drawSpringSymbol(const double a[2], const double b[2])
{
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    drawZigzag(a, b, springZigzagStart(dx * dx + dy * dy));
    windowLine(a[0], a[1], b[0], b[1]);
}

void drawSpringCurve(const CurveRecord* segment)
{
    if (isGreenhouseEdition() || segment == nullptr || segment->nodeCount < 2)
        return;
    double a[3], b[3];
    projectPointToWindowXYZ(segment->nodes[0]->pos, a, 3);
    projectPointToWindowXYZ(segment->nodes[1]->pos, b, 3);
    drawSpringSymbol(a, b);
}

void drawHertzSpringSymbol(const CurveRecord* segment)
{
    if (segment == nullptr || segment->nodeCount < 2)
        return;
    const double a[2] = {segment->nodes[0]->screen[0], segment->nodes[0]->screen[1]};
    const double b[2] = {segment->nodes[1]->screen[0], segment->nodes[1]->screen[1]};
    drawZigzag(a, b, 0.0);
}

// ---- Double lines: interfaces, slip bars, cut-offs ---------------------------------------------------

static void drawOffsetPair(const double a[2], const double b[2], double scale)
{
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double length = std::sqrt(dx * dx + dy * dy);
    double u[2] = {1.0, 0.0};
    if (length >= 0.1) {
        u[0] = dx / length;
        u[1] = dy / length;
    }
    const double o[2] = {u[1] * scale, -u[0] * scale};
    windowLine(a[0] + o[0], a[1] + o[1], b[0] + o[0], b[1] + o[1]);
    windowLine(a[0] - o[0], a[1] - o[1], b[0] - o[0], b[1] - o[1]);
}

void drawDoubleLine(const double a[2], const double b[2])
{
    drawOffsetPair(a, b, 1.0);
}

void drawThinDoubleLine(const double a[2], const double b[2])
{
    drawOffsetPair(a, b, 0.5);
}

static void doubleLineBetween(const NodeRecord* p, const NodeRecord* q, bool thin)
{
    const double a[2] = {p->screen[0], p->screen[1]}, b[2] = {q->screen[0], q->screen[1]};
    if (thin)
        drawThinDoubleLine(a, b);
    else
        drawDoubleLine(a, b);
}

void drawInterfaceElement(const ElementRecord* element)
{
    if (element->nodeCount < 2)
        return;
    if (gDeformedShapeShown && element->nodeCount >= 4) {
        doubleLineBetween(element->nodes[0], element->nodes[1], true); // the two faces apart
        doubleLineBetween(element->nodes[2], element->nodes[3], true);
    } else {
        doubleLineBetween(element->nodes[0], element->nodes[1], false);
    }
}

void drawSlipElement(const ElementRecord* element)
{
    if (element->nodeCount >= 2)
        doubleLineBetween(element->nodes[0], element->nodes[1], false);
}

void drawCutoffElement(const ElementRecord* element)
{
    drawSlipElement(element);
}

void drawCurveInterfaceElements(const CurveRecord* segment)
{
    for (int e = 0; e < segment->elementCount; e++)
        if (segment->elements[e])
            drawInterfaceElement(segment->elements[e]);
}

// ---- Anchors and arrows ---------------------------------------------------------------------------

void drawAnchorSymbol(const ElementRecord* element)
{
    if (element->nodeCount < 2)
        return;
    const double a[2] = {(double)(int32_t)element->nodes[0]->screen[0], (double)(int32_t)element->nodes[0]->screen[1]};
    const double b[2] = {(double)(int32_t)element->nodes[1]->screen[0], (double)(int32_t)element->nodes[1]->screen[1]};
    windowLine(a[0], a[1], b[0], b[1]);
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0)
        return;
    const double angle = std::atan2(dy, dx) + 3.141592653589793 / 4.0;
    const double c = std::cos(angle), s = std::sin(angle);
    const double r = length > 10.0 ? 4.0 : 0.4 * length;
    windowLine(a[0], a[1], a[0] + r * c, a[1] + r * s);
    windowLine(a[0], a[1], a[0] + r * s, a[1] - r * c);
    windowLine(b[0], b[1], b[0] - r * c, b[1] - r * s);
    windowLine(b[0], b[1], b[0] - r * s, b[1] + r * c);
}

void drawElementEndArrow(const ElementRecord* element)
{
    if (element->nodeCount < 2)
        return;
    const double* p = element->nodes[0]->screen;
    const double* q = element->nodes[1]->screen;
    const double dx = q[0] - p[0], dy = q[1] - p[1];
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < 1e-15)
        return;
    const double u[2] = {dx / length, dy / length};
    const double base[2] = {q[0] - 8 * u[0], q[1] - 8 * u[1]};
    const PlatPoint corners[3] = {{(int32_t)q[0], (int32_t)q[1]},
                                  {(int32_t)(base[0] + 4 * u[1]), (int32_t)(base[1] - 4 * u[0])},
                                  {(int32_t)(base[0] - 4 * u[1]), (int32_t)(base[1] + 4 * u[0])}};
    fillPortPolygon(corners, 3);
}

// ---- By class ----------------------------------------------------------------------------------

// The drawing of one element by class; selected: the highlight's variant of the table.
static void drawElementByClassWith(const ElementRecord* element, bool selected)
{
    if (element == nullptr)
        return;
    const PropertySet* set = propertySetOfElement(element);
    const bool lineModel = gGeometricKind == kGeometricKindLine;
    if (set == nullptr && !lineModel && !selected)
        return;
    const bool trussSolids = gTrussFrameRenderingOn &&
                             (gGraphicStyle == kStyleShaded || gGraphicStyle == kStylePaletteShaded);
    if (lineModel || (set && (isLineElementSet(set) || isAxisymShellSet(set)))) {
        if (trussSolids && !isGreenhouseEdition())
            return;
        drawLineElementPolyline(element);
        if (!(selected && trussSolids))
            drawMemberEndSymbols(element);
    } else if (set && isInterfaceSet(set)) {
        if (selected ? set->elementType == 16 : isSurfaceInterfaceSet(set))
            drawInterfaceElement(element);
    } else if (set && isSlipElementSet(set)) {
        drawSlipElement(element);
    } else if (set && isEmbeddedSet(set)) {
        drawLineElementPolyline(element); // an embedded bar along its nodes
    } else if (set && testAnchorSet(set)) {
        drawAnchorSymbol(element);
    } else if (set && isCutoffSet(set)) {
        drawCutoffElement(element);
    } else {
        drawTwoNodeElement(element);
    }
}

void drawElementByClass(const ElementRecord* element)
{
    drawElementByClassWith(element, false);
}

void drawElementByClassSelected(const ElementRecord* element)
{
    drawElementByClassWith(element, true);
}
