// Creation of the main tool palette in its two layouts (the standard strip beside the
// model view and the three strips of the pre/post edition), its view-tool windows
// (trackball and zoom dial), the mouse-tracking window and the corner panel. Called once
// by the frame's creation; the corner panel placement also by the frame's resize.
//
// Design notes: the palette toolbar is subclassed so that the notifications of the
// controls living on it (the coordinate fields and pictures) reach the frame like the
// button clicks do; the frame routes every id below 100 to the palette commands.
#include <cstring>

#include "app/coordinate_panels.h"
#include "app/cursor_shape.h"
#include "app/panel_procedure.h"
#include "app/startup.h"
#include "app/tool_tips.h"
#include "greenhouse/virtual_trackball_option.h"
#include "interaction/edit_mode.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/message.h"
#include "platform/resource.h"
#include "platform/toolbar.h"
#include "platform/tooltip.h"
#include "platform/window.h"
#include "post/input_panels.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/clip_box.h"
#include "view/trackball.h"
#include "view/zoom_dial.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

static const char kViewToolClass[] = "VIEWTOOL";        // trackball and zoom-dial windows
static const char kMouseTrackingClass[] = "DummyWindow"; // the palette's mouse-tracking window
static const int32_t kPaletteWidth = 88;                // standard palette width
static const int32_t kPictureWidth = 21;                // one button picture
static const int32_t kPictureHeight = 16;
static const int32_t kExtendedBarHeight = 50;           // height of the pre/post top strip

static PlatWindowProc gToolbarProcedure = nullptr; // the toolbar class procedure the palette strips were made with

// ---- Palette toolbar subclass ----------------------------------------------------------

// Passes the commands of the controls on the palette (coordinate fields and pictures) to
// the palette's parent, reading typed coordinates first; everything else is the toolbar's.
static intptr_t paletteToolbarProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                                   intptr_t lParam)
{
    if (message == kMsgCommand && (WindowHandle)lParam != kNoWindow &&
        (WindowHandle)lParam != window) {
        int32_t id = platLowWord((intptr_t)wParam);
        if (id >= kInputFieldFirst && id <= kInputFieldLast && !gQuietUpdate &&
            platHighWord((intptr_t)wParam) == kEnChange)
            storeCoordinateFieldEntry(id);
        WindowHandle parent = platGetParent(window);
        return parent != kNoWindow ? platSendMessage(parent, message, wParam, lParam) : 0;
    }
    return platCallWindowProc(gToolbarProcedure, window, message, wParam, lParam);
}

// A toolbar child of `parent` at the rectangle with the palette's styles; kNoWindow when
// it could not be made.
static WindowHandle createPaletteToolbar(WindowHandle parent, int32_t x, int32_t y, int32_t width,
                                         int32_t height, uint32_t extraStyle)
{
    uint32_t style = kWsChild | kWsVisible | kWsClipChildren | kTbstyleTooltips |
                     kCcsNoDivider | kCcsNoParentAlign | kCcsNoResize | extraStyle;
    WindowHandle toolbar = platCreateWindow(0, kClassToolbar, "", style, x, y, width, height,
                                            parent, 0, nullptr);
    if (toolbar == kNoWindow)
        return kNoWindow;
    PlatWindowProc original = (PlatWindowProc)platGetWindowLong(toolbar, kGwlWndProc);
    if (original != paletteToolbarProc) {
        gToolbarProcedure = original;
        platSetWindowLong(toolbar, kGwlWndProc, (intptr_t)paletteToolbarProc);
    }
    platSendMessage(toolbar, kTbButtonStructSize, sizeof(PlatToolbarButton), 0);
    platSendMessage(toolbar, kTbSetBitmapSize, 0, platMakeLParam(kPictureWidth, kPictureHeight));
    return toolbar;
}

// Adds `pictures` pictures of the bitmap resource to the toolbar, every strip but the
// pressed pictures combined with the button face first; the index of the first, -1 when
// the bitmap is missing.
static int32_t addStrip(WindowHandle toolbar, int32_t bitmapId, int pictures)
{
    GdiHandle bitmap = platLoadBitmap(bitmapId);
    if (!bitmap)
        return -1;
    if (bitmapId != kStripStandardPressed)
        maskBitmapWithBrush(&bitmap);
    PlatToolbarAddBitmap strip = {0, (uintptr_t)bitmap};
    int32_t first = (int32_t)platSendMessage(toolbar, kTbAddBitmap, (uintptr_t)pictures,
                                             (intptr_t)&strip);
    platDeleteObject(bitmap);
    return first;
}

