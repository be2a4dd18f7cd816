// Dialog item helpers: texts and integers of items (the signed integer rule: blanks,
// an optional minus, digits to the end), check states of buttons, radio groups by id
// range, and messages to items by id. Called by every dialog procedure.
#include <cstdio>
#include <cstring>

#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/window.h"

intptr_t platSendDlgItemMessage(WindowHandle dialog, int32_t id, uint32_t message,
                                uintptr_t wParam, intptr_t lParam)
{
    WindowHandle item = platGetDlgItem(dialog, id);
    return item ? platSendMessage(item, message, wParam, lParam) : 0;
}

int platSetDlgItemText(WindowHandle dialog, int32_t id, const char* text)
{
    WindowHandle item = platGetDlgItem(dialog, id);
    return item ? platSetWindowText(item, text ? text : "") : 0;
}

int platGetDlgItemText(WindowHandle dialog, int32_t id, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    WindowHandle item = platGetDlgItem(dialog, id);
    return item ? platGetWindowText(item, buffer, size) : 0;
}

int platSetDlgItemInt(WindowHandle dialog, int32_t id, uint32_t value, int isSigned)
{
    char text[16];
    if (isSigned)
        snprintf(text, sizeof text, "%d", (int32_t)value);
    else
        snprintf(text, sizeof text, "%u", value);
    return platSetDlgItemText(dialog, id, text);
}

uint32_t platGetDlgItemInt(WindowHandle dialog, int32_t id, int* ok, int isSigned)
{
    if (ok)
        *ok = 0;
    char text[256];
    if (!platGetDlgItem(dialog, id))
        return 0;
    platGetDlgItemText(dialog, id, text, sizeof text);
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        p++;
    int negative = 0;
    if (isSigned && *p == '-') {
        negative = 1;
        p++;
    }
    if (*p < '0' || *p > '9')
        return 0;
    uint64_t value = 0;
    for (; *p; p++) {
        if (*p < '0' || *p > '9')
            return 0;   // anything after the digits, trailing blanks included, fails
        value = value * 10 + (uint64_t)(*p - '0');
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    if (isSigned) {
        if (negative ? value > 0x80000000ull : value > 0x7FFFFFFFull)
            return 0;
        if (ok)
            *ok = 1;
        return negative ? (uint32_t)(-(int64_t)value) : (uint32_t)value;
    }
    if (ok)
        *ok = 1;
    return (uint32_t)value;
}

int platCheckDlgButton(WindowHandle dialog, int32_t id, int state)
{
    WindowHandle item = platGetDlgItem(dialog, id);
    if (!item)
        return 0;
    platSendMessage(item, kBmSetCheck, (uintptr_t)state, 0);
    return 1;
}

int platIsDlgButtonChecked(WindowHandle dialog, int32_t id)
{
    WindowHandle item = platGetDlgItem(dialog, id);
    return item ? (int)platSendMessage(item, kBmGetCheck, 0, 0) : 0;
}

int platCheckRadioButton(WindowHandle dialog, int32_t firstId, int32_t lastId,
                         int32_t checkId)
{
    if (!platIsWindow(dialog))
        return 0;
    for (int32_t id = firstId; id <= lastId; id++) {
        WindowHandle item = platGetDlgItem(dialog, id);
        if (item)
            platSendMessage(item, kBmSetCheck, id == checkId ? kBstChecked : kBstUnchecked, 0);
    }
    return 1;
}
