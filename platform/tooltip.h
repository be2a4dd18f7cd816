// Tooltips (class "tooltips_class32"): a small popup that shows the text of a tool (a
// rectangle of a window, e.g. a toolbar button) after the mouse rests on it. The owner
// relays its mouse messages; after the hover delay the tip asks the tool's window for the
// text with the get-display-info notification, shows it and sends the show notification.
// Created by the toolbars; usable by any window.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/types.h"

// Tooltip messages (kTtm*).
const uint32_t kTtmActivate = 0x0401;     // wParam 1 active, 0 never shows
const uint32_t kTtmSetDelayTime = 0x0403; // wParam kTtdt*, lParam milliseconds (-1 default)
const uint32_t kTtmAddTool = 0x0404;      // lParam PlatToolInfo*; replaces a tool of that id
const uint32_t kTtmDelTool = 0x0405;      // lParam PlatToolInfo* (window and id)
const uint32_t kTtmNewToolRect = 0x0406;  // lParam PlatToolInfo* (window, id, rect)
const uint32_t kTtmRelayEvent = 0x0407;   // lParam const PlatMessage* (mouse messages)
const uint32_t kTtmGetText = 0x040B;      // lParam PlatToolInfo*: text of the tip shown
const uint32_t kTtmGetToolCount = 0x040D;
const uint32_t kTtmGetDelayTime = 0x0415; // wParam kTtdt* -> milliseconds
const uint32_t kTtmPop = 0x041C;          // hides the tip

// Delay kinds (kTtdt*).
const int kTtdtAutomatic = 0;   // sets the others from one value
const int kTtdtReshow = 1;      // delay when moving from one tool to the next
const int kTtdtAutoPop = 2;     // time the tip stays up
const int kTtdtInitial = 3;     // hover time before the tip shows

const uint32_t kTtfIdIsWindow = 0x0001;   // the id is a window handle: its whole client
const int kTtnPop = -522;                 // the tip was hidden

// Text of a tool that asks its window each time (get-display-info notification).
#define kTextCallback ((char*)(intptr_t)-1)

// One tool.
struct PlatToolInfo {
    uint32_t size;           // size of this record
    uint32_t flags;          // kTtf* bits
    WindowHandle window;     // window holding the tool; notifications go to it
    uintptr_t id;            // tool id (a toolbar button's command id)
    PlatRect rect;           // area in the window's client coordinates
    uintptr_t instance;      // not used (0)
    char* text;              // text, kTextCallback, or the buffer of kTtmGetText
    intptr_t lParam;         // the caller's word
};

// Record of the get-display-info notification (kTtnGetDispInfo): the window answers by
// pointing `text` at a constant text or by writing into `buffer`.
struct PlatNmTtDispInfo {
    PlatNotifyHeader header;  // from: the tooltip; id: the tool id; code
    const char* text;         // answer: text to show (null: `buffer`)
    char buffer[80];          // answer written in place
    uintptr_t instance;       // not used (0)
    uint32_t flags;           // kTtf* bits of the tool
    intptr_t lParam;          // the tool's word
};

// Registers the tooltip class; returns 1 (also when it is registered already).
int registerTooltipClasses();
