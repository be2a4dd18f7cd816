// The frame's child windows made at start-up and by the documents: the start-up title
// window, the model view ("MainWindow") and the auxiliary windows ("AuxWindow"), and the
// frame size chosen by the Screen preference. Callers: the start-up defaults, the
// documents, the result and educational windows.
#include "app/startup.h"
#include "app/title_windows.h"

#include <cstdio>
#include <cstring>

#include "app/project_info.h"
#include "platform/gdi.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/resource.h"

#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

// Frame sizes by the Screen preference's size code 1 to 5.
static const int16_t kPreferredFrameSizes[5][2] = {
    {640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1536, 1152}};

void limitFrameSizeByPreference()
{
    int code = gScreenColours.resolution;
    if (code < 1 || code > 5)
        return;
    gFrameWidth = kPreferredFrameSizes[code - 1][0];
    gFrameHeight = kPreferredFrameSizes[code - 1][1];
    if (code == 3 && isGreenhouseEdition())
        gFrameHeight = (int16_t)(gFrameHeight + 25);
    gQuietUpdate = 1;
    platSetWindowPos(gFrameWindow, kHwndTop, 0, 0, gFrameWidth, gFrameHeight,
                     kSwpNoMove | kSwpNoZOrder);
    gQuietUpdate = 0;
}

// The title window's size by module (width, height).
static void titleWindowSize(int32_t* width, int32_t* height)
{
    if (gEditionCode == kEditionGeneral || gEditionCode == kEditionFluid) {
        *width = 332;
        *height = 210;
    } else if (gEditionCode == kEditionGeotechnical) {
        *width = 500;
        *height = 350;
    } else {
        *width = 400;
        *height = 300;
    }
}

// ==== Title windows ==========================================================================
// The start-up title window shows the module's picture, writes the module's caption into
// the frame and closes itself: by its 10-second timer, by a paint after 10 seconds, or by
// the third mouse move or focus loss later than 50 ms after it was made.

uint32_t gTitleCreatedTick = 0;  // tick count (ms) at the title window's creation
int16_t gTitleEventCount = 0;    // mouse moves and focus losses seen, counting from 1
uint8_t gTitlePainted = 0;       // the picture and caption have been drawn
static GdiHandle sTitlePicture = 0;    // the loaded title picture; deleted on closing
static uint32_t sOldTitleCreatedTick = 0; // the same three for the older layout
static int16_t sOldTitleEventCount = 0;
static uint8_t sOldTitlePainted = 0;

const uint32_t kTitleLifetime = 10000;  // milliseconds until the title window closes itself
const uint32_t kTitleEarlyClose = 50;   // mouse moves and focus losses close it after this
const uint32_t kOldTitleEarlyClose = 100;

int paintProgramPicture(PlatImage* image, const char* name, const char* line, uint32_t face)
{
    // A vertical shade from the face colour to white, a dark frame, and the two texts.
    for (int32_t y = 0; y < image->height; y++) {
        uint32_t mix = (uint32_t)(y * 255 / (image->height > 1 ? image->height - 1 : 1));
        uint32_t r = ((face >> 16) & 0xFF), g = ((face >> 8) & 0xFF), b = face & 0xFF;
        r += (255 - r) * mix / 255;
        g += (255 - g) * mix / 255;
        b += (255 - b) * mix / 255;
        for (int32_t x = 0; x < image->width; x++) {
            bool edge = x < 2 || y < 2 || x >= image->width - 2 || y >= image->height - 2;
            image->pixels[y * image->stride + x] = edge ? 0x00203040 : (r << 16 | g << 8 | b);
        }
    }
    DcHandle dc = platCreateImageDc(image, nullptr);
    if (!dc)
        return 1;
    platSetBkMode(dc, kBkTransparent);
    platSetTextColour(dc, platRgb(16, 32, 64));
    const struct {
        const char* text;
        int32_t height, weight, y;
    } texts[2] = {{name, image->height / 7, 700, image->height / 3}, {line, image->height / 14, 400, image->height * 3 / 5}};
    for (const auto& t : texts) {
        if (!t.text || !t.text[0])
            continue;
        PlatFontSpec spec = {};
        spec.height = -(t.height > 8 ? t.height : 8);
        spec.weight = t.weight;
        std::snprintf(spec.face, sizeof spec.face, "arial");
        GdiHandle font = platCreateFont(&spec);
        GdiHandle old = platSelectObject(dc, font);
        platTextOut(dc, image->width / 12, t.y, t.text, (int)std::strlen(t.text));
        platSelectObject(dc, old);
        platDeleteObject(font);
    }
    platDeleteDc(dc);
    return 1;
}