// Fills the table entry of a button: its three picture indexes, its command id and style,
// indeterminate until the first refresh, held by `toolbar`.
static void defineButton(int32_t button, WindowHandle toolbar, int32_t normal, int32_t disabled,
                         int32_t pressed)
{
    ToolButtonEntry* entry = &gToolButtonTable[button];
    memset(entry, 0, sizeof *entry);
    entry->imageIndex = normal;
    entry->commandId = button;
    entry->toolbarState = kTbstateIndeterminate;
    entry->style = button <= 29 ? kBtnsCheck : kBtnsButton;
    entry->dataWord = toolbar;
    gToolButtonDisabledImage[button] = disabled;
    gToolButtonPressedImage[button] = pressed;
}

// Adds the buttons (0 in the list is a separator) to the toolbar in list order.
static void addButtons(WindowHandle toolbar, const int32_t* buttons, int count)
{
    PlatToolbarButton records[40];
    int used = 0;
    for (int i = 0; i < count && used < 40; i++) {
        PlatToolbarButton* record = &records[used++];
        if (buttons[i] == 0) {
            memset(record, 0, sizeof *record);
            record->style = kBtnsSep;
            continue;
        }
        memcpy(record, &gToolButtonTable[buttons[i]], sizeof *record);
    }
    platSendMessage(toolbar, kTbAddButtons, (uintptr_t)used, (intptr_t)records);
}

static void clearButtonTable()
{
    memset(gToolButtonTable, 0, sizeof gToolButtonTable);
    memset(gToolButtonDisabledImage, 0, sizeof gToolButtonDisabledImage);
    memset(gToolButtonPressedImage, 0, sizeof gToolButtonPressedImage);
}

static int32_t screenHeight()
{
    return gScreenHeight > 0 ? gScreenHeight : platGetSystemMetric(kSmCyScreen);
}

static int32_t screenWidth()
{
    return gScreenWidth > 0 ? gScreenWidth : platGetSystemMetric(kSmCxScreen);
}

// ---- View-tool windows -----------------------------------------------------------------

static int registerViewToolClass()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kViewToolClass;
    windowClass.procedure = toolStripWindowProc;
    windowClass.style = kCsOwnDc | kCsHRedraw | kCsVRedraw;
    windowClass.background = kBrushWhite;
    return platRegisterClass(&windowClass) > 0;
}

// Gives the view-tool window a tip of its own (button 38 or 39) on the palette's tooltip.
static void addViewToolTip(WindowHandle window, int32_t button)
{
    WindowHandle tooltip = gToolPaletteWindow != kNoWindow
                               ? (WindowHandle)platSendMessage(gToolPaletteWindow, kTbGetTooltips, 0, 0)
                               : kNoWindow;
    if (tooltip == kNoWindow)
        return;
    PlatToolInfo tool = {};
    tool.size = sizeof tool;
    tool.window = window;
    tool.id = (uintptr_t)button;
    platGetClientRect(window, &tool.rect);
    tool.text = kTextCallback;
    platSendMessage(tooltip, kTtmAddTool, 0, (intptr_t)&tool);
}

// Makes the trackball and zoom-dial windows as children of `parent`.
static int createViewToolPair(WindowHandle parent, int32_t x, int32_t trackballY,
                              int32_t trackballHeight, int32_t zoomY)
{
    if (!registerViewToolClass())
        return 0;
    uint32_t style = kWsChild | kWsVisible;
    gTrackballWindow = platCreateWindow(0, kViewToolClass, "", style, x, trackballY, 84,
                                        trackballHeight, parent, kTrackballButton, nullptr);
    gZoomDialWindow = platCreateWindow(0, kViewToolClass, "", style, x, zoomY, 84, 28, parent,
                                       kZoomDialButton, nullptr);
    if (gTrackballWindow == kNoWindow || gZoomDialWindow == kNoWindow)
        return 0;
    addViewToolTip(gTrackballWindow, kTrackballButton);
    addViewToolTip(gZoomDialWindow, kZoomDialButton);
    return 1;
}

int createPaletteViewToolWindows()
{
    return createViewToolPair(gToolPaletteWindow, 0, 282, 80, 362);
}

int createViewToolWindows()
{
    if (gCornerPanel == kNoWindow)
        return 0;
    return createViewToolPair(gCornerPanel, 0, 0, 83, 83);
}

