// The main view's OpenGL context and its initial state. Called by the model view's window
// procedure on creation, resize and close; the frame drawing of the OpenGL renderer then
// uses the context made here.
#include "view/gl_context_setup.h"

#include <GL/gl.h>
#include <cmath>

#include "core/defaults.h"
#include "platform/gl.h"
#include "platform/window_dc.h"
#include "view/gl_state.h"

// ============================== Globals ==============================
GlContextHandle gGlContext = 0;                        // made on the model view's creation
DcHandle gMainViewGlDc = 0;                            // taken on the model view's creation
float gLight0Direction[4] = {1.0f, 1.0f, 1.0f, 0.0f};  // changed by the light settings
float gLight1Direction[4] = {-1.0f, 1.0f, -1.0f, 0.0f};
float gLight2Direction[4] = {0.5f, -0.7f, 0.8f, 0.0f};
double gSunDirection[3] = {0.0, 0.0, 0.0};             // copied from light 0 by initGlState
int32_t gGlStencilBits = 0;                            // read by initGlState
int32_t gGlStencilMask = 0;                            // derived from gGlStencilBits
double gGlAspect = 1.0;                                // set with the viewport

void setGlPixelFormat(DcHandle dc)
{
    PlatPixelFormat wanted = {};
    wanted.flags = kPfdDrawToWindow | kPfdSupportOpenGl | kPfdDoubleBuffer;
    wanted.pixelType = kPfdTypeRgba;
    wanted.colourBits = 32;
    wanted.depthBits = 24;
    wanted.stencilBits = 1;
    wanted.layerType = kPfdMainPlane;
    platSetPixelFormat(dc, platChooseGlPixelFormat(&wanted));
}

// Sets the global ambient light (0.3, 0.3, 0.3, 1).
static void setGlobalAmbient()
{
    const float ambient[4] = {0.3f, 0.3f, 0.3f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
}

void initGlState()
{
    const float white0[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    const float ambient0[4] = {0.9f, 0.9f, 0.9f, 0.0f};
    const float specular0[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glShadeModel(GL_SMOOTH);
    glPixelTransferf(GL_RED_SCALE, 1.0f);
    glPixelTransferf(GL_GREEN_SCALE, 1.0f);
    glPixelTransferf(GL_BLUE_SCALE, 1.0f);
    for (int i = 0; i < gModelDimension && i < 3; i++)
        gSunDirection[i] = gLight0Direction[i];
    glDepthFunc(GL_LEQUAL);
    setGlobalAmbient();
    glLightfv(GL_LIGHT0, GL_POSITION, gLight0Direction);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white0);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient0);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular0);
    glEnable(GL_LIGHT0);
    setGlobalAmbient();
    glLightfv(GL_LIGHT1, GL_POSITION, gLight1Direction);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, white0);
    glEnable(GL_LIGHT1);
    glLightfv(GL_LIGHT2, GL_POSITION, gLight2Direction);
    glLightfv(GL_LIGHT2, GL_DIFFUSE, white0);
    setGlobalAmbient();
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    gGlStencilBits = stencilBits;
    gGlStencilMask = (int32_t)(std::pow(2.0, (double)stencilBits) - 1.0);
}

void createMainViewGlContext(WindowHandle window)
{
    if (!gGlContextWanted)
        return;
    gGlContextReady = 1;
    gMainViewGlDc = platGetDc(window);
    setGlPixelFormat(gMainViewGlDc);
    gGlContext = platCreateWindowGlContext(gMainViewGlDc);
    if (platMakeWindowGlCurrent(gMainViewGlDc, gGlContext))
        initGlState(); // GL state calls need a current context
}

void releaseMainViewGlContext()
{
    if (!gGlContextWanted)
        return;
    platMakeWindowGlCurrent(gMainViewGlDc, 0);
    if (gGlContext)
        platDeleteGlContext(gGlContext);
    gGlContext = 0;
}

void setGlViewportFromWindow(PlatRect rect)
{
    if (!gGlContextWanted)
        return;
    gViewPixelWidth = rect.right - rect.left - 17;
    gViewPixelHeight = rect.bottom - rect.top - 17;
    if (gGlContext)
        glViewport(0, 0, gViewPixelWidth, gViewPixelHeight);
    gGlViewport[0] = 0;
    gGlViewport[1] = 0;
    gGlViewport[2] = gViewPixelWidth;
    gGlViewport[3] = gViewPixelHeight;
    gGlAspect = gViewPixelHeight != 0 ? (double)gViewPixelWidth / gViewPixelHeight : 0.0;
}
