// Light levels of faces and vertex records from the light sources, the light range of a
// picture and the shade values painted from it: a face facing the light and faces at an
// angle, the Optimum contrast, no light at all, the palette-mode cut-off, and the helpers
// that interpolate inside a face (natural coordinates, corner values, point shades).
#include <gtest/gtest.h>

#include <cmath>

#include "view/view_redraw.h"
#include "view/face_projection.h"
#include "view/view_menu.h"
#include "view/drawing_primitives.h"
#include "view/render_settings.h"
#include "test_render_face_meshes.h"

namespace {

const double kPi = 3.14159265358979323846;

// Only light 1 on, at full intensity, shining along the viewing axis.
void useOneViewingLight(int16_t formula)
{
    setDefaultLights(&gLightSettings);
    gLightSettings.on[1] = 0;
    gLightSettings.on[2] = 0;
    gLightSettings.intensity[0] = 10;
    gLightSettings.direction[0][0] = 0.0;
    gLightSettings.direction[0][1] = 0.0;
    gLightSettings.direction[0][2] = 1.0;
    rebuildLightFrames(gLightSettings.direction);
    gReflectionFormula = formula;
    gShininess = 3.0;
}

// A single triangle turned by `degrees` about the y axis away from the viewer (facing +z
// at 0), as its own part.
SurfaceMeshRecord* addTiltedTriangle(double degrees, double x0)
{
    double t = degrees * kPi / 180.0;
    NodeRecord* a = fixture::addNode(x0, 0, 0);
    NodeRecord* b = fixture::addNode(x0 + std::cos(t), 0, std::sin(t));
    NodeRecord* c = fixture::addNode(x0, 1, 0);
    return render_mesh::addMesh({render_mesh::makeElement({a, b, c}, kElementKindSurface)});
}

// The pipeline steps up to the light levels of the records.
void lightTheFaces()
{
    const double angles[3] = {0, 0, 0};
    const double centre[3] = {0, 0, 0};
    render_mesh::placeView(angles, centre);
    render_mesh::buildFaces(0);
    computeFaceViewNormals(gRenderFaces, gRenderFaceCount);
    updateVertexNormalsInView();
    computeFaceLightLevels(gVertexNormals, gVertexNormalCount);
}

// A face facing the light gets the full level, one at an angle the cosine (linear formula)
// or more with the highlight, and the light range runs from the lights' floor to ceiling.
TEST(FaceLighting, LevelsOfFacesFacingTheLightAndAtAnAngle)
{
    struct Case {
        int16_t formula;     // reflection formula
        double tilt;         // degrees away from the light
        double level;        // expected light level of the records
    };
    // Nonlinear: a + (0.33521 exp(theta / 2) + 0.26479) s^3 with s = cos(2 theta).
    auto nonlinear = [](double theta) {
        double s = std::cos(2 * theta);
        return std::cos(theta) + (0.33521 * std::exp(theta / 2) + 0.26479) * (s > 0 ? s * s * s : 0.0);
    };
    const Case cases[] = {{0, 0, 1.0}, {0, 60, 0.5}, {0, 89, std::cos(89 * kPi / 180)},
                          {1, 0, 1.6}, {1, 30, nonlinear(30 * kPi / 180)}, {1, 60, 0.5}};
    gShadeStepCount = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "formula " << c.formula << " tilt " << c.tilt);
        render_mesh::setUpModel();
        useOneViewingLight(c.formula);
        addTiltedTriangle(c.tilt, 0.0);
        lightTheFaces();
        ASSERT_EQ(gVertexNormalCount, 3);
        for (int r = 0; r < 3; r++)
            EXPECT_NEAR(gVertexNormals[r]->lightLevel, c.level, 1e-9);
        EXPECT_NEAR(gLightLevelMax, c.formula == 0 ? 1.0 : 1.6, 1e-9);
        EXPECT_NEAR(gLightLevelMin, lightLevelFloor(), 1e-12);
        EXPECT_LE(gLightLevelMin, 0.0);
        EXPECT_NEAR(gLightLevelRange, gLightLevelMax - gLightLevelMin, 1e-12);
        EXPECT_NEAR(gBandSpanTolerance, gLightLevelRange * 1e-5, 1e-15);
    }
}

