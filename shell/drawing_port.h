// The current drawing port: one implicit device context (gPortDC) that every 2-D drawing
// of the program goes to, the window drawing brackets with their draw-area rule, the port
// setters, the clip, the pen mix, the pen selectors that keep the GDI pen and the colour
// index and line width of the OpenGL path in step, and the line, rectangle, polygon,
// ellipse, text and pixel primitives. Called by every drawing subsystem and the shell.
// The shell's public drawing header: the pens and colour slots, the offscreen buffers, the
// fonts, the masked pictures and the cursors come with it (their own headers stay inside
// the shell).
#pragma once

#include <cstdint>

#include "core/defaults.h" // gDrawTarget
#include "platform/gdi.h"
#include "platform/types.h"
#include "shell/shell.h"

// ---- Drawing targets (gDrawTarget, core/defaults.h) --------------------------------------
const int16_t kDrawTargetWindow = 0;   // pictures go straight onto the main view window
const int16_t kDrawTargetBuffer = 1;   // pictures go into the main view buffer
const int16_t kDrawTargetPrinter = 3;  // printing: the printer context is the port
const int16_t kDrawTargetRedirect = 4; // one picture redirected into the main view buffer

// ---- Bracket kinds -------------------------------------------------------------------------
const int16_t kBracketPlain = 0; // open the port and clip it, nothing more
const int16_t kBracketClear = 1; // also clear the draw area
const int16_t kBracketXor = 2;   // also set the XOR pen mix (rubber bands)

// ---- Port state (shell/shell_globals.cpp) ----------------------------------------------
extern DcHandle gPortDC;            // the current drawing port; every primitive draws on it
extern WindowHandle gPortWindow;    // window whose context a window setter made the port last
extern PlatRect gDrawRect;          // draw area of the current window port (client pixels)
extern GdiHandle gPortClipRegion;   // region made by the last clipPortToRect; deleted by the next

// A colour of three 16-bit components as the colour dialogs and palettes keep it.
struct ColourRecord {
    uint16_t red;   // red component
    uint16_t green; // green component
    uint16_t blue;  // blue component
};

// ---- Brackets and port setters (shell/drawing_port.cpp) --------------------------------

// Opens a window drawing bracket: the window becomes the port, its clip is saved, the
// port is clipped to the window's draw area (gDrawRect); kind 1 clears the area (the
// background colour on the main view, white elsewhere), kind 2 sets the XOR mix. Does
// nothing while printing or while an OpenGL frame is drawn. Brackets do not nest.
void beginWindowDrawing(WindowHandle window, int16_t kind);
// Closes the bracket: copy mix, the saved clip back, the context released. Does nothing
// while printing or while an OpenGL frame is drawn. The port keeps naming the window.
void endWindowDrawing();
// A second bracket pair with a saved clip of its own (the rubber-band rectangle drag).
void beginWindowDrawingAlt(WindowHandle window, int16_t kind);
void endWindowDrawingAlt();
// As beginWindowDrawing, but kind 1 paints the draw area white also on the main view.
// Closed by endWindowDrawing.
void beginWindowDrawingOnWhite(WindowHandle window, int16_t kind);

