// Primitive shading: the light level of a view-space normal in one- or two-light mode, the
// lit unit hemisphere that shaded spheres are drawn from, the depth-cue range of spheres,
// and the 60-level ramp and red-blue grid palettes. Called by the primitive renderer, the
// member shading of frame sections, the grid planes and the colour scheme re-application.
#include "view/shading_palettes.h"

#include <cmath>

#include "core/memory.h"
#include "core/vector_math.h"
#include "shell/windows.h"
#include "view/view_menu.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"

int16_t gPrimitiveTwoLights = 0;               // one-light mode after a model reset
HemisphereVertex** gHemisphereVertices = nullptr; // built by buildHemisphereFacets
int gHemisphereVertexCount = 0;                // vertices in use
HemisphereFacet* gHemisphereFacets = nullptr;  // built by buildHemisphereFacets
int gHemisphereFacetCount = 0;                 // facets in use
double gHemisphereMaxLevel = 0.0;              // largest raw facet level
double gPrimitiveDepthMin = 0.0;               // set by the sphere depth range
double gPrimitiveDepthRange = 0.0;             // set by the sphere depth range
uint16_t gFourRampTable256[256][3] = {};       // filled by buildFourRampTable256

double lightLevelForLight(const double normal[3], const double light[3][3], int mode)
{
    double m[3];
    for (int i = 0; i < 3; i++)
        m[i] = light[i][0] * normal[0] + light[i][1] * normal[1] + light[i][2] * normal[2];
    double r[3] = {2.0 * m[0] * m[2], 2.0 * m[1] * m[2], 2.0 * m[2] * m[2] - 1.0};
    double diffuse = m[2];
    double s = r[0] * light[2][0] + r[1] * light[2][1] + r[2] * light[2][2];
    double e = normal[2] > 0.0 ? diffuse : -diffuse;
    double weight, h;
    if (mode == 1) {
        if (e > 0.0) {
            weight = 0.85;
            h = s;
        } else {
            e = -e;
            h = -s;
            weight = 0.15;
        }
    } else {
        if (!(e > 0.0))
            return 0.0;
        weight = 1.0;
        h = s;
    }
    double highlight = h > 0.0 ? std::pow(h, 5.0) : 0.0;
    return (e + highlight) * weight;
}

double primitiveLightLevel(const double normal[3])
{
    if (gPrimitiveTwoLights != 0)
        return lightLevelForLight(normal, gLightFrames[0], 2) + 0.5 * lightLevelForLight(normal, gLightFrames[1], 2);
    return lightLevelForLight(normal, gLightFrames[2], 1);
}

void freeHemisphereFacets()
{
    for (int i = 0; i < gHemisphereVertexCount; i++)
        freeBlock(gHemisphereVertices[i]);
    freeBlock(gHemisphereVertices);
    freeBlock(gHemisphereFacets);
    gHemisphereVertices = nullptr;
    gHemisphereFacets = nullptr;
    gHemisphereVertexCount = 0;
    gHemisphereFacetCount = 0;
}

// First vertex number of ring i (ring 0 is the pole).
static int ringStart(int i)
{
    return i == 0 ? 0 : 2 * (i - 1) * i + 1;
}

// Vertex k of ring i, wrapping past the ring's end to its first vertex.
static HemisphereVertex* ringVertex(int i, int k)
{
    int length = i == 0 ? 1 : 4 * i;
    return gHemisphereVertices[ringStart(i) + k % length];
}

void buildHemisphereFacets(int rings)
{
    freeHemisphereFacets();
    if (rings <= 0)
        return;
    const double pi = 3.14159265358979323846;
    gHemisphereVertexCount = 2 * rings * (rings + 1) + 1;
    gHemisphereFacetCount = 4 * rings * rings;
    gHemisphereVertices = (HemisphereVertex**)allocZeroedArray(gHemisphereVertexCount, sizeof(HemisphereVertex*));
    gHemisphereFacets = (HemisphereFacet*)allocZeroedArray(gHemisphereFacetCount, sizeof(HemisphereFacet));
    for (int v = 0; v < gHemisphereVertexCount; v++)
        gHemisphereVertices[v] = (HemisphereVertex*)allocZeroedArray(1, sizeof(HemisphereVertex));
    for (int i = 1; i <= rings; i++) {
        double psi = pi / 2.0 - i * pi / (2.0 * rings);
        for (int k = 0; k < 4 * i; k++) {
            double phi = k * (pi / 2.0) / i;
            HemisphereVertex* vertex = gHemisphereVertices[ringStart(i) + k];
            vertex->x = std::cos(phi) * std::cos(psi);
            vertex->y = std::sin(phi) * std::cos(psi);
        }
    }
    int next = 0;
    for (int i = 1; i <= rings; i++)
        for (int q = 0; q < 4; q++) {
            for (int k = 0; k <= i - 1; k++) {
                HemisphereFacet* facet = &gHemisphereFacets[next++];
                facet->vertex[0] = ringVertex(i, q * i + k);
                facet->vertex[1] = ringVertex(i, q * i + k + 1);
                facet->vertex[2] = ringVertex(i - 1, q * (i - 1) + k);
            }
            for (int k = 0; k <= i - 2; k++) {
                HemisphereFacet* facet = &gHemisphereFacets[next++];
                facet->vertex[0] = ringVertex(i - 1, q * (i - 1) + k);
                facet->vertex[1] = ringVertex(i, q * i + k + 1);
                facet->vertex[2] = ringVertex(i - 1, q * (i - 1) + k + 1);
            }
        }
    gPrimitiveTwoLights = 1;
    gHemisphereMaxLevel = 0.0;
    for (int f = 0; f < gHemisphereFacetCount; f++) {
        HemisphereFacet* facet = &gHemisphereFacets[f];
        double x = 0.0, y = 0.0;
        for (int j = 0; j < 3; j++) {
            x += facet->vertex[j]->x / 3.0;
            y += facet->vertex[j]->y / 3.0;
        }
        double normal[3] = {x, y, safeSqrt(1.0 - x * x - y * y)};
        facet->level = primitiveLightLevel(normal);
        if (facet->level > gHemisphereMaxLevel)
            gHemisphereMaxLevel = facet->level;
    }
    if (gHemisphereMaxLevel > 0.0)
        for (int f = 0; f < gHemisphereFacetCount; f++)
            gHemisphereFacets[f].level /= gHemisphereMaxLevel;
}

