// Message boxes: a dialog with the icon, the text and the buttons of the style, built
// from a template made for each box and run as a modal loop over the owner. Answered by
// its buttons, by the keys a box takes (Return for the focused or default button, Escape
// for Cancel, Y and N) or, in headless runs, by the test's modal handler. Called by the
// shell's notices and questions.
#include <cstdio>
#include <cstring>

#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog_internal.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/queue_internal.h"
#include "platform/static_control.h"
#include "platform/window.h"

static const int32_t kIconItemId = 20;    // id of the icon static
static const int32_t kTextItemId = 0xFFFF; // id of the text static (unnamed)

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

static const char* captionOfButton(int id)
{
    switch (id) {
    case kIdCancel: return "Cancel";
    case kIdYes: return "&Yes";
    case kIdNo: return "&No";
    default: return "OK";
    }
}

static int iconOfStyle(uint32_t style)
{
    switch (style & 0x00F0) {
    case kMbIconError: return kIconHand;
    case kMbIconQuestion: return kIconQuestion;
    case kMbIconWarning: return kIconExclamation;
    case kMbIconInformation: return kIconAsterisk;
    default: return 0;
    }
}

// Keys of a box: Return presses the focused button or the default one, Escape Cancel
// (O.K. in a box with only O.K.), Y and N the Yes and No buttons, Tab and the arrows move
// between the buttons. Every other key message is taken by the box.
static int filterMessageBoxKeys(PlatModalLoop* loop, const PlatMessage* message)
{
    if (message->message != kMsgKeyDown && message->message != kMsgKeyUp &&
        message->message != kMsgChar && message->message != kMsgSysKeyDown &&
        message->message != kMsgSysKeyUp && message->message != kMsgSysChar)
        return 0;
    int key = (int)message->wParam;
    if (message->message == kMsgKeyUp && key == kVkSpace)
        return 0;   // Space on a button clicks it
    if (message->message != kMsgKeyDown)
        return 1;
    if (key == kVkReturn) {
        WindowHandle focus = platGetFocus();
        int focusedId = focus && platIsChild(loop->window, focus) ? platGetDlgCtrlId(focus) : 0;
        platEndModalLoop(loop, hasButton(loop->style, focusedId) ? focusedId
                                                                 : defaultButtonOf(loop->style));
    } else if (key == kVkEscape && hasButton(loop->style, kIdCancel)) {
        platEndModalLoop(loop, kIdCancel);
    } else if (key == kVkEscape && (loop->style & 0x000F) == kMbOk) {
        platEndModalLoop(loop, kIdOk);
    } else if (key == 'Y' && hasButton(loop->style, kIdYes)) {
        platEndModalLoop(loop, kIdYes);
    } else if (key == 'N' && hasButton(loop->style, kIdNo)) {
        platEndModalLoop(loop, kIdNo);
    } else if (key == kVkSpace || key == kVkTab || key == kVkLeft || key == kVkRight ||
               key == kVkUp || key == kVkDown) {
        if (key == kVkSpace)
            return 0;
        if (loop->window && platIsDialog(loop->window)) {
            int previous = key == kVkLeft || key == kVkUp ||
                           (key == kVkTab && (platGetKeyState(kVkShift) & 0x8000));
            WindowHandle focus = platGetFocus();
            WindowHandle next = platGetNextDlgTabItem(loop->window, focus, previous);
            if (next)
                platSetFocus(next);
        }
    }
    return 1;
}

// The box's dialog procedure: a button ends the loop with its id.
static intptr_t messageBoxProc(WindowHandle box, uint32_t message, uintptr_t wParam,
                               intptr_t lParam)
{
    if (message == kMsgInitDialog) {
        platSetWindowLong(box, kGwlUserData, lParam);
        return 0;
    }
    if (message == kMsgCommand) {
        PlatModalLoop* loop = (PlatModalLoop*)platGetWindowLong(box, kGwlUserData);
        int id = platLowWord((intptr_t)wParam);
        if (!loop)
            return 1;
        if (id == kIdCancel && !hasButton(loop->style, kIdCancel)) {
            // Closing a box without Cancel: O.K. answers for a box with only O.K.
            if ((loop->style & 0x000F) == kMbOk)
                platEndModalLoop(loop, kIdOk);
            return 1;
        }
        if (hasButton(loop->style, id))
            platEndModalLoop(loop, id);
        return 1;
    }
    return 0;
}

