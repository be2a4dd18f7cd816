// Scroll bars of windows with the horizontal or vertical scroll style: range, page and
// position set and read by the program, drawn in the window's non-client area, and the
// mouse on arrows, page areas and thumb turned into scroll messages (kSb* codes) sent to
// the window itself. Called by the shell's scroll helpers, list boxes and the default
// window procedure.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Which bar (kSb*).
const int kSbHorz = 0;
const int kSbVert = 1;
const int kSbBoth = 3;

// Parts of a scroll-information record in use (kSif*).
const uint32_t kSifRange = 0x0001;
const uint32_t kSifPage = 0x0002;
const uint32_t kSifPos = 0x0004;
const uint32_t kSifDisableNoScroll = 0x0008;   // a bar not needed stays, disabled
const uint32_t kSifTrackPos = 0x0010;
const uint32_t kSifAll = 0x0017;

// Scroll information of one bar.
struct PlatScrollInfo {
    uint32_t mask;          // kSif* parts to set or read
    int32_t minimum;        // range start
    int32_t maximum;        // range end (inclusive)
    uint32_t page;          // page size in range units (0: no page)
    int32_t position;       // thumb position, minimum..maximum - max(page - 1, 0)
    int32_t trackPosition;  // position of the thumb while it is dragged (read only)
};

// Sets the parts of `info` named by its mask, clamping page and position. A bar that is
// not needed (range no larger than the page) is hidden, or disabled with
// kSifDisableNoScroll; a needed bar is shown and enabled. Redraws the bar when `redraw`.
// Returns the position after the change, 0 for an invalid window or bar.
int32_t platSetScrollInfo(WindowHandle window, int bar, const PlatScrollInfo* info, int redraw);
// Fills the parts of `info` named by its mask; 1, or 0 when the window has no such bar.
int platGetScrollInfo(WindowHandle window, int bar, PlatScrollInfo* info);
// Sets the position (clamped); returns the previous one, 0 on failure.
int32_t platSetScrollPos(WindowHandle window, int bar, int32_t position, int redraw);
int32_t platGetScrollPos(WindowHandle window, int bar);   // 0 without the bar
// Sets the range; 1 / 0.
int platSetScrollRange(WindowHandle window, int bar, int32_t minimum, int32_t maximum,
                       int redraw);
int platGetScrollRange(WindowHandle window, int bar, int32_t* minimum, int32_t* maximum);
// Shows or hides a bar (kSbHorz, kSbVert, kSbBoth); 1 / 0.
int platShowScrollBar(WindowHandle window, int bar, int show);

// ---- For the window system ----
// Runs the mouse on a bar after a left press in the non-client area with the hit-test
// code kHtHScroll or kHtVScroll at `screenPoint`: scroll messages until the release.
// Returns 1 when it took the press.
int trackWindowScrollBar(WindowHandle window, int hitCode, PlatPoint screenPoint);
// Draws the window's bars (and the corner square between them) into its surface.
void paintWindowScrollBars(WindowHandle window);
