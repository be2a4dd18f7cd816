// OpenGL on windows: a lit, depth-tested picture swapped into a window's surface, two GL
// windows with separate contexts, the target following the client size, a hidden window
// rendered and read back, and a GL child control swapping into its dialog's image.
#include <GL/gl.h>

#include <cstdlib>
#include <vector>

#include "platform/gdi.h"
#include "platform/image.h"
#include "platform/window_dc.h"
#include "support/headless_fixture.h"
#include "test_gl_support.h"

namespace {

intptr_t glWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return platDefWindowProc(window, message, wParam, lParam);
}

class WindowGlTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        registerTestClass("GlWindow", glWindowProc, kCsOwnDc, kBrushWhite);
    }
    void TearDown() override
    {
        platMakeWindowGlCurrent(0, 0);
        for (GlContextHandle context : contexts_)
            platDeleteGlContext(context);
        HeadlessTest::TearDown();
    }
    // A window with its pixel format set and a context made current on it.
    struct GlWindow {
        WindowHandle window = kNoWindow;
        DcHandle dc = 0;
        GlContextHandle context = 0;
    };
    GlWindow openGlWindow(uint32_t style, int32_t x, int32_t y, int32_t w, int32_t h,
                          WindowHandle parent = kNoWindow)
    {
        GlWindow gl;
        gl.window = platCreateWindow(0, "GlWindow", "", style, x, y, w, h, parent,
                                     parent ? 28 : 0, nullptr);   // a control id, no menu
        EXPECT_NE(kNoWindow, gl.window);
        gl.dc = platGetDc(gl.window);
        EXPECT_EQ(1, platSetPixelFormat(gl.dc, chooseViewPixelFormat()));
        gl.context = platCreateWindowGlContext(gl.dc);
        EXPECT_NE(0u, gl.context);
        contexts_.push_back(gl.context);
        EXPECT_EQ(1, platMakeWindowGlCurrent(gl.dc, gl.context));
        return gl;
    }
    static uint32_t clientPixel(WindowHandle window, int32_t x, int32_t y)
    {
        PlatImage* image = nullptr;
        PlatRect client;
        uint32_t pixel = 0xDEADBEEF;
        if (platGetWindowSurface(window, &image, &client, nullptr))
            platGetImagePixel(image, client.left + x, client.top + y, &pixel);
        return pixel;
    }
    // Channels of an image word within one step of the expected values.
    static void expectWordNear(uint32_t expected, uint32_t actual, const char* where)
    {
        for (int shift = 0; shift < 24; shift += 8) {
            int e = int((expected >> shift) & 0xFF), a = int((actual >> shift) & 0xFF);
            EXPECT_LE(std::abs(e - a), 1) << where << std::hex << " expected " << expected
                                          << " got " << actual;
        }
    }
    std::vector<GlContextHandle> contexts_;
};

// A flat triangle pair filling [x0, x1] x [y0, y1] at depth z.
void drawQuad(float x0, float y0, float x1, float y1, float z)
{
    glBegin(GL_TRIANGLES);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
}

void setDiffuse(float r, float g, float b)
{
    const float diffuse[4] = {r, g, b, 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
}

TEST_F(WindowGlTest, LitDepthTestedTrianglesLandInTheWindowImage)
{
    SKIP_WITHOUT_OSMESA_LINK();
    GlWindow gl = openGlWindow(kWsPopup | kWsVisible, 0, 0, 64, 64);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const float none[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1}, fromViewer[4] = {0, 0, 1, 0};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_POSITION, fromViewer);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Near red pair on the left half, drawn first; far green pair over the whole view.
    glNormal3f(0, 0, 1);
    setDiffuse(1, 0, 0);
    drawQuad(-1, -1, 0, 1, 0.5f);    // z 0.5 is nearer the viewer than -0.5
    setDiffuse(0, 1, 0);
    glNormal3f(0.8660254f, 0, 0.5f);   // tilted 60 degrees: half the light
    drawQuad(-1, -1, 1, 1, -0.5f);
    ASSERT_EQ(GLenum(GL_NO_ERROR), glGetError());
    // Nothing reaches the window before the swap.
    expectWordNear(0xFFFFFF, clientPixel(gl.window, 10, 32), "before swap");
    ASSERT_EQ(1, platSwapWindowBuffers(gl.dc));
    expectWordNear(0xFF0000, clientPixel(gl.window, 10, 32), "near red left");
    expectWordNear(0x008000, clientPixel(gl.window, 50, 32), "far green right, half lit");
    expectWordNear(0xFF0000, clientPixel(gl.window, 31, 0), "red up to the middle");
    expectWordNear(0x008000, clientPixel(gl.window, 32, 63), "green from the middle");
}

