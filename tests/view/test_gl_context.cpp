// The main view's OpenGL context: its pixel format and initial state (lights, two-sided
// lighting, depth test, stencil bits), the viewport kept 17 pixels inside the window, the
// reset of the matrices, the release on close, and the ground images read from bitmaps.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "platform/gl.h"
#include "platform/resource.h"
#include "platform/window_dc.h"
#include "test_gl_frame_fixture.h"
#include "view/view_state.h"

namespace {

class GlContextTest : public GlViewTest {
protected:
    void SetUp() override { setUpGlView(1000, 700); }
};

// Four floats of a light parameter.
static void expectLight(GLenum light, GLenum parameter, float a, float b, float c, float d)
{
    float value[4] = {-9, -9, -9, -9};
    glGetLightfv(light, parameter, value);
    EXPECT_FLOAT_EQ(value[0], a);
    EXPECT_FLOAT_EQ(value[1], b);
    EXPECT_FLOAT_EQ(value[2], c);
    EXPECT_FLOAT_EQ(value[3], d);
}

TEST_F(GlContextTest, InitialStateAndPixelFormat)
{
    ASSERT_NE(gGlContext, 0u);
    EXPECT_EQ(gGlContextReady, 1);
    EXPECT_EQ(platGetCurrentGlContext(), gGlContext);
    PlatPixelFormat format = {};
    ASSERT_GT(platDescribeGlPixelFormat(platGetPixelFormat(gMainViewGlDc), &format), 0);
    EXPECT_TRUE(format.flags & kPfdDoubleBuffer);
    EXPECT_TRUE(format.flags & kPfdSupportOpenGl);
    EXPECT_EQ(format.pixelType, kPfdTypeRgba);
    EXPECT_GE(format.depthBits, 24);
    EXPECT_GE(format.stencilBits, 1);
    EXPECT_EQ(gGlStencilBits, format.stencilBits);
    EXPECT_EQ(gGlStencilMask, (1 << gGlStencilBits) - 1);

    GLint value = 0;
    glGetIntegerv(GL_SHADE_MODEL, &value);
    EXPECT_EQ(value, GL_SMOOTH);
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(value, GL_LEQUAL);
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &value);
    EXPECT_EQ(value, 1);
    const GLenum enabled[] = {GL_LIGHTING, GL_DEPTH_TEST, GL_NORMALIZE, GL_COLOR_MATERIAL, GL_LIGHT0, GL_LIGHT1};
    for (GLenum capability : enabled)
        EXPECT_TRUE(glIsEnabled(capability)) << capability;
    EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
    float ambient[4];
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
    EXPECT_FLOAT_EQ(ambient[0], 0.3f);
    EXPECT_FLOAT_EQ(ambient[3], 1.0f);
    // Directional lights given under the identity model-view: positions as set.
    expectLight(GL_LIGHT0, GL_POSITION, 1, 1, 1, 0);
    expectLight(GL_LIGHT0, GL_AMBIENT, 0.9f, 0.9f, 0.9f, 0);
    expectLight(GL_LIGHT0, GL_SPECULAR, 1, 1, 1, 1);
    expectLight(GL_LIGHT1, GL_POSITION, -1, 1, -1, 0);
    expectLight(GL_LIGHT1, GL_DIFFUSE, 1, 1, 1, 0);
    expectLight(GL_LIGHT2, GL_POSITION, 0.5f, -0.7f, 0.8f, 0);
    float red = 0;
    glGetFloatv(GL_RED_SCALE, &red);
    EXPECT_FLOAT_EQ(red, 1.0f);
    EXPECT_DOUBLE_EQ(gSunDirection[2], 1.0);
}

TEST_F(GlContextTest, PlaneModelCopiesTwoSunComponents)
{
    gSunDirection[2] = 5.0;
    gModelDimension = 2;
    initGlState();
    EXPECT_DOUBLE_EQ(gSunDirection[0], 1.0);
    EXPECT_DOUBLE_EQ(gSunDirection[1], 1.0);
    EXPECT_DOUBLE_EQ(gSunDirection[2], 5.0);
}

