// Property sheets: the page handles, the sheet window with its tab row, page frame and the
// O.K. and Cancel buttons, pages made from their templates as child dialogs when first
// shown, page switching by tab click or Ctrl+Tab, and the modal loop with Return and
// Escape as O.K. and Cancel. Called by the Preferences sheet and the greenhouse sheets.
//
// Design notes: a page's template may be written as a popup dialog; the sheet registers a
// child-window copy of it under a private id (kept for the run, as the dialogs it makes
// refer to it) and makes the page from that copy.
#include <cstdlib>
#include <cstring>

#include "platform/button.h"
#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/input.h"
#include "platform/modal.h"
#include "platform/property_sheet.h"
#include "platform/window_internal.h"

struct PropSheetPageRecord {
    PlatPropSheetPage page;   // the caller's record (title copied)
    char* title;              // copy of the title, may be null
};

// State of a running sheet (the sheet window's control-data slot).
struct SheetState {
    PlatPropSheetPage* pages;   // page records; the init message of page i gets &pages[i]
    WindowHandle* windows;      // page windows, kNoWindow until first shown
    PlatRect* tabs;             // tab rectangles in the sheet's client area
    int count;                  // pages
    int current;                // page shown
    int32_t pageWidth;          // largest page made so far, pixels
    int32_t pageHeight;
    PlatModalLoop* loop;        // the sheet's modal loop
    int finished;               // apply or reset was sent
};

static const int32_t kMargin = 6;          // sheet edge to contents, pixels
static const int32_t kTabHeight = 20;      // tab row height, pixels
static const int32_t kTabPadding = 28;     // tab width beyond its text, pixels
static const int32_t kPageInset = 4;       // page frame to page, pixels
static const int32_t kButtonWidth = 75;    // O.K. and Cancel, pixels
static const int32_t kButtonHeight = 23;
static const int32_t kButtonGap = 6;
static const int32_t kChildTemplateFlag = 0x40000000;  // private ids of child-page copies

static PlatDialogTemplate** gChildTemplates = nullptr;  // child copies of page templates
static int gChildTemplateCount = 0;                     // entries used

PropSheetPageHandle platCreatePropertySheetPage(const PlatPropSheetPage* page)
{
    if (!page || !page->procedure)
        return nullptr;
    PropSheetPageRecord* record = (PropSheetPageRecord*)calloc(1, sizeof(PropSheetPageRecord));
    if (!record)
        return nullptr;
    record->page = *page;
    if (page->title) {
        record->title = strdup(page->title);
        record->page.title = record->title;
    }
    return record;
}

int platDestroyPropertySheetPage(PropSheetPageHandle page)
{
    if (!page)
        return 0;
    free(page->title);
    free(page);
    return 1;
}

// Registers (or refreshes) the child-window copy of a page template; returns its id, 0
// when the template is missing.
static int32_t childTemplateOf(int32_t templateId)
{
    const PlatDialogTemplate* source = platFindDialogTemplate(templateId);
    if (!source)
        return 0;
    int32_t childId = kChildTemplateFlag | templateId;
    PlatDialogTemplate* copy = nullptr;
    for (int i = 0; i < gChildTemplateCount && !copy; i++)
        if (gChildTemplates[i]->id == childId)
            copy = gChildTemplates[i];
    if (!copy) {
        void* grown = realloc(gChildTemplates, sizeof(PlatDialogTemplate*) * (gChildTemplateCount + 1));
        if (!grown)
            return 0;
        gChildTemplates = (PlatDialogTemplate**)grown;
        copy = (PlatDialogTemplate*)calloc(1, sizeof(PlatDialogTemplate));
        if (!copy)
            return 0;
        gChildTemplates[gChildTemplateCount++] = copy;
    }
    *copy = *source;
    copy->id = childId;
    copy->style = (source->style & ~(kWsPopup | kWsCaption | kWsSysMenu | kWsThickFrame |
                                     kWsVisible | kDsModalFrame | kDsCentre)) | kWsChild;
    platRegisterDialogTemplate(copy);
    return childId;
}

