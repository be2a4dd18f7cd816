// The static class: text labels, pictures from bitmaps the program sets (the control
// takes the bitmap's size), the standard icons drawn in code, filled rectangles, frames
// and etched lines used as placeholders, and statics with the notify style that report
// clicks. Created by the dialog manager, the message boxes and the program.
#include <cstdlib>
#include <cstring>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/notify.h"
#include "platform/resource.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "platform/window_internal.h"

static const uint32_t kSsNoPrefix = 0x0080;   // '&' is shown, not a mnemonic mark
static const int kStnDblClk = 1;              // double click of a notifying static

// State of one static, in the window's control-data slot.
struct StaticState {
    GdiHandle bitmap;   // picture set by the program (not owned), 0 for none
    int icon;           // standard icon id (kIcon*), 0 for none
    GdiHandle font;     // font given by the set-font message (not owned)
};

static StaticState* stateOf(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return nullptr;
    if (!record->controlData)
        record->controlData = calloc(1, sizeof(StaticState));
    return (StaticState*)record->controlData;
}

// The icon a caption names: a number ("32515" or "#32515") or a standard name.
static int iconOfText(const char* text)
{
    if (!text || !*text)
        return 0;
    if (*text == '#')
        text++;
    if (*text >= '0' && *text <= '9')
        return atoi(text);
    static const struct { const char* name; int id; } kNames[] = {
        {"IDI_HAND", kIconHand},           {"IDI_ERROR", kIconHand},
        {"IDI_QUESTION", kIconQuestion},   {"IDI_EXCLAMATION", kIconExclamation},
        {"IDI_WARNING", kIconExclamation}, {"IDI_ASTERISK", kIconAsterisk},
        {"IDI_INFORMATION", kIconAsterisk}};
    for (const auto& entry : kNames)
        if (strcasecmp(entry.name, text) == 0)
            return entry.id;
    return 0;
}

// Fills a polygon or ellipse-free shape with a solid colour and outline.
static void fillShape(DcHandle dc, const PlatPoint* points, int count, PlatColour fill,
                      PlatColour edge)
{
    GdiHandle brush = platCreateSolidBrush(fill);
    GdiHandle pen = platCreatePen(kPenSolid, 1, edge);
    GdiHandle oldBrush = platSelectObject(dc, brush);
    GdiHandle oldPen = platSelectObject(dc, pen);
    if (count > 0)
        platPolygon(dc, points, count);
    platSelectObject(dc, oldBrush);
    platSelectObject(dc, oldPen);
    platDeleteObject(brush);
    platDeleteObject(pen);
}

int platDrawStandardIcon(DcHandle dc, const PlatRect* rect, int icon)
{
    if (!dc || !rect)
        return 0;
    int32_t size = rect->right - rect->left < rect->bottom - rect->top
                       ? rect->right - rect->left
                       : rect->bottom - rect->top;
    if (size > 32)
        size = 32;
    if (size < 8)
        return 0;
    int32_t x = rect->left, y = rect->top;
    const char* mark = "?";
    PlatColour fill = platRgb(0, 90, 200), edge = platRgb(0, 50, 140);
    PlatColour ink = platRgb(255, 255, 255);
    if (icon == kIconExclamation) {
        // A yellow triangle with a black mark.
        PlatPoint triangle[3] = {{x + size / 2, y + 1}, {x + size - 1, y + size - 2},
                                 {x, y + size - 2}};
        fillShape(dc, triangle, 3, platRgb(255, 210, 0), platRgb(120, 90, 0));
        ink = platRgb(0, 0, 0);
        mark = "!";
    } else {
        if (icon == kIconHand) {
            fill = platRgb(220, 30, 30);
            edge = platRgb(140, 0, 0);
            mark = "x";
        } else if (icon == kIconAsterisk) {
            mark = "i";
        } else if (icon != kIconQuestion) {
            fill = platRgb(160, 160, 160);
            edge = platRgb(100, 100, 100);
            mark = "";
        }
        GdiHandle brush = platCreateSolidBrush(fill);
        GdiHandle pen = platCreatePen(kPenSolid, 1, edge);
        GdiHandle oldBrush = platSelectObject(dc, brush);
        GdiHandle oldPen = platSelectObject(dc, pen);
        platEllipse(dc, x + 1, y + 1, x + size - 1, y + size - 1);
        platSelectObject(dc, oldBrush);
        platSelectObject(dc, oldPen);
        platDeleteObject(brush);
        platDeleteObject(pen);
    }
    PlatFontSpec spec = {};
    spec.height = -(size * 2 / 3);
    spec.weight = kFontWeightBold;
    strcpy(spec.face, "Arial");
    GdiHandle font = platCreateFont(&spec);
    GdiHandle oldFont = platSelectObject(dc, font);
    int oldMode = platSetBkMode(dc, kBkTransparent);
    PlatColour oldColour = platSetTextColour(dc, ink);
    PlatRect box = {x, y + (icon == kIconExclamation ? size / 6 : 0), x + size, y + size};
    platDrawText(dc, mark, -1, &box, kDtCentre | kDtVCentre | kDtSingleLine | kDtNoPrefix);
    platSetTextColour(dc, oldColour);
    platSetBkMode(dc, oldMode);
    platSelectObject(dc, oldFont);
    platDeleteObject(font);
    return 1;
}

