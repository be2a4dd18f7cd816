// The common shape of the modal dialog procedures, the spin controls of the panels and the
// scroll, spin and press routes of the shared panel procedure. The owners of the dialogs
// and panels supply rows and routes; see shell/dialog_procedures.h.
//
// Design notes: a procedure is a row plus a one-line function calling runDialogProcedure,
// so every procedure shares the quiet-update rule, the fill flag and the end of the dialog.
// The routes are tables filled by the panel owners when their code starts (a shell folder
// cannot name the panels of higher folders); an empty handle global never matches.
#include "shell/dialog_procedures.h"

#include "platform/dialog.h"
#include "platform/message.h"
#include "platform/updown.h"
#include "platform/window.h"
#include "shell/fonts.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "shell/window_handles.h"

WindowHandle gListEditControl = kNoWindow;               // edit control of the list cell edited in place
WindowHandle gPanelSliders[3] = {kNoWindow, kNoWindow, kNoWindow}; // shared sliders of the open panel
void (*gObjectListPreviewZoom)(WindowHandle control) = nullptr;   // the Object List View's preview zoom

// ==== The common shape ==========================================================================

// WM_INITDIALOG: keep, raise, fill and give the title line its font, in the row's order.
static intptr_t initDialogByRow(DialogProcedureRow* row, WindowHandle dialog)
{
    if (row->handle)
        *row->handle = dialog;
    if (row->flags & kDialogProcFillFlag)
        row->filling = 1;
    if (row->flags & kDialogProcRaised)
        platSetWindowPos(dialog, kHwndTop, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    bool fontFirst = (row->flags & kDialogProcFillAfterFont) != 0;
    bool titleFont = (row->flags & kDialogProcNoTitleFont) == 0;
    if (fontFirst && titleFont)
        setDialogTitleLineFont(dialog);
    if (row->steps)
        row->steps(dialog, -1);
    else if (row->fill)
        row->fill(dialog);
    if (!fontFirst && titleFont)
        setDialogTitleLineFont(dialog);
    row->filling = 0;
    return 1;
}

// WM_COMMAND: the handler's non-zero end code ends the dialog, then the row's after-end
// work runs (the handle cleared, the -2 phase, the owner's routine).
static intptr_t commandDialogByRow(DialogProcedureRow* row, WindowHandle dialog, uintptr_t wParam,
                                   intptr_t lParam)
{
    if (row->filling)
        return 1;
    if ((row->flags & kDialogProcIgnoreListEdit) && gListEditControl != kNoWindow &&
        (WindowHandle)lParam == gListEditControl)
        return 0;
    int16_t code = 0;
    if (row->steps)
        code = row->steps(dialog, (int32_t)(wParam & 0xFFFF));
    else if (row->command)
        code = row->command(dialog, wParam);
    if (code == 0)
        return 1;
    intptr_t result = (row->flags & kDialogProcEndWithOk) ? 1 : code;
    platEndDialog(dialog, result);
    if ((row->flags & kDialogProcClearHandle) && row->handle)
        *row->handle = kNoWindow;
    if (row->steps)
        row->steps(dialog, -2);
    if (row->afterEnd)
        row->afterEnd(result);
    return 1;
}

intptr_t runDialogProcedure(DialogProcedureRow* row, WindowHandle dialog, uint32_t message,
                            uintptr_t wParam, intptr_t lParam)
{
    if (gQuietUpdate || !row)
        return 0;
    if (message == kMsgInitDialog)
        return initDialogByRow(row, dialog);
    if (message == kMsgCommand)
        return commandDialogByRow(row, dialog, wParam, lParam);
    if (row->other) {
        bool handled = false;
        intptr_t answer = row->other(dialog, message, wParam, lParam, &handled);
        if (handled)
            return answer;
    }
    return 0;
}

// ==== Spin controls ===============================================================================

WindowHandle attachSpinControl(WindowHandle dialog, int32_t item)
{
    WindowHandle partner = platGetDlgItem(dialog, item);
    if (partner == kNoWindow)
        return kNoWindow;
    uint32_t style = kWsChild | kWsVisible | kWsBorder | kUdsAlignRight;
    WindowHandle spin = platCreateUpDownControl(style, 0, 0, 0, 0, dialog, kSpinControlId, partner,
                                                1000, 1, 1);
    if (spin != kNoWindow)
        platSendMessage(spin, kUdmSetBase, 10, 0);
    return spin;
}

bool isDialogItemAtPoint(WindowHandle dialog, PlatPoint point, int32_t item)
{
    WindowHandle control = platGetDlgItem(dialog, item);
    if (control == kNoWindow)
        return false;
    return platChildWindowFromPoint(dialog, point, 0) == control;
}

// ==== Routes ===================================================================================

const int kRouteCapacity = 64; // panels of one kind of route, with room

struct ScrollRoute {
    const WindowHandle* key;    // the panel's handle global
    PanelScrollRoutine routine; // its slider routine
};
struct SpinRoute {
    const WindowHandle* key;    // the spin control slot
    SpinStepRoutine routine;    // its step routine
};
struct PressRoute {
    const WindowHandle* key;    // the panel's handle global
    PanelPressRoutine routine;  // its press routine
};

static ScrollRoute sFirstScrollRoutes[kRouteCapacity];  // by the panel of the first slot
static int sFirstScrollCount = 0;
static ScrollRoute sSecondScrollRoutes[kRouteCapacity]; // by the panel of the second slot
static int sSecondScrollCount = 0;
static SpinRoute sSpinRoutes[kRouteCapacity];           // the spin control slots
static int sSpinCount = 0;
static PressRoute sPressRoutes[kRouteCapacity];         // panels that take presses
static int sPressCount = 0;

// Adds or replaces the row of `key` in a route table; 1, or 0 when full or the key is null.
template <typename Route, typename Routine>
static int addRoute(Route* table, int* count, const WindowHandle* key, Routine routine)
{
    if (!key)
        return 0;
    for (int i = 0; i < *count; i++) {
        if (table[i].key == key) {
            table[i].routine = routine;
            return 1;
        }
    }
    if (*count >= kRouteCapacity)
        return 0;
    table[*count] = {key, routine};
    (*count)++;
    return 1;
}

int addPanelScrollRoute(const WindowHandle* panelGlobal, PanelScrollRoutine routine)
{
    return addRoute(sFirstScrollRoutes, &sFirstScrollCount, panelGlobal, routine);
}

int addSecondPanelScrollRoute(const WindowHandle* panelGlobal, PanelScrollRoutine routine)
{
    return addRoute(sSecondScrollRoutes, &sSecondScrollCount, panelGlobal, routine);
}

int addSpinControlRoute(const WindowHandle* spinGlobal, SpinStepRoutine routine)
{
    return addRoute(sSpinRoutes, &sSpinCount, spinGlobal, routine);
}

int addPanelPressRoute(const WindowHandle* panelGlobal, PanelPressRoutine routine)
{
    return addRoute(sPressRoutes, &sPressCount, panelGlobal, routine);
}

// Which shared slider the control is: 1 to 3, 0 for none of them.
static int sliderNumberOf(WindowHandle control)
{
    for (int i = 0; i < 3; i++)
        if (control != kNoWindow && gPanelSliders[i] == control)
            return i + 1;
    return 0;
}

// The first row of the table whose panel is `panel` gets the drag.
static void routeScrollByTable(const ScrollRoute* table, int count, WindowHandle panel, WindowHandle control)
{
    if (panel == kNoWindow)
        return;
    for (int i = 0; i < count; i++) {
        if (*table[i].key == panel) {
            if (table[i].routine)
                table[i].routine(panel, control, sliderNumberOf(control));
            return;
        }
    }
}

void routePanelScroll(WindowHandle control, int scrollCode)
{
    const int kThumbTrack = 5;
    if (scrollCode != kThumbTrack)
        return;
    routeScrollByTable(sFirstScrollRoutes, sFirstScrollCount, gCurrentToolPanel, control);
    if (gObjectListViewWindow != kNoWindow && gObjectListPreviewZoom)
        gObjectListPreviewZoom(control);
    routeScrollByTable(sSecondScrollRoutes, sSecondScrollCount, gSecondToolPanel, control);
}

void routeSpinButtonStep(WindowHandle spin, bool up)
{
    if (spin == kNoWindow)
        return;
    for (int i = 0; i < sSpinCount; i++) {
        if (*sSpinRoutes[i].key == spin) {
            if (sSpinRoutes[i].routine)
                sSpinRoutes[i].routine(up);
            return;
        }
    }
}

void routePanelMousePress(WindowHandle panel, PlatPoint point)
{
    if (panel == kNoWindow)
        return;
    for (int i = 0; i < sPressCount; i++) {
        if (*sPressRoutes[i].key == panel) {
            if (sPressRoutes[i].routine)
                sPressRoutes[i].routine(panel, point);
            return;
        }
    }
}