// Makes the window's context the port (no clip, no clearing; works while printing).
void setPortToWindow(WindowHandle window);
void setPortToWindowA(WindowHandle window);
void setPortToWindowB(WindowHandle window);
void setPortToWindowC(WindowHandle window);
// Gives gPortDC back to gPortWindow; gPortDC keeps its released value. The argument is
// not used.
void releasePort(WindowHandle unused);
// The window that owns gPortDC (kNoWindow for printer and memory contexts).
void getPortWindow(WindowHandle* window);
void setPortCopyMode();
void setPortCopyModeB();
void setPortXorMode();
// A copy of the port's clip region, 0 when the port has no clip.
GdiHandle savePortClip();
// Selects the region as the port's clip (0 removes the clip) and deletes the region.
void restorePortClip(GdiHandle region);
// Replaces gPortClipRegion by a region of the rectangle and makes it the port's clip.
void clipPortToRect(PlatRect rect);
// The draw area of a window: its client rectangle, less the header strip of controls of
// the result windows that carry one; the empty rectangle for kNoWindow.
PlatRect getWindowDrawArea(WindowHandle window);
// The plot area of the few graph windows with a fixed top margin; else the client rectangle.
PlatRect getWindowPlotArea(WindowHandle window);
GdiHandle createRectRegion(PlatRect rect);
GdiHandle createRectRegionShorts(int16_t left, int16_t top, int16_t right, int16_t bottom);
void deleteGdiObject(GdiHandle object);
bool isPointInRegion(PackedPoint point, GdiHandle region);
// Raises the display count of the mouse cursor by one.
void showMouseCursor();

// ---- Lines and rectangles (shell/draw_shapes.cpp) --------------------------------------

void movePortPen(int32_t x, int32_t y);
void movePortPenToPoint(PackedPoint point);
// A line from the pen position to the point, the end point not drawn; the pen moves there.
void drawPortLineTo(int32_t x, int32_t y);
void drawPortLineToPoint(PackedPoint point);
// Outline with the right and bottom edges one pixel inside, as a fill covers.
void framePortRect(PlatRect rect);
// Fills with gPortBrush, right and bottom edges excluded.
void fillPortRect(PlatRect rect);
// Paints white over (right - left + 1) x (bottom - top + 1) pixels from (left, top).
void whitenPortRect(PlatRect rect);
// The same area in the background colour (white or black by the background setting).
void clearPortRectToBackground(PlatRect rect);
// Stores the four values, each cut to 16 bits and sign-extended.
void setRectShorts(PlatRect* rect, int32_t left, int32_t top, int32_t right, int32_t bottom);
void offsetRectShorts(PlatRect* rect, int16_t dx, int16_t dy);
// Grows each side outward by dx and dy.
void inflateRectBy(PlatRect* rect, int16_t dx, int16_t dy);
// left <= x < right and top <= y < bottom.
bool isPointInRectExclusive(PackedPoint point, PlatRect rect);
PlatRect unionRects(PlatRect a, PlatRect b);
bool rectsEqual(PlatRect a, PlatRect b);
// Calls of the toolbox compatibility layer that do nothing.
void noOpRectCall(const void* anything);
void noOpRectCall2(const void* anything);
void noOpWindowCall1(WindowHandle window, int16_t flag);
void noOpWindowCall2(WindowHandle window, int16_t flag);
// A window handle serves as its own drawing record.
WindowHandle passHandleThrough(WindowHandle window);

// ---- Polygons and ellipses (shell/draw_shapes.cpp) -------------------------------------

// Filled (winding rule, gPortBrush) and outlined (gPortPen); nothing for a count <= 0.
// The fill rule in force is put back.
void fillPortPolygon(const PlatPoint* points, int32_t count);
// Filled by the alternate rule with gPortBrush, outlined with the current pen.
void fillPortPolygonAlternate(const PlatPoint* points, int16_t count);
// A polyline through the points closed back to the first.
void drawPortPolygonOutline(const PlatPoint* points, int32_t count);
// Ellipse outline with the current pen; the hollow brush stays selected.
void drawPortEllipse(PlatRect rect);
// Ellipse filled with gPortBrush and outlined with the current pen.
void fillPortEllipse(PlatRect rect);

// ---- Text (shell/draw_text.cpp) --------------------------------------------------------