// Paints the placeholder picture of the window: the trackball and the zoom read-out are
// drawn by the view once a model view exists.
// Switches box tool `tool` (1 edge rotation, 2 face point) of the clip-box mode on, or off
// when it is the one running: off returns to the mode current before the first box tool;
// switching from one tool to the other keeps that mode.
static void toggleBoxTool(int16_t tool)
{
    if (gBoxToolState == tool && gEditMode == kEditModeClipBox) {
        gBoxToolState = 0;
        setEditMode(gSavedEditMode);
        return;
    }
    if (gBoxToolState == 0 || gEditMode != kEditModeClipBox)
        gSavedEditMode = gEditMode;
    endEditMode();
    gBoxToolState = tool;
    gClipBoxVariant = tool == 1 ? 1 : 2; // the machine picks the tool's routines by it
    setEditMode(kEditModeClipBox);
}

// A press on the trackball strip (its tool button): Alt toggles the edge rotation tool,
// Ctrl the face point tool; otherwise a held right button drops the axis triad into the
// main view and any other press turns the view while the button is held.
static void pressTrackballButton(bool rightButton)
{
    if (isKeyDown(kKeyAlt)) {
        toggleBoxTool(1);
        return;
    }
    if (isKeyDown(kKeyCtrl)) {
        toggleBoxTool(2);
        return;
    }
    if (rightButton || isKeyDown(kKeyRightButton))
        placeAxisTriadByDrag();
    else
        dragTrackballStrip(1);
}

// The trackball strip shows its sphere and cube and the zoom dial its ruler once the main
// view exists; before that, and while greyed, the placeholder picture.
static void paintViewToolWindow(WindowHandle window)
{
    PlatPaintRecord paint;
    DcHandle dc = platBeginPaint(window, &paint);
    bool trackball = platGetDlgCtrlId(window) == kTrackballButton;
    int picture = getToolButtonPicture(trackball ? kTrackballButton : kZoomDialButton);
    if (dc && gMainViewWindow != kNoWindow && picture != 0 && picture != 1) {
        platEndPaint(window, &paint);
        if (trackball)
            drawTrackballCircle();
        else
            updateZoomIndicator();
        return;
    }
    if (dc) {
        int32_t id = platGetDlgCtrlId(window) == kTrackballButton ? kTrackballPlaceholder
                                                                 : kZoomDialPlaceholder;
        GdiHandle picture = platLoadBitmap(id);
        if (picture) {
            blitBitmapAt(dc, picture, 0, 0);
            platDeleteObject(picture);
        }
    }
    platEndPaint(window, &paint);
}

// Hands the mouse message to the palette's tooltip so the window's tip shows.
static void relayToPaletteTooltip(WindowHandle window, uint32_t message, uintptr_t wParam,
                                  intptr_t lParam)
{
    if (gToolPaletteWindow == kNoWindow)
        return;
    WindowHandle tooltip = (WindowHandle)platSendMessage(gToolPaletteWindow, kTbGetTooltips, 0, 0);
    if (tooltip == kNoWindow)
        return;
    PlatMessage relayed = {};
    relayed.hwnd = window;
    relayed.message = message;
    relayed.wParam = wParam;
    relayed.lParam = lParam;
    relayed.pt = platGetMessagePos();
    platSendMessage(tooltip, kTtmRelayEvent, 0, (intptr_t)&relayed);
}

intptr_t toolStripWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                             intptr_t lParam)
{
    if (gGreenhouseBusy)
        return platDefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case kMsgPaint: paintViewToolWindow(window); return 0;
    case kMsgNotify: {
        PlatNmTtDispInfo* record = (PlatNmTtDispInfo*)lParam;
        if (record && record->header.code == kTtnGetDispInfo)
            getToolTipText(record);
        return 0;
    }
    case kMsgMouseMove:
        relayToPaletteTooltip(window, message, wParam, lParam);
        takePendingMouseMoveIntoLast();
        gCursorPoint = getLastMessagePoint();
        updateCursorShape(gCursorPoint);
        return 0;
    case kMsgLButtonDown: case kMsgRButtonDown:
        relayToPaletteTooltip(window, message, wParam, lParam);
        // The greenhouse edition's right button opens its view transform input instead.
        if (message == kMsgRButtonDown && isGreenhouseEdition())
            return 0;
        if (platGetDlgCtrlId(window) == kZoomDialButton)
            beginZoomWindowMode();
        else if (gMainViewWindow != kNoWindow)
            pressTrackballButton(message == kMsgRButtonDown);
        return 0;
    case kMsgLButtonUp: case kMsgRButtonUp:
        relayToPaletteTooltip(window, message, wParam, lParam);
        return 0;
    default: return platDefWindowProc(window, message, wParam, lParam);
    }
}

