// Start-up and shutdown of the platform layer: chooses the back-end (headless, or on
// screen through Qt when a display answers), starts its table and frees everything at
// the end. Called by the program's entry and by the test fixture.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clipboard.h"
#include "platform/common_dialog_internal.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/platform.h"
#include "platform/qt/qt_screen.h"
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
    else if (backend == kBackendScreen)
        chosen = &kScreenBackend;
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

int platChooseBackend(int argc, char** argv)
{
    for (int i = 1; i < argc && argv; i++)
        if (argv[i] && strcmp(argv[i], "--headless") == 0)
            return kBackendHeadless;
    const char* headless = getenv("TESSARON_HEADLESS");
    if (headless && strcmp(headless, "1") == 0)
        return kBackendHeadless;
    if (!qtCanOpenDisplay()) {
        fprintf(stderr, "tessaron: no display: running headless\n");
        return kBackendHeadless;
    }
    return kBackendScreen;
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
