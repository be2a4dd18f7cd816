// Host windows of the on-screen back-end: one Qt window per shown top-level window of the
// layer, where the layer puts it (the layer's screen origin is the work area's corner),
// showing what changed on its surface; Qt's mouse and keys become the layer's physical
// input, the user's moves, resizes and close clicks come back as the layer's messages,
// and a main window is kept with its decorations inside the work area. Called by the
// screen back-end (qt_screen.cpp).
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <vector>

#include "platform/headless.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/qt/qt_screen.h"
#include "platform/window_internal.h"

namespace {

// The layer's screen point of a desktop point (the layer's screen is the work area).
PlatPoint layerPointOf(QPoint desktop)
{
    return PlatPoint{desktop.x() - gDesktopOrigin.x, desktop.y() - gDesktopOrigin.y};
}

// A Qt window showing one top-level window of the layer. Its area is the layer's window
// less the frame and caption the desktop draws itself (captioned windows), or all of it
// (menus, tips and other windows without a caption).
class HostWidget : public QWidget {
public:
    HostWidget(WindowHandle layerWindow, Qt::WindowFlags flags)
        : QWidget(nullptr, flags), window(layerWindow)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::StrongFocus);
    }

    WindowHandle window;         // the layer's window shown
    QImage shadow;               // pixels last copied from the surface (Format_RGB32)
    PlatRect insets = {0, 0, 0, 0}; // the desktop's share of the layer's window
    bool applying = false;       // the layer is setting the geometry itself
    bool userMoved = false;      // the user moved the window since the last request run
    bool userSized = false;      // the user resized it
    bool closeRequested = false; // the user asked the window to close
    bool stateChanged = false;   // the desktop maximised, minimised or restored it
    bool fitChecked = false;     // the outer frame was checked against the work area
    QByteArray title;            // caption last given to the desktop

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        QRect area = event->rect();
        painter.fillRect(area, Qt::white);
        if (!shadow.isNull())
            painter.drawImage(area.topLeft(), shadow, area);
    }

    // Tab and Shift+Tab are keys of the layer, not Qt's focus moves.
    bool focusNextPrevChild(bool) override { return false; }

    void mouseMoveEvent(QMouseEvent* event) override { moveCursorTo(event); }
    void mousePressEvent(QMouseEvent* event) override { pressOrRelease(event, 1); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { pressOrRelease(event, 1); }
    void mouseReleaseEvent(QMouseEvent* event) override { pressOrRelease(event, 0); }

    void wheelEvent(QWheelEvent* event) override
    {
        PlatPoint global = layerPointOf(event->globalPosition().toPoint());
        PlatPoint cursor;
        platGetCursorPos(&cursor);
        if (cursor.x != global.x || cursor.y != global.y)
            applyMouseMove(global.x, global.y);
        int delta = event->angleDelta().y();
        if (delta)
            applyMouseWheel(delta);
        event->accept();
    }

    void keyPressEvent(QKeyEvent* event) override { applyQtKey(event, 1); }
    void keyReleaseEvent(QKeyEvent* event) override { applyQtKey(event, 0); }

    void moveEvent(QMoveEvent* event) override
    {
        if (!applying && event->spontaneous())
            userMoved = true;
    }

    void resizeEvent(QResizeEvent* event) override
    {
        if (!applying && event->spontaneous())
            userSized = true;
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && !applying)
            stateChanged = true;
        QWidget::changeEvent(event);
    }

    // The layer decides: the close request becomes its close message.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        closeRequested = true;
    }

