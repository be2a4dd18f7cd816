// Thin window helpers used everywhere: destroy, move, size, show, hide, raise and
// refresh a window, its rectangles, control rectangles inside a dialog, and the palette
// and colour-table helpers of the drawing layer. "Quiet" helpers raise gQuietUpdate
// around their platform call. Called by the panels, the commands and the drawing code.
#pragma once

#include <cstdint>

#include "platform/types.h"

// One entry of setColourTableEntries: a colour index and three 16-bit channels.
struct ColourTableEntry {
    int16_t index;  // colour index 0..999
    uint16_t red;   // 0..65535
    uint16_t green; // 0..65535
    uint16_t blue;  // 0..65535
};


// Destroys the window when the handle is set.
void destroyWindowIfAny(WindowHandle window);
// The same, quiet; the platform result, 0 for no handle.
int destroyWindowQuietly(WindowHandle window);
// Quiet; moves the top-left corner to the screen point keeping size and stacking order;
// with `activate` 1 the window also becomes the foreground and active window.
void moveWindowTo(WindowHandle window, int16_t x, int16_t y, int activate);
// Quiet; changes the size keeping position and stacking order; not redrawn without `redraw`.
void resizeWindowQuietly(WindowHandle window, int16_t width, int16_t height, int redraw);
// Sets the size to the rectangle's width and height keeping position and stacking order,
// and shows the window.
void resizeWindowToRect(WindowHandle window, PlatRect rect);
// Invalidates the whole client area without erasing, shows the window and updates it.
void refreshWindow(WindowHandle window);
// Hides the window.
void hideWindow(WindowHandle window);
// Quiet; brings the window to the top of the stacking order.
void bringWindowToFront(WindowHandle window);
// The window rectangle in screen coordinates (zeros for no window).
void getWindowBounds(PlatRect* bounds, WindowHandle window);
void getWindowBoundsQuietly(PlatRect* bounds, WindowHandle window);
// Converts a screen point to the window's client coordinates in place.
void screenPointToClient(WindowHandle window, PlatPoint* point);
// Quiet; the control's rectangle in the dialog's client coordinates.
void getDialogItemRectInDialog(WindowHandle dialog, int32_t item, PlatRect* rect);
// Quiet; the control's rectangle in screen coordinates.
void getDialogItemScreenRect(WindowHandle dialog, int32_t item, PlatRect* rect);
// Quiet; gives the control the rectangle's width and height, keeping its position.
void resizeDialogItem(WindowHandle dialog, int32_t item, PlatRect rect);
// Moves the control by the offsets within the dialog, keeping its size, and repaints it.
void moveDialogItemBy(WindowHandle dialog, int32_t item, int16_t dx, int16_t dy);

// ---- Palettes and colours of the drawing layer -------------------------------------------
void realizeWindowPalette(WindowHandle window);
// `port` points at a record whose first field is a device context.
void realizePortPalette(const void* port);
void selectWindowPalette(WindowHandle window, GdiHandle palette);
// Selects the palette into the record's device context as a background palette; the
// previous palette.
GdiHandle selectPortPalette(const void* port, GdiHandle palette);
// Grey pen into the current drawing port; grey text colour of the current drawing port.
void selectGreyPortPen();
void setGreyPortTextColour();
// Stores each entry's colour (channels cut to 8 bits) at its index of the colour index
// table and remakes that index's pen and brush. `window` is not used.
void setColourTableEntries(WindowHandle window, int16_t count, const ColourTableEntry* entries);
void setColourTableEntry(WindowHandle window, int16_t index, uint16_t red, uint16_t green,
                         uint16_t blue);