TEST_F(WindowGlTest, TwoGlWindowsKeepSeparateContexts)
{
    SKIP_WITHOUT_OSMESA_LINK();
    GlWindow a = openGlWindow(kWsPopup | kWsVisible, 0, 0, 40, 30);
    glClearColor(1, 0, 0, 1);
    GlWindow b = openGlWindow(kWsPopup | kWsVisible, 100, 0, 50, 20);
    glClearColor(0, 0, 1, 1);
    EXPECT_NE(a.context, b.context);
    EXPECT_NE(platGetWindowGlTarget(a.window), platGetWindowGlTarget(b.window));

    ASSERT_EQ(1, platMakeWindowGlCurrent(a.dc, a.context));
    float clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(1.0f, clear[0]);   // a's own state survived b's
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_EQ(1, platMakeWindowGlCurrent(b.dc, b.context));
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(1, platSwapWindowBuffers(a.dc));   // works whichever context is current
    EXPECT_EQ(1, platSwapWindowBuffers(b.dc));
    expectWordNear(0xFF0000, clientPixel(a.window, 39, 29), "a");
    expectWordNear(0x0000FF, clientPixel(b.window, 49, 19), "b");
    EXPECT_EQ(platGetCurrentGlContext(), b.context);

    // A context is made for a window's format only; one format per window.
    EXPECT_EQ(chooseViewPixelFormat(), platGetPixelFormat(a.dc));
    EXPECT_EQ(1, platSetPixelFormat(a.dc, chooseViewPixelFormat()));
    int count = platDescribeGlPixelFormat(1, nullptr);
    int other = chooseViewPixelFormat() == 1 ? count : 1;
    if (other != chooseViewPixelFormat()) {
        EXPECT_EQ(0, platSetPixelFormat(a.dc, other));
    }
    EXPECT_EQ(1, platMakeWindowGlCurrent(0, 0));
    EXPECT_EQ(0u, platGetCurrentGlContext());
}

TEST_F(WindowGlTest, TargetFollowsTheClientSize)
{
    SKIP_WITHOUT_OSMESA_LINK();
    GlWindow gl = openGlWindow(kWsOverlappedWindow | kWsVisible, 0, 0, 120, 100);
    PlatRect client;
    platGetClientRect(gl.window, &client);
    int32_t width = 0, height = 0;
    ASSERT_TRUE(platGetGlTargetSize(platGetWindowGlTarget(gl.window), &width, &height));
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);

    platMoveWindow(gl.window, 0, 0, 300, 200, 1);
    platGetClientRect(gl.window, &client);
    ASSERT_TRUE(platGetGlTargetSize(platGetWindowGlTarget(gl.window), &width, &height));
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);
    // The view sets its viewport to the new size and the picture fills the new client.
    glViewport(0, 0, width, height);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_EQ(1, platSwapWindowBuffers(gl.dc));
    expectWordNear(0x00FF00, clientPixel(gl.window, client.right - 1, client.bottom - 1), "corner");
}

TEST_F(WindowGlTest, HiddenWindowRendersAndReadsBack)
{
    SKIP_WITHOUT_OSMESA_LINK();
    GlWindow gl = openGlWindow(kWsPopup, 0, 0, 32, 16);   // never shown
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char rgba[4] = {0, 0, 0, 0};
    ASSERT_TRUE(platGlReadBuffer(GL_BACK));
    ASSERT_TRUE(platGlReadPixels(31, 15, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba));
    EXPECT_EQ(255, rgba[2]);
    EXPECT_EQ(0, rgba[0]);
    ASSERT_EQ(1, platSwapWindowBuffers(gl.dc));
    expectWordNear(0x0000FF, clientPixel(gl.window, 0, 0), "hidden window's own image");
}

TEST_F(WindowGlTest, ChildControlSwapsIntoItsPlaceInTheDialogImage)
{
    SKIP_WITHOUT_OSMESA_LINK();
    WindowHandle dialog = platCreateWindow(0, "GlWindow", "", kWsPopup | kWsVisible, 0, 0, 200,
                                           100, kNoWindow, 0, nullptr);
    platHeadlessDispatchPending(100);
    GlWindow globe = openGlWindow(kWsChild | kWsVisible, 40, 30, 50, 40, dialog);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_EQ(1, platSwapWindowBuffers(globe.dc));
    expectWordNear(0xFF0000, clientPixel(dialog, 40, 30), "control top left");
    expectWordNear(0xFF0000, clientPixel(dialog, 89, 69), "control bottom right");
    expectWordNear(0xFFFFFF, clientPixel(dialog, 90, 69), "dialog beside it");
    expectWordNear(0xFFFFFF, clientPixel(dialog, 39, 30), "dialog before it");

    // Hidden, the control leaves the dialog's pixels alone; destroyed, its target goes.
    platShowWindow(globe.window, kSwHide);
    platHeadlessDispatchPending(100);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(1, platSwapWindowBuffers(globe.dc));
    expectWordNear(0xFFFFFF, clientPixel(dialog, 50, 40), "hidden control");
    GlTargetHandle target = platGetWindowGlTarget(globe.window);
    platDestroyWindow(globe.window);
    EXPECT_FALSE(platIsGlTarget(target));
    EXPECT_EQ(0, platSwapWindowBuffers(globe.dc));
}

} // namespace
