// Primitive shading: the response of one light in one- and two-light mode, the lit
// hemisphere tessellation, the ramp and grid palettes in the colour table, the 256-entry
// ramp table, the sphere depth-cue range and the stereo drawing matrix.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/slot_pens.h"
#include "shell/drawing_pens.h"
#include "view/view_menu.h"
#include "view/drawing_primitives.h"
#include "view/shading_palettes.h"
#include "view/stereo.h"
#include "view/view_state.h"
#include "test_render_face_meshes.h"

namespace {

// The colour a 16-bit entry becomes in the colour table.
PlatColour tableColour(uint16_t red, uint16_t green, uint16_t blue)
{
    Rgb16 wide = {red, green, blue};
    Rgb8 narrow;
    rgb16ToRgb8(&wide, &narrow);
    return platRgb(narrow.red, narrow.green, narrow.blue);
}

TEST(ShadingPalettes, LightOfOneLightInBothModes)
{
    const double toward[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};    // light on the viewing axis
    const double behind[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}};  // light from behind the model
    const double tilted = std::sqrt(0.5);
    struct Case {
        const double (*light)[3];  // light frame
        double normal[3];          // unit normal in view space
        int mode;                  // 1 one-light, 2 two-light
        double level;              // expected response
    };
    const Case cases[] = {
        {toward, {0, 0, 1}, 1, 0.85 * 2.0},         // facing: diffuse 1 and highlight 1
        {toward, {0, 0, 1}, 2, 2.0},
        {toward, {tilted, 0, tilted}, 2, tilted},   // reflection at right angles: no highlight
        {behind, {0, 0, 1}, 2, 0.0},                // facing away from the light: nothing
        {behind, {0, 0, 1}, 1, 0.15 * 2.0},         // lit weakly from the reversed side
        {toward, {0, 0, -1}, 1, 0.85 * 2.0},        // a back-facing normal is mirrored
    };
    for (const Case& c : cases)
        EXPECT_NEAR(lightLevelForLight(c.normal, c.light, c.mode), c.level, 1e-12)
            << c.normal[0] << " " << c.normal[2] << " mode " << c.mode;

    // The primitive level uses the third light alone, or the first two (the second at half).
    setDefaultLights(&gLightSettings);
    const double n[3] = {0.1, 0.2, std::sqrt(0.95)};
    gPrimitiveTwoLights = 0;
    EXPECT_DOUBLE_EQ(primitiveLightLevel(n), lightLevelForLight(n, gLightFrames[2], 1));
    gPrimitiveTwoLights = 1;
    EXPECT_DOUBLE_EQ(primitiveLightLevel(n), lightLevelForLight(n, gLightFrames[0], 2) +
                                                 0.5 * lightLevelForLight(n, gLightFrames[1], 2));
}

