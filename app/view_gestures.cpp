// View gestures of the model view: the trackball rotation of the middle button and the
// copies of the view's picture to the clipboard (Capture Image). The click dispatch runs
// them before the current edit mode's step; the Capture Image submenus of the
// post-processing menus reach the copies.
#include "app/view_gestures.h"

#include <cstring>

#include "core/defaults.h"
#include "platform/bitmap.h"
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "platform/window_dc.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/drawing_primitives.h"
#include "view/projection.h"
#include "view/trackball.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

uint8_t gRectCopyArmed = 0; // armed by Capture Image > On Selected Part

// ==== Trackball rotation of the model view ===================================================

bool rotateViewWithMiddleButton()
{
    dragTrackballInView(); // the view's trackball, about the middle of the shown objects
    return true;
}

// ==== Copies to the clipboard =================================================================

static const char kClipboardBusy[] = "Clipboard error!   Clipboard is already opened by another process.";

// The device context holding the main view's picture: the view buffer when there is one,
// else the window's own context (released by releasePictureDc).
static DcHandle pictureDc(bool* fromWindow)
{
    *fromWindow = gMainViewBuffer.memoryDc == 0;
    return *fromWindow ? platGetDc(gMainViewWindow) : gMainViewBuffer.memoryDc;
}

static void releasePictureDc(DcHandle dc, bool fromWindow)
{
    if (fromWindow)
        platReleaseDc(gMainViewWindow, dc);
}

// A short shrinking frame over the copied rectangle acknowledges the copy.
static void flashCopiedRect(PlatRect rect)
{
    beginWindowDrawing(gMainViewWindow, kBracketXor);
    for (int pass = 0; pass < 2; pass++) // drawn, then erased
        for (int step = 0; step < 4; step++) {
            PlatRect frame = rect;
            int32_t inset = step * 4;
            inflateRectBy(&frame, (int16_t)-inset, (int16_t)-inset);
            if (frame.right > frame.left && frame.bottom > frame.top)
                framePortRect(frame);
        }
    endWindowDrawing();
}

// Copies width x height from (left, top) of the view's picture onto the clipboard.
static bool copyPictureRect(PlatRect rect)
{
    if (!platOpenClipboard(gMainViewWindow)) {
        showNotice(kClipboardBusy);
        return false;
    }
    bool fromWindow = false;
    DcHandle source = pictureDc(&fromWindow);
    int32_t width = rect.right - rect.left, height = rect.bottom - rect.top;
    DcHandle memory = platCreateCompatibleDc(source);
    GdiHandle bitmap = platCreateCompatibleBitmap(source, width, height);
    GdiHandle previous = platSelectObject(memory, bitmap);
    platStretchBlt(memory, 0, 0, width, height, source, rect.left, rect.top, width, height, kRopSrcCopy);
    platSelectObject(memory, previous);
    platDeleteDc(memory);
    releasePictureDc(source, fromWindow);
    platEmptyClipboard();
    bool copied = platSetClipboardBitmap(bitmap);
    if (!copied)
        platDeleteObject(bitmap);
    platCloseClipboard();
    flashCopiedRect(rect);
    return copied;
}

void copyViewToClipboard()
{
    if (gMainViewWindow == kNoWindow)
        return;
    PlatRect client = {0, 0, 0, 0};
    platGetClientRect(gMainViewWindow, &client);
    copyPictureRect(client);
}

bool copyViewRectToClipboard()
{
    bool copied = false;
    if (gMainViewWindow != kNoWindow && dragRubberBandRect())
        copied = copyPictureRect(gRubberBandRect);
    gRectCopyArmed = 0;
    return copied;
}

void editCopyCommand(int16_t position)
{
    if (position == 1)
        gRectCopyArmed = 1;
    else if (position == 2)
        copyViewToClipboard();
}

static void handleCaptureImageMenu(int16_t, int16_t position, uint8_t)
{
    editCopyCommand(position);
}

void installViewGestureCommands()
{
    const int16_t kCaptureImageMenus[] = {131, 141, 1411}; // under the post-processing menus 610, 611, 612
    for (int16_t number : kCaptureImageMenus)
        setMenuCommandHandler(number, handleCaptureImageMenu);
}
