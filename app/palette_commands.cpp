// The commands of the main tool palette: mode buttons switch the edit mode through the
// edit-mode machine, the others run view, grid and file commands; the coordinate fields
// and pictures hosted on the palette are routed to the coordinate panel. Called by the
// frame window (command ids below 100) and by the tool-window router.
#include "app/palette_commands.h"

#include "app/coordinate_panels.h"
#include "app/documents.h"
#include "interaction/edit_mode.h"
#include "core/defaults.h"
#include "core/services.h"
#include "geometry/grid.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

const int16_t kFirstLayerControl = 71;  // first layer control hosted on the palette
const int16_t kLastLayerControl = 195;  // last layer control
const int16_t kFirstPaletteField = 61;  // first coordinate field of the palette
const int16_t kFileMenuNew = 1;         // position of New in the File menu
const int16_t kFileMenuOpen = 2;        // position of Open
const int16_t kFileMenuSave = 7;        // position of Save

// "Mark contour" leaves the current mode as it is (no set-up, no clean-up). With another
// mode current it raises gContourMenuRequested, so that the quantity chosen from the
// contour menu starts the contour display, and releases the button; with mode 21 current
// the button stays as it is.
static void markContourButton()
{
    gCursorOnContour = 0;
    if (gEditMode == kEditModeMarkContour)
        return;
    gContourMenuRequested = 1;
    releaseToolButton(kEditModeMarkContour);
}

// Controls past the buttons: layer controls, the coordinate fields and the two pictures.
static void paletteControl(int16_t id)
{
    if (id >= kFirstLayerControl && id <= kLastLayerControl)
        return; // the layer controls belong to the layer settings
    if (isReturnKeyDown(gToolPaletteWindow, id, 0)) {
        gEnteredFieldIndex = (int16_t)(id - kFirstPaletteField);
        return;
    }
    switch (id) {
    case 61: case 62: case 63: storeCoordinateFieldEntry(id); break;
    case 64: reselectModeFrame(); break;
    case 65: toggleCoordinateReference(); break;
    default: break;
    }
}

// Redraws the view after entering one of the plane modes 25-27.
static void redrawForPlaneMode()
{
    if (gPictureKind == kPictureContour || gPictureKind == kPictureShaded)
        redrawModelView(kRedrawResult, kKeepExtents, kRebuildFaces);
    else
        redrawModelView(kRedrawGraphicStyle, kKeepExtents, kRebuildFaces);
}

// While the "Nodal Reacion" window is open only node, curve and surface-mesh picks fit it.
static bool nodalReactionRefuses(int16_t code)
{
    if (platFindWindow(nullptr, "Nodal Reacion") == kNoWindow)
        return false;
    return code != 10 && code != 11 && code != 14;
}

// A mode button: the same mode again tracks the press and offers the mode's options;
// another mode goes through setEditMode, with the display scope of the plane modes.
static void switchModeByButton(int16_t button, int16_t code)
{
    if (code == gEditMode) {
        if (trackToolButtonPress(button)) {
            pressToolButton(button); // stays checked
            gModeMenuSuppressed = 0;
        }
        return;
    }
    if (code >= 16 && code <= 18)
        gElementPickKind = (int16_t)(code - 15);
    bool changed = false;
    if (nodalReactionRefuses(code))
        showNotice("Not available for nodal reaction!");
    else
        changed = setEditMode(code) != 0;
    if (changed) {
        if (code == 27 || code == 26 || code == 25) {
            gDisplayScope = code == 27 ? 2 : (code == 26 ? 3 : 4);
            redrawForPlaneMode();
        } else {
            gDisplayScope = kScopeAll;
        }
    } else if (!isSketchCanvasShown()) {
        refreshToolButtonStates(); // puts the button states back
    }
}

// "Zoom in/out": the pre/post palette's button always zooms out; on the standard palette
// the button's left part (client x below 15) zooms out and the rest zooms in.
static void zoomButton()
{
    flashToolButton(kZoomInOutButton);
    if (gExtendedToolPalette) {
        zoomOutByStep();
        return;
    }
    PackedPoint last = getLastMessagePoint();
    PlatPoint point = {packedPointFullX(last), packedPointFullY(last)};
    screenPointToClient(gToolPaletteWindow, &point);
    if (point.x < 15)
        zoomOutByStep();
    else
        zoomInByStep();
}

// Buttons 31-33 switch the XY, YZ and ZX grid planes; refused while a construction plane is current.
static void toggleGridPlaneButton(int16_t button, int16_t code)
{
    if (gConstructionPlaneActive) {
        beepWarning();
        return;
    }
    if (!trackToggleButtonPress(button))
        return;
    if (code == 31)
        toggleXyGridPlane();
    else if (code == 32)
        toggleYzGridPlane();
    else
        toggleZxGridPlane();
}

// Acts on command code `code` of palette button `button`.
static void runButtonCommand(int16_t button, int16_t code)
{
    if ((code >= 1 && code <= 20) || (code >= 22 && code <= 29)) {
        switchModeByButton(button, code);
        return;
    }
    switch (code) {
    case 30: if (trackToggleButtonPress(button)) toggle3dCursor(); break;
    case 31: case 32: case 33: toggleGridPlaneButton(button, code); break;
    case 34: zoomButton(); break;
    case 35: flashToolButton(code); zoomInByStep(); break;
    case 36: flashToolButton(code); zoomToExtents(); break;
    case 37: flashToolButton(code); centreModelInView(); break;
    case 39: beginZoomWindowMode(); break;
    // New, Open and Save run as their File menu items, which first end the current
    // command with -101, -102 and -105
    case 57: fileMenuCommand(kFileMenuNew); break;
    case 58: fileMenuCommand(kFileMenuOpen); break;
    case 59: fileMenuCommand(kFileMenuSave); break;
    default: break; // 21 (handled before), 38 and the preset views 40-56
    }
}

void handleToolPaletteButton(int16_t id)
{
    gContourMenuRequested = 0;
    if (gMainViewWindow == kNoWindow || id < 0) {
        beepWarning();
        return;
    }
    if (id == kEditModeMarkContour) {
        markContourButton();
        return;
    }
    if (id > gToolButtonCount) {
        paletteControl(id);
        return;
    }
    if (id == 0)
        return;
    int picture = getToolButtonPicture(id);
    if (picture == 0 || picture == kToolPictureDisabled) {
        beepWarning();
        return;
    }
    runButtonCommand(id, (int16_t)gToolButtonTable[id].commandId);
}