TEST_F(GlContextTest, ViewportIsTheWindowLessSeventeenPixels)
{
    EXPECT_EQ(gViewPixelWidth, 983);
    EXPECT_EQ(gViewPixelHeight, 683);
    EXPECT_DOUBLE_EQ(gGlAspect, 983.0 / 683.0);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 983);
    EXPECT_EQ(viewport[3], 683);
    EXPECT_EQ(gGlViewport[2], 983);
    // A resize of the window is followed by the drawing size.
    PlatRect smaller = {0, 0, 417, 317};
    setGlViewportFromWindow(smaller);
    EXPECT_EQ(gViewPixelWidth, 400);
    EXPECT_EQ(gViewPixelHeight, 300);
}

TEST_F(GlContextTest, ResetLoadsIdentityMatrices)
{
    gGlModelView[12] = 55.0;
    gGlViewAngle = 10.0;
    gModelShiftedToCentre = 1;
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 10, 0, 10, -1, 1);
    resetGlViewMatrices();
    EXPECT_DOUBLE_EQ(gGlModelView[12], 0.0);
    EXPECT_DOUBLE_EQ(gGlModelView[15], 1.0);
    EXPECT_DOUBLE_EQ(gGlViewAngle, 54.0);
    EXPECT_EQ(gModelShiftedToCentre, 0);
    double projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    for (int i = 0; i < 16; i++)
        EXPECT_DOUBLE_EQ(projection[i], i % 5 == 0 ? 1.0 : 0.0);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(GlContextTest, CloseReleasesTheContextOnce)
{
    GlContextHandle context = gGlContext;
    releaseMainViewGlContext();
    EXPECT_FALSE(platIsGlContext(context));
    EXPECT_EQ(gGlContext, 0u);
    EXPECT_EQ(platGetCurrentGlContext(), 0u);
    releaseMainViewGlContext(); // nothing left to release
    // A new creation makes a new context.
    createMainViewGlContext(gMainViewWindow);
    EXPECT_NE(gGlContext, 0u);
    EXPECT_TRUE(platIsGlContext(gGlContext));
}

// Artwork of the test bitmaps: every pixel red 255, green 128, blue 0.
static int paintOrange(PlatImage* image)
{
    PlatRect all = {0, 0, image->width, image->height};
    platFillImageRect(image, &all, 0xFF8000);
    return 1;
}

TEST_F(GlContextTest, GroundImagesAreReadOnceAsFloats)
{
    static const PlatBitmapResource resources[] = {
        {3630, nullptr, 4, 3, nullptr, paintOrange}, {3632, nullptr, 2, 2, nullptr, paintOrange},
        {3633, nullptr, 2, 2, nullptr, paintOrange}, {3634, nullptr, 2, 2, nullptr, paintOrange},
        {3711, nullptr, 1, 1, nullptr, paintOrange}, {3712, nullptr, 1, 1, nullptr, paintOrange},
        {3713, nullptr, 1, 1, nullptr, paintOrange}, {3714, nullptr, 1, 1, nullptr, paintOrange},
    };
    platRegisterBitmapResources(resources, 8);
    loadGroundImageBitmaps();
    ASSERT_EQ(gGroundImagesLoaded, 1);
    ASSERT_NE(gGroundImages[0], nullptr);
    EXPECT_EQ(gGroundImageSizes[0][0], 4);
    EXPECT_EQ(gGroundImageSizes[0][1], 3);
    EXPECT_EQ(gGroundImageSizes[2][0], 2);
    const float* pixel = gGroundImages[1] + 4 * 3; // the last pixel of slot 1
    EXPECT_FLOAT_EQ(pixel[0], 1.0f);
    EXPECT_FLOAT_EQ(pixel[1], 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(pixel[2], 0.0f);
    EXPECT_FLOAT_EQ(pixel[3], 0.7f);
    EXPECT_FLOAT_EQ(gGroundImages[4][3], 1.0f);
    float* first = gGroundImages[0];
    loadGroundImageBitmaps(); // loaded already: nothing is read again
    EXPECT_EQ(gGroundImages[0], first);
    uint16_t w = 9, h = 9;
    EXPECT_EQ(loadBitmapAsRgbaFloats(9999, &w, &h, 1.0f), nullptr); // unknown resource
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    platClearResources();
}

} // namespace
