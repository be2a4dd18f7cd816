// The window drawing brackets and the raw port setters of the current drawing port: which
// window the port draws on, its clip, its pen mix, and the draw area of the windows that
// keep a strip of controls above their drawing. Called by every drawing subsystem.
//
// Design notes: there is no stack of ports. A bracket makes its window the port and
// leaves it there after closing (context released); brackets do not nest. While printing
// (gDrawTarget 3) or while an OpenGL frame is open the brackets stand still, so the same
// drawing routines draw on the printer or through OpenGL.
#include "shell/drawing_port.h"

#include "core/services.h"
#include "platform/input.h"
#include "platform/window.h"
#include "platform/window_dc.h"
#include "shell/window_handles.h"

namespace {

GdiHandle gSavedClip = 0;    // clip saved by beginWindowDrawing, put back by endWindowDrawing
GdiHandle gSavedClipAlt = 0; // the same for the Alt pair

// True while the window brackets must stand still.
bool areBracketsHeld()
{
    return gDrawTarget == kDrawTargetPrinter || isOpenGlFrameOpen();
}

// The common opening of the brackets; `whiteAlways` paints kind 1 white also on the
// main view.
void openBracket(WindowHandle window, int16_t kind, GdiHandle* savedClip, bool whiteAlways)
{
    if (areBracketsHeld())
        return;
    setPortToWindow(window);
    *savedClip = savePortClip();
    gDrawRect = getWindowDrawArea(window);
    clipPortToRect(gDrawRect);
    if (kind == kBracketClear) {
        if (window == mainViewWindow() && !whiteAlways)
            clearPortRectToBackground(gDrawRect);
        else
            whitenPortRect(gDrawRect);
    } else if (kind == kBracketXor) {
        setPortXorMode();
    }
}

// The common closing of the brackets.
void closeBracket(GdiHandle* savedClip)
{
    if (areBracketsHeld())
        return;
    setPortCopyMode();
    restorePortClip(*savedClip);
    *savedClip = 0;
    releasePort(gPortWindow);
}

// Header strips of the result windows: the window global and how many pixels the draw
// area starts below the client top.
struct HeaderStrip {
    const WindowHandle* window; // the window's handle global
    int32_t top;                // strip height
};

const HeaderStrip kHeaderStrips[] = {
    {&gDynamicResponseWindow, 90}, {&gClippingPanel, 102},     {&gFrameSectionWindow, 40},
    {&gMohrCircleWindow, 110},     {&gFrameDiagramWindow, 110}, {&gYieldSurfaceWindow, 130},
    {&gShapeFunctionWindow, 144},  {&gEigenModesWindow, 144},   {&gPerformanceCurveWindow, 110},
    {&gSunshinePictureWindow, 120},
};

} // namespace

// ---- Brackets ---------------------------------------------------------------------------

void beginWindowDrawing(WindowHandle window, int16_t kind)
{
    openBracket(window, kind, &gSavedClip, false);
}

void endWindowDrawing()
{
    closeBracket(&gSavedClip);
}

void beginWindowDrawingAlt(WindowHandle window, int16_t kind)
{
    openBracket(window, kind, &gSavedClipAlt, false);
}

void endWindowDrawingAlt()
{
    closeBracket(&gSavedClipAlt);
}

void beginWindowDrawingOnWhite(WindowHandle window, int16_t kind)
{
    openBracket(window, kind, &gSavedClip, true);
}

// ---- Port setters -------------------------------------------------------------------------

void setPortToWindow(WindowHandle window)
{
    gPortWindow = window;
    gPortDC = platGetDc(window);
}

void setPortToWindowA(WindowHandle window)
{
    setPortToWindow(window);
}

void setPortToWindowB(WindowHandle window)
{
    setPortToWindow(window);
}

void setPortToWindowC(WindowHandle window)
{
    setPortToWindow(window);
}

void releasePort(WindowHandle)
{
    platReleaseDc(gPortWindow, gPortDC);
}

void getPortWindow(WindowHandle* window)
{
    *window = platWindowFromDc(gPortDC);
}

void setPortCopyMode()
{
    platSetRop2(gPortDC, kRop2CopyPen);
}

void setPortCopyModeB()
{
    platSetRop2(gPortDC, kRop2CopyPen);
}

void setPortXorMode()
{
    platSetRop2(gPortDC, kRop2XorPen);
}

GdiHandle savePortClip()
{
    GdiHandle region = platCreateRectRegion(0, 0, 0, 0);
    if (platGetClipRegion(gPortDC, region) == 1)
        return region;
    platDeleteObject(region);
    return 0;
}

void restorePortClip(GdiHandle region)
{
    platSelectClipRegion(gPortDC, region);
    if (region)
        platDeleteObject(region);
}

void clipPortToRect(PlatRect rect)
{
    if (gPortClipRegion)
        platDeleteObject(gPortClipRegion);
    gPortClipRegion = platCreateRectRegion(rect.left, rect.top, rect.right, rect.bottom);
    platSelectClipRegion(gPortDC, gPortClipRegion);
}

// ---- Draw and plot areas ----------------------------------------------------------------

PlatRect getWindowDrawArea(WindowHandle window)
{
    PlatRect area = {0, 0, 0, 0};
    if (window == kNoWindow)
        return area;
    if (window == gSectionSketchWindow)
        return gSketchCanvasRect;
    platGetClientRect(window, &area);
    for (const HeaderStrip& strip : kHeaderStrips) {
        if (window == *strip.window) {
            area.top += strip.top;
            return area;
        }
    }
    if (window == gTimeHistoryStepViewWindow) {
        area.top += 105;
        if (area.bottom < 150)
            area.bottom = 300;
        return area;
    }
    if (window == gStageStepViewWindow) {
        area.top += 105;
        return area;
    }
    if (window == gObjectListViewWindow)
        return gObjectListDrawRect;
    if (window == gAnimationWindow)
        area.bottom -= 16;
    return area;
}

PlatRect getWindowPlotArea(WindowHandle window)
{
    PlatRect area = {0, 0, 0, 0};
    if (window == kNoWindow)
        return area;
    platGetClientRect(window, &area);
    if (window == gSystemEquationDemoWindow)
        area.top = 50;
    else if (window == gAdaptiveProcessWindow || window == gAnimationWindow)
        area.top = 20;
    return area;
}

// ---- Regions ------------------------------------------------------------------------------

GdiHandle createRectRegion(PlatRect rect)
{
    return platCreateRectRegion(rect.left, rect.top, rect.right, rect.bottom);
}

GdiHandle createRectRegionShorts(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    return platCreateRectRegion(left, top, right, bottom);
}

void deleteGdiObject(GdiHandle object)
{
    platDeleteObject(object);
}

bool isPointInRegion(PackedPoint point, GdiHandle region)
{
    return platPointInRegion(region, packedPointX(point), packedPointY(point));
}

void showMouseCursor()
{
    platShowCursor(1);
}
