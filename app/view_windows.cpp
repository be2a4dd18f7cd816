// The window procedure of the model view ("MainWindow"): its creation (cursor, drawing
// area, OpenGL context, the short pump before presses count), presses handed to the mouse
// dispatch, paints to the paint dispatch, the log of highlighted popup-menu items, the
// scroll bars and the close. Called by the window system for the model view.
#include "app/view_windows.h"

#include "shell/shell.h"
#include "interaction/selection_state.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/window.h"
#include "app/cursor_shape.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "app/window_dispatch.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ============================== Globals ==============================
uint8_t gMainViewReady = 0; // set at the end of the model view's creation

namespace {

const int kCreationPumpAttempts = 10; // messages the model view takes during its creation
const uint32_t kMenuFlagHilite = 0x0080; // item flag of a highlighted menu item (high word of the select message)

// WM_CREATE: the cross cursor, the handle, the palette enabled, the view buffer of the
// drawing area, the double-click time and the OpenGL context; then up to ten pending
// messages are taken and dispatched before presses start to count.
void createMainView(WindowHandle window)
{
    setCrossCursor();
    gMainViewWindow = window;
    gMainViewBuffer.bitmap = 0;
    if (gToolPaletteWindow != kNoWindow)
        platEnableWindow(gToolPaletteWindow, 1);
    gDrawRect = getWindowDrawArea(window);
    createOffscreenBuffer(&gMainViewBuffer, window, gDrawRect);
    platSetDoubleClickTime(kMainViewDoubleClickTime);
    createMainViewGlContext(window);
    gMainViewReady = 0;
    for (int attempt = 0; attempt < kCreationPumpAttempts; attempt++) {
        PlatMessage message;
        if (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
            platTranslateMessage(&message);
            platDispatchMessage(&message);
        }
    }
    gMainViewReady = 1;
}

// The steps of a left or middle press (and the first steps of a right press).
void pressInMainView(WindowHandle window)
{
    if (!gMainViewReady)
        return;
    closeEditNote();
    gHoverWindow = window;
    gCursorPoint = getLastMessagePoint();
    dispatchViewClick();
    platSetFocus(window);
    platValidateRect(window, nullptr);
}

// WM_MENUSELECT: the highlighted item is written to the log.
void noteMenuHighlight(uintptr_t wParam)
{
    if (!(platHighWord((intptr_t)wParam) & kMenuFlagHilite))
        return;
    if (gLogFile)
        fprintf(gLogFile, "menu highlighted=%d\n", platLowWord((intptr_t)wParam));
}

} // namespace

intptr_t mainViewWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (gQuietUpdate || gGreenhouseBusy)
        return platDefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case kMsgCreate:
        createMainView(window);
        return 0;
    case kMsgCommand:
        return 0; // commands of the selection popup menus
    case kMsgPaint:
        paintWindowByHandle(window);
        redrawSelectionAfterPaint();
        return 0;
    case kMsgSize:
        setGlViewportFromWindow(getWindowSizeRect(window));
        redrawModelView(kRedrawCurrent, kRefreshExtents, kKeepFaces);
        platValidateRect(window, nullptr);
        return 0;
    case kMsgSizing:
        return 0;
    case kMsgMove:
        if (isGreenhouseEdition())
            placeCornerPanelIfUsed();
        return 0;
    case kMsgLButtonDblClk:
        gDoubleClicked = 1;
        pressInMainView(window);
        return 0;
    case kMsgLButtonDown:
    case kMsgMButtonDown:
        pressInMainView(window);
        return 0;
    case kMsgRButtonDown:
        pressInMainView(window);
        return 0;
    case kMsgMouseWheel:
        zoomByMouseWheel((int16_t)platSignedHighWord((intptr_t)wParam));
        return 0;
    case kMsgMenuSelect:
        noteMenuHighlight(wParam);
        return 0;
    case kMsgMouseMove:
        closeEditNote();
        takePendingMouseMoveIntoLast();
        gCursorPoint = getLastMessagePoint();
        updateCursorShape(gCursorPoint);
        return 0;
    case kMsgLButtonUp:
    case kMsgRButtonUp:
    case kMsgChar:
        return 0;
    case kMsgHScroll:
    case kMsgVScroll: {
        int axis = message == kMsgHScroll ? 0 : 1;
        int16_t position = 0;
        computeScrollPosition(window, axis, platLowWord((intptr_t)wParam), platSignedHighWord((intptr_t)wParam), &position);
        applyScrollPosition(window, axis, position);
        return 0;
    }
    case kMsgClose:
        releaseMainViewGlContext();
        closeViewWindow(window);
        return 0;
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}
