// The progress window: its dialog template, opening and closing it in the first panel
// slot, the bar with its range scaled into 0..32767, the solver's phase mapping and the
// short busy waits. Callers: long operations and the windows that act as progress window.
#include "shell/progress_window.h"

#include "platform/platform.h"
#include "platform/sleep.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/progress.h"
#include "platform/window.h"
#include "shell/clock_mouse.h"
#include "shell/panel_windows.h"

WindowHandle gProgressWindow = kNoWindow; // opened by openProgressWindow or a window that registers itself
WindowHandle gProgressBar = kNoWindow;    // made by createProgressBar
double gProgressScale = 1.0;              // 1 for ranges that fit the bar
int32_t gProgressRangeUnscaled = 0;       // set by setProgressRange
uint8_t gProgressSuppressed = 0;          // cleared when the window opens
WindowHandle gSavedToolPanel = kNoWindow; // restored to gCurrentToolPanel on close
uint8_t gSolverProgressOn = 0;            // raised by the solver around its loops
int16_t gSolverPassIndex = 0;             // each pass moves the bar on by 100
int32_t gEquationCount = 0;               // set by the equation numbering of a solve

// The message line of the window; the window itself has no caption bar.
static const PlatDialogItem kProgressItems[] = {
    {kClassStatic, kProgressMessageItem, "", 0, 10, 10, 180, 10},
};

static const PlatDialogTemplate kProgressTemplate = {
    kProgressWindowTemplate, kWsPopup | kWsBorder | kDsModalFrame | kDsSetFont, "",
    "MS Sans Serif", 8, 200, 40, kProgressItems, 1,
};

// Where the window opens: below and right of the screen's top-left corner.
static const PanelPlacement kProgressPlacement = {40, 40};

// Registers the template unless the registry already has it.
static void registerProgressTemplate()
{
    if (!platFindDialogTemplate(kProgressWindowTemplate))
        platRegisterDialogTemplate(&kProgressTemplate);
}

// Scale and bar maximum for a caller's range: ranges that fit the bar are shown as they
// are, larger ones are scaled down onto 0..32767.
static int32_t scaleForRange(int32_t range, double* scale)
{
    if (range < kProgressBarLimit + 1) {
        *scale = 1.0;
        return range;
    }
    *scale = (double)kProgressBarLimit / (double)range;
    return kProgressBarLimit;
}

// The bar's range message: low word the lower bound, high word the upper bound.
static intptr_t packRange(int32_t low, int32_t high)
{
    return (intptr_t)(((uint32_t)low & 0xFFFF) | (((uint32_t)high & 0xFFFF) << 16));
}

void openProgressWindow(const char* message)
{
    openProgressWindowWithRange(kProgressDefaultRange, message);
}

// Takes the first panel slot with a fresh window showing the message and an empty bar.
// A window still open is closed first, so that only one exists and the slot goes back to
// the panel that held it before either.
void openProgressWindowWithRange(int32_t range, const char* message)
{
    closeProgressWindow();
    registerProgressTemplate();
    gSavedToolPanel = gCurrentToolPanel;
    gProgressWindow = openPanelDialog((int16_t)kProgressWindowTemplate, message,
                                      &kProgressPlacement);
    gCurrentToolPanel = gProgressWindow;
    gProgressSuppressed = 0;
    setDialogItemText(gProgressWindow, kProgressMessageItem, message);
    createProgressBar(range);
}

void closeProgressWindow()
{
    if (gProgressWindow == kNoWindow)
        return;
    hideWindow(gProgressWindow);
    gCurrentToolPanel = gSavedToolPanel;
    destroyWindowQuietly(gProgressWindow);
    gProgressWindow = kNoWindow;
    gProgressBar = kNoWindow; // went with its parent
}

void createProgressBar(int32_t range)
{
    if (gProgressWindow == kNoWindow)
        return;
    int32_t maximum = scaleForRange(range, &gProgressScale);
    gProgressBar = platCreateWindow(0, kClassProgress, "", kWsChild | kWsVisible, 20, 35, 255,
                                    18, gProgressWindow, kProgressBarItem, nullptr);
    if (gProgressBar == kNoWindow)
        return;
    platSendMessage(gProgressBar, kPbmSetPos, 0, 0);
    platSendMessage(gProgressBar, kPbmSetRange, 0, packRange(0, maximum));
}

void setProgressPosition(int32_t position)
{
    if (gProgressWindow == kNoWindow || gProgressSuppressed)
        return;
    double shown = (double)position * gProgressScale;
    if (shown > kProgressBarLimit)
        shown = kProgressBarLimit;
    platSendMessage(gProgressBar, kPbmSetPos, (uintptr_t)(intptr_t)(int32_t)shown, 0);
}

void setProgressRange(int32_t range)
{
    if (gProgressWindow == kNoWindow || gProgressSuppressed)
        return;
    int32_t maximum = scaleForRange(range, &gProgressScale);
    gProgressRangeUnscaled = range;
    int32_t low = (int32_t)platSendMessage(gProgressBar, kPbmGetRange, 1, 0);
    platSendMessage(gProgressBar, kPbmSetRange, 0, packRange(low, maximum));
}

void setProgressRangeLow(int32_t low)
{
    if (gProgressWindow == kNoWindow || gProgressBar == kNoWindow)
        return;
    int32_t high = (int32_t)platSendMessage(gProgressBar, kPbmGetRange, 0, 0);
    platSendMessage(gProgressBar, kPbmSetRange, 0, packRange(low, high));
}

// step * share / count in integer arithmetic; an empty count contributes nothing (a
// solve with no equations or no elements must not divide by zero).
static int32_t shareOfCount(int32_t step, int32_t share, int32_t count)
{
    if (count == 0)
        return 0;
    return (int32_t)((int64_t)step * share / count);
}

// Maps the solver's phase and step onto 100 bar units per pass.
void updateSolverProgress(int32_t phase, int32_t step)
{
    if (!gSolverProgressOn || gAutoSolveOn || gProgressWindow == kNoWindow ||
        gProgressSuppressed || step % 1000 != 0)
        return;
    int32_t pass = 100 * gSolverPassIndex;
    int32_t n = gEquationCount;
    int32_t position = 0;
    switch (phase) {
    case 1: position = pass + shareOfCount(step, 10, n); break;
    case 2: position = pass + shareOfCount(step, 10, n) + 10; break;
    case 3:
    case 7: position = pass + 20; break;
    case 4: position = pass + 30; break;
    case 5: position = pass + shareOfCount(step, 30, n) + 40; break;
    case 6:
    case 9: position = pass + shareOfCount(step, 30, n) + 70; break;
    case 8: position = pass + shareOfCount(step, 40, gElementCount) + 30; break;
    default: position = 0; break;
    }
    setProgressPosition(position);
}

void waitWhileMouseDown(int32_t ticks)
{
    uint32_t start = getTickCount60();
    while (isMouseButtonDown() && (int64_t)(getTickCount60() - start) < ticks)
        platSleep(1);
}

void waitTicks(int32_t ticks)
{
    if (ticks <= 0)
        return;
    uint32_t start = getTickCount60();
    while ((int64_t)(getTickCount60() - start) < ticks) {
        if (!platIsStarted())
            return;
        platSleep(1);
    }
}