// Draws a one-pixel frame of the colour.
static void frameWithColour(DcHandle dc, const PlatRect* rect, PlatColour colour)
{
    GdiHandle brush = platCreateSolidBrush(colour);
    platFrameRect(dc, rect, brush);
    platDeleteObject(brush);
}

static void fillWithColour(DcHandle dc, const PlatRect* rect, PlatColour colour)
{
    GdiHandle brush = platCreateSolidBrush(colour);
    platFillRect(dc, rect, brush);
    platDeleteObject(brush);
}

// Paints the static by its kind.
static void paintStatic(WindowHandle window, StaticState* state)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    if (!dc) {
        platEndPaint(window, &paint);
        return;
    }
    PlatRect client;
    platGetClientRect(window, &client);
    uint32_t style = (uint32_t)platGetWindowLong(window, kGwlStyle);
    uint32_t kind = style & kSsTypeMask;
    const PlatColour black = platRgb(0, 0, 0), gray = platRgb(160, 160, 160),
                     white = platRgb(255, 255, 255), shadow = platRgb(128, 128, 128);
    switch (kind) {
    case kSsBlackRect: fillWithColour(dc, &client, black); break;
    case kSsGrayRect: fillWithColour(dc, &client, gray); break;
    case kSsWhiteRect: fillWithColour(dc, &client, white); break;
    case kSsBlackFrame: frameWithColour(dc, &client, black); break;
    case kSsGrayFrame: frameWithColour(dc, &client, gray); break;
    case kSsWhiteFrame: frameWithColour(dc, &client, white); break;
    case kSsEtchedHorz:
    case kSsEtchedVert:
    case kSsEtchedFrame: {
        PlatRect outer = client;
        if (kind == kSsEtchedHorz)
            outer.bottom = outer.top + 2;
        if (kind == kSsEtchedVert)
            outer.right = outer.left + 2;
        PlatRect inner = {outer.left + 1, outer.top + 1, outer.right, outer.bottom};
        frameWithColour(dc, &inner, white);
        PlatRect dark = {outer.left, outer.top, outer.right - 1, outer.bottom - 1};
        frameWithColour(dc, &dark, shadow);
        break;
    }
    case kSsIcon:
        if (state->icon)
            platDrawIcon(dc, &client, state->icon);
        break;
    case kSsBitmap: {
        PlatBitmapDesc desc;
        if (state->bitmap && platGetBitmapDesc(state->bitmap, &desc)) {
            DcHandle source = platCreateCompatibleDc(dc);
            GdiHandle old = platSelectObject(source, state->bitmap);
            int32_t x = 0, y = 0;
            if (style & kSsCentreImage) {
                x = (client.right - desc.width) / 2;
                y = (client.bottom - desc.height) / 2;
            }
            platBitBlt(dc, x, y, desc.width, desc.height, source, 0, 0, kRopSrcCopy);
            platSelectObject(source, old);
            platDeleteDc(source);
        }
        break;
    }
    default: {
        char text[1024];
        platGetWindowText(window, text, sizeof text);
        uint32_t format = kind == kSsCentre ? kDtCentre : kind == kSsRight ? kDtRight : kDtLeft;
        if (kind == kSsSimple || kind == kSsLeftNoWordWrap)
            format |= kDtSingleLine;
        else
            format |= kDtWordBreak;
        if (style & kSsNoPrefix)
            format |= kDtNoPrefix;
        if (style & kSsCentreImage)
            format |= kDtVCentre | kDtSingleLine;
        GdiHandle font = state->font ? state->font : platGetStockObject(kStockDefaultGuiFont);
        GdiHandle oldFont = platSelectObject(dc, font);
        int oldMode = platSetBkMode(dc, kBkTransparent);
        PlatColour oldColour = platSetTextColour(
            dc, platIsWindowEnabled(window) ? black : platRgb(109, 109, 109));
        PlatRect box = client;
        platDrawText(dc, text, -1, &box, format);
        platSetTextColour(dc, oldColour);
        platSetBkMode(dc, oldMode);
        platSelectObject(dc, oldFont);
        break;
    }
    }
    if (style & kSsSunken) {
        PlatRect dark = {client.left, client.top, client.right - 1, client.bottom - 1};
        frameWithColour(dc, &client, white);
        frameWithColour(dc, &dark, shadow);
    }
    platEndPaint(window, &paint);
}

