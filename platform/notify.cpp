// Notifications of controls to their parents: the command message with a code, the
// notify message with its header and the owner-draw message. Called by every control.
#include "platform/notify.h"
#include "platform/window.h"

intptr_t platNotifyParentCommand(WindowHandle control, int code)
{
    WindowHandle parent = platGetParent(control);
    if (!platIsWindow(control) || !parent)
        return 0;
    int32_t id = platGetDlgCtrlId(control);
    return platSendMessage(parent, kMsgCommand, (uintptr_t)platMakeLParam(id, code),
                           (intptr_t)control);
}

intptr_t platNotifyParent(WindowHandle control, int code, PlatNotifyHeader* header)
{
    WindowHandle parent = platGetParent(control);
    if (!header || !platIsWindow(control) || !parent)
        return 0;
    header->from = control;
    header->id = (uintptr_t)(uint32_t)platGetDlgCtrlId(control);
    header->code = code;
    return platSendMessage(parent, kMsgNotify, header->id, (intptr_t)header);
}

intptr_t platSendDrawItem(WindowHandle control, PlatDrawItemRecord* record)
{
    WindowHandle parent = platGetParent(control);
    if (!record || !platIsWindow(control) || !parent)
        return 0;
    return platSendMessage(parent, kMsgDrawItem, record->controlId, (intptr_t)record);
}
