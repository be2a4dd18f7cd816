// The display connection of the on-screen back-end: probing whether a display server
// answers (without letting Qt abort the process when none does) and making the widget
// application on it. Called by the start-up's back-end choice and the screen back-end.
#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

#include "platform/qt/qt_drawing.h"
#include "platform/qt/qt_screen.h"

namespace {

bool gPlatformSet = false;            // this file set QT_QPA_PLATFORM
QByteArray gPlatformBefore;           // its value before (empty: unset)
bool gPlatformWasSet = false;         // it was set before

const int kProbeTries = 5;                   // connection attempts of one probe
const unsigned kProbePauseMicroseconds = 20000; // pause between them, and before Qt connects
const char* gProbedPlatform = nullptr;       // the platform the probe found (once found)
QByteArray gProbedDisplay;                   // DISPLAY and WAYLAND_DISPLAY it was found for

// Tries an X connection through the X client library, loaded only for the probe. An X
// server may refuse a connection made right after another one closed, so a refused
// connection is tried again after a short pause.
int canOpenX11Display()
{
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return 0;
    typedef void* (*ConnectFn)(const char*, int*);
    typedef int (*HasErrorFn)(void*);
    typedef void (*DisconnectFn)(void*);
    ConnectFn connect = (ConnectFn)dlsym(library, "xcb_connect");
    HasErrorFn hasError = (HasErrorFn)dlsym(library, "xcb_connection_has_error");
    DisconnectFn disconnect = (DisconnectFn)dlsym(library, "xcb_disconnect");
    int ok = 0;
    for (int attempt = 0; connect && hasError && disconnect && !ok && attempt < kProbeTries;
         attempt++) {
        if (attempt > 0)
            usleep(kProbePauseMicroseconds);
        int screen = 0;
        void* connection = connect(nullptr, &screen);
        if (connection) {
            ok = hasError(connection) == 0;
            disconnect(connection);
        }
    }
    dlclose(library);
    return ok;
}

// Tries a Wayland connection through the Wayland client library.
int canOpenWaylandDisplay()
{
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return 0;
    typedef void* (*ConnectFn)(const char*);
    typedef void (*DisconnectFn)(void*);
    ConnectFn connect = (ConnectFn)dlsym(library, "wl_display_connect");
    DisconnectFn disconnect = (DisconnectFn)dlsym(library, "wl_display_disconnect");
    int ok = 0;
    if (connect && disconnect) {
        void* display = connect(nullptr);
        if (display) {
            ok = 1;
            disconnect(display);
        }
    }
    dlclose(library);
    return ok;
}

bool hasEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// The Qt platform plugin for the display found: X11 first, since windows there can be
// placed where the layer puts them and the cursor can be moved. A display found once is
// not probed again while the environment names the same one (the choice of the
// back-end probes right before the start).
const char* displayPlatform()
{
    QByteArray named = qgetenv("DISPLAY") + '\n' + qgetenv("WAYLAND_DISPLAY");
    if (gProbedPlatform && named == gProbedDisplay)
        return gProbedPlatform;
    gProbedPlatform = nullptr;
    if (hasEnvironment("DISPLAY") && canOpenX11Display())
        gProbedPlatform = "xcb";
    else if (hasEnvironment("WAYLAND_DISPLAY") && canOpenWaylandDisplay())
        gProbedPlatform = "wayland";
    gProbedDisplay = named;
    return gProbedPlatform;
}

} // namespace

int qtCanOpenDisplay()
{
    return displayPlatform() != nullptr;
}

int qtStartScreenApplication()
{
    QCoreApplication* existing = QCoreApplication::instance();
    if (existing) {
        // One application per process: an earlier headless run made an offscreen one.
        QString name = QGuiApplication::platformName();
        return qobject_cast<QApplication*>(existing) && name != QLatin1String("offscreen") &&
               name != QLatin1String("minimal");
    }
    const char* platform = displayPlatform();
    if (!platform)
        return 0;
    // An offscreen choice left in the environment (test runners set one) would show
    // nothing; any other explicit choice is the user's.
    const char* asked = std::getenv("QT_QPA_PLATFORM");
    if (!asked || !*asked || !strcmp(asked, "offscreen") || !strcmp(asked, "minimal")) {
        gPlatformWasSet = asked != nullptr;
        gPlatformBefore = QByteArray(asked ? asked : "");
        gPlatformSet = true;
        setenv("QT_QPA_PLATFORM", platform, 1);
    }
    // Qt's own connection follows the probe's: the pause keeps the server from refusing it.
    usleep(kProbePauseMicroseconds);
    if (!ensureQtGuiApplication()) {
        qtStopScreenApplication();
        return 0;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    return 1;
}

void qtStopScreenApplication()
{
    closeQtApplication();
    gProbedPlatform = nullptr;   // a later start looks at the environment again
    if (gPlatformSet) {
        if (gPlatformWasSet)
            setenv("QT_QPA_PLATFORM", gPlatformBefore.constData(), 1);
        else
            unsetenv("QT_QPA_PLATFORM");
        gPlatformSet = false;
    }
}
