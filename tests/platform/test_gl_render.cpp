// Pictures drawn through the OpenGL layer: lit and depth-tested triangles swapped into a
// window image, stencil and depth buffers at work, and GLU's matrices and quadrics.
#include <GL/glu.h>

#include <cmath>

#include "tests/platform/test_gl_support.h"

namespace {

const int32_t kWidth = 64;   // target size of the scene tests
const int32_t kHeight = 48;

// Pixel-aligned orthographic view of the target with depth from -10 to 10.
void setPixelView()
{
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, 0, kHeight, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Lit colour channel of a face facing the viewer under one white directional light from
// (1, 1, 1) and the default global ambient 0.2, the material following the colour.
int litChannel(double colour)
{
    double level = 0.2 + 1.0 / std::sqrt(3.0);
    return int(std::lround(std::fmin(colour * level, 1.0) * 255.0));
}

void drawTriangle(float r, float g, float b, float z, const float corners[6])
{
    glColor3f(r, g, b);
    glBegin(GL_TRIANGLES);
    glNormal3f(0, 0, 1);
    for (int i = 0; i < 3; i++)
        glVertex3f(corners[2 * i], corners[2 * i + 1], z);
    glEnd();
}

}

TEST(GlRender, LitDepthTestedTrianglePairSwapsIntoWindowImage)
{
    SKIP_WITHOUT_OSMESA_LINK();
    GlWindowFixture gl;
    ASSERT_TRUE(gl.open(kWidth, kHeight));
    setPixelView();
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GLfloat lightDirection[4] = {1, 1, 1, 0};
    const GLfloat white[4] = {1, 1, 1, 1};
    const GLfloat none[4] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, lightDirection);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The nearer triangle is drawn first, so only the depth test keeps it on top.
    const float nearCorners[6] = {20, 4, 60, 4, 60, 44};
    const float farCorners[6] = {4, 4, 44, 4, 4, 44};
    drawTriangle(0.0f, 0.5f, 1.0f, 1.0f, nearCorners);
    drawTriangle(1.0f, 0.0f, 0.0f, -1.0f, farCorners);

    // Image larger than the client rectangle: pixels outside the rectangle stay.
    const uint32_t kUntouched = 0x00ABCDEF;
    TestImage surface(80, 60, kUntouched);
    PlatRect client = {8, 6, 8 + kWidth, 6 + kHeight};
    ASSERT_TRUE(platSwapGlBuffers(gl.target, &surface.image, &client));
    auto shown = [&](int32_t x, int32_t y) { // GL pixel (x, y) as placed in the image
        return surface.at(client.left + x, client.top + (kHeight - 1 - y));
    };
    uint32_t nearLit = (uint32_t(litChannel(0.5)) << 8) | uint32_t(litChannel(1.0));
    uint32_t farLit = uint32_t(litChannel(1.0)) << 16;
    EXPECT_PIXEL_NEAR(nearLit, shown(30, 8), 2);   // overlap: the nearer triangle
    EXPECT_PIXEL_NEAR(nearLit, shown(56, 30), 2);  // nearer triangle alone
    EXPECT_PIXEL_NEAR(farLit, shown(8, 30), 2);    // farther triangle alone
    EXPECT_PIXEL_NEAR(0x004080BFu, shown(8, 46), 1); // clear colour
    EXPECT_PIXEL_NEAR(0x004080BFu, shown(62, 46), 1);
    EXPECT_EQ(kUntouched, surface.at(7, 30));
    EXPECT_EQ(kUntouched, surface.at(client.right, 30));
    EXPECT_EQ(kUntouched, surface.at(30, 5));
    EXPECT_EQ(kUntouched, surface.at(30, client.bottom));
    // Bottom GL row lands on the rectangle's last row: the far triangle starts at y 4.
    EXPECT_PIXEL_NEAR(farLit, surface.at(client.left + 6, client.bottom - 1 - 4), 2);
    EXPECT_PIXEL_NEAR(0x004080BFu, surface.at(client.left + 6, client.bottom - 1), 1);

    // The depth buffer holds the nearer triangle's depth where they overlap.
    GLfloat depth = 0;
    ASSERT_TRUE(platGlReadPixels(30, 8, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth));
    EXPECT_NEAR(0.45, depth, 1e-4);
    ASSERT_TRUE(platGlReadPixels(8, 30, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth));
    EXPECT_NEAR(0.55, depth, 1e-4);
}

