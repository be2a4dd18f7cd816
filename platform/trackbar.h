// Trackbars (class "msctls_trackbar32"): a thumb moved along a channel by the mouse and
// the keys over a range, with ticks; the position reaches the parent as horizontal (or,
// vertical style, vertical) scroll messages with lParam the trackbar. Created by the
// dialog manager from templates or by the panels with platCreateWindow.
#pragma once

#include <cstdint>

// Trackbar styles (kTbs*).
const uint32_t kTbsAutoTicks = 0x0001;    // a tick at every tick-frequency step
const uint32_t kTbsVert = 0x0002;         // vertical: vertical scroll messages
const uint32_t kTbsTop = 0x0004;          // ticks above (left of) the channel
const uint32_t kTbsBoth = 0x0008;         // ticks on both sides
const uint32_t kTbsNoTicks = 0x0010;      // no ticks
const uint32_t kTbsFixedLength = 0x0040;  // the thumb length message applies

// Trackbar messages (kTbm*), with the numeric values callers send.
const uint32_t kTbmGetPos = 0x0400;       // -> position
const uint32_t kTbmGetRangeMin = 0x0401;  // -> range start
const uint32_t kTbmGetRangeMax = 0x0402;  // -> range end
const uint32_t kTbmSetPos = 0x0405;       // wParam redraw, lParam position (clamped)
const uint32_t kTbmSetRange = 0x0406;     // wParam redraw, lParam MAKELONG(min, max)
const uint32_t kTbmSetRangeMin = 0x0407;  // wParam redraw, lParam min
const uint32_t kTbmSetRangeMax = 0x0408;  // wParam redraw, lParam max
const uint32_t kTbmSetTicFreq = 0x0414;   // wParam tick spacing
const uint32_t kTbmSetPageSize = 0x0415;  // lParam page size -> previous one
const uint32_t kTbmGetPageSize = 0x0416;
const uint32_t kTbmSetLineSize = 0x0417;  // lParam line size -> previous one
const uint32_t kTbmGetLineSize = 0x0418;
const uint32_t kTbmGetThumbRect = 0x0419; // lParam PlatRect* (client coordinates)
const uint32_t kTbmGetChannelRect = 0x041A; // lParam PlatRect*
const uint32_t kTbmSetThumbLength = 0x041B; // wParam thumb length across the channel
const uint32_t kTbmGetThumbLength = 0x041C;

// Scroll codes a trackbar sends (low word of wParam; the high word carries the position
// for the thumb codes; kTbThumbTrack (5) is in platform/message.h).
const int kTbLineUp = 0, kTbLineDown = 1, kTbPageUp = 2, kTbPageDown = 3,
          kTbThumbPosition = 4, kTbTop = 6, kTbBottom = 7, kTbEndTrack = 8;

// Registers the trackbar class; returns 1 (also when it is registered already).
int registerTrackbarClasses();
