// Up-down (spin) controls (class "msctls_updown32"): two arrow buttons beside a buddy
// edit field stepping a position within a range. Every step asks the parent first with a
// delta-position notification (the parent may refuse it), then moves the position and
// sends a scroll message. Created by the panels with platCreateUpDownControl.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/types.h"

// Up-down styles (kUds*).
const uint32_t kUdsWrap = 0x0001;         // past an end the position wraps to the other
const uint32_t kUdsSetBuddyInt = 0x0002;  // the buddy's text shows the position
const uint32_t kUdsAlignRight = 0x0004;   // placed over the right edge of the buddy
const uint32_t kUdsAlignLeft = 0x0008;    // placed over the left edge of the buddy
const uint32_t kUdsAutoBuddy = 0x0010;    // the previous sibling becomes the buddy
const uint32_t kUdsArrowKeys = 0x0020;    // Up and Down keys step the control
const uint32_t kUdsHorz = 0x0040;         // arrows left and right; horizontal scroll messages
const uint32_t kUdsNoThousands = 0x0080;  // no thousands separator in the buddy text

// Up-down messages (kUdm*).
const uint32_t kUdmSetRange = 0x0465;     // lParam MAKELONG(upper, lower)
const uint32_t kUdmGetRange = 0x0466;     // -> MAKELONG(upper, lower)
const uint32_t kUdmSetPos = 0x0467;       // lParam position (low word) -> previous
const uint32_t kUdmGetPos = 0x0468;       // -> position (high word 0)
const uint32_t kUdmSetBuddy = 0x0469;     // wParam buddy window -> previous buddy
const uint32_t kUdmGetBuddy = 0x046A;
const uint32_t kUdmSetBase = 0x046D;      // wParam 10 or 16 -> previous base
const uint32_t kUdmGetBase = 0x046E;
const uint32_t kUdmSetRange32 = 0x046F;   // wParam lower, lParam upper
const uint32_t kUdmGetRange32 = 0x0470;   // wParam int32_t* lower, lParam int32_t* upper
const uint32_t kUdmSetPos32 = 0x0471;     // lParam position -> previous
const uint32_t kUdmGetPos32 = 0x0472;

// Record of the delta-position notification (kUdnDeltaPos): the position before the
// step and the step asked for (positive: towards the upper end). The parent may change
// the delta; a non-zero answer refuses the step.
struct PlatNmUpDown {
    PlatNotifyHeader header;  // from, id, code
    int32_t position;         // current position
    int32_t delta;            // proposed change
};

// Creates an up-down control as a child of `parent` with the id, the range and the
// position, attached to `buddy` (may be kNoWindow). With kUdsAlignRight or kUdsAlignLeft
// it is placed over that edge of the buddy, as high as the buddy, and the buddy is
// narrowed by its width; a width of 0 takes the standard width. kNoWindow on failure.
WindowHandle platCreateUpDownControl(uint32_t style, int32_t x, int32_t y, int32_t width,
                                     int32_t height, WindowHandle parent, int32_t id,
                                     WindowHandle buddy, int32_t upper, int32_t lower,
                                     int32_t position);

// Registers the up-down class; returns 1 (also when it is registered already).
int registerUpDownClasses();