static SheetState* sheetOf(WindowHandle sheet)
{
    PlatWindow* record = findWindowRecord(sheet);
    if (!record || !isClassNamed(record, kClassPropertySheet))
        return nullptr;
    return (SheetState*)record->controlData;
}

// Tab text: the page title with kPspUseTitle, else the template's caption.
static const char* tabText(const PlatPropSheetPage* page)
{
    if ((page->flags & kPspUseTitle) && page->title)
        return page->title;
    const PlatDialogTemplate* source = platFindDialogTemplate(page->templateId);
    return source && source->caption ? source->caption : "";
}

// Places tabs, page frame, pages and buttons, and sizes the sheet around them.
static void layoutSheet(WindowHandle sheet, SheetState* state)
{
    DcHandle dc = platCreateDisplayDc();
    if (dc)
        platSelectObject(dc, platGetStockObject(kStockDefaultGuiFont));
    int32_t x = kMargin;
    for (int i = 0; i < state->count; i++) {
        const char* text = tabText(&state->pages[i]);
        int32_t width = 8 * (int32_t)strlen(text), height = 0;
        if (dc)
            platGetTextExtent(dc, text, (int)strlen(text), &width, &height);
        state->tabs[i] = {x, kMargin, x + width + kTabPadding, kMargin + kTabHeight};
        x += width + kTabPadding;
    }
    if (dc)
        platDeleteDc(dc);
    int32_t frameBottom = kMargin + kTabHeight + 2 * kPageInset + state->pageHeight;
    int32_t width = kMargin + 2 * kPageInset + state->pageWidth + kMargin;
    if (width < x + kMargin)
        width = x + kMargin;
    if (width < 2 * kButtonWidth + kButtonGap + 2 * kMargin)
        width = 2 * kButtonWidth + kButtonGap + 2 * kMargin;
    int32_t buttonTop = frameBottom + kButtonGap;
    int32_t height = buttonTop + kButtonHeight + kMargin;
    for (int i = 0; i < state->count; i++)
        if (state->windows[i])
            platMoveWindow(state->windows[i], kMargin + kPageInset,
                           kMargin + kTabHeight + kPageInset, state->pageWidth, state->pageHeight, 1);
    int32_t cancelLeft = width - kMargin - kButtonWidth;
    platMoveWindow(platGetDlgItem(sheet, 2), cancelLeft, buttonTop, kButtonWidth, kButtonHeight, 1);
    platMoveWindow(platGetDlgItem(sheet, 1), cancelLeft - kButtonGap - kButtonWidth, buttonTop,
                   kButtonWidth, kButtonHeight, 1);
    PlatRect frame = {0, 0, width, height};
    uint32_t style = (uint32_t)platGetWindowLong(sheet, kGwlStyle);
    platAdjustWindowRect(&frame, style, 0, (uint32_t)platGetWindowLong(sheet, kGwlExStyle));
    PlatRect around = {0, 0, platGetSystemMetric(kSmCxScreen), platGetSystemMetric(kSmCyScreen)};
    WindowHandle owner = platGetOwner(sheet);
    if (owner)
        platGetWindowRect(owner, &around);
    int32_t outerWidth = frame.right - frame.left, outerHeight = frame.bottom - frame.top;
    platMoveWindow(sheet, around.left + (around.right - around.left - outerWidth) / 2,
                   around.top + (around.bottom - around.top - outerHeight) / 2, outerWidth,
                   outerHeight, 1);
    platInvalidateRect(sheet, nullptr, 1);
}

// Sends a sheet notification to a page; returns the page's answer.
static intptr_t notifyPage(WindowHandle sheet, WindowHandle page, int code)
{
    if (!page)
        return 0;
    PlatNotifyHeader header = {sheet, 0, code};
    return platSendMessage(page, kMsgNotify, 0, (intptr_t)&header);
}