void computeSphereDepthRange(const double* depths, int count)
{
    double lo = 1e29, hi = -1e29;
    for (int i = 0; i < count; i++) {
        lo = std::fmin(lo, depths[i]);
        hi = std::fmax(hi, depths[i]);
    }
    gPrimitiveDepthMin = lo;
    gPrimitiveDepthRange = hi - lo;
}

void takeSphereDepthRangeSorted(const double* sortedDepths, int count)
{
    if (count <= 0)
        return;
    gPrimitiveDepthMin = sortedDepths[0];
    gPrimitiveDepthRange = sortedDepths[count - 1] - sortedDepths[0];
}

// Writes the entries into the colour table and realises the main view's palette.
static void setPaletteEntries(const ColourTableEntry* entries, int count)
{
    setColourTableEntries(gMainViewWindow, (int16_t)count, entries);
    realizeWindowPalette(gMainViewWindow);
}

// The 241 entries of the four 60-level ramps and white; greenFrom2877 lifts the green
// ramp's red and blue channels by 2877 (the colour scheme 30 form).
static void applyRampPalette(bool greenFrom2877)
{
    ColourTableEntry entries[241];
    for (int j = 0; j < 60; j++) {
        unsigned jj = (unsigned)(j * j);
        uint16_t grey = (uint16_t)(1107 + 1092 * j);
        entries[j] = {(int16_t)(1 + j), grey, grey, grey};
        entries[60 + j] = {(int16_t)(61 + j), (uint16_t)(6 * jj - 20887), (uint16_t)(18 * jj + 2877),
                           (uint16_t)(18 * jj + 2877)};
        uint16_t greenRedBlue = (uint16_t)(18 * jj + (greenFrom2877 ? 2877 : 0));
        entries[120 + j] = {(int16_t)(121 + j), greenRedBlue, (uint16_t)(9 * jj - 31330), greenRedBlue};
        entries[180 + j] = {(int16_t)(181 + j), (uint16_t)(18 * jj + 2877), (uint16_t)(18 * jj + 2877),
                            (uint16_t)(9 * jj - 31330)};
    }
    entries[240] = {241, 65535, 65535, 65535};
    setPaletteEntries(entries, 241);
}

void applyPrimitivePalette()
{
    applyRampPalette(false);
}

void applyFourRampPalette60()
{
    applyRampPalette(true);
}

void applyRedBlueGridPalette()
{
    ColourTableEntry entries[226];
    for (int a = 0; a < 15; a++)
        for (int b = 0; b < 15; b++) {
            uint16_t red = a == 0 ? 0 : (uint16_t)(20223 + 3072 * (a - 1));
            uint16_t blue = b == 0 ? 0 : (uint16_t)(22271 + 3328 * (b - 1));
            entries[15 * a + b] = {(int16_t)(1 + 15 * a + b), red, 0, blue};
        }
    entries[225] = {226, 2000, 2000, 2000};
    setPaletteEntries(entries, 226);
    gPaletteCode = 20;
}

void buildFourRampTable256()
{
    gFourRampTable256[15][0] = gFourRampTable256[15][1] = gFourRampTable256[15][2] = 65535;
    struct Ramp {
        int first;            // first entry of the ramp
        uint16_t start[3];    // its colour
        uint16_t step[3];     // added per further entry
    };
    static const Ramp kRamps[4] = {{16, {32765, 0, 32765}, {546, 546, 546}},
                                   {76, {32765, 0, 0}, {546, 1110, 1110}},
                                   {136, {0, 32765, 0}, {768, 546, 768}},
                                   {196, {0, 0, 32765}, {1110, 1110, 546}}};
    for (const Ramp& ramp : kRamps)
        for (int k = 0; k < 60; k++)
            for (int c = 0; c < 3; c++)
                gFourRampTable256[ramp.first + k][c] = (uint16_t)(ramp.start[c] + k * ramp.step[c]);
}
