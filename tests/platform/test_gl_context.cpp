// The OpenGL layer's pixel formats, targets and contexts: choosing formats, separate
// contexts on two windows, front and back buffer reads, resizing, and refusing bad
// handles.
#include "tests/platform/test_gl_support.h"

TEST(GlLink, GlCallsReachOsMesa)
{
    EXPECT_TRUE(glCallsReachOsMesa())
        << "plain gl* calls bind to another GL library: link libOSMesa (and libGLU) ahead "
           "of Qt's libOpenGL/libGLX in the system library's link line";
}

TEST(GlPixelFormat, ChoosesTheBestOfferedFormat)
{
    const uint32_t kWindowGl = kPfdDrawToWindow | kPfdSupportOpenGl;
    struct Case {
        uint32_t flags;
        uint8_t pixelType;
        uint8_t depth;
        uint8_t stencil;
        uint8_t wantDepth;    // depth bits of the chosen format, 0xFF when none is chosen
        uint8_t wantStencil;
    };
    const Case cases[] = {
        {kWindowGl | kPfdDoubleBuffer, kPfdTypeRgba, 24, 1, 24, 8}, // what the views ask
        {kWindowGl | kPfdDoubleBuffer, kPfdTypeRgba, 24, 0, 24, 0},
        {kWindowGl | kPfdDoubleBuffer, kPfdTypeRgba, 16, 0, 16, 0},
        {kWindowGl | kPfdDoubleBuffer, kPfdTypeRgba, 32, 8, 24, 8}, // more than offered
        {kWindowGl, kPfdTypeRgba, 0, 0, 0, 0},                       // single: gets double
        {kWindowGl | kPfdDepthDontCare, kPfdTypeRgba, 0, 8, 24, 8},
        {kWindowGl, kPfdTypeColourIndex, 24, 8, 0xFF, 0xFF},
    };
    for (const Case& c : cases) {
        PlatPixelFormat wanted = {c.flags, c.pixelType, 32, 0, 0, 0, 0, c.depth, c.stencil,
                                  kPfdMainPlane};
        int index = platChooseGlPixelFormat(&wanted);
        if (c.wantDepth == 0xFF) {
            EXPECT_EQ(0, index);
            continue;
        }
        PlatPixelFormat chosen;
        ASSERT_NE(0, platDescribeGlPixelFormat(index, &chosen)) << "depth " << int(c.depth);
        EXPECT_EQ(c.wantDepth, chosen.depthBits) << "asked depth " << int(c.depth);
        EXPECT_EQ(c.wantStencil, chosen.stencilBits) << "asked stencil " << int(c.stencil);
        EXPECT_EQ(kWindowGl | kPfdDoubleBuffer, chosen.flags);
        EXPECT_EQ(32, chosen.colourBits);
        EXPECT_EQ(kPfdTypeRgba, chosen.pixelType);
    }
    EXPECT_EQ(0, platChooseGlPixelFormat(nullptr));
    int count = platDescribeGlPixelFormat(1, nullptr);
    EXPECT_GE(count, 1);
    EXPECT_EQ(0, platDescribeGlPixelFormat(0, nullptr));
    EXPECT_EQ(0, platDescribeGlPixelFormat(count + 1, nullptr));
}