// The tessellation has the stated counts, covers the disc inscribed in ring n once with
// consistently turned facets, and has its brightest facet at level 1.
TEST(ShadingPalettes, HemisphereTessellation)
{
    setDefaultLights(&gLightSettings);
    const int ringCounts[] = {1, 3, 16};
    for (int n : ringCounts) {
        SCOPED_TRACE(n);
        gPrimitiveTwoLights = 0;
        buildHemisphereFacets(n);
        EXPECT_EQ(gPrimitiveTwoLights, 1);
        ASSERT_EQ(gHemisphereVertexCount, 2 * n * (n + 1) + 1);
        ASSERT_EQ(gHemisphereFacetCount, 4 * n * n);
        double signedArea = 0.0, area = 0.0;
        int brightest = 0;
        for (int f = 0; f < gHemisphereFacetCount; f++) {
            const HemisphereFacet& facet = gHemisphereFacets[f];
            const HemisphereVertex* a = facet.vertex[0];
            const HemisphereVertex* b = facet.vertex[1];
            const HemisphereVertex* c = facet.vertex[2];
            double twice = (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
            signedArea += twice / 2;
            area += std::fabs(twice) / 2;
            EXPECT_LE(facet.level, 1.0);
            brightest += facet.level == 1.0 ? 1 : 0;
        }
        const double pi = 3.14159265358979323846;
        double inscribed = 2.0 * n * std::sin(pi / (2.0 * n)); // area of the regular 4n-gon
        EXPECT_NEAR(area, inscribed, 1e-9);
        EXPECT_NEAR(std::fabs(signedArea), inscribed, 1e-9);
        EXPECT_EQ(brightest, 1);
        EXPECT_GT(gHemisphereMaxLevel, 0.0);
    }
    EXPECT_EQ(gHemisphereVertexCount, 545);
    EXPECT_EQ(gHemisphereFacetCount, 1024);
    freeHemisphereFacets();
    EXPECT_EQ(gHemisphereVertices, nullptr);
    EXPECT_EQ(gHemisphereFacetCount, 0);
    freeHemisphereFacets(); // a second call frees nothing
}

TEST(ShadingPalettes, RampAndGridPalettes)
{
    render_mesh::captureNotices();
    render_mesh::setUpModel();
    createDrawingPens();
    struct Entry {
        int index;                   // colour table index
        uint16_t red, green, blue;   // expected 16-bit colour
    };
    applyPrimitivePalette();
    const Entry primitive[] = {{1, 1107, 1107, 1107},    {60, 65535, 65535, 65535}, {61, 44649, 2877, 2877},
                               {120, 65535, 65535, 65535}, {121, 0, 34206, 0},      {180, 62658, 65535, 62658},
                               {181, 2877, 2877, 34206},   {240, 65535, 65535, 65535}, {241, 65535, 65535, 65535}};
    for (const Entry& e : primitive)
        EXPECT_EQ(gColourIndexTable[e.index], tableColour(e.red, e.green, e.blue)) << e.index;
    applyFourRampPalette60();
    EXPECT_EQ(gColourIndexTable[121], tableColour(2877, 34206, 2877));
    EXPECT_EQ(gColourIndexTable[61], tableColour(44649, 2877, 2877));
    applyRedBlueGridPalette();
    const Entry grid[] = {{1, 0, 0, 0}, {2, 0, 0, 22271}, {16, 20223, 0, 0}, {225, 60159, 0, 65535},
                          {226, 2000, 2000, 2000}};
    for (const Entry& e : grid)
        EXPECT_EQ(gColourIndexTable[e.index], tableColour(e.red, e.green, e.blue)) << e.index;
    EXPECT_EQ(gPaletteCode, 20);
    // The colour scheme re-application builds the grid palette again.
    gColourIndexTable[226] = 0;
    applyColourScheme();
    EXPECT_EQ(gColourIndexTable[226], tableColour(2000, 2000, 2000));

    buildFourRampTable256();
    EXPECT_EQ(gFourRampTable256[15][0], 65535);
    EXPECT_EQ(gFourRampTable256[16][0], 32765);
    EXPECT_EQ(gFourRampTable256[75][1], 59 * 546);
    EXPECT_EQ(gFourRampTable256[135][2], 59 * 1110);
    EXPECT_EQ(gFourRampTable256[195][1], 32765 + 59 * 546);
    EXPECT_EQ(gFourRampTable256[255][2], 32765 + 59 * 546);
}

TEST(ShadingPalettes, SphereDepthRange)
{
    const double depths[] = {4.0, -2.0, 7.5, 0.0};
    computeSphereDepthRange(depths, 4);
    EXPECT_DOUBLE_EQ(gPrimitiveDepthMin, -2.0);
    EXPECT_DOUBLE_EQ(gPrimitiveDepthRange, 9.5);
    const double sorted[] = {1.0, 2.0, 6.0};
    takeSphereDepthRangeSorted(sorted, 3);
    EXPECT_DOUBLE_EQ(gPrimitiveDepthMin, 1.0);
    EXPECT_DOUBLE_EQ(gPrimitiveDepthRange, 5.0);
}

// The second eye turns the view 3.6 degrees about the screen's vertical axis, keeps the
// view rotation, and gives the same matrix when applied twice.
TEST(ShadingPalettes, StereoDrawingMatrix)
{
    render_mesh::setUpModel();
    const double angles[3] = {20, 30, 0};
    anglesToRotationMatrix(angles, gViewRotation);
    gZoomFactor = 2.0;
    gZoomBaseScale = 50.0;
    double rotation[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            rotation[i][j] = gViewRotation[i][j];
    rotateDrawMatrixForStereo();
    double first[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            first[i][j] = gViewDrawMatrix[i][j];
            EXPECT_EQ(gViewRotation[i][j], rotation[i][j]);
        }
    rotateDrawMatrixForStereo();
    const double theta = 2.0 * 3.14159265358979323846 / 100.0;
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(gViewDrawMatrix[i][j], first[i][j]);
        // The vertical (second) column is the rotation's, scaled and negated.
        EXPECT_NEAR(gViewDrawMatrix[i][1], -100.0 * rotation[i][1], 1e-9);
        EXPECT_NEAR(gViewDrawMatrix[i][0],
                    100.0 * (rotation[i][0] * std::cos(theta) - rotation[i][2] * std::sin(theta)), 1e-9);
    }
}

} // namespace
