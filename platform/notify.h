// Notifications of the layer's controls to their parents: the command message with a
// notification code, the notify message with its header record, and the draw-item record
// of owner-drawn controls. Called by every control of the layer and by the dialog manager.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/types.h"

// The header of a notify message is PlatNotifyHeader (platform/message.h): from, id, code.
// Controls that send more put the header first in their own record (their own header).

// Sends the command message to the control's parent (a popup's owner): wParam =
// MAKEWPARAM(id, code), lParam = the control. Returns the parent's answer, 0 when the
// control has neither.
intptr_t platNotifyParentCommand(WindowHandle control, int code);
// Fills `header` (from, id, code) and sends the notify message to the control's parent
// with wParam = the control id. `header` may start a larger record. Returns the answer
// (for a dialog parent: the result the dialog procedure stored for the message).
intptr_t platNotifyParent(WindowHandle control, int code, PlatNotifyHeader* header);

// Owner-draw (the draw-item message, lParam points at the record).
const uint32_t kOdtButton = 4;          // control kind of the record
const uint32_t kOdtListBox = 2;
const uint32_t kOdtComboBox = 3;
const uint32_t kOdaDrawEntire = 0x0001; // actions
const uint32_t kOdaSelect = 0x0002;
const uint32_t kOdaFocus = 0x0004;
const uint32_t kOdsSelected = 0x0001;   // states
const uint32_t kOdsGrayed = 0x0002;
const uint32_t kOdsDisabled = 0x0004;
const uint32_t kOdsChecked = 0x0008;
const uint32_t kOdsFocus = 0x0010;
const uint32_t kOdsDefault = 0x0020;

struct PlatDrawItemRecord {
    uint32_t controlType;   // kOdt*
    uint32_t controlId;     // id of the control
    uint32_t itemId;        // item of a list, 0 for a button
    uint32_t itemAction;    // kOda*
    uint32_t itemState;     // kOds*
    WindowHandle item;      // the control
    DcHandle dc;            // context onto the control's client area
    PlatRect itemRect;      // the control's client rectangle
    uintptr_t itemData;     // item data of a list, 0 for a button
};
// Sends the draw-item message for `record` to the control's parent (wParam = the id);
// returns the answer.
intptr_t platSendDrawItem(WindowHandle control, PlatDrawItemRecord* record);
