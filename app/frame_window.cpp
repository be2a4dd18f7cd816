// The frame window's procedure: the creation-time set-up (hook, fonts, program state,
// port pen and brush), fitting the model view to the frame, routing commands to the tool
// palette or the menu dispatcher, tool tips, the mouse wheel and the end of the program.
// Caller: the window system (the frame class). Its shared state and the caption are the
// shell's (shell/frame_window.h).
#include "app/frame_window.h"

#include <cstdio>
#include <cstring>

#include "shell/shell.h"
#include "interaction/edit_mode.h"
#include "platform/gdi.h"
#include "platform/message.h"
#include "platform/tooltip.h"
#include "platform/window.h"
#include "app/cursor_shape.h"
#include "shell/windows.h"
#include "shell/drawing_port.h"
#include "app/documents.h"
#include "app/keyboard_hook.h"
#include "app/menu_states.h"
#include "app/palette_commands.h"
#include "shell/menus.h"
#include "app/startup.h"
#include "app/tool_tips.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

static const int16_t kQuitModeCode = -115; // the code with which closing the frame ends the running command

// ============================== Creation ==============================

// The frame's creation: the handle first, the keyboard hook of this thread, the dialog
// fonts (every user-interface language uses the same faces and sizes), then the program
// state, the arrow cursor and the port's initial black pen and brush. There is no
// accelerator table, so every keyboard command comes through the hook.
static void onFrameCreate(WindowHandle window)
{
    gFrameWindow = window;
    gClosingProgram = 0;
    gAccelerators = nullptr;
    installKeyboardHook();
    gSansFont12 = createTextFont("MS Sans Serif", 12, kFontNormal);
    gArialFont16 = createTextFont("arial", 16, kFontBold);
    gArialFont14 = createTextFont("arial", 14, kFontBold);
    initApplicationState();
    setArrowCursor();
    gPortBrush = platCreateSolidBrush(platRgb(0, 0, 0));
    gPortPen = platCreatePen(kPenSolid, 1, platRgb(0, 0, 0));
    gQuietUpdate = 0;
}

// ============================== Size ==============================

// Keeps the model view's position and stretches its right and bottom edges to the frame's
// client edges (less the greenhouse second panel below it, when open), places the corner
// panel, then redraws the view with the current picture.
static void fitMainViewToFrame()
{
    PlatRect client;
    getFrameClientRect(&client);
    clientRectToScreen(gFrameWindow, &client);
    PlatRect view = readWindowBounds(gMainViewWindow);
    int32_t width = (view.right - view.left) + (client.right - view.right);
    int32_t height = (view.bottom - view.top) + (client.bottom - view.bottom);
    if (gGreenhouseSecondPanel != kNoWindow) {
        PlatRect panel = readWindowBounds(gGreenhouseSecondPanel);
        height -= panel.bottom - panel.top;
    }
    platSetWindowPos(gMainViewWindow, kHwndTop, 0, 0, width, height,
                     kSwpNoMove | kSwpNoZOrder | kSwpShowWindow);
    placeCornerPanelIfUsed();
    redrawModelView(kRedrawCurrent, kRefreshExtents, kKeepFaces);
}

// WM_SIZE: the view follows the frame; with the extended palette the corner panel is
// hidden while the frame is minimised and shown again when it is restored or maximised.
static void onFrameSize(uintptr_t sizeType)
{
    if (gMainViewWindow != kNoWindow)
        fitMainViewToFrame();
    if (!gExtendedToolPalette || gCornerPanel == kNoWindow)
        return;
    if (sizeType == kSizeRestored || sizeType == kSizeMaximized)
        platShowWindow(gCornerPanel, kSwShow);
    else if (sizeType == kSizeMinimized)
        platShowWindow(gCornerPanel, kSwHide);
}

// ============================== Commands ==============================

// A command from the palette (ids below 100) or a menu (100 and up, the run-time items of
// 10000 and more included); an open edit note is closed first. Once the user has
// confirmed ending the program every command posts the quit message.
static void onFrameCommand(uintptr_t wParam)
{
    closeEditNote();
    uint32_t id = (uint32_t)(wParam & 0xFFFF);
    if (id < 100) {
        handleToolPaletteButton((int16_t)id);
        // The mouse dispatch treats the palette's toolbar as the window under the cursor.
        gPointerWindow = (WindowHandle)gToolButtonTable[id < (uint32_t)kToolButtonLimit ? id : 0].dataWord;
        gModeMenuSuppressed = id == gLastToolButton ? 0 : 1;
        gLastToolButton = (uint8_t)id;
    } else {
        dispatchMenuCommand(gLastPopupMenu, (int32_t)id);
    }
    if (gClosingProgram == 1)
        platPostQuitMessage(0);
}

// WM_NOTIFY from the palette's tool tips: the tip text, and the last button tipped.
static void onFrameNotify(intptr_t lParam)
{
    PlatNotifyHeader* header = (PlatNotifyHeader*)lParam;
    if (!header)
        return;
    if (header->code == kTtnGetDispInfo) {
        getToolTipText((PlatNmTtDispInfo*)lParam);
    } else if (header->code == kTtnShow) {
        if ((intptr_t)header->id == (intptr_t)gEditMode)
            gModeMenuSuppressed = 0;
        gLastToolButton = (uint8_t)header->id;
    }
}

// WM_CLOSE: the running command is ended, the user may keep the program running through
// the save question; otherwise the document closes and the loop is told to end. The frame
// itself stays until the process ends.
static void onFrameClose()
{
    closeEditNote();
    endCurrentMode(kQuitModeCode);
    if (!confirmCloseDocument())
        return;
    gClosingProgram = 1;
    closeDocument();
    platPostQuitMessage(0);
}

// ============================== Procedure ==============================

intptr_t frameWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                         intptr_t lParam)
{
    if (gQuietUpdate)
        return platDefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case kMsgCreate:
        onFrameCreate(window);
        return 0;
    case kMsgSize:
        onFrameSize(wParam);
        return 0;
    case kMsgMove:
        if (isGreenhouseEdition())
            placeCornerPanelIfUsed();
        return 0;
    case kMsgSizing:
    case kMsgActivate:
        return 0;
    case kMsgInitMenuPopup:
        gLastPopupMenu = (MenuHandle)wParam;
        refreshMenusOnPopup(gLastPopupMenu);
        return 0;
    case kMsgCommand:
        onFrameCommand(wParam);
        return 0;
    case kMsgNotify:
        onFrameNotify(lParam);
        return 0;
    case kMsgLButtonDown:
        gModeMenuSuppressed = 0;
        return 0;
    case kMsgMouseMove:
        takePendingMouseMoveIntoLast();
        gCursorPoint = getLastMessagePoint();
        updateCursorShape(gCursorPoint);
        return 0;
    case kMsgMouseWheel:
        if (gMainViewWindow != kNoWindow)
            zoomByMouseWheel((int16_t)platSignedHighWord((intptr_t)wParam));
        return 0;
    case kMsgClose:
        onFrameClose();
        return 0;
    case kMsgDestroy:
        platPostQuitMessage(0);
        return 0;
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}