// Shade values: the ends of the range, the fixed shade when the range vanishes (Optimum
// over equal records), without lights, and in palette mode with more than 30 bands.
TEST(FaceLighting, ShadeValuesFromTheLightRange)
{
    gShadeStepCount = 60;
    const double fixed = 59 * 0.85;
    render_mesh::setUpModel();
    useOneViewingLight(0);
    addTiltedTriangle(0.0, 0.0);
    addTiltedTriangle(60.0, 3.0);
    lightTheFaces();
    ASSERT_NEAR(gLightLevelMax, 1.0, 1e-12);
    ASSERT_NEAR(gLightLevelMin, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(shadeFromLightLevel(gLightLevelMax), 57.0);
    EXPECT_DOUBLE_EQ(shadeFromLightLevel(2.0), 57.0);
    EXPECT_DOUBLE_EQ(shadeFromLightLevel(-1e-9), 0.0);
    EXPECT_NEAR(shadeFromLightLevel(0.5), 28.5, 1e-12);
    // The records of the tilted triangle (the last three) are half lit.
    EXPECT_NEAR(vertexShadeValue(gVertexNormals[5]), 28.5, 1e-9);
    storeFaceCornerValues(gRenderFaces, gRenderFaceCount);
    EXPECT_NEAR(gRenderFaces[0]->cornerShade[0], 57.0, 1e-9);
    EXPECT_NEAR(gRenderFaces[1]->cornerShade[2], 28.5, 1e-9);
    // By interpolated normals the same shades come from the view normals.
    gInterpolateNormals = 1;
    EXPECT_NEAR(vertexShadeValue(gVertexNormals[5]), 28.5, 1e-9);
    gInterpolateNormals = 0;

    // Palette mode with more than 30 bands: no shading by light.
    gPaletteMode = 1;
    gContourBandCount = 31;
    EXPECT_DOUBLE_EQ(vertexShadeValue(gVertexNormals[5]), fixed);
    gContourBandCount = 30;
    EXPECT_NEAR(vertexShadeValue(gVertexNormals[5]), 28.5, 1e-9);
    gPaletteMode = 0;

    // Optimum over records that all face the light alike: range 0, fixed shade.
    render_mesh::setUpModel();
    addTiltedTriangle(0.0, 6.0);
    gShadeContrastOptimum = 1;
    lightTheFaces();
    EXPECT_DOUBLE_EQ(gLightLevelRange, 0.0);
    for (int r = 0; r < gVertexNormalCount; r++)
        EXPECT_DOUBLE_EQ(vertexShadeValue(gVertexNormals[r]), fixed);
    gShadeContrastOptimum = 0;

    // No light on: ceiling and floor 0, every shade fixed.
    gLightSettings.on[0] = 0;
    EXPECT_DOUBLE_EQ(lightLevelCeiling(), 0.0);
    EXPECT_DOUBLE_EQ(lightLevelFloor(), 0.0);
    lightTheFaces();
    EXPECT_DOUBLE_EQ(faceShadeValue(gRenderFaces[0]), fixed);
}

// Natural coordinates of points of a face, the corner values of an 8-node face's centre,
// and the level at a point interpolated from the corners.
TEST(FaceLighting, InterpolationInsideAFace)
{
    render_mesh::setUpModel();
    useOneViewingLight(0);
    const double ring[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    std::vector<NodeRecord*> nodes;
    for (int k = 0; k < 8; k++) {
        nodes.push_back(fixture::addNode(ring[k][0], ring[k][1]));
        nodes.back()->displayValue = k < 4 ? 1.0 : 3.0;
    }
    render_mesh::addMesh({render_mesh::makeElement(nodes, kElementKindSurface)});
    NodeRecord* q[4] = {fixture::addNode(5, 0), fixture::addNode(6, 0), fixture::addNode(6, 1), fixture::addNode(5, 1)};
    render_mesh::addMesh({render_mesh::makeElement({q[0], q[1], q[2], q[3]}, kElementKindSurface)});
    lightTheFaces();
    ASSERT_EQ(gRenderFaceCount, 8 + 2);

    // Face 1 of the 8-node element is (1, 8, 7): all weight on the centre gives (0, 0).
    RenderFace* centreFace = gRenderFaces[1];
    ASSERT_EQ(centreFace->corner[1], gQuad8CentreNodes[0]);
    struct Case {
        RenderFace* face;      // face of the point
        double a[2];           // first two area coordinates
        double expected[2];    // natural coordinates
    };
    const Case cases[] = {
        {centreFace, {0, 1}, {0, 0}},               // the centre node
        {centreFace, {1, 0}, {0, -1}},              // node 1
        {centreFace, {0.5, 0.5}, {0, -0.5}},        // halfway from node 1 to the centre
        {gRenderFaces[8], {0, 0}, {1, 1}},          // quadrilateral face (0, 1, 2): node 2
        {gRenderFaces[8], {1.0 / 3, 1.0 / 3}, {1.0 / 3, -1.0 / 3}},
    };
    for (const Case& c : cases) {
        double a[3] = {c.a[0], c.a[1], 99.0};
        double out[2];
        EXPECT_EQ(naturalCoordinatesInFace(c.face, a, out), c.face->element);
        EXPECT_NEAR(a[2], 1.0 - c.a[0] - c.a[1], 1e-15);
        EXPECT_NEAR(out[0], c.expected[0], 1e-12);
        EXPECT_NEAR(out[1], c.expected[1], 1e-12);
    }

    // Centre value: -0.25 x (1 + 1 + 3 + 3) + 0.5 x (1 + 1 + 3 + 3) = 2.
    storeFaceCornerResultValues(centreFace);
    EXPECT_DOUBLE_EQ(centreFace->cornerValue[0], 1.0);
    EXPECT_DOUBLE_EQ(centreFace->cornerValue[1], 2.0);
    EXPECT_DOUBLE_EQ(centreFace->cornerValue[2], 3.0);

    // A point's level is the weighted sum of the corner records' levels.
    gVertexNormals[0]->lightLevel = 0.2;
    centreFace->vertexNormal[0]->lightLevel = 0.4;
    centreFace->vertexNormal[2]->lightLevel = 1.0;
    const double w[3] = {0.5, 0.25, 0.25};
    interpolateFacePointShade(centreFace, w);
    EXPECT_NEAR(centreFace->lightLevel, 0.5 * 0.4 + 0.25 * 0.2 + 0.25 * 1.0, 1e-12);

    // Behind-triangle test in window coordinates (depth grows toward the viewer).
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, c[3] = {0, 10, 10};
    const double inFront[3] = {2, 2, 5}, behind[3] = {2, 2, 1}, outside[3] = {20, 20, 0};
    EXPECT_EQ(isPointBehindTriangle(a, b, c, behind), 1);
    EXPECT_EQ(isPointBehindTriangle(a, b, c, inFront), 0);
    EXPECT_EQ(isPointBehindTriangle(a, b, c, outside), -1);
}

} // namespace