TEST(GlContext, TwoWindowsKeepSeparateContextsAndBuffers)
{
    SKIP_WITHOUT_OSMESA_LINK();
    // Two targets of one size, so nothing can be told apart by size alone.
    GlWindowFixture a, b;
    ASSERT_TRUE(a.open(32, 24));
    ASSERT_TRUE(b.open(32, 24));
    EXPECT_EQ(b.context, platGetCurrentGlContext());
    EXPECT_EQ(b.target, platGetCurrentGlTarget());

    ASSERT_TRUE(platMakeGlCurrent(a.target, a.context));
    glClearColor(1, 0, 0, 1);
    glViewport(0, 0, 16, 12);
    glNewList(2, GL_COMPILE);
    glColor3f(1, 1, 0);
    glRectf(-1, -1, 1, 1);
    glEndList();
    glNewList(3, GL_COMPILE);
    glEndList();
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(2); // yellow over the bottom left quarter

    ASSERT_TRUE(platMakeGlCurrent(b.target, b.context));
    glClearColor(0, 0, 1, 1);
    EXPECT_EQ(GL_FALSE, glIsList(2)); // nothing is shared
    glNewList(2, GL_COMPILE);
    glColor3f(0, 1, 1);
    glRectf(-1, -1, 1, 1);
    glEndList();
    glClear(GL_COLOR_BUFFER_BIT);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(32, viewport[2]); // set to the target at the first binding
    EXPECT_EQ(24, viewport[3]);

    ASSERT_TRUE(platMakeGlCurrent(a.target, a.context));
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(1.0f, clear[0]);
    EXPECT_EQ(0.0f, clear[2]);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(16, viewport[2]);
    EXPECT_EQ(GL_TRUE, glIsList(3));
    // A's back buffer still holds A's picture after B drew.
    EXPECT_EQ(0x00FFFF00u, readGlPixel(2, 2));
    EXPECT_EQ(0x00FF0000u, readGlPixel(30, 20));

    // B is swapped while A stays current, as a dialog's GL child is swapped between
    // drawings of the main view.
    TestImage imageA(32, 24, 0), imageB(32, 24, 0);
    PlatRect client = {0, 0, 32, 24};
    ASSERT_TRUE(platSwapGlBuffers(b.target, &imageB.image, &client));
    EXPECT_EQ(a.context, platGetCurrentGlContext());
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(1.0f, clear[0]); // A's state is what GL answers still
    ASSERT_TRUE(platSwapGlBuffers(a.target, &imageA.image, &client));
    EXPECT_EQ(0x000000FFu, imageB.at(2, 21));
    EXPECT_EQ(0x000000FFu, imageB.at(30, 2));
    EXPECT_EQ(0x00FFFF00u, imageA.at(2, 21));
    EXPECT_EQ(0x00FF0000u, imageA.at(30, 2));

    // B's list draws B's colour.
    ASSERT_TRUE(platMakeGlCurrent(b.target, b.context));
    glCallList(2);
    EXPECT_EQ(0x0000FFFFu, readGlPixel(16, 12));
}

TEST(GlContext, BackBufferBeforeSwapAndFrontBufferAfter)
{
    SKIP_WITHOUT_OSMESA_LINK();
    GlWindowFixture gl;
    ASSERT_TRUE(gl.open(8, 6));
    EXPECT_EQ(uint32_t(GL_BACK), platGetGlReadBuffer());
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_TRUE(platSwapGlBuffers(gl.target, nullptr, nullptr)); // front: red
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT); // back: blue, not shown yet

    // The program's read-back: floats of the back buffer.
    ASSERT_TRUE(platGlReadBuffer(GL_BACK));
    std::vector<GLfloat> rgb(8 * 6 * 3, -1.0f);
    ASSERT_TRUE(platGlReadPixels(0, 0, 8, 6, GL_RGB, GL_FLOAT, rgb.data()));
    EXPECT_EQ(0.0f, rgb[0]);
    EXPECT_EQ(1.0f, rgb[2]);
    EXPECT_EQ(1.0f, rgb.back());
    ASSERT_TRUE(platGlReadBuffer(GL_FRONT));
    EXPECT_EQ(uint32_t(GL_FRONT), platGetGlReadBuffer());
    EXPECT_EQ(0x00FF0000u, readGlPixel(7, 5));

    // The program's own pack and drawing state survives a swap.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelTransferf(GL_RED_SCALE, 0.5f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE);
    TestImage surface(8, 6, 0);
    PlatRect client = {0, 0, 8, 6};
    while (glGetError() != GL_NO_ERROR) {
    }
    ASSERT_TRUE(platSwapGlBuffers(gl.target, &surface.image, &client));
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError()); // the swap leaves no error behind
    EXPECT_EQ(0x000000FFu, surface.at(0, 0)); // whole picture, unscaled
    EXPECT_EQ(0x000000FFu, surface.at(7, 5));
    GLint alignment = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    EXPECT_EQ(1, alignment);
    GLfloat scale = 0;
    glGetFloatv(GL_RED_SCALE, &scale);
    EXPECT_EQ(0.5f, scale);
    EXPECT_EQ(GL_TRUE, glIsEnabled(GL_SCISSOR_TEST));
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_EQ(GL_FALSE, mask[1]);
    EXPECT_EQ(uint32_t(GL_FRONT), platGetGlReadBuffer()); // the chosen buffer is kept
    glPixelTransferf(GL_RED_SCALE, 1.0f);
    EXPECT_EQ(0x000000FFu, readGlPixel(3, 3)); // front now blue

    EXPECT_FALSE(platGlReadBuffer(GL_RIGHT));
    EXPECT_EQ(uint32_t(GL_FRONT), platGetGlReadBuffer());
    EXPECT_FALSE(platGlReadPixels(0, 0, 1, 1, GL_RGB, 0x1234, rgb.data())); // GL refuses
    EXPECT_FALSE(platGlReadPixels(0, 0, -1, 1, GL_RGB, GL_FLOAT, rgb.data()));
    EXPECT_FALSE(platGlReadPixels(0, 0, 1, 1, GL_RGB, GL_FLOAT, nullptr));
}

