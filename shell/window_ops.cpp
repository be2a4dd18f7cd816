// The thin window helpers: destroy, move, size, show, hide, raise and refresh windows,
// rectangles of windows and of controls in their dialogs, and the palette helpers of
// the drawing layer. The quiet ones raise gQuietUpdate just around the platform call.
// Called by the panels, the commands and the drawing code.
#include "shell/window_ops.h"

#include "platform/gdi.h"
#include "platform/window.h"
#include "platform/window_dc.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/slot_pens.h"
#include "shell/drawing_pens.h"

static GdiHandle gGreyPen = 0; // grey pen (144, 144, 144), width 1: made by the first selectGreyPortPen, lives until the program ends

void destroyWindowIfAny(WindowHandle window)
{
    if (window != kNoWindow)
        platDestroyWindow(window);
}

int destroyWindowQuietly(WindowHandle window)
{
    if (window == kNoWindow)
        return 0;
    gQuietUpdate = 1;
    int result = platDestroyWindow(window);
    gQuietUpdate = 0;
    return result;
}

void moveWindowTo(WindowHandle window, int16_t x, int16_t y, int activate)
{
    uint32_t flags = kSwpNoSize | kSwpNoZOrder;
    if (activate != 1)
        flags |= kSwpNoActivate;
    gQuietUpdate = 1;
    platSetWindowPos(window, kHwndTop, x, y, 0, 0, flags);
    if (activate == 1) {
        platSetForegroundWindow(window);
        platSetActiveWindow(window);
    }
    gQuietUpdate = 0;
}

void resizeWindowQuietly(WindowHandle window, int16_t width, int16_t height, int redraw)
{
    uint32_t flags = kSwpNoMove | kSwpNoZOrder | kSwpNoActivate;
    if (!redraw)
        flags |= kSwpNoRedraw;
    gQuietUpdate = 1;
    platSetWindowPos(window, kHwndTop, 0, 0, width, height, flags);
    gQuietUpdate = 0;
}

void resizeWindowToRect(WindowHandle window, PlatRect rect)
{
    int16_t width = (int16_t)(rect.right - rect.left);
    int16_t height = (int16_t)(rect.bottom - rect.top);
    platSetWindowPos(window, kHwndTop, 0, 0, width, height,
                     kSwpNoMove | kSwpNoZOrder | kSwpShowWindow);
}

void refreshWindow(WindowHandle window)
{
    platInvalidateRect(window, nullptr, 0);
    platShowWindow(window, kSwShow);
    platUpdateWindow(window);
}

void hideWindow(WindowHandle window)
{
    platShowWindow(window, kSwHide);
}

void bringWindowToFront(WindowHandle window)
{
    gQuietUpdate = 1;
    platBringWindowToTop(window);
    gQuietUpdate = 0;
}

void getWindowBounds(PlatRect* bounds, WindowHandle window)
{
    if (!bounds)
        return;
    if (!platGetWindowRect(window, bounds))
        *bounds = PlatRect{0, 0, 0, 0};
}

void getWindowBoundsQuietly(PlatRect* bounds, WindowHandle window)
{
    gQuietUpdate = 1;
    getWindowBounds(bounds, window);
    gQuietUpdate = 0;
}

void screenPointToClient(WindowHandle window, PlatPoint* point)
{
    if (point)
        platScreenToClient(window, point);
}

// The control's screen rectangle mapped into the dialog's client coordinates.
static void getItemRectInDialog(WindowHandle dialog, int32_t item, PlatRect* rect)
{
    getWindowBounds(rect, platGetDlgItem(dialog, item));
    PlatPoint corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    platMapWindowPoints(kNoWindow, dialog, corners, 2);
    *rect = PlatRect{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void getDialogItemRectInDialog(WindowHandle dialog, int32_t item, PlatRect* rect)
{
    if (!rect)
        return;
    gQuietUpdate = 1;
    getItemRectInDialog(dialog, item, rect);
    gQuietUpdate = 0;
}

void getDialogItemScreenRect(WindowHandle dialog, int32_t item, PlatRect* rect)
{
    if (!rect)
        return;
    gQuietUpdate = 1;
    getWindowBounds(rect, platGetDlgItem(dialog, item));
    gQuietUpdate = 0;
}

void resizeDialogItem(WindowHandle dialog, int32_t item, PlatRect rect)
{
    gQuietUpdate = 1;
    platSetWindowPos(platGetDlgItem(dialog, item), kHwndTop, 0, 0,
                     (int16_t)(rect.right - rect.left), (int16_t)(rect.bottom - rect.top),
                     kSwpNoMove | kSwpNoZOrder | kSwpNoActivate);
    gQuietUpdate = 0;
}

void moveDialogItemBy(WindowHandle dialog, int32_t item, int16_t dx, int16_t dy)
{
    PlatRect rect;
    getItemRectInDialog(dialog, item, &rect);
    platMoveWindow(platGetDlgItem(dialog, item), rect.left + dx, rect.top + dy,
                   rect.right - rect.left, rect.bottom - rect.top, 1);
}

// ============================== Palettes ==============================

void realizeWindowPalette(WindowHandle window)
{
    DcHandle dc = platGetDc(window);
    if (dc == 0)
        return;
    platRealizePalette(dc);
    platReleaseDc(window, dc);
}

void realizePortPalette(const void* port)
{
    if (!port)
        return;
    platRealizePalette(*(const DcHandle*)port);
}

void selectWindowPalette(WindowHandle window, GdiHandle palette)
{
    DcHandle dc = platGetDc(window);
    if (dc == 0)
        return;
    platSelectPalette(dc, palette, true);
    platReleaseDc(window, dc);
}

GdiHandle selectPortPalette(const void* port, GdiHandle palette)
{
    if (!port)
        return 0;
    return platSelectPalette(*(const DcHandle*)port, palette, true);
}

void selectGreyPortPen()
{
    if (gGreyPen == 0)
        gGreyPen = platCreatePen(kPenSolid, 1, platRgb(144, 144, 144));
    if (gPortDC != 0)
        platSelectObject(gPortDC, gGreyPen);
}

void setGreyPortTextColour()
{
    if (gPortDC != 0)
        platSetTextColour(gPortDC, platRgb(144, 144, 144));
}

// ============================== Colour table ==============================

void setColourTableEntry(WindowHandle window, int16_t index, uint16_t red, uint16_t green,
                         uint16_t blue)
{
    (void)window;
    if (index < 0 || index >= kColourTableSize || !gColourIndexTable)
        return;
    Rgb16 wide = {red, green, blue};
    Rgb8 narrow;
    rgb16ToRgb8(&wide, &narrow);
    gColourIndexTable[index] = platRgb(narrow.red, narrow.green, narrow.blue);
    makeSlotPenBrush(index);
}

void setColourTableEntries(WindowHandle window, int16_t count, const ColourTableEntry* entries)
{
    if (!entries)
        return;
    for (int16_t i = 0; i < count; i++)
        setColourTableEntry(window, entries[i].index, entries[i].red, entries[i].green,
                            entries[i].blue);
}
