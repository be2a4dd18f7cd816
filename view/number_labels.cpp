// Object number labels of the model view: the label font of the screen font size setting,
// numbers centred over projected model points, and the label point of every kind of
// object. Called by the number display of the selection tools (interaction/) and by the
// element annotation drawers of other subsystems.
#include "view/number_labels.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/records.h"
#include "core/services.h"
#include "model/curves.h"
#include "shell/drawing_port.h"
#include "view/projection.h"
#include "view/view_state.h"

int16_t gScreenFontSize = 1;  // View preferences: 9 point labels at start-up
int16_t gLabelCharWidth = 6;  // the character size of setting 1
int16_t gLabelCharHeight = 12;

// ==== Label font ==========================================================================

void selectLabelFontBySetting()
{
    switch (gScreenFontSize) {
    case 1: selectFontArial13(); gLabelCharWidth = 6; gLabelCharHeight = 12; break;
    case 2: selectFontArialBold13(); gLabelCharWidth = 6; gLabelCharHeight = 12; break;
    case 3: selectFontArial14(); gLabelCharWidth = 7; gLabelCharHeight = 14; break;
    case 4: selectFontArialBold15(); gLabelCharWidth = 7; gLabelCharHeight = 14; break;
    case 5: selectFontArial16(); gLabelCharWidth = 8; gLabelCharHeight = 16; break;
    case 6: selectFontArialBold16(); gLabelCharWidth = 8; gLabelCharHeight = 16; break;
    case 7: selectFontArial18(); gLabelCharWidth = 9; gLabelCharHeight = 18; break;
    case 8: selectFontArialBold18(); gLabelCharWidth = 9; gLabelCharHeight = 18; break;
    default: return; // no font of the setting: the port keeps its font
    }
    // On paper the labels keep their proportion: an Arial scaled by the printer scale.
    if (gDrawTarget == kDrawTargetPrinter)
        selectScaledFont(1, (int16_t)(gLabelCharHeight * gPrinterScale));
}

// ==== Numbers over points =================================================================

int digitCountForLabel(int32_t n)
{
    if (n <= 9)
        return 1;
    if (n <= 99)
        return 2;
    if (n <= 999)
        return 3;
    if (n <= 9999)
        return 4;
    return 5;
}

// "n" centred on the projection of the point with its baseline `drop` pixels below the
// point's row (drawPortText leaves out a position outside 0..32767).
static void drawNumberLabel(int32_t n, const double point[3], int32_t drop)
{
    int32_t window[2] = {0, 0};
    projectPointToWindow(point, window);
    char text[16];
    std::snprintf(text, sizeof text, "%d", (int)n);
    drawPortText(window[0] - 3 * digitCountForLabel(n), window[1] + drop, text);
}

void drawNumberLabelAtPoint(int32_t n, const double point[3])
{
    drawNumberLabel(n, point, 10);
}

void drawNumberLabelAbovePoint(int32_t n, const double point[3])
{
    drawNumberLabel(n, point, 3);
}

// ==== Label points ========================================================================

void getCurveMidpoint(CurveRecord* chain, double out[3])
{
    out[0] = out[1] = out[2] = 0.0;
    if (!chain)
        return;
    gChainTargetLength = 0.5 * measureCurveChainLength(chain);
    pointAtChainLength(chain);
    for (int i = 0; i < gModelDimension && i < 3; i++)
        out[i] = gEvaluatedPoint[i];
}

void getPrimitiveLabelPoint(const CurveRecord* primitive, double out[3])
{
    const int16_t kSphere = 82, kCylinder = 83, kTorus = 84, kAxisLengthValue = 12;
    double centre[3] = {0, 0, 0};
    double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    primitiveCentre(primitive, centre);
    primitiveAxes(primitive, axes);
    int dimension = gModelDimension < 3 ? gModelDimension : 3;
    switch (primitive->type) {
    case kSphere:
    case kTorus:
        for (int i = 0; i < dimension; i++)
            out[i] = centre[i];
        break;
    case kCylinder:
        for (int i = 0; i < dimension; i++)
            out[i] = centre[i] + axes[2][i] * primitive->geometry[kAxisLengthValue] * 0.5;
        break;
    default: // the patches (81, 85, 86, 87) and the flat plane (90)
        primitivePointAt(primitive, 0.5, 0.5, centre, axes, out);
        break;
    }
}

// Mean position of `count` nodes into out.
static void meanNodePosition(NodeRecord* const* nodes, int32_t count, double out[3])
{
    out[0] = out[1] = out[2] = 0.0;
    if (!nodes || count <= 0)
        return;
    for (int32_t k = 0; k < count; k++)
        for (int i = 0; i < gModelDimension && i < 3; i++)
            out[i] += nodes[k]->pos[i];
    for (int i = 0; i < gModelDimension && i < 3; i++)
        out[i] /= count;
}

void drawObjectNumberLabel(int16_t kind, int32_t index, const void* record)
{
    if (!record)
        return;
    double point[3] = {0, 0, 0};
    switch (kind) {
    case kLabelKindNode: {
        const NodeRecord* node = static_cast<const NodeRecord*>(record);
        for (int i = 0; i < gModelDimension && i < 3; i++)
            point[i] = node->pos[i];
        break;
    }
    case kLabelKindCurve:
        getCurveMidpoint(const_cast<CurveRecord*>(static_cast<const CurveRecord*>(record)), point);
        break;
    case kLabelKindPrimitive:
        getPrimitiveLabelPoint(static_cast<const CurveRecord*>(record), point);
        break;
    case kLabelKindSurfaceMesh: {
        const SurfaceMeshRecord* mesh = static_cast<const SurfaceMeshRecord*>(record);
        meanNodePosition(mesh->nodes, mesh->nodeCount, point);
        break;
    }
    case kLabelKindVolumeMesh: {
        const VolumeMeshRecord* mesh = static_cast<const VolumeMeshRecord*>(record);
        meanNodePosition(mesh->nodes, mesh->nodeCount, point);
        break;
    }
    case kLabelKindElement:
    case kLabelKindLineElement:
    case kLabelKindSurfaceElement:
    case kLabelKindVolumeElement: {
        const ElementRecord* element = static_cast<const ElementRecord*>(record);
        meanNodePosition(element->nodes, element->nodeCount, point);
        break;
    }
    default:
        return; // 6, 8, 9, 10 and codes outside 1..13 have no label
    }
    drawNumberLabelAtPoint(index + 1, point);
}