// The text with the top of its cell at (x, y - 10), transparent, left/top aligned;
// nothing when x or y lies outside 0..32767.
void drawPortText(int32_t x, int32_t y, const char* text);
void drawPortChar(int32_t x, int32_t y, char character);
// As drawPortText without the range test; while printing the position is scaled by the
// printer scale.
void drawPortTextScaled(int16_t x, int16_t y, const char* text);
// The text ringed in the background colour, then in the foreground colour.
void drawPortHaloText(int32_t x, int32_t y, const char* text);
// As drawPortHaloText with the last pass in light red (255, 63, 63).
void drawPortRedHaloText(int32_t x, int32_t y, const char* text);
void setPortTextAlignment();

// ---- Colours and pixels (shell/draw_pixels.cpp) ----------------------------------------

// red + 256 green + 65536 blue with the components read as signed values.
PlatColour packColourBytes(const ColourRecord* colour);
// The same with the components read as unsigned values.
PlatColour packColourShorts(const ColourRecord* colour);
// red := low byte, green := second byte, blue := upper 16 bits.
void unpackColourBytes(PlatColour value, ColourRecord* colour);
void setPortPixelRgb(int16_t x, int16_t y, int16_t red, int16_t green, int16_t blue);
// Set the pixel only inside gDrawRect, all four edges included.
void setPortPixelClipped(int16_t x, int16_t y, PlatColour colour);
void setPortPixelClippedB(int16_t x, int16_t y, PlatColour colour);
void setPortPixelByColourIndex(int16_t x, int16_t y, int16_t colourIndex);
void setPortPixelGrey(int16_t x, int16_t y, double value);
// The face colour of the colour code at the light level and tint, with the overlay option
// and pixel kind of the shading rules; only inside gDrawRect.
void setPortPixelByValue(int16_t x, int16_t y, double level, double tint, int16_t option, int16_t kind,
                         int16_t colourCode);
void erasePortPixel(int16_t x, int16_t y);
void setPortPixelRed(int16_t x, int16_t y);
void setPortPixelBlue(int16_t x, int16_t y);
// True unless the pixel is the background colour (pure white or pure black).
bool isPortPixelForeground(int16_t x, int16_t y);
bool isPortPixelWhite(int16_t x, int16_t y);
bool isPortPixelBlack(int16_t x, int16_t y);
// The first shading-band colour index whose red level is not above the pixel's; the last
// index + 1 (8 bits) when none is. The handle is not read.
int16_t colourIndexOfPortPixel(uint32_t unused, int16_t x, int16_t y);

// ---- Pen selectors (shell/draw_pens.cpp) -----------------------------------------------
// Each selects a fixed pen into the port and writes gColourIndex and gLineWidth, so that
// the OpenGL path draws the same colour and width.

void selectPlainBlackPen();
void selectPlainBlackPenB();
void selectContrastPen();  // 15 black on white, 10 white on black; width 1
void selectContrastPen2(); // the same, 2 pixels
void selectContrastPen3(); // the same, 3 pixels
void selectThickPen20();   // dark red, 2 pixels
void selectThickPen40();   // dark green, 2 pixels
void selectThickPen40Bright(); // green, 2 pixels
void selectThickPen30();   // blue, 2 pixels
void selectThickPen32();   // light blue, 2 pixels
void selectThickPen54();   // purple, 2 pixels
void selectThickPen23();   // salmon, 2 pixels
void selectWidePen23();    // salmon, 3 pixels
void selectThickPen12();   // grey, 2 pixels
void selectWidePen100();   // purple (159, 0, 159), 3 pixels
void selectWidePinkPen();  // pink, 3 pixels; index and width unchanged
void selectWideGreyPenByBackground(); // grey 239 on white, 63 on black, 3 pixels
void selectGreyPenByBackground();     // 3-pixel grey 223 on white, 1-pixel grey 127 on black

// True when the view background setting is white (foreground black).
bool isWhiteBackground();

// ---- The rest of the shell's drawing services ---------------------------------------------

#include "shell/cursors.h"
#include "shell/drawing_pens.h"
#include "shell/fonts.h"
#include "shell/masked_pictures.h"
#include "shell/offscreen_buffers.h"
#include "shell/slot_pens.h"
