// Light levels of vertex normal records and faces, the light range of the current picture
// and the shade values the painters step their colours by; with the interpolation helpers
// of the per-pixel painters. Called by the picture drivers after the view normals.
#include "view/view_redraw.h"

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "view/view_menu.h"
#include "view/drawing_primitives.h"
#include "view/render_settings.h"

double gLightLevelMin = 0.0;        // set by computeFaceLightLevels
double gLightLevelMax = 0.0;        // set by computeFaceLightLevels
double gLightLevelRange = 0.0;      // set by computeFaceLightLevels
double gBandSpanTolerance = 1e-5;   // kept until a picture has a usable light range

double lightLevelOfNormal(const double normal[3])
{
    return sumLightIntensity(normal, gLightSettings);
}

// Smallest and largest light level over the records (Optimum) or the lights' own bounds.
static void lightLevelBounds(VertexNormalRecord** a, int aCount, VertexNormalRecord** b, int bCount,
                             double* min, double* max)
{
    if (gShadeContrastOptimum) {
        double lo = 1e29, hi = -1e29;
        for (int i = 0; i < aCount; i++) {
            lo = std::fmin(lo, a[i]->lightLevel);
            hi = std::fmax(hi, a[i]->lightLevel);
        }
        for (int i = 0; i < bCount; i++) {
            lo = std::fmin(lo, b[i]->lightLevel);
            hi = std::fmax(hi, b[i]->lightLevel);
        }
        *min = lo;
        *max = hi;
        return;
    }
    *max = lightLevelCeiling();
    *min = lightLevelFloor();
}

// Tolerance below which a face's spread counts as one band, from a usable light range.
static void updateBandSpanTolerance(double range)
{
    if (range > 0.005)
        gBandSpanTolerance = range * 1e-5;
}

void computeFaceLightLevels(VertexNormalRecord** records, int count)
{
    for (int i = 0; i < count; i++)
        records[i]->lightLevel = lightLevelOfNormal(records[i]->viewNormal);
    double min = 0.0, max = 0.0;
    lightLevelBounds(records, count, nullptr, 0, &min, &max);
    gLightLevelMin = min;
    gLightLevelMax = max;
    gLightLevelRange = max - min;
    updateBandSpanTolerance(gLightLevelRange);
}

void computeCutFaceLightLevels()
{
    for (int i = 0; i < gVertexNormalCount; i++)
        gVertexNormals[i]->lightLevel = lightLevelOfNormal(gVertexNormals[i]->viewNormal);
    for (int i = 0; i < gCutVertexNormalCount; i++)
        gCutVertexNormals[i]->lightLevel = lightLevelOfNormal(gCutVertexNormals[i]->viewNormal);
    double min = 0.0, max = 0.0;
    lightLevelBounds(gVertexNormals, gVertexNormalCount, gCutVertexNormals, gCutVertexNormalCount, &min,
                     &max);
    updateBandSpanTolerance(max - min);
}

void computeShadeNormalLightLevels(RenderFace** faces, int count)
{
    double lo = 1e29, hi = -1e29;
    for (int f = 0; f < count; f++) {
        faces[f]->lightLevel = lightLevelOfNormal(faces[f]->shadeNormal);
        lo = std::fmin(lo, faces[f]->lightLevel);
        hi = std::fmax(hi, faces[f]->lightLevel);
    }
    if (!gShadeContrastOptimum) {
        hi = lightLevelCeiling();
        lo = lightLevelFloor();
    }
    updateBandSpanTolerance(hi - lo);
}

double lightLevelCeiling()
{
    double directions[3][3];
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 3; k++)
            directions[i][k] = gLightSettings.direction[i][k];
    rebuildLightFrames(directions);
    double best = 0.0;
    for (int i = 0; i < 3; i++) {
        if (gLightSettings.on[i] == 0)
            continue;
        double axis[3] = {gLightFrames[i][2][0], gLightFrames[i][2][1], gLightFrames[i][2][2]};
        if (axis[2] < 0.0) {
            for (int k = 0; k < 3; k++)
                gLightFrames[i][2][k] = -gLightFrames[i][2][k];
            for (int k = 0; k < 3; k++)
                axis[k] = -axis[k];
        }
        best = std::fmax(best, lightLevelOfNormal(axis));
    }
    return best;
}

double lightLevelFloor()
{
    double lowest = 0.0;
    for (int i = 0; i < 10; i++) {
        double direction[3] = {std::sin(0.6283185307179586 * i), std::cos(0.6283185307179586 * i), 0.0};
        lowest = std::fmin(lowest, lightLevelOfNormal(direction));
    }
    return lowest;
}