// A bitmap static takes the size of its picture (unless it centres the picture).
static void fitToBitmap(WindowHandle window, GdiHandle bitmap)
{
    PlatBitmapDesc desc;
    uint32_t style = (uint32_t)platGetWindowLong(window, kGwlStyle);
    if (!bitmap || (style & kSsCentreImage) || !platGetBitmapDesc(bitmap, &desc))
        return;
    platSetWindowPos(window, kNoWindow, 0, 0, desc.width, desc.height,
                     kSwpNoMove | kSwpNoZOrder | kSwpNoActivate);
}

static intptr_t staticProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                           intptr_t lParam)
{
    if (message == kMsgNcDestroy) {
        PlatWindow* record = findWindowRecord(window);
        if (record && record->controlData) {
            free(record->controlData);
            record->controlData = nullptr;
        }
        return platDefWindowProc(window, message, wParam, lParam);
    }
    StaticState* state = stateOf(window);
    if (!state)
        return platDefWindowProc(window, message, wParam, lParam);
    uint32_t style = (uint32_t)platGetWindowLong(window, kGwlStyle);
    uint32_t kind = style & kSsTypeMask;
    switch (message) {
    case kMsgCreate: {
        const PlatCreateRecord* create = (const PlatCreateRecord*)lParam;
        if (kind == kSsIcon && create)
            state->icon = iconOfText(create->text);
        return 0;
    }
    case kMsgGetDlgCode:
        return kDlgcStatic;
    case kMsgLButtonDown:
        if (style & kSsNotify)
            platNotifyParentCommand(window, kStnClicked);
        return 0;
    case kMsgLButtonDblClk:
        if (style & kSsNotify)
            platNotifyParentCommand(window, kStnDblClk);
        return 0;
    case kStmSetImage: {
        if ((int)wParam == kImageIcon) {
            intptr_t previous = state->icon;
            state->icon = (int)lParam;
            platInvalidateRect(window, nullptr, 1);
            return previous;
        }
        if ((int)wParam != kImageBitmap)
            return 0;
        GdiHandle previous = state->bitmap;
        state->bitmap = (GdiHandle)lParam;
        fitToBitmap(window, state->bitmap);
        platInvalidateRect(window, nullptr, 1);
        return (intptr_t)previous;
    }
    case kStmGetImage:
        return (int)wParam == kImageIcon ? state->icon : (intptr_t)state->bitmap;
    case kStmSetIcon: {
        intptr_t previous = state->icon;
        state->icon = (int)wParam;
        platInvalidateRect(window, nullptr, 1);
        return previous;
    }
    case kStmGetIcon:
        return state->icon;
    case kMsgSetFont:
        state->font = (GdiHandle)wParam;
        if (lParam)
            platInvalidateRect(window, nullptr, 1);
        return 0;
    case kMsgGetFont:
        return (intptr_t)state->font;
    case kMsgSetText: {
        intptr_t result = platDefWindowProc(window, message, wParam, lParam);
        if (kind == kSsIcon)
            state->icon = iconOfText((const char*)lParam);
        platInvalidateRect(window, nullptr, 1);
        return result;
    }
    case kMsgEnable:
        platInvalidateRect(window, nullptr, 1);
        return 0;
    case kMsgPaint:
        paintStatic(window, state);
        return 0;
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}

int registerStaticClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassStatic;
    windowClass.procedure = staticProc;
    windowClass.style = kCsDblClks;
    windowClass.background = kBrushButtonFace;
    return platRegisterClass(&windowClass) > 0;
}