// The title pictures by module: the program's name and its module on a shaded face.
static int paintGeneralTitle(PlatImage* image)
{
    return paintProgramPicture(image, "Tessaron", "Finite element analysis", 0x0080A0C8);
}
static int paintUnsaturatedTitle(PlatImage* image)
{
    return paintProgramPicture(image, "Tessaron/Drizmet", "Unsaturated flow", 0x0080B4A0);
}
static int paintGeotechTitle(PlatImage* image)
{
    return paintProgramPicture(image, "Pellagor", "Geotechnical analysis", 0x00C0A880);
}
static int paintPrePostTitle(PlatImage* image)
{
    return paintProgramPicture(image, "Tessaron", "Pre- and post-processor", 0x00A8A8C0);
}
static int paintOldTitleTop(PlatImage* image)
{
    return paintProgramPicture(image, "Tessaron", "General", 0x0080A0C8);
}
static int paintOldTitleBottom(PlatImage* image)
{
    return paintProgramPicture(image, "", "", 0x0080A0C8);
}
static const PlatBitmapResource kTitlePictures[] = {
    {135, nullptr, 335, 212, nullptr, paintGeneralTitle},   {4000, nullptr, 400, 300, nullptr, paintUnsaturatedTitle},
    {5000, nullptr, 500, 350, nullptr, paintGeotechTitle},  {3000, nullptr, 400, 300, nullptr, paintPrePostTitle},
    {231, nullptr, 567, 191, nullptr, paintOldTitleTop},    {232, nullptr, 567, 59, nullptr, paintOldTitleBottom},
};

// The module's title picture and caption (the caption carries the version number where
// the module shows one).
static int32_t titlePictureOfEdition(char* caption, size_t size)
{
    double version = displayVersionNumber(gProgramDataVersion);
    switch (gEditionCode) {
    case kEditionGeneral: std::snprintf(caption, size, "Tessaron/Structure %4.2f :  ", version); return 135;
    case kEditionFluid: std::snprintf(caption, size, "Tessaron-Fluid %4.2f :  ", version); return 135;
    case kEditionUnsaturatedFlow: std::snprintf(caption, size, "Tessaron/Drizmet :  "); return 4000;
    case kEditionGeotechnical: std::snprintf(caption, size, "Pellagor :  "); return 5000;
    case kEditionProcessorOnly: std::snprintf(caption, size, "KORVEL Vesmar :  "); return 3000;
    case kEditionGreenhouse: std::snprintf(caption, size, "Brenlow :  "); return 3000;
    default: std::snprintf(caption, size, "%s", gTitlePrefix); return 135;
    }
}

void closeTitleWindow(WindowHandle window)
{
    gQuietUpdate = 1;
    if (sTitlePicture)
        platDeleteObject(sTitlePicture);
    sTitlePicture = 0;
    platKillTimer(window, 0);
    platDestroyWindow(window);
    gQuietUpdate = 0;
    if (gTitleWindow == window)
        gTitleWindow = kNoWindow;
}

// True when the tick lies before the start (the counter wrapped) or more than `limit`
// milliseconds after it.
static bool isTickPast(uint32_t start, uint32_t limit)
{
    uint32_t now = platGetTickCount();
    return now < start || now - start > limit;
}