double shadeFromLightLevel(double level)
{
    double steps = gShadeStepCount - 3;
    if (level >= gLightLevelMax)
        return steps;
    if (level < gLightLevelMin)
        return 0.0;
    return (level - gLightLevelMin) / gLightLevelRange * steps;
}

// Shading by light is active: the contour "With Shading" box, unless the palette mode
// draws more than 30 bands.
static bool isShadingActive()
{
    return gWithShading && !(gPaletteMode == 1 && gContourBandCount > 30);
}

// The shade of every face when the picture is not shaded by light.
static double fixedShade()
{
    return (gShadeStepCount - 1) * 0.85;
}

double shadeValueFromNormal(const double normal[3])
{
    if (isShadingActive() && gLightLevelRange > 0.005)
        return shadeFromLightLevel(lightLevelOfNormal(normal));
    return fixedShade();
}

// Shade by normal interpolation, by light level, or fixed, as the preferences choose.
static double shadeOf(const double* normal, double level)
{
    if (gInterpolateNormals == 1)
        return shadeValueFromNormal(normal);
    if (isShadingActive() && gLightLevelRange > 0.005)
        return shadeFromLightLevel(level);
    return fixedShade();
}

double faceShadeValue(const RenderFace* face)
{
    return shadeOf(face->shadeNormal, face->lightLevel);
}

double vertexShadeValue(const VertexNormalRecord* record)
{
    return shadeOf(record->viewNormal, record->lightLevel);
}

double pointShadeValue(const double* value)
{
    return shadeOf(value, value[0]);
}

void interpolateFacePointShade(RenderFace* face, const double weights[3])
{
    if (face->vertexNormal[0] == nullptr || face->vertexNormal[1] == nullptr || face->vertexNormal[2] == nullptr)
        return;
    if (gInterpolateNormals == 1) {
        int n = modelAxisCount();
        for (int i = 0; i < n; i++) {
            double sum = 0.0;
            for (int j = 0; j < 3; j++)
                sum += weights[j] * face->vertexNormal[j]->viewNormal[i];
            face->shadeNormal[i] = sum;
        }
        return;
    }
    double level = 0.0;
    for (int j = 0; j < 3; j++)
        level += weights[j] * face->vertexNormal[j]->lightLevel;
    face->lightLevel = level;
}

// True when the corner is not one of the element's own nodes (the centre of an 8-node face).
static bool isCentreCorner(const ElementRecord* element, const NodeRecord* corner)
{
    if (element == nullptr || element->nodeCount != 8)
        return false;
    for (int k = 0; k < 8; k++)
        if (element->nodes[k] == corner)
            return false;
    return true;
}

void storeFaceCornerResultValues(RenderFace* face)
{
    for (int j = 0; j < 3; j++) {
        const NodeRecord* corner = face->corner[j];
        if (isCentreCorner(face->element, corner)) {
            double sum = 0.0;
            for (int k = 0; k < 8; k++)
                sum += kQuad8CentreWeights[k] * face->element->nodes[k]->displayValue;
            face->cornerValue[j] = sum;
        } else {
            face->cornerValue[j] = corner->displayValue;
        }
    }
}

ElementRecord* naturalCoordinatesInFace(RenderFace* face, double a[3], double out[2])
{
    static const double kTri3[3][2] = {{1, 0}, {0, 1}, {0, 0}};
    static const double kQuad4[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    static const double kTri6[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0, 0.5}, {0, 0}, {0.5, 0}};
    static const double kQuad8[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    ElementRecord* element = face->element;
    a[2] = 1.0 - a[0] - a[1];
    out[0] = out[1] = 0.0;
    if (element == nullptr)
        return element;
    const double(*table)[2] = nullptr;
    switch (element->nodeCount) {
    case 3:
        table = kTri3;
        break;
    case 4:
        table = kQuad4;
        break;
    case 6:
        table = kTri6;
        break;
    case 8:
        table = kQuad8;
        break;
    default:
        return element;
    }
    // The position of each corner in the element; a centre node has none and adds (0, 0).
    for (int i = 0; i < 3; i++) {
        int position = -1;
        for (int k = 0; k < element->nodeCount; k++)
            if (element->nodes[k] == face->corner[i])
                position = k;
        if (position < 0)
            continue;
        out[0] += table[position][0] * a[i];
        out[1] += table[position][1] * a[i];
    }
    return element;
}

int isPointBehindTriangle(const double a[3], const double b[3], const double c[3], const double p[3])
{
    double coords[3];
    if (!triangleAreaCoords(a, b, c, p, coords))
        return -1;
    double depth = coords[0] * a[2] + coords[1] * b[2] + coords[2] * c[2];
    return p[2] <= depth ? 1 : 0;
}
