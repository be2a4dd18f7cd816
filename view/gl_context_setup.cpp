// The main view's OpenGL context and its initial state. Called by the model view's window
// procedure on creation, resize and close; the frame drawing of the OpenGL renderer then
// uses the context made here.
#include "view/gl_picture.h"

#include <GL/gl.h>
#include <cmath>

#include "core/defaults.h"
#include "core/memory.h"
#include "platform/bitmap.h"
#include "platform/gl.h"
#include "platform/resource.h"
#include "platform/window_dc.h"
#include "shell/shell.h"
#include "view/view_state.h"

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
double gGlViewAngle = 54.0;                            // set by resetGlViewMatrices
float* gGroundImages[kGroundImageCount] = {};          // loaded by loadGroundImageBitmaps
uint16_t gGroundImageSizes[kGroundImageCount][2] = {}; // loaded with them
uint8_t gGroundImagesLoaded = 0;                       // set by loadGroundImageBitmaps

// The bitmap resources of the ground images and their alpha, in slot order.
struct GroundImageSource {
    int32_t resourceId; // bitmap resource
    float alpha;        // alpha of every pixel
};
static const GroundImageSource kGroundImageSources[kGroundImageCount] = {
    {3630, 1.0f}, {3632, 0.7f}, {3633, 0.7f}, {3634, 0.7f},
    {3711, 1.0f}, {3712, 0.7f}, {3713, 0.7f}, {3714, 0.7f},
};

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
    if (isGreenhouseEdition())
        loadGroundImageBitmaps();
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

void resetGlViewMatrices()
{
    if (!gGlContextWanted)
        return;
    gModelShiftedToCentre = 0;
    for (int i = 0; i < 16; i++)
        gGlModelView[i] = i % 5 == 0 ? 1.0 : 0.0;
    gGlViewAngle = 54.0;
    if (platGetCurrentGlContext() == 0)
        return; // GL calls need a current context
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

float* loadBitmapAsRgbaFloats(int32_t id, uint16_t* width, uint16_t* height, float alpha)
{
    *width = *height = 0;
    GdiHandle bitmap = platLoadBitmap(id);
    PlatBitmapDesc desc = {};
    if (bitmap == 0 || !platGetBitmapDesc(bitmap, &desc) || desc.bitsPixel < 24 || desc.width <= 0 ||
        desc.height <= 0) {
        if (bitmap != 0)
            platDeleteObject(bitmap);
        return nullptr;
    }
    int64_t byteCount = (int64_t)desc.widthBytes * desc.height;
    uint8_t* bytes = (uint8_t*)allocZeroedArray(byteCount, 1);
    platGetBitmapBits(bitmap, byteCount, bytes);
    *width = (uint16_t)desc.width;
    *height = (uint16_t)desc.height;
    float* image = (float*)allocZeroedArray((int64_t)desc.width * desc.height * 4, sizeof(float));
    int32_t bytesPerPixel = desc.bitsPixel / 8;
    float* out = image;
    for (int32_t row = 0; row < desc.height; row++) {
        const uint8_t* pixel = bytes + (int64_t)row * desc.widthBytes;
        for (int32_t column = 0; column < desc.width; column++) {
            out[0] = pixel[2] / 255.0f;
            out[1] = pixel[1] / 255.0f;
            out[2] = pixel[0] / 255.0f;
            out[3] = alpha;
            out += 4;
            pixel += bytesPerPixel;
        }
    }
    freeBlock(bytes);
    platDeleteObject(bitmap);
    return image;
}

void loadGroundImageBitmaps()
{
    if (gGroundImagesLoaded)
        return;
    gGroundImagesLoaded = 1;
    for (int i = 0; i < kGroundImageCount; i++)
        gGroundImages[i] = loadBitmapAsRgbaFloats(kGroundImageSources[i].resourceId, &gGroundImageSizes[i][0],
                                                  &gGroundImageSizes[i][1], kGroundImageSources[i].alpha);
}