// ---- Mouse-tracking window -------------------------------------------------------------

// Passes the mouse moves over the lower palette to the cursor-shape update.
static intptr_t mouseTrackingWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                                        intptr_t lParam)
{
    if (message == kMsgMouseMove) {
        PlatPoint point = platGetMessagePos();
        PackedPoint packed;
        makePackedPoint(point.x, point.y, &packed);
        updateCursorShape(packed);
        return 0;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

static void createMouseTrackingWindow()
{
    PlatWindowClass windowClass = {};
    windowClass.name = kMouseTrackingClass;
    windowClass.procedure = mouseTrackingWindowProc;
    windowClass.background = kBrushButtonFace;
    if (platRegisterClass(&windowClass) <= 0)
        return;
    gPaletteMouseWindow = platCreateWindow(kWsExTransparent, kMouseTrackingClass, "",
                                           kWsChild | kWsVisible | kWsClipSiblings, 0, 404, 84, 70,
                                           gToolPaletteWindow, 0, nullptr);
    // Below its siblings and clipped by them: the coordinate fields over it take their own
    // clicks and are not painted over.
    if (gPaletteMouseWindow != kNoWindow)
        platSetWindowPos(gPaletteMouseWindow, kHwndBottom, 0, 0, 0, 0,
                         kSwpNoMove | kSwpNoSize | kSwpNoActivate);
}

// ---- Layouts ---------------------------------------------------------------------------

// Standard layout: one wrapping strip of 36 buttons down the frame's left edge, the view
// tools, the coordinate panel and the mouse-tracking window under it. Greenhouse edition:
// made with zero size and hidden (its view tools live in the corner panel).
int createStandardToolPalette()
{
    bool hidden = isGreenhouseEdition();
    gToolPaletteWindow = createPaletteToolbar(gFrameWindow, 0, 0, hidden ? 0 : kPaletteWidth,
                                              hidden ? 0 : screenHeight(), kTbstyleWrapable);
    if (gToolPaletteWindow == kNoWindow)
        return 0;
    int32_t normal = addStrip(gToolPaletteWindow, kStripStandardNormal, 36);
    int32_t disabled = addStrip(gToolPaletteWindow, kStripStandardDisabled, 36);
    int32_t pressed = addStrip(gToolPaletteWindow, kStripStandardPressed, 36);
    for (int32_t button = 1; button <= kStandardToolButtonCount; button++) {
        int32_t cell = button <= 34 ? button - 1 : button - 2; // 35 is not on this strip
        bool onStrip = button != 35 && button != 38 && button != 39;
        defineButton(button, onStrip ? gToolPaletteWindow : kNoWindow, normal + cell,
                     disabled + cell, pressed + cell);
    }
    static const int32_t kOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  0,  10, 11, 12, 13,
                                     14, 15, 16, 17, 18, 0,  19, 20, 21, 22, 23, 24, 25, 26,
                                     27, 0,  28, 29, 30, 31, 32, 33, 34, 36, 37};
    addButtons(gToolPaletteWindow, kOrder, (int)(sizeof kOrder / sizeof kOrder[0]));
    createPaletteViewToolWindows();
    loadInputPanelPictures();
    createCoordinatePanel(gToolPaletteWindow, false);
    createMouseTrackingWindow();
    if (hidden)
        platShowWindow(gToolPaletteWindow, kSwHide);
    return 1;
}

// The extended layout's left strip: zoom, fit, centre, then the preset views 40-56.
static WindowHandle createViewStrip()
{
    WindowHandle strip = createPaletteToolbar(gFrameWindow, 0, kExtendedBarHeight, 31, 1400,
                                              kTbstyleWrapable);
    if (strip == kNoWindow)
        return kNoWindow;
    platSendMessage(strip, kTbSetParent, (uintptr_t)gFrameWindow, 0);
    int32_t normal = addStrip(strip, kStripView, 21);
    int32_t other = addStrip(strip, kStripView, 21);
    static const int32_t kButtons[] = {34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 46,
                                       47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
    for (int i = 0; i < 21; i++)
        defineButton(kButtons[i], strip, normal + i, other + i, other + i);
    static const int32_t kOrder[] = {34, 35, 36, 37, 0,  40, 41, 42, 43, 44, 45,
                                     46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56};
    addButtons(strip, kOrder, (int)(sizeof kOrder / sizeof kOrder[0]));
    return strip;
}

// The extended layout's grid-plane strip (28-33) inside the top strip.
static WindowHandle createGridStrip()
{
    WindowHandle strip = createPaletteToolbar(gToolPaletteWindow, 376, 24, 180, 23, 0);
    if (strip == kNoWindow)
        return kNoWindow;
    platSendMessage(strip, kTbSetParent, (uintptr_t)gFrameWindow, 0);
    int32_t normal = addStrip(strip, kStripGridNormal, 6);
    int32_t other = addStrip(strip, kStripGridPressed, 6);
    for (int i = 0; i < 6; i++)
        defineButton(28 + i, strip, normal + i, other + i, other + i);
    static const int32_t kOrder[] = {28, 29, 30, 31, 32, 33};
    addButtons(strip, kOrder, 6);
    return strip;
}

// Pre/post layout: the top strip with New, Open, Save and the mode buttons, the grid-plane
// strip inside it, the view strip down the left edge, and the floating view-tool panel.
int createExtendedToolPalette()
{
    gToolPaletteWindow = createPaletteToolbar(gFrameWindow, 0, 0, screenWidth(),
                                              kExtendedBarHeight, 0);
    if (gToolPaletteWindow == kNoWindow)
        return 0;
    int32_t file = addStrip(gToolPaletteWindow, kStripFile, 3);
    int32_t fileOther = addStrip(gToolPaletteWindow, kStripFile, 3);
    int32_t normal = addStrip(gToolPaletteWindow, kStripStandardNormal, 36);
    int32_t disabled = addStrip(gToolPaletteWindow, kStripStandardDisabled, 36);
    int32_t pressed = addStrip(gToolPaletteWindow, kStripStandardPressed, 36);
    for (int i = 0; i < 3; i++)
        defineButton(57 + i, gToolPaletteWindow, file + i, fileOther + i, fileOther + i);
    for (int32_t button = 1; button <= 27; button++)
        defineButton(button, button >= 16 && button <= 18 ? kNoWindow : gToolPaletteWindow,
                     normal + button - 1, disabled + button - 1, pressed + button - 1);
    defineButton(kTrackballButton, kNoWindow, 0, 0, 0);
    defineButton(kZoomDialButton, kNoWindow, 0, 0, 0);
    static const int32_t kOrder[] = {57, 58, 59, 0,  0,  0,  0,  1,  2,  3,  4,  5,  6,
                                     7,  8,  9,  0,  10, 11, 12, 13, 14, 15, 0,  19, 20,
                                     21, 22, 23, 24, 25, 26, 27, 0};
    addButtons(gToolPaletteWindow, kOrder, (int)(sizeof kOrder / sizeof kOrder[0]));
    gToolStripThird = createGridStrip();
    gToolStripSecond = createViewStrip();
    loadInputPanelPictures();
    createCoordinatePanel(gToolPaletteWindow, true);
    openFloatingViewToolPanel();
    return 1;
}

int createMainToolPalette()
{
    clearButtonTable();
    registerToolPalettePictures();
    gExtendedToolPalette = isPreAndPostEdition() ? 1 : 0;
    gToolButtonCount = gExtendedToolPalette ? kExtendedToolButtonCount : kStandardToolButtonCount;
    int made = gExtendedToolPalette ? createExtendedToolPalette() : createStandardToolPalette();
    return made && gToolPaletteWindow != kNoWindow ? 1 : 0;
}

// ---- Corner panel ----------------------------------------------------------------------

static const PlatDialogTemplate kViewToolPanelTemplates[] = {
    {kCornerPanelTemplate, kWsPopup | kWsBorder, nullptr, nullptr, 0, 56, 74, nullptr, 0},
    {kFloatingViewToolTemplate, kWsChild | kWsBorder, nullptr, nullptr, 0, 56, 74, nullptr, 0},
};

// Sizes the panel so that its client area holds the two view-tool windows (84 x 111).
static void fitPanelToViewTools(WindowHandle panel)
{
    PlatRect rect = {0, 0, 84, 111};
    platAdjustWindowRect(&rect, (uint32_t)platGetWindowLong(panel, kGwlStyle), 0,
                         (uint32_t)platGetWindowLong(panel, kGwlExStyle));
    gQuietUpdate = 1;
    platSetWindowPos(panel, kNoWindow, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                     kSwpNoMove | kSwpNoZOrder | kSwpNoActivate);
    gQuietUpdate = 0;
}

WindowHandle openCornerPanel()
{
    platRegisterDialogTemplates(kViewToolPanelTemplates, 2);
    if (gCornerPanel == kNoWindow) {
        gCornerPanel = platCreateDialog(kCornerPanelTemplate, gFrameWindow, panelDialogProc, 0);
        if (gCornerPanel == kNoWindow)
            return kNoWindow;
        fitPanelToViewTools(gCornerPanel);
    }
    placeCornerPanelIfUsed();
    return gCornerPanel;
}

// Pre/post layout: the view tools in a panel inside the main view (owned by the frame
// until a main view exists), first placed near the frame's bottom right corner.
WindowHandle openFloatingViewToolPanel()
{
    platRegisterDialogTemplates(kViewToolPanelTemplates, 2);
    if (gCornerPanel != kNoWindow)
        return gCornerPanel;
    int32_t templateId = gMainViewWindow != kNoWindow ? kFloatingViewToolTemplate
                                                      : kCornerPanelTemplate;
    WindowHandle owner = gMainViewWindow != kNoWindow ? gMainViewWindow : gFrameWindow;
    gCornerPanel = platCreateDialog(templateId, owner, panelDialogProc, 0);
    if (gCornerPanel == kNoWindow)
        return kNoWindow;
    fitPanelToViewTools(gCornerPanel);
    createViewToolWindows();
    PlatRect frame;
    if (platGetWindowRect(gFrameWindow, &frame)) {
        PlatPoint place = {frame.right - 110, frame.bottom - 250};
        if (templateId == kFloatingViewToolTemplate)
            platScreenToClient(gMainViewWindow, &place);
        PlatRect bounds;
        platGetWindowRect(gCornerPanel, &bounds);
        platMoveWindow(gCornerPanel, place.x, place.y, bounds.right - bounds.left,
                       bounds.bottom - bounds.top, 1);
    }
    platShowWindow(gCornerPanel, kSwShowNa);
    return gCornerPanel;
}

// The corner panel is in use outside the greenhouse edition, and in it while the virtual
// trackball is on.
static bool isCornerPanelInUse()
{
    return !isGreenhouseEdition() || gTrackballPanelShown;
}

void placeCornerPanelIfUsed()
{
    if (gCornerPanel == kNoWindow)
        return;
    if (gMainViewWindow == kNoWindow) {
        platShowWindow(gCornerPanel, kSwHide);
        return;
    }
    if (!isCornerPanelInUse())
        return;
    PlatRect frame, panel;
    if (!platGetWindowRect(gFrameWindow, &frame) || !platGetWindowRect(gCornerPanel, &panel))
        return;
    int32_t width = panel.right - panel.left;
    int32_t height = panel.bottom - panel.top;
    int32_t x = frame.right;
    if (x + width > screenWidth())
        x = screenWidth() - width;
    PlatPoint place = {x, frame.bottom - 23 - height};
    // The floating panel of the extended layout is a child of the main view: its position
    // is given in the view's client coordinates.
    WindowHandle parent = platGetParent(gCornerPanel);
    if ((platGetWindowLong(gCornerPanel, kGwlStyle) & kWsChild) && parent != kNoWindow)
        platScreenToClient(parent, &place);
    platShowWindow(gCornerPanel, kSwShowNa);
    platMoveWindow(gCornerPanel, place.x, place.y, width, height, 1);
}

void placeCornerPanel()
{
    if (!gExtendedToolPalette || gCornerPanel == kNoWindow || !isCornerPanelInUse())
        return;
    PlatRect frame, panel;
    if (!platGetWindowRect(gFrameWindow, &frame) || !platGetWindowRect(gCornerPanel, &panel))
        return;
    int32_t width = panel.right - panel.left;
    int32_t height = panel.bottom - panel.top;
    PlatPoint place = {frame.right - 5 - width, frame.bottom - 5 - height};
    WindowHandle parent = platGetParent(gCornerPanel);
    if ((platGetWindowLong(gCornerPanel, kGwlStyle) & kWsChild) && parent != kNoWindow)
        platScreenToClient(parent, &place);
    platMoveWindow(gCornerPanel, place.x, place.y, width, height, 1);
}