private:
    static void moveCursorTo(QMouseEvent* event)
    {
        PlatPoint global = layerPointOf(event->globalPosition().toPoint());
        PlatPoint cursor;
        platGetCursorPos(&cursor);
        if (cursor.x != global.x || cursor.y != global.y)
            applyMouseMove(global.x, global.y);
        event->accept();
    }

    static void pressOrRelease(QMouseEvent* event, int down)
    {
        moveCursorTo(event);
        int button = -1;
        if (event->button() == Qt::LeftButton)
            button = kButtonLeft;
        else if (event->button() == Qt::RightButton)
            button = kButtonRight;
        else if (event->button() == Qt::MiddleButton)
            button = kButtonMiddle;
        if (button >= 0)
            applyMouseButton(button, down);
    }

    // A held key repeats as further presses without releases, as the layer's keys do.
    static void applyQtKey(QKeyEvent* event, int down)
    {
        event->accept();
        if (!down && event->isAutoRepeat())
            return;
        int keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
        int key = virtualKeyOfQtKey(event->key(), event->nativeVirtualKey(), keypad);
        if (key)
            applyHostKey(key, down);
    }
};

std::vector<HostWidget*> gHosts;   // hosts of the shown top-level windows

HostWidget* findHost(WindowHandle window)
{
    for (HostWidget* host : gHosts)
        if (host->window == window)
            return host;
    return nullptr;
}

// The desktop's decorations of a captioned window: its frame on every side and the caption
// above; the layer draws the rest (menu bar, scroll bars, client edge).
void decorationInsets(const PlatWindow* record, PlatRect* insets)
{
    *insets = PlatRect{0, 0, 0, 0};
    if ((record->style & kWsCaption) != kWsCaption)
        return;
    int frame = 0;
    if (record->style & kWsThickFrame)
        frame = gMetrics.sizeFrame;
    else if ((record->style & kWsDlgFrame) || (record->exStyle & kWsExDlgModalFrame))
        frame = gMetrics.dialogFrame;
    else if (record->style & kWsBorder)
        frame = gMetrics.border;
    insets->left = insets->right = insets->bottom = frame;
    insets->top = frame + gMetrics.captionHeight;
}