// Makes page `index` (its init message runs now) and grows the sheet when it is larger.
static WindowHandle makePage(WindowHandle sheet, SheetState* state, int index)
{
    int32_t childId = childTemplateOf(state->pages[index].templateId);
    if (!childId)
        return kNoWindow;
    WindowHandle page = platCreateDialog(childId, sheet, state->pages[index].procedure,
                                         (intptr_t)&state->pages[index]);
    state = sheetOf(sheet);
    if (!page || !state)
        return kNoWindow;
    state->windows[index] = page;
    PlatRect rect;
    platGetWindowRect(page, &rect);
    int grown = 0;
    if (rect.right - rect.left > state->pageWidth) {
        state->pageWidth = rect.right - rect.left;
        grown = 1;
    }
    if (rect.bottom - rect.top > state->pageHeight) {
        state->pageHeight = rect.bottom - rect.top;
        grown = 1;
    }
    if (grown)
        layoutSheet(sheet, state);
    else
        platMoveWindow(page, kMargin + kPageInset, kMargin + kTabHeight + kPageInset,
                       state->pageWidth, state->pageHeight, 1);
    return page;
}

int platSelectPropertySheetPage(WindowHandle sheet, int index)
{
    SheetState* state = sheetOf(sheet);
    if (!state || index < 0 || index >= state->count)
        return 0;
    if (index == state->current && state->windows[index])
        return 1;
    WindowHandle old = state->current >= 0 ? state->windows[state->current] : kNoWindow;
    if (old && notifyPage(sheet, old, kPsnKillActive))
        return 0;   // the page keeps the sheet on it
    state = sheetOf(sheet);
    if (!state)
        return 0;
    WindowHandle page = state->windows[index];
    if (!page)
        page = makePage(sheet, state, index);
    state = sheetOf(sheet);
    if (!page || !state)
        return 0;
    if (old)
        platShowWindow(old, kSwHide);
    state->current = index;
    platShowWindow(page, kSwShow);
    WindowHandle first = platGetNextDlgTabItem(page, kNoWindow, 0);
    if (first && platGetFocus() != first && platIsWindowVisible(sheet))
        platSetFocus(first);
    notifyPage(sheet, page, kPsnSetActive);
    platInvalidateRect(sheet, nullptr, 1);
    return 1;
}

WindowHandle platGetPropertySheetPage(WindowHandle sheet, int index)
{
    SheetState* state = sheetOf(sheet);
    return state && index >= 0 && index < state->count ? state->windows[index] : kNoWindow;
}

// O.K.: the page shown may refuse to be left, then every page made may refuse the apply
// (that page is shown); otherwise the loop ends with 1. Cancel resets and ends with 0.
static void finishSheet(WindowHandle sheet, int ok)
{
    SheetState* state = sheetOf(sheet);
    if (!state || !state->loop || state->loop->ended)
        return;
    if (ok) {
        if (notifyPage(sheet, state->windows[state->current], kPsnKillActive))
            return;
        for (int i = 0; (state = sheetOf(sheet)) && i < state->count; i++)
            if (state->windows[i] && notifyPage(sheet, state->windows[i], kPsnApply)) {
                platSelectPropertySheetPage(sheet, i);
                return;
            }
    } else {
        for (int i = 0; (state = sheetOf(sheet)) && i < state->count; i++)
            notifyPage(sheet, state->windows[i], kPsnReset);
    }
    state = sheetOf(sheet);
    if (!state)
        return;
    state->finished = 1;
    platEndModalLoop(state->loop, ok ? 1 : 0);
}

static void paintSheet(WindowHandle sheet, const SheetState* state)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(sheet, &paint);
    if (dc) {
        PlatRect client;
        platGetClientRect(sheet, &client);
        PlatControlLook look = {};
        look.part = kPartPanel;
        platPaintControlPart(dc, &client, &look);
        PlatRect frame = {kMargin, kMargin + kTabHeight - 1,
                          kMargin + 2 * kPageInset + state->pageWidth,
                          kMargin + kTabHeight + 2 * kPageInset + state->pageHeight};
        GdiHandle brush = platCreateSolidBrush(platPixelToColour(0xA0A0A0));
        platFrameRect(dc, &frame, brush);
        platDeleteObject(brush);
        for (int i = 0; i < state->count; i++) {
            look = {};
            look.part = kPartTab;
            look.state = kLookEnabled | (i == state->current ? kLookSelected : 0);
            look.text = tabText(&state->pages[i]);
            platPaintControlPart(dc, &state->tabs[i], &look);
        }
    }
    platEndPaint(sheet, &paint);
}