// Lines the text breaks into at `maxUnits` dialog units (four units a character).
static int countTextLines(const char* text, int32_t maxUnits, int32_t* widest)
{
    int lines = 0;
    *widest = 0;
    const char* p = text;
    while (1) {
        const char* end = strchr(p, '\n');
        int32_t length = end ? (int32_t)(end - p) : (int32_t)strlen(p);
        int32_t units = length * 4;
        int32_t perLine = maxUnits / 4;
        lines += length == 0 ? 1 : (length + perLine - 1) / perLine;
        if (units > *widest)
            *widest = units > maxUnits ? maxUnits : units;
        if (!end)
            break;
        p = end + 1;
    }
    return lines;
}

// Builds the box's template: icon top left, text to its right, buttons centred below.
static void buildBoxTemplate(const char* text, const char* caption, uint32_t style,
                             char* iconText, PlatDialogItem* items, int* itemCount,
                             PlatDialogTemplate* boxTemplate)
{
    int count = 0;
    int icon = iconOfStyle(style);
    int32_t textLeft = 10;
    if (icon) {
        snprintf(iconText, 8, "%d", icon);
        items[count++] = PlatDialogItem{kClassStatic, kIconItemId, iconText, kSsIcon,
                                        10, 10, 22, 20};
        textLeft = 42;
    }
    int32_t widest = 0;
    int lines = countTextLines(text, 240, &widest);
    int32_t textHeight = lines * 8;
    int32_t textTop = 10;
    if (icon && textHeight < 20)
        textTop = 10 + (20 - textHeight) / 2;
    items[count++] = PlatDialogItem{kClassStatic, kTextItemId, text, kSsLeft | 0x0080,
                                    textLeft, textTop, widest + 4, textHeight};
    int buttons[3];
    int buttonCount = buttonsOfStyle(style, buttons);
    int defaultId = defaultButtonOf(style);
    int32_t rowWidth = buttonCount * 50 + (buttonCount - 1) * 6;
    int32_t contentRight = textLeft + widest + 4;
    int32_t width = contentRight + 10 > rowWidth + 20 ? contentRight + 10 : rowWidth + 20;
    int32_t contentBottom = textTop + textHeight > (icon ? 30 : 0) ? textTop + textHeight : 30;
    int32_t buttonTop = contentBottom + 10;
    int32_t x = (width - rowWidth) / 2;
    for (int i = 0; i < buttonCount; i++) {
        uint32_t kind = buttons[i] == defaultId ? kBsDefPushButton : kBsPushButton;
        items[count++] = PlatDialogItem{kClassButton, buttons[i], captionOfButton(buttons[i]),
                                        kind | kWsTabStop | (i == 0 ? kWsGroup : 0u), x,
                                        buttonTop, 50, 14};
        x += 56;
    }
    *itemCount = count;
    *boxTemplate = PlatDialogTemplate{0, kWsCaption | kWsSysMenu | kDsModalFrame, caption,
                                      nullptr, 8, width, buttonTop + 14 + 8, items, count};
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
    // The box itself: a dialog made from its own template, shown before the loop runs.
    PlatDialogItem items[5];
    int itemCount = 0;
    PlatDialogTemplate boxTemplate;
    char iconText[8] = "";
    buildBoxTemplate(loop.text, loop.caption, style, iconText, items, &itemCount, &boxTemplate);
    WindowHandle box =
        makeDialogWindow(&boxTemplate, loop.owner, messageBoxProc, (intptr_t)&loop, 1);
    if (box) {
        loop.window = box;
        showDialogWindow(box);
        if (style & kMbSetForeground)
            platSetForegroundWindow(box);
        WindowHandle defaultButton = platGetDlgItem(box, defaultButtonOf(style));
        if (defaultButton)
            platSetFocus(defaultButton);
    }
    int answer = (int)platRunModalLoop(&loop);
    if (box && platIsWindow(box))
        platDestroyWindow(box);
    if (loop.owner && platIsWindow(loop.owner))
        platSetActiveWindow(loop.owner);
    if (platIsWindow(focus))
        platSetFocus(focus);
    return answer;
}