// Qt's kind of window for the layer's styles.
Qt::WindowFlags hostFlagsFor(const PlatWindow* record)
{
    Qt::WindowFlags flags;
    if ((record->style & kWsCaption) == kWsCaption) {
        flags = record->owner ? Qt::Dialog : Qt::Window;
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (record->style & kWsSysMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (record->style & kWsThickFrame) {
            if (record->style & kWsMinimizeBox)
                flags |= Qt::WindowMinimizeButtonHint;
            if (record->style & kWsMaximizeBox)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    } else if (record->style & kWsPopup) {
        // Menus, tips and other popups: no decorations, no focus taken, above the rest.
        flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    } else {
        flags = Qt::Window | Qt::FramelessWindowHint;
    }
    if (record->exStyle & kWsExTopmost)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// Puts the host where the layer's window is, keeping the user's changes out of it.
void placeHost(HostWidget* host, const PlatWindow* record)
{
    decorationInsets(record, &host->insets);
    int x = record->rect.left + host->insets.left + gDesktopOrigin.x;
    int y = record->rect.top + host->insets.top + gDesktopOrigin.y;
    int width = (record->rect.right - record->rect.left) - host->insets.left - host->insets.right;
    int height = (record->rect.bottom - record->rect.top) - host->insets.top - host->insets.bottom;
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    QRect target(x, y, width, height);
    host->applying = true;
    if (!(record->style & kWsThickFrame) && (record->style & kWsCaption) == kWsCaption)
        host->setFixedSize(width, height);
    else {
        host->setMinimumSize(1, 1);
        host->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (host->geometry() != target)
        host->setGeometry(target);
    host->applying = false;
}

// The layer's window got shown: its host is made when needed, placed and shown.
void showHost(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || record->parent)
        return;
    HostWidget* host = findHost(window);
    if (!host) {
        host = new HostWidget(window, hostFlagsFor(record));
        gHosts.push_back(host);
        host->winId();   // the native window exists before the owner is set
        HostWidget* owner = findHost(record->owner);
        if (owner && host->windowHandle() && owner->windowHandle())
            host->windowHandle()->setTransientParent(owner->windowHandle());
    }
    placeHost(host, record);
    presentHostWindows(1);
    if (!host->isVisible()) {
        host->show();
        if (!(host->windowFlags() & Qt::WindowDoesNotAcceptFocus)) {
            host->raise();
            host->activateWindow();
        }
    }
}

void destroyHost(WindowHandle window)
{
    for (size_t i = 0; i < gHosts.size(); i++) {
        if (gHosts[i]->window != window)
            continue;
        HostWidget* host = gHosts[i];
        gHosts.erase(gHosts.begin() + (long)i);
        host->hide();
        delete host;   // never inside the host's own events: they only feed the queue
        return;
    }
}

// Copies the rows and columns of the surface that differ from what the host shows, and
// asks Qt to repaint that rectangle. The shown part starts at the insets.
void presentHost(HostWidget* host, int force)
{
    PlatWindow* record = findWindowRecord(host->window);
    if (!record)
        return;
    int width = host->width();
    int height = host->height();
    if (host->shadow.width() != width || host->shadow.height() != height) {
        host->shadow = QImage(width, height, QImage::Format_RGB32);
        host->shadow.fill(0xFFFFFFFF);
        force = 1;
    }
    const PlatImage* surface = &record->surface;
    int changedTop = -1, changedBottom = -1, changedLeft = width, changedRight = -1;
    for (int y = 0; y < height; y++) {
        uint32_t* shown = reinterpret_cast<uint32_t*>(host->shadow.scanLine(y));
        int row = y + host->insets.top;
        const uint32_t* source = nullptr;
        int available = 0;
        if (surface->pixels && row >= 0 && row < surface->height &&
            host->insets.left < surface->width) {
            source = surface->pixels + (size_t)row * surface->stride + host->insets.left;
            available = surface->width - host->insets.left;
            if (available > width)
                available = width;
        }
        int first = -1, last = -1;
        for (int x = 0; x < width; x++) {
            uint32_t pixel = x < available ? (source[x] | 0xFF000000u) : 0xFFFFFFFFu;
            if (pixel != shown[x]) {
                if (first < 0)
                    first = x;
                last = x;
                shown[x] = pixel;
            }
        }
        if (first < 0)
            continue;
        if (changedTop < 0)
            changedTop = y;
        changedBottom = y;
        if (first < changedLeft)
            changedLeft = first;
        if (last > changedRight)
            changedRight = last;
    }
    if (force)
        host->update();
    else if (changedTop >= 0)
        host->update(QRect(changedLeft, changedTop, changedRight - changedLeft + 1,
                           changedBottom - changedTop + 1));
    if (strcmp(host->title.constData(), record->text) != 0) {
        host->title = QByteArray(record->text);
        host->setWindowTitle(QString::fromUtf8(record->text));
    }
}

// The user's new geometry of a host, as the layer's window rectangle.
PlatRect layerRectOfHost(const HostWidget* host)
{
    QRect area = host->geometry().translated(-gDesktopOrigin.x, -gDesktopOrigin.y);
    return PlatRect{area.left() - host->insets.left, area.top() - host->insets.top,
                    area.left() + area.width() + host->insets.right,
                    area.top() + area.height() + host->insets.bottom};
}

// The desktop's maximise, minimise and restore: the layer's size state follows with its
// size message (no sizing message: the user did not drag a border). The new rectangle
// of a maximised or restored window comes with the resize that follows.
void applyHostState(HostWidget* host, PlatWindow* record)
{
    WindowHandle window = host->window;
    if (host->isMinimized()) {
        if (!record->minimized)
            platShowWindow(window, kSwMinimize);
        return;
    }
    int wasMinimized = record->minimized;
    record->minimized = 0;
    int maximized = host->isMaximized() ? 1 : 0;
    if (maximized && !record->maximized)
        record->restoreRect = record->rect;
    int changed = maximized != record->maximized;
    record->maximized = maximized;
    if (wasMinimized || changed) {
        PlatRect wanted = layerRectOfHost(host);
        placeWindow(record, &wanted, 0, 1);
        record = findWindowRecord(window);
        if (record)
            platSendMessage(window, kMsgSize, maximized ? kSizeMaximized : kSizeRestored,
                            platMakeLParam(clientWidthOf(record), clientHeightOf(record)));
    }
}

// Moves one side pair of an outer frame into the work area's range: the shift that brings
// [low, high) inside [areaLow, areaHigh), and how much too long it is for the range.
void fitRange(int low, int high, int areaLow, int areaHigh, int* shift, int* excess)
{
    *excess = (high - low) - (areaHigh - areaLow);
    *excess = *excess > 0 ? *excess : 0;
    *shift = 0;
    if (low < areaLow || *excess > 0)
        *shift = areaLow - low;
    else if (high > areaHigh)
        *shift = areaHigh - high;
}

// A main window (captioned, with a sizing border, owned by none) whose outer frame, with
// the window manager's decorations, does not lie inside the work area is moved into it,
// and shrunk when it is larger, once the desktop has shown it (its decorations are known
// then). The layer's window follows with its size and move messages, as when the desktop
// moves a window; the check is made once for each host.
void fitOuterFrameToWorkArea(HostWidget* host)
{
    if (host->fitChecked || !host->isVisible() || !host->windowHandle() ||
        !host->windowHandle()->isExposed())
        return;
    host->fitChecked = true;
    PlatWindow* record = findWindowRecord(host->window);
    if (!record || record->owner || record->maximized || record->minimized ||
        (record->style & kWsCaption) != kWsCaption || !(record->style & kWsThickFrame) ||
        gDesktopWorkArea.right <= gDesktopWorkArea.left)
        return;
    QMargins margins = host->windowHandle()->frameMargins();
    QRect inner = host->geometry();
    int shiftX, shiftY, excessX, excessY;
    fitRange(inner.left() - margins.left(), inner.left() + inner.width() + margins.right(),
             gDesktopWorkArea.left, gDesktopWorkArea.right, &shiftX, &excessX);
    fitRange(inner.top() - margins.top(), inner.top() + inner.height() + margins.bottom(),
             gDesktopWorkArea.top, gDesktopWorkArea.bottom, &shiftY, &excessY);
    if (!shiftX && !shiftY && !excessX && !excessY)
        return;
    PlatRect rect = {inner.left() + shiftX - host->insets.left - gDesktopOrigin.x,
                     inner.top() + shiftY - host->insets.top - gDesktopOrigin.y,
                     inner.left() + shiftX + inner.width() - excessX + host->insets.right -
                         gDesktopOrigin.x,
                     inner.top() + shiftY + inner.height() - excessY + host->insets.bottom -
                         gDesktopOrigin.y};
    platSetWindowPos(host->window, kNoWindow, rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top, kSwpNoZOrder | kSwpNoActivate);
}

} // namespace

void hostWindowChanged(WindowHandle window, int change)
{
    switch (change) {
    case kWindowChangeShown:
        showHost(window);
        break;
    case kWindowChangeHidden:
        if (HostWidget* host = findHost(window))
            host->hide();
        break;
    case kWindowChangeDestroyed:
        destroyHost(window);
        break;
    case kWindowChangePlaced: {
        HostWidget* host = findHost(window);
        PlatWindow* record = findWindowRecord(window);
        if (host && record)
            placeHost(host, record);
        break;
    }
    default:
        break;
    }
}

void presentHostWindows(int force)
{
    for (HostWidget* host : gHosts)
        if (host->isVisible())
            presentHost(host, force);
}

// Carries out what the user did to the hosts, outside Qt's event handlers, since window
// procedures run: a resize is the sizing message (the procedure may change the rectangle)
// followed by the placement with its size and move messages; a move is the placement; a
// close click is the close message.
void applyHostRequests()
{
    for (size_t i = 0; i < gHosts.size(); i++) {
        HostWidget* host = gHosts[i];
        WindowHandle window = host->window;
        bool sized = host->userSized, moved = host->userMoved, close = host->closeRequested;
        host->userSized = host->userMoved = host->closeRequested = false;
        PlatWindow* record = findWindowRecord(window);
        if (!record)
            continue;
        fitOuterFrameToWorkArea(host);
        host = findHost(window);
        record = findWindowRecord(window);
        if (!host || !record) {
            i = (size_t)-1;   // the list changed under the walk: start again
            continue;
        }
        if (host->stateChanged) {
            host->stateChanged = false;
            applyHostState(host, record);
            record = findWindowRecord(window);
            if (!record || !findHost(window)) {
                i = (size_t)-1;
                continue;
            }
            if (record->minimized)
                continue;
        }
        PlatRect wanted = layerRectOfHost(host);
        int sameSize = wanted.right - wanted.left == record->rect.right - record->rect.left &&
                       wanted.bottom - wanted.top == record->rect.bottom - record->rect.top;
        int samePlace = wanted.left == record->rect.left && wanted.top == record->rect.top;
        if (sized && !sameSize && record->maximized) {
            platSetWindowPos(window, kNoWindow, wanted.left, wanted.top,
                             wanted.right - wanted.left, wanted.bottom - wanted.top,
                             kSwpNoZOrder | kSwpNoActivate);
        } else if (sized && !sameSize) {
            platHeadlessUserResize(window, &wanted);
        } else if ((moved || sized) && !samePlace) {
            platSetWindowPos(window, kNoWindow, wanted.left, wanted.top, 0, 0,
                             kSwpNoSize | kSwpNoZOrder | kSwpNoActivate);
        }
        // The procedure may have kept another rectangle: the host shows the layer's.
        host = findHost(window);
        record = findWindowRecord(window);
        if (host && record && (sized || moved))
            placeHost(host, record);
        if (close && record)
            platPostMessage(window, kMsgClose, 0, 0);
        if (!host)
            i = (size_t)-1;   // the list changed under the walk: start again
    }
}

void destroyAllHosts()
{
    while (!gHosts.empty())
        destroyHost(gHosts.back()->window);
}

int qtGetHostInfo(WindowHandle window, QtHostInfo* out)
{
    if (!out)
        return 0;
    memset(out, 0, sizeof(*out));
    HostWidget* host = findHost(window);
    if (!host)
        return platIsWindow(window) ? 1 : 0;
    out->exists = 1;
    out->visible = host->isVisible();
    out->exposed = host->windowHandle() && host->windowHandle()->isExposed();
    QRect area = host->geometry();
    out->geometry = PlatRect{area.left(), area.top(), area.left() + area.width(),
                             area.top() + area.height()};
    QRect outer = host->frameGeometry();
    out->outer = PlatRect{outer.left(), outer.top(), outer.left() + outer.width(),
                          outer.top() + outer.height()};
    QByteArray title = host->windowTitle().toUtf8();
    strncpy(out->title, title.constData(), sizeof(out->title) - 1);
    out->nativeId = (uint64_t)host->winId();
    return 1;
}

int qtGrabScreen(const PlatRect* screenRect, PlatImage* out)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screenRect || !out || !screen)
        return 0;
    int width = screenRect->right - screenRect->left;
    int height = screenRect->bottom - screenRect->top;
    if (width <= 0 || height <= 0)
        return 0;
    QImage grabbed = screen->grabWindow(0, screenRect->left, screenRect->top, width, height)
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
    if (grabbed.isNull())
        return 0;
    // The grab is in device pixels: back to the layer's pixels when the screen scales.
    if (grabbed.width() != width || grabbed.height() != height)
        grabbed = grabbed.scaled(width, height);
    if (!platAllocImage(out, width, height))
        return 0;
    for (int y = 0; y < height; y++) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(grabbed.constScanLine(y));
        for (int x = 0; x < width; x++)
            out->pixels[(size_t)y * out->stride + x] = row[x] & 0x00FFFFFFu;
    }
    return 1;
}