static intptr_t sheetProc(WindowHandle sheet, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    SheetState* state = sheetOf(sheet);
    if (!state)
        return platDefWindowProc(sheet, message, wParam, lParam);
    PlatPoint point = {platSignedLowWord(lParam), platSignedHighWord(lParam)};
    switch (message) {
    case kMsgPaint: paintSheet(sheet, state); return 0;
    case kMsgEraseBkgnd: return 1;
    case kMsgLButtonDown:
        for (int i = 0; i < state->count; i++)
            if (isPointInWindowRect(&state->tabs[i], point)) {
                platSelectPropertySheetPage(sheet, i);
                break;
            }
        return 0;
    case kMsgCommand:
        if (platLowWord((intptr_t)wParam) == 1 || platLowWord((intptr_t)wParam) == 2)
            finishSheet(sheet, platLowWord((intptr_t)wParam) == 1);
        return 0;
    case kMsgClose: finishSheet(sheet, 0); return 0;
    default: return platDefWindowProc(sheet, message, wParam, lParam);
    }
}

// Keys of the running sheet: Return is O.K. (Cancel when Cancel has the focus), Escape
// Cancel, Ctrl+Tab the next page (with Shift the previous); the page's own dialog keys
// apply inside it.
static int filterSheetKeys(PlatModalLoop* loop, const PlatMessage* message)
{
    WindowHandle sheet = loop->window;
    SheetState* state = sheetOf(sheet);
    if (!state)
        return 0;
    if (message->message == kMsgKeyDown) {
        int key = (int)message->wParam;
        if (key == kVkReturn || key == kVkEscape) {
            int cancel = key == kVkEscape || platGetFocus() == platGetDlgItem(sheet, 2);
            finishSheet(sheet, !cancel);
            return 1;
        }
        if (key == kVkTab && (platGetKeyState(kVkControl) & 0x8000)) {
            int step = (platGetKeyState(kVkShift) & 0x8000) ? state->count - 1 : 1;
            platSelectPropertySheetPage(sheet, (state->current + step) % state->count);
            return 1;
        }
    }
    WindowHandle page = state->current >= 0 ? state->windows[state->current] : kNoWindow;
    if (page && (message->hwnd == page || platIsChild(page, message->hwnd)))
        return platIsDialogMessage(page, message);
    return 0;
}

// The sheet window with its buttons, hidden; kNoWindow on failure.
static WindowHandle makeSheetWindow(const PlatPropSheetHeader* header, SheetState* state)
{
    WindowHandle owner = platIsWindow(header->parent) ? platGetAncestorTop(header->parent) : kNoWindow;
    WindowHandle sheet = platCreateWindow(kWsExDlgModalFrame, kClassPropertySheet,
                                          header->caption ? header->caption : "",
                                          kWsPopup | kWsCaption | kWsSysMenu | kWsClipChildren,
                                          0, 0, 200, 100, owner, 0, nullptr);
    PlatWindow* record = findWindowRecord(sheet);
    if (!record)
        return kNoWindow;
    record->controlData = state;
    platCreateWindow(0, kClassButton, "OK", kWsChild | kWsVisible | kWsTabStop | kBsDefPushButton,
                     0, 0, kButtonWidth, kButtonHeight, sheet, 1, nullptr);
    platCreateWindow(0, kClassButton, "Cancel", kWsChild | kWsVisible | kWsTabStop | kBsPushButton,
                     0, 0, kButtonWidth, kButtonHeight, sheet, 2, nullptr);
    return sheet;
}

static void freeSheetState(SheetState* state)
{
    free(state->pages);
    free(state->windows);
    free(state->tabs);
    free(state);
}

