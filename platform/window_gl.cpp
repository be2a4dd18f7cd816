// OpenGL on windows: the pixel format and GL target of each GL window, contexts made and
// made current through a window context, and swapping the picture into the window's
// client rectangle of its surface. Called through window_dc.h by the view's OpenGL
// renderer and the GL controls; the window system keeps targets sized to the client.
#include <cstddef>
#include <vector>

#include "platform/window_dc.h"
#include "platform/window_dc_internal.h"
#include "platform/window_internal.h"

// The GL side of one window.
struct WindowGlBinding {
    WindowHandle window;     // the GL window
    int pixelFormat;         // its pixel format (set once)
    GlTargetHandle target;   // drawing target of its client size
};

static std::vector<WindowGlBinding> gWindowGl;   // every window with a pixel format

static WindowGlBinding* findBinding(WindowHandle window)
{
    for (WindowGlBinding& binding : gWindowGl)
        if (binding.window == window)
            return &binding;
    return nullptr;
}

// Client size of a window (0 x 0 for a bad handle).
static void clientSize(WindowHandle window, int32_t* width, int32_t* height)
{
    PlatRect client = {0, 0, 0, 0};
    platGetClientRect(window, &client);
    *width = client.right - client.left;
    *height = client.bottom - client.top;
}

int platSetPixelFormat(DcHandle dc, int pixelFormat)
{
    WindowHandle window = platWindowFromDc(dc);
    if (!window || platDescribeGlPixelFormat(pixelFormat, nullptr) == 0)
        return 0;
    WindowGlBinding* binding = findBinding(window);
    if (binding)
        return binding->pixelFormat == pixelFormat ? 1 : 0;   // set once per window
    int32_t width, height;
    clientSize(window, &width, &height);
    GlTargetHandle target = platCreateGlTarget(pixelFormat, width, height);
    if (!target)
        return 0;
    gWindowGl.push_back(WindowGlBinding{window, pixelFormat, target});
    return 1;
}

int platGetPixelFormat(DcHandle dc)
{
    WindowGlBinding* binding = findBinding(platWindowFromDc(dc));
    return binding ? binding->pixelFormat : 0;
}

GlTargetHandle platGetWindowGlTarget(WindowHandle window)
{
    WindowGlBinding* binding = findBinding(window);
    return binding ? binding->target : 0;
}

GlContextHandle platCreateWindowGlContext(DcHandle dc)
{
    WindowGlBinding* binding = findBinding(platWindowFromDc(dc));
    return binding ? platCreateGlContext(binding->target) : 0;
}

int platMakeWindowGlCurrent(DcHandle dc, GlContextHandle context)
{
    if (!dc || !context)
        return platMakeGlCurrent(0, 0) ? 1 : 0;
    WindowGlBinding* binding = findBinding(platWindowFromDc(dc));
    return binding && platMakeGlCurrent(binding->target, context) ? 1 : 0;
}

// Copies the picture into the client rectangle of the surface. A hidden child gives
// nothing to its top-level's image (it would cover its parent); a hidden top-level
// window still gets the picture in its own image, where it can be read back.
int platSwapWindowBuffers(DcHandle dc)
{
    WindowHandle window = platWindowFromDc(dc);
    WindowGlBinding* binding = findBinding(window);
    PlatWindow* record = findWindowRecord(window);
    if (!binding || !record)
        return 0;
    PlatImage* image = nullptr;
    PlatRect client;
    int drawsOnSurface = platGetWindowSurface(window, &image, &client, nullptr) &&
                         (!record->parent || isRecordShown(record));
    if (!platSwapGlBuffers(binding->target, drawsOnSurface ? image : nullptr,
                           drawsOnSurface ? &client : nullptr))
        return 0;
    if (drawsOnSurface)
        noteSurfaceDrawn(window);
    return 1;
}

// ================================ Hooks ================================

void refreshWindowGlTargets()
{
    for (const WindowGlBinding& binding : gWindowGl) {
        int32_t width, height, haveWidth, haveHeight;
        clientSize(binding.window, &width, &height);
        if (platGetGlTargetSize(binding.target, &haveWidth, &haveHeight) &&
            (haveWidth != width || haveHeight != height))
            platResizeGlTarget(binding.target, width, height);
    }
}

void forgetWindowGl(WindowHandle window)
{
    for (size_t i = 0; i < gWindowGl.size(); i++) {
        if (gWindowGl[i].window == window) {
            platDestroyGlTarget(gWindowGl[i].target);
            gWindowGl.erase(gWindowGl.begin() + (long)i);
            return;
        }
    }
}

void resetWindowGl()
{
    for (const WindowGlBinding& binding : gWindowGl)
        platDestroyGlTarget(binding.target);
    gWindowGl.clear();
}
