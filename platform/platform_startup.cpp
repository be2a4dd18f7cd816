// Start-up and shutdown of the platform layer: chooses the back-end table (headless now;
// the on-screen back-end plugs into the same table) and frees everything at the end.
// Called by the program's entry and by the test fixture.
#include "platform/clipboard.h"
#include "platform/common_dialog_internal.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/platform.h"
#include "platform/queue_internal.h"
#include "platform/window_dc_internal.h"
#include "platform/window_internal.h"

// ================================ Globals ================================

const PlatBackend* gBackend = nullptr;   // back-end in force; null while not started

// Chooses and starts the back-end; the layer's state starts empty.
int platStartup(int backend)
{
    if (gBackend)
        return 0;
    const PlatBackend* chosen = nullptr;
    if (backend == kBackendHeadless)
        chosen = &kHeadlessBackend;
    if (!chosen || !chosen->start())
        return 0;
    resetLayerClock();
    resetInputState();
    gBackend = chosen;
    attachRuntimeClock(true);
    installWindowDcHooks();
    platRegisterControlClasses();
    return 1;
}

// Frees every record and stops the back-end; procedures are not called.
void platShutdown()
{
    if (!gBackend)
        return;
    releaseAllWindows();
    releaseAllMenus();
    platResetClipboard();
    resetCommonDialogs();
    resetWindowDcs();
    resetUpdateRegionCount();
    releaseAllClasses();
    resetMessageQueue();
    resetTimerTable();
    resetHookChains();
    resetInputState();
    resetModalLoops();
    resetFocusState();
    resetHeadlessDriver();
    platSetPaintHooks(nullptr);
    platResetMetricsProfile();
    gBackend->stop();
    gBackend = nullptr;
    attachRuntimeClock(false);
    resetLayerClock();
}

// Tells the back-end that a top-level window changed (the on-screen back-end shows it).
void notifyWindowChanged(WindowHandle window, int change)
{
    if (gBackend && gBackend->windowChanged)
        gBackend->windowChanged(window, change);
}

int platIsStarted()
{
    return gBackend != nullptr;
}

int platGetBackend()
{
    return gBackend ? gBackend->kind : -1;
}