static SheetState* makeSheetState(const PlatPropSheetHeader* header)
{
    SheetState* state = (SheetState*)calloc(1, sizeof(SheetState));
    if (!state)
        return nullptr;
    state->count = header->pageCount;
    state->current = -1;
    state->pages = (PlatPropSheetPage*)calloc(state->count, sizeof(PlatPropSheetPage));
    state->windows = (WindowHandle*)calloc(state->count, sizeof(WindowHandle));
    state->tabs = (PlatRect*)calloc(state->count, sizeof(PlatRect));
    if (!state->pages || !state->windows || !state->tabs) {
        freeSheetState(state);
        return nullptr;
    }
    for (int i = 0; i < state->count; i++) {
        if (header->flags & kPshPropSheetPage)
            state->pages[i] = header->pageRecords[i];
        else if (header->pages[i])
            state->pages[i] = header->pages[i]->page;
    }
    return state;
}

// Runs the sheet's loop; returns 1 for O.K., 0 for Cancel.
static intptr_t runSheet(WindowHandle sheet, SheetState* state, const PlatPropSheetHeader* header,
                         int start)
{
    PlatModalLoop loop = {};
    loop.kind = kModalPropertySheet;
    loop.id = state->pages[start].templateId;
    loop.caption = header->caption;
    loop.window = sheet;
    loop.owner = platGetOwner(sheet);
    loop.filterMessage = filterSheetKeys;
    loop.defaultResult = 0;
    state->loop = &loop;
    intptr_t result = platRunModalLoop(&loop) ? 1 : 0;
    state = sheetOf(sheet);
    if (state && !state->finished) {
        // Ended from outside (a test's handler): the pages hear of it as from the buttons.
        for (int i = 0; (state = sheetOf(sheet)) && i < state->count; i++)
            notifyPage(sheet, state->windows[i], result ? kPsnApply : kPsnReset);
    }
    if ((state = sheetOf(sheet)))
        state->loop = nullptr;
    return result;
}

intptr_t platPropertySheet(const PlatPropSheetHeader* header)
{
    if (!header || header->pageCount <= 0 ||
        (!(header->flags & kPshPropSheetPage) ? !header->pages : !header->pageRecords))
        return -1;
    SheetState* state = makeSheetState(header);
    int start = header->startPage >= 0 && header->startPage < header->pageCount ? header->startPage : 0;
    intptr_t result = -1;
    WindowHandle focus = platGetFocus();
    WindowHandle sheet = kNoWindow;
    if (state && state->pages[start].procedure && platFindDialogTemplate(state->pages[start].templateId))
        sheet = makeSheetWindow(header, state);
    if (sheet && platSelectPropertySheetPage(sheet, start)) {
        layoutSheet(sheet, state);
        platShowWindow(sheet, kSwShow);
        platSetActiveWindow(sheet);
        WindowHandle first = platGetNextDlgTabItem(state->windows[start], kNoWindow, 0);
        platSetFocus(first ? first : platGetDlgItem(sheet, 1));
        result = runSheet(sheet, state, header, start);
    }
    if (platIsWindow(sheet))
        platDestroyWindow(sheet);   // the pages go with it
    if (state)
        freeSheetState(state);
    if (!(header->flags & kPshPropSheetPage))
        for (int i = 0; i < header->pageCount; i++)
            platDestroyPropertySheetPage(header->pages[i]);
    if (platIsWindow(header->parent))
        platSetActiveWindow(platGetAncestorTop(header->parent));
    if (platIsWindow(focus))
        platSetFocus(focus);
    return result;
}

// The sheet's state is owned by platPropertySheet; the window only lets go of it.
static intptr_t sheetWindowProc(WindowHandle sheet, uint32_t message, uintptr_t wParam,
                                intptr_t lParam)
{
    if (message == kMsgNcDestroy) {
        PlatWindow* record = findWindowRecord(sheet);
        if (record)
            record->controlData = nullptr;
        return platDefWindowProc(sheet, message, wParam, lParam);
    }
    return sheetProc(sheet, message, wParam, lParam);
}

int registerPropertySheetClasses()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kClassPropertySheet;
    windowClass.procedure = sheetWindowProc;
    windowClass.background = kBrushButtonFace;
    return platRegisterClass(&windowClass) > 0;
}