TEST(GlContext, ResizingRemakesTheBuffers)
{
    SKIP_WITHOUT_OSMESA_LINK();
    GlWindowFixture gl, other;
    ASSERT_TRUE(gl.open(20, 10));
    ASSERT_TRUE(other.open(4, 4));
    glClearColor(0, 1, 0, 1); // state of the current (other) context

    // Resizing a target whose context is not current keeps the current binding.
    ASSERT_TRUE(platResizeGlTarget(gl.target, 50, 40));
    EXPECT_EQ(other.context, platGetCurrentGlContext());
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(1.0f, clear[1]);
    int32_t width = 0, height = 0;
    ASSERT_TRUE(platGetGlTargetSize(gl.target, &width, &height));
    EXPECT_EQ(50, width);
    EXPECT_EQ(40, height);

    ASSERT_TRUE(platMakeGlCurrent(gl.target, gl.context));
    glViewport(0, 0, 50, 40);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(0x00FFFFFFu, readGlPixel(49, 39));
    TestImage surface(50, 40, 0);
    PlatRect client = {0, 0, 50, 40};
    ASSERT_TRUE(platSwapGlBuffers(gl.target, &surface.image, &client));
    for (uint32_t p : surface.store)
        ASSERT_EQ(0x00FFFFFFu, p);

    // Resizing the current target: drawing goes on at the new size.
    ASSERT_TRUE(platResizeGlTarget(gl.target, 30, 12));
    EXPECT_EQ(gl.context, platGetCurrentGlContext());
    glViewport(0, 0, 30, 12);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(0x000000FFu, readGlPixel(29, 11));
    TestImage small(30, 12, 0);
    PlatRect smallClient = {0, 0, 30, 12};
    ASSERT_TRUE(platSwapGlBuffers(gl.target, &small.image, &smallClient));
    EXPECT_EQ(0x000000FFu, small.at(0, 0));
    EXPECT_EQ(0x000000FFu, small.at(29, 11));

    // A minimised window: nothing to show, nothing fails.
    ASSERT_TRUE(platResizeGlTarget(gl.target, 0, 0));
    glClear(GL_COLOR_BUFFER_BIT);
    TestImage untouched(4, 4, 0x00123456);
    PlatRect none = {0, 0, 0, 0};
    EXPECT_TRUE(platSwapGlBuffers(gl.target, &untouched.image, &none));
    EXPECT_EQ(0x00123456u, untouched.at(0, 0));

    // Refused sizes leave the target as it was.
    EXPECT_FALSE(platResizeGlTarget(gl.target, -1, 10));
    EXPECT_FALSE(platResizeGlTarget(gl.target, kGlTargetMaxSide + 1, 10));
    ASSERT_TRUE(platGetGlTargetSize(gl.target, &width, &height));
    EXPECT_EQ(0, width);
    EXPECT_EQ(0, height);
}