// The first paint: the picture at the top-left corner and the module's caption.
static void paintTitleWindow(WindowHandle window)
{
    char caption[sizeof gTitlePrefix];
    int32_t picture = titlePictureOfEdition(caption, sizeof caption);
    setPortToWindowA(window);
    if (!sTitlePicture)
        sTitlePicture = platLoadBitmap(picture);
    if (sTitlePicture)
        blitBitmapAt(gPortDC, sTitlePicture, 0, 0);
    std::snprintf(gTitlePrefix, sizeof gTitlePrefix, "%s", caption);
    platSetWindowText(gFrameWindow, gTitlePrefix);
    releasePort(window);
    gTitlePainted = 1;
}

// The mouse move or focus loss rule shared by both layouts.
static bool countTitleEvent(uint32_t createdTick, int16_t* events, uint32_t earlyClose)
{
    bool close = isTickPast(createdTick, earlyClose) && *events > 2;
    (*events)++;
    return close;
}

intptr_t titleWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (gQuietUpdate)
        return platDefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case kMsgCreate: {
        gQuietUpdate = 1;
        PlatPoint corner = {100, 100};
        platClientToScreen(window, &corner);
        platSetCursorPos(corner.x, corner.y);
        gTitleEventCount = 1;
        gTitlePainted = 0;
        gQuietUpdate = 0;
        platSetTimer(window, 0, kTitleLifetime, nullptr);
        gTitleCreatedTick = platGetTickCount();
        return 0;
    }
    case kMsgPaint:
        if (isTickPast(gTitleCreatedTick, kTitleLifetime)) {
            closeTitleWindow(window);
            return 0;
        }
        if (!gTitlePainted)
            paintTitleWindow(window);
        // Validated here, unlike the window it imitates: the timer keeps the time limit, and
        // an endless paint would starve the message loop.
        platValidateRect(window, nullptr);
        return 0;
    case kMsgTimer:
        closeTitleWindow(window);
        return 0;
    case kMsgDestroy: // also when a document closes the window directly
        if (sTitlePicture)
            platDeleteObject(sTitlePicture);
        sTitlePicture = 0;
        return 0;
    case kMsgKillFocus:
    case kMsgMouseMove:
        if (countTitleEvent(gTitleCreatedTick, &gTitleEventCount, kTitleEarlyClose))
            closeTitleWindow(window);
        return 0;
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}

// The older layout: pictures 231 and 232 and a caption without the prefix; early close
// after 100 ms. The program makes no window of this class.
intptr_t oldTitleWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (gQuietUpdate)
        return platDefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case kMsgCreate:
        sOldTitleEventCount = 1;
        sOldTitlePainted = 0;
        platSetTimer(window, 0, kTitleLifetime, nullptr);
        sOldTitleCreatedTick = platGetTickCount();
        return 0;
    case kMsgPaint:
        if (isTickPast(sOldTitleCreatedTick, kTitleLifetime)) {
            closeTitleWindow(window);
            return 0;
        }
        if (!sOldTitlePainted) {
            setPortToWindowA(window);
            const int32_t pictures[2][2] = {{231, 0}, {232, 190}};
            for (const auto& row : pictures) {
                GdiHandle bitmap = platLoadBitmap(row[0]);
                if (bitmap) {
                    blitBitmapAt(gPortDC, bitmap, 0, row[1]);
                    platDeleteObject(bitmap);
                }
            }
            platSetWindowText(gFrameWindow, gEditionCode == kEditionGeneral ? "Tessaron/General" : "Tessaron-Fluid/General");
            releasePort(window);
            sOldTitlePainted = 1;
        }
        platValidateRect(window, nullptr);
        return 0;
    case kMsgTimer:
        closeTitleWindow(window);
        return 0;
    case kMsgKillFocus:
    case kMsgMouseMove:
        if (countTitleEvent(sOldTitleCreatedTick, &sOldTitleEventCount, kOldTitleEarlyClose))
            closeTitleWindow(window);
        return 0;
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}