TEST(GlRender, SwapClipsToImageAndRectangle)
{
    SKIP_WITHOUT_OSMESA_LINK();
    GlWindowFixture gl;
    ASSERT_TRUE(gl.open(16, 8));
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1); // bottom left pixel green
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    struct Case {
        PlatRect rect;       // client rectangle in the image
        int32_t imageX;      // where GL pixel (0, 0) should appear, or -1 when clipped
        int32_t imageY;
        int32_t redCount;    // red pixels expected in the image
    };
    const Case cases[] = {
        {{0, 0, 16, 8}, 0, 7, 10 * 8 - 1},      // cut by the image's right edge
        {{-4, -2, 12, 6}, -1, -1, 10 * 6},      // hanging off the top left
        {{6, 3, 22, 11}, 6, 10, 4 * 8 - 1},     // hanging off the bottom right of a 10x12 image
        {{2, 2, 6, 5}, -1, -1, 4 * 3},          // rectangle smaller than the target: top left part
    };
    for (const Case& c : cases) {
        TestImage surface(10, 12, 0x00FFFFFF, 13); // spare words must stay white
        ASSERT_TRUE(platSwapGlBuffers(gl.target, &surface.image, &c.rect));
        int32_t red = 0;
        for (uint32_t p : surface.store)
            red += p == 0x00FF0000u;
        EXPECT_EQ(c.redCount, red) << c.rect.left << "," << c.rect.top;
        if (c.imageX >= 0) {
            EXPECT_EQ(0x0000FF00u, surface.at(c.imageX, c.imageY));
        }
    }
}

TEST(GlRender, StencilAndDepthBuffersArePresent)
{
    SKIP_WITHOUT_OSMESA_LINK();
    // Every offered format gives GL the buffers its description promises.
    for (int format = 1; format <= platDescribeGlPixelFormat(1, nullptr); format++) {
        PlatPixelFormat description;
        ASSERT_NE(0, platDescribeGlPixelFormat(format, &description));
        GlWindowFixture gl;
        ASSERT_TRUE(gl.open(8, 8, format));
        GLint stencilBits = -1, depthBits = -1;
        glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        EXPECT_EQ(description.stencilBits, stencilBits) << "format " << format;
        EXPECT_EQ(description.depthBits, depthBits) << "format " << format;
    }

    // A stencil pass: mark a triangle, then paint only where the mark is.
    GlWindowFixture gl;
    ASSERT_TRUE(gl.open(kWidth, kHeight));
    setPixelView();
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    GLuint mask = (1u << bits) - 1;
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(mask);
    glStencilFunc(GL_ALWAYS, int(mask), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    const float corners[6] = {0, 0, 32, 0, 0, 32};
    drawTriangle(1, 1, 1, 0, corners);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, int(mask), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColor3f(1, 1, 0);
    glRectf(0, 0, kWidth, kHeight);
    glDisable(GL_STENCIL_TEST);
    EXPECT_EQ(0x00FFFF00u, readGlPixel(4, 4));
    EXPECT_EQ(0x00000000u, readGlPixel(40, 40));
    GLubyte stencil = 0;
    ASSERT_TRUE(platGlReadPixels(4, 4, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &stencil));
    EXPECT_EQ(mask, stencil);
}

TEST(GlRender, GluMatricesProjectAndUnprojectAndQuadricsDraw)
{
    SKIP_WITHOUT_OSMESA_LINK();
    GlWindowFixture gl;
    ASSERT_TRUE(gl.open(kWidth, kHeight));
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(54.0, double(kWidth) / kHeight, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 10, 0, 0, 0, 0, 1, 0);
    GLdouble modelView[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);

    // The point looked at projects to the middle of the viewport.
    GLdouble wx = 0, wy = 0, wz = 0;
    ASSERT_EQ(GL_TRUE, gluProject(0, 0, 0, modelView, projection, viewport, &wx, &wy, &wz));
    EXPECT_NEAR(kWidth / 2.0, wx, 1e-9);
    EXPECT_NEAR(kHeight / 2.0, wy, 1e-9);
    // Projecting and unprojecting gives the point back.
    const GLdouble points[][3] = {{1.5, -2, 3}, {-4, 1, -20}, {0.25, 0.5, 8}};
    for (const auto& p : points) {
        GLdouble x, y, z, back[3];
        ASSERT_EQ(GL_TRUE, gluProject(p[0], p[1], p[2], modelView, projection, viewport, &x, &y, &z));
        ASSERT_EQ(GL_TRUE, gluUnProject(x, y, z, modelView, projection, viewport, &back[0],
                                        &back[1], &back[2]));
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(p[i], back[i], 1e-6);
    }

    // A cylinder along the view axis, seen end-on, covers the middle and not the corners.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glColor3f(1, 1, 1);
    GLUquadric* quadric = gluNewQuadric();
    ASSERT_NE(nullptr, quadric);
    gluQuadricOrientation(quadric, GLU_INSIDE);
    gluCylinder(quadric, 2.0, 2.0, 5.0, 24, 2);
    gluDeleteQuadric(quadric);
    // The inside of the tube: its far rim at z 0 has radius 2, which spans about
    // 2 / (10 tan 27 degrees) of the half height.
    double rimPixels = 2.0 / (10.0 * std::tan(27.0 * M_PI / 180.0)) * (kHeight / 2.0);
    EXPECT_EQ(0x00FFFFFFu, readGlPixel(kWidth / 2 + int(rimPixels) + 2, kHeight / 2));
    EXPECT_EQ(0x00000000u, readGlPixel(1, 1));
    EXPECT_EQ(0x00000000u, readGlPixel(kWidth / 2, kHeight / 2)); // looking down the tube
}