TEST(GlContext, InvalidAndStaleHandlesAreRefused)
{
    const int format = chooseViewPixelFormat();
    ASSERT_NE(0, format);
    EXPECT_EQ(0u, platCreateGlTarget(0, 10, 10));
    EXPECT_EQ(0u, platCreateGlTarget(format, -1, 10));
    EXPECT_EQ(0u, platCreateGlTarget(format, 10, kGlTargetMaxSide + 1));
    EXPECT_EQ(0u, platCreateGlContext(0));
    EXPECT_EQ(0u, platCreateGlContext(0x12345));

    const GlTargetHandle kForged = 0x7FF00003u;
    GlTargetHandle stale = platCreateGlTarget(format, 4, 4);
    ASSERT_NE(0u, stale);
    ASSERT_TRUE(platDestroyGlTarget(stale));
    GlTargetHandle reused = platCreateGlTarget(format, 4, 4); // same slot, new generation
    ASSERT_NE(0u, reused);
    EXPECT_NE(stale, reused);
    for (GlTargetHandle bad : {GlTargetHandle(0), kForged, stale}) {
        EXPECT_FALSE(platIsGlTarget(bad));
        EXPECT_FALSE(platResizeGlTarget(bad, 5, 5));
        EXPECT_FALSE(platDestroyGlTarget(bad));
        EXPECT_FALSE(platGetGlTargetSize(bad, nullptr, nullptr));
        EXPECT_EQ(0, platGetGlTargetPixelFormat(bad));
        EXPECT_FALSE(platSwapGlBuffers(bad, nullptr, nullptr));
        EXPECT_FALSE(platMakeGlCurrent(bad, 1u << 20 | 1u));
        EXPECT_FALSE(platDeleteGlContext(bad));
        EXPECT_FALSE(platIsGlContext(bad));
    }
    EXPECT_TRUE(platIsGlTarget(reused));
    EXPECT_EQ(format, platGetGlTargetPixelFormat(reused));
    // Nothing has drawn on the target: no picture to swap.
    EXPECT_FALSE(platSwapGlBuffers(reused, nullptr, nullptr));
    // Without a current context the read-back calls fail.
    EXPECT_TRUE(platMakeGlCurrent(0, 0));
    EXPECT_FALSE(platGlReadBuffer(GL_BACK));
    EXPECT_EQ(0u, platGetGlReadBuffer());
    GLfloat pixel[3];
    EXPECT_FALSE(platGlReadPixels(0, 0, 1, 1, GL_RGB, GL_FLOAT, pixel));
    platDestroyGlTarget(reused);
}

TEST(GlContext, ReleasingDeletingAndMismatchedFormats)
{
    SKIP_WITHOUT_OSMESA_LINK();
    PlatPixelFormat bare = {kPfdDrawToWindow | kPfdSupportOpenGl | kPfdDoubleBuffer,
                            kPfdTypeRgba, 32, 0, 0, 0, 0, 0, 0, kPfdMainPlane};
    const int bareFormat = platChooseGlPixelFormat(&bare); // no depth or stencil
    GlWindowFixture main, plain;
    ASSERT_TRUE(plain.open(6, 6, bareFormat));
    ASSERT_TRUE(main.open(6, 6));
    EXPECT_NE(platGetGlTargetPixelFormat(main.target), platGetGlTargetPixelFormat(plain.target));

    // A context cannot draw on a target of another format; the binding stays.
    EXPECT_FALSE(platMakeGlCurrent(plain.target, main.context));
    EXPECT_EQ(main.context, platGetCurrentGlContext());
    EXPECT_EQ(main.target, platGetCurrentGlTarget());
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(0x0000FF00u, readGlPixel(0, 0));

    // Releasing, then deleting a current context, then destroying a current target.
    EXPECT_TRUE(platMakeGlCurrent(0, 0));
    EXPECT_EQ(0u, platGetCurrentGlContext());
    EXPECT_EQ(0u, platGetCurrentGlTarget());
    ASSERT_TRUE(platMakeGlCurrent(main.target, main.context));
    ASSERT_TRUE(platDeleteGlContext(main.context));
    EXPECT_EQ(0u, platGetCurrentGlContext());
    EXPECT_FALSE(platIsGlContext(main.context));
    EXPECT_FALSE(platMakeGlCurrent(main.target, main.context));
    EXPECT_FALSE(platSwapGlBuffers(main.target, nullptr, nullptr)); // its drawer is gone
    main.context = 0;

    ASSERT_TRUE(platMakeGlCurrent(plain.target, plain.context));
    ASSERT_TRUE(platDestroyGlTarget(plain.target));
    EXPECT_EQ(0u, platGetCurrentGlContext());
    EXPECT_TRUE(platIsGlContext(plain.context)); // still usable on another target
    GlTargetHandle again = platCreateGlTarget(bareFormat, 3, 3);
    ASSERT_TRUE(platMakeGlCurrent(again, plain.context));
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(0x00FF00FFu, readGlPixel(2, 2));
    plain.target = again;
}