// The two title classes with their own procedures (start-up registers them with the
// default procedure before the pictures exist; they are registered again here).
static void registerTitleWindowClasses()
{
    const uint32_t childStyle = kCsOwnDc | kCsDblClks | kCsHRedraw | kCsVRedraw;
    PlatWindowClass title = {kTitleWindowClass, titleWindowProc, childStyle, kBrushGrey, 0, 0, 0, 0};
    PlatWindowClass old = {kOldTitleWindowClass, oldTitleWindowProc, childStyle, kBrushGrey, 0, 0, 0, 0};
    platUnregisterClass(kTitleWindowClass);
    platRegisterClass(&title);
    platUnregisterClass(kOldTitleWindowClass);
    platRegisterClass(&old);
    platRegisterBitmapResources(kTitlePictures, (int)(sizeof kTitlePictures / sizeof kTitlePictures[0]));
}

// Centred vertically in the frame's client area and 50 pixels right of its horizontal
// centre (integer division towards zero).
void createTitleWindow()
{
    registerTitleWindowClasses();
    PlatRect client;
    getFrameClientRect(&client);
    int32_t width = 0, height = 0;
    titleWindowSize(&width, &height);
    int32_t x = (client.left + client.right - width + 100) / 2;
    int32_t y = (client.top + client.bottom - height) / 2;
    WindowHandle title = platCreateWindow(0, kTitleWindowClass, "",
                                          kWsChild | kWsClipSiblings | kWsClipChildren, x, y,
                                          width, height, gFrameWindow, 0, nullptr);
    if (title == kNoWindow)
        return;
    gTitleWindow = title;
    platShowWindow(title, kSwShowNormal);
    platUpdateWindow(title);
}

void createMainViewWindow(const char* caption)
{
    int32_t left = 0, top = 0, width = 0, height = 0;
    placeMainView(&left, &top, &width, &height);
    WindowHandle view = platCreateWindow(
        0, kMainWindowClass, caption ? caption : "",
        kWsChild | kWsClipSiblings | kWsClipChildren | kWsVScroll | kWsHScroll, left, top, width,
        height, gFrameWindow, 0, nullptr);
    if (view == kNoWindow)
        return;
    gMainViewWindow = view;
    platShowWindow(view, kSwShowNormal);
    platUpdateWindow(view);
}

// Width and height of a screen rectangle, each cut to 16 bits.
static void rectExtent16(PlatRect rect, int32_t* width, int32_t* height)
{
    *width = (int16_t)(uint16_t)(uint32_t)(rect.right - rect.left);
    *height = (int16_t)(uint16_t)(uint32_t)(rect.bottom - rect.top);
}

WindowHandle createAuxWindow(const char* caption, PlatRect rect, int16_t scrollBars)
{
    uint32_t style = kWsOverlappedWindow | kWsClipSiblings | kWsClipChildren;
    if (scrollBars)
        style |= kWsVScroll | kWsHScroll;
    int32_t width = 0, height = 0;
    rectExtent16(rect, &width, &height);
    WindowHandle window = platCreateWindow(kWsExTopmost, kAuxWindowClass, caption ? caption : "",
                                           style, rect.left, rect.top, width, height,
                                           gMainViewWindow, 0, nullptr);
    if (window != kNoWindow)
        platShowWindow(window, kSwShowNormal);
    return window;
}

WindowHandle createDisabledAuxWindow(const char* caption, PlatRect rect, int16_t flag)
{
    (void)flag;
    int32_t width = 0, height = 0;
    rectExtent16(rect, &width, &height);
    WindowHandle window = platCreateWindow(kWsExTransparent, kAuxWindowClass,
                                           caption ? caption : "", kWsDisabled, rect.left,
                                           rect.top, width, height, gMainViewWindow, 0, nullptr);
    if (window != kNoWindow)
        platShowWindow(window, kSwShowNormal);
    return window;
}

void openMainViewWindow(const char* title)
{
    createMainViewWindow(title);
    gViewScrollStep[0] = 10;
    gViewScrollStep[1] = 10;
}

WindowHandle openAuxWindow(const char* title, PlatRect rect, int16_t scrollBars)
{
    return createAuxWindow(title, rect, scrollBars);
}

WindowHandle openDisabledAuxWindow(const char* title, PlatRect rect)
{
    return createDisabledAuxWindow(title, rect, 0);
}
