// The on-screen back-end's table: the real clock, polls and waits that run Qt's events
// (so the program's own loops keep the screen alive), the presentation of changed
// surfaces at a steady pace, the cursor moved by the program, and the start and stop of
// the Qt side. Chosen by platStartup for kBackendScreen.
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdint>

#include "platform/gdi.h"
#include "platform/qt/qt_print.h"
#include "platform/qt/qt_screen.h"
#include "platform/window.h"
#include "platform/window_dc_internal.h"

namespace {

QElapsedTimer gClock;                  // real milliseconds since start-up
bool gClockStarted = false;            // gClock runs
uint64_t gLastPresent = 0;             // time of the last presentation
bool gDrawnPending = false;            // a surface was drawn on since then
bool gApplyingRequests = false;        // user requests are being carried out
QMetaObject::Connection gStateConnection; // the application's activation signal
const uint64_t kDrawnPace = 15;        // ms between presentations of reported drawing
const uint64_t kScanPace = 40;         // ms between looks for drawing nobody reported
                                       // (windows that keep their context never release it)
const uint64_t kLongestWait = 100;     // ms a wait blocks before looking around again
const unsigned long kIdleSleepMicroseconds = 1000; // pause of a poll that found nothing
PlatDeviceCaps gCapsBefore;            // the display's capabilities before the start
bool gCapsSaved = false;               // gCapsBefore holds them

uint64_t nowScreen()
{
    return gClockStarted ? (uint64_t)gClock.elapsed() : 0;
}

// Copies changed surfaces to the screen when their pace has come.
void presentWhenDue(int force)
{
    uint64_t now = nowScreen();
    uint64_t since = now - gLastPresent;
    if (!force && !(gDrawnPending && since >= kDrawnPace) && since < kScanPace)
        return;
    gLastPresent = now;
    gDrawnPending = false;
    presentHostWindows(0);
    syncCursorShape();
}

// What Qt's events asked for that needs the layer: user geometry and close clicks, and
// clipboard changes either way.
void carryOutRequests()
{
    if (gApplyingRequests)
        return;
    gApplyingRequests = true;
    applyHostRequests();
    syncClipboardMirror();
    gApplyingRequests = false;
}

// The layer's screen becomes the work area of the desktop's primary screen, in
// device-independent pixels: the display's size and depth (what the program reads as
// the screen), the metrics' screen size, and the desktop point of the layer's origin.
// The display's capabilities before are kept for the stop.
void adoptDesktopWorkArea()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    if (area.isEmpty())
        area = screen->geometry();
    gDesktopOrigin = PlatPoint{area.left(), area.top()};
    gDesktopWorkArea = PlatRect{area.left(), area.top(), area.left() + area.width(),
                                area.top() + area.height()};
    PlatMetrics metrics;
    platGetMetricsProfile(&metrics);
    metrics.screenWidth = area.width();
    metrics.screenHeight = area.height();
    platSetMetricsProfile(&metrics);
    platGetScreenCaps(&gCapsBefore);
    gCapsSaved = true;
    // True colour displays are reported at 32 bits, the depth of the window surfaces.
    int depth = screen->depth() >= 24 ? 32 : screen->depth();
    platSetScreenProfile(area.width(), area.height(), depth);
}

// Gives the display's capabilities back as they were before the start.
void restoreDisplayCaps()
{
    if (gCapsSaved)
        platSetScreenProfile(gCapsBefore.values[kCapsHorzRes], gCapsBefore.values[kCapsVertRes],
                             gCapsBefore.values[kCapsBitsPixel]);
    gCapsSaved = false;
    gDesktopOrigin = PlatPoint{0, 0};
    gDesktopWorkArea = PlatRect{0, 0, 0, 0};
}

int startScreen()
{
    if (!qtStartScreenApplication())
        return 0;
    gClock.start();
    gClockStarted = true;
    gLastPresent = 0;
    gDrawnPending = false;
    adoptDesktopWorkArea();
    startClipboardMirror();
    installQtCommonDialogs();
    gStateConnection = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged,
                                        [](Qt::ApplicationState state) {
                                            if (state != Qt::ApplicationActive)
                                                releaseHeldKeys();
                                        });
    return 1;
}

void stopScreen()
{
    QObject::disconnect(gStateConnection);
    destroyAllHosts();
    stopClipboardMirror();
    qtSetPrinterOutput(nullptr);   // the printer chosen on screen goes with its application
    resetScreenInput();
    restoreDisplayCaps();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    gClockStarted = false;
    // The display connection goes now, while everything Qt's clean-up uses still lives
    // (at process exit some of it is gone before the application would be deleted).
    qtStopScreenApplication();
}

void pollScreen()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    carryOutRequests();
    presentWhenDue(0);
}

// A poll that found nothing: the program is spinning (its main loop runs idle work or
// waits on the clock or a button); a short sleep gives the processor back without
// slowing any loop below hundreds of rounds a second.
void idlePollScreen()
{
    QThread::usleep(kIdleSleepMicroseconds);
}

// Shows what was drawn, then blocks in Qt's event processing until an event arrives, the
// next layer timer is due or the longest wait has passed. Something can always arrive.
int waitScreen(uint64_t nextTimerDue)
{
    presentWhenDue(1);
    uint64_t now = nowScreen();
    uint64_t timeout = kLongestWait;
    if (nextTimerDue != UINT64_MAX)
        timeout = nextTimerDue <= now ? 0 : (nextTimerDue - now < timeout ? nextTimerDue - now
                                                                           : timeout);
    if (timeout > 0) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start((int)timeout);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    carryOutRequests();
    return 1;
}

void cursorMovedScreen(int32_t x, int32_t y)
{
    QCursor::setPos(x + gDesktopOrigin.x, y + gDesktopOrigin.y);
}

void windowChangedScreen(WindowHandle window, int change)
{
    if (change == kWindowChangeDrawn) {
        gDrawnPending = true;
        return;
    }
    hostWindowChanged(window, change);
}

} // namespace

PlatPoint gDesktopOrigin = {0, 0};
PlatRect gDesktopWorkArea = {0, 0, 0, 0};

void qtGetDesktopOrigin(PlatPoint* out)
{
    if (out)
        *out = gDesktopOrigin;
}

const PlatBackend kScreenBackend = {
    1 /* kBackendScreen */, startScreen, stopScreen, pollScreen, idlePollScreen, waitScreen,
    nowScreen, nullptr, nullptr, cursorMovedScreen, nullptr, nullptr, windowChangedScreen};

void qtSettleScreen(uint32_t milliseconds)
{
    if (!gClockStarted)
        return;
    uint64_t end = nowScreen() + milliseconds;
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        carryOutRequests();
        presentWhenDue(1);
        QCoreApplication::sendPostedEvents();
        if (nowScreen() >= end)
            break;
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(5);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}
