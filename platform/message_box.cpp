// Message boxes: a modal loop over the owner answered by a test handler (headless) or
// by the keys a box takes (Return for the default button, Escape for Cancel, Y and N).
// The drawn box with its buttons comes with the controls; it will run inside this same
// loop. Called by the shell's notices and questions.
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/queue_internal.h"
#include "platform/window.h"

// Buttons of a box's button set, in order; returns their count.
static int buttonsOfStyle(uint32_t style, int* buttons)
{
    switch (style & 0x000F) {
    case kMbOkCancel: buttons[0] = kIdOk; buttons[1] = kIdCancel; return 2;
    case kMbYesNoCancel: buttons[0] = kIdYes; buttons[1] = kIdNo; buttons[2] = kIdCancel; return 3;
    case kMbYesNo: buttons[0] = kIdYes; buttons[1] = kIdNo; return 2;
    default: buttons[0] = kIdOk; return 1;
    }
}

// The default button: the first, or the second or third with the default-button style.
static int defaultButtonOf(uint32_t style)
{
    int buttons[3];
    int count = buttonsOfStyle(style, buttons);
    int index = (int)((style & 0x0F00) >> 8);
    return buttons[index < count ? index : 0];
}

static int hasButton(uint32_t style, int id)
{
    int buttons[3];
    int count = buttonsOfStyle(style, buttons);
    for (int i = 0; i < count; i++)
        if (buttons[i] == id)
            return 1;
    return 0;
}

// Keys of a box: Return presses the default button, Escape Cancel (O.K. in a box with
// only O.K.), Y and N the Yes and No buttons. Every key message is taken by the box.
static int filterMessageBoxKeys(PlatModalLoop* loop, const PlatMessage* message)
{
    if (message->message != kMsgKeyDown && message->message != kMsgKeyUp &&
        message->message != kMsgChar && message->message != kMsgSysKeyDown &&
        message->message != kMsgSysKeyUp)
        return 0;
    if (message->message != kMsgKeyDown)
        return 1;
    int key = (int)message->wParam;
    if (key == kVkReturn)
        platEndModalLoop(loop, defaultButtonOf(loop->style));
    else if (key == kVkEscape && hasButton(loop->style, kIdCancel))
        platEndModalLoop(loop, kIdCancel);
    else if (key == kVkEscape && (loop->style & 0x000F) == kMbOk)
        platEndModalLoop(loop, kIdOk);
    else if (key == 'Y' && hasButton(loop->style, kIdYes))
        platEndModalLoop(loop, kIdYes);
    else if (key == 'N' && hasButton(loop->style, kIdNo))
        platEndModalLoop(loop, kIdNo);
    return 1;
}

// Runs a message box as a modal loop over the owner's top-level window; the focus comes
// back afterwards. Returns the button chosen, 0 when the layer is not running.
int platMessageBox(WindowHandle owner, const char* text, const char* caption, uint32_t style)
{
    if (!gBackend)
        return 0;
    WindowHandle focus = platGetFocus();
    PlatModalLoop loop = {};
    loop.kind = kModalMessageBox;
    loop.caption = caption ? caption : "Error";
    loop.text = text ? text : "";
    loop.style = style;
    loop.owner = platIsWindow(owner) ? platGetAncestorTop(owner) : kNoWindow;
    loop.filterMessage = filterMessageBoxKeys;
    loop.defaultResult = defaultButtonOf(style);
    int answer = (int)platRunModalLoop(&loop);
    if (platIsWindow(focus))
        platSetFocus(focus);
    return answer;
}
