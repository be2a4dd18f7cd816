// The Graphic menu (405): each picture item draws its picture at once and records the
// Graphic style (the road every later redraw by style takes) with its radio check; each
// option item flips its switch, sets its check mark and redraws. The resets give a new model
// the menu's start state; the refresh runs when the menu opens.
//
// Design notes: the hidden-line, outline and broken-mesh pictures, the shading and rendering
// dialogs, the background title, the light source, shadows and the OpenGL road are not in
// the program; isGraphicMenuItemBuilt leaves their items out, so the menu states grey them.
// The view preference switches that decide whether a picture becomes the style are read
// from the display options the shaded pictures keep; the preference record's "Hidden
// removal" and "Depth cued image" switches (both on by default) have no editor yet and
// count as on.
#include "view/view_menu.h"

#include "core/defaults.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "view/depth_cue.h"
#include "view/gl_picture.h"
#include "view/drawing_primitives.h"
#include "view/render_settings.h"
#include "view/shaded_pictures.h"
#include "view/shaded_pictures_settings.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// Item positions of menu 405.
const int16_t kItemWireframe = 1, kItemHiddenRemoved = 2, kItemHiddenWithBack = 3, kItemOutline = 4;
const int16_t kItemShaded = 5, kItemTransparency = 7, kItemBrokenMesh = 8;
const int16_t kItemPerspective = 10, kItemStereo = 11, kItemDepthCued = 12, kItemShadow = 13;
const int16_t kItemTrussFrame = 16, kItemInstantUpdate = 19, kItemSkipInvisible = 20;
const int16_t kItemSkipCompatibility = 21, kItemUseOpenGl = 23;

static MenuHandle graphicMenu()
{
    return getMenuHandle(kGraphicMenu);
}

static void checkItem(int16_t item, int on)
{
    checkMenuItemAt(graphicMenu(), item, on);
}

// The view preference switches of "Update Items After View Transformation".
static bool hiddenRemovalKept()
{
    return true;
}
static bool depthCuedImageKept()
{
    return true;
}

bool isGraphicMenuItemBuilt(int16_t position)
{
    switch (position) {
    case kItemWireframe: case kItemShaded: case kItemTransparency:
    case kItemPerspective: case kItemStereo: case kItemDepthCued:
    case kItemSkipInvisible: case kItemSkipCompatibility: case kItemInstantUpdate:
        return true;
    default:
        return false;
    }
}

// ==== Style and radio checks ================================================================

void setGraphicStyleChecks(int16_t item)
{
    if (isGreenhouseEdition())
        return;
    int16_t style = gGraphicStyle;
    bool allowed = true;
    switch (item) {
    case kItemWireframe: style = 0; break;
    case kItemHiddenRemoved: style = 1; allowed = hiddenRemovalKept(); break;
    case kItemHiddenWithBack: style = 17; allowed = hiddenRemovalKept(); break;
    case kItemOutline: style = 4; allowed = hiddenRemovalKept(); break;
    case kItemShaded: style = 2; allowed = gShadedImageUpdateOn != 0; break;
    case kItemTransparency: style = 3; allowed = gTransparencyUpdateOn != 0; break;
    case kItemBrokenMesh: style = 5; allowed = hiddenRemovalKept(); break;
    case kItemDepthCued: allowed = depthCuedImageKept(); break;
    default: return;
    }
    if (!allowed)
        return;
    gGraphicStyle = style;
    const int16_t pictureItems[] = {kItemWireframe, kItemHiddenRemoved, kItemHiddenWithBack, kItemOutline,
                                    kItemShaded, kItemTransparency, kItemBrokenMesh};
    if (item == kItemDepthCued) {
        for (int16_t other : pictureItems)
            checkItem(other, other == kItemWireframe);
        checkItem(kItemDepthCued, gDepthCuedOn);
        return;
    }
    for (int16_t other : pictureItems)
        checkItem(other, other == item);
    if (item != kItemHiddenRemoved)
        checkItem(kItemDepthCued, 0); // Hidden Removed alone keeps the Depth Cued mark
}

void revertUnavailableGraphicStyle()
{
    int16_t oldItem = 0;
    bool kept = true;
    switch (gGraphicStyle) {
    case 1: oldItem = kItemHiddenRemoved; kept = hiddenRemovalKept(); break;
    case 4: oldItem = kItemOutline; kept = hiddenRemovalKept(); break;
    case 5: oldItem = kItemBrokenMesh; kept = hiddenRemovalKept(); break;
    case 17: oldItem = kItemHiddenWithBack; kept = hiddenRemovalKept(); break;
    case 2: oldItem = kItemShaded; kept = gShadedImageUpdateOn != 0; break;
    case 3: oldItem = kItemTransparency; kept = gTransparencyUpdateOn != 0; break;
    case 18:
        if (!depthCuedImageKept() && gDepthCuedOn)
            checkItem(kItemDepthCued, 0);
        return;
    default: return;
    }
    if (kept)
        return;
    gGraphicStyle = kStyleWireframe;
    checkItem(kItemWireframe, 1);
    checkItem(oldItem, 0);
}

// ==== Items =================================================================================

// The picture items that are in the program: the radio check and style, then the picture.
static void drawPictureItem(int16_t item)
{
    setGraphicStyleChecks(item);
    switch (item) {
    case kItemWireframe: drawModelWireframe(); break;
    case kItemShaded: drawShadedImage(); break;
    case kItemTransparency: drawTransparentImage(); break;
    default: break;
    }
}

// Flips an option byte, checks its item and redraws by style with the faces rebuilt.
static void toggleRedrawnOption(uint8_t* option, int16_t item)
{
    *option = *option ? 0 : 1;
    checkItem(item, *option);
    redrawModelView(kRedrawGraphicStyle, kKeepExtents, kRebuildFaces);
}

void togglePerspective()
{
    gPerspectiveOn = gPerspectiveOn ? 0 : 1;
    checkItem(kItemPerspective, gPerspectiveOn);
    applyPerspectiveSwitch();
}

void graphicMenuCommand(int16_t position)
{
    switch (position) {
    case kItemWireframe:
    case kItemShaded:
    case kItemTransparency:
        drawPictureItem(position);
        break;
    case kItemPerspective:
        togglePerspective();
        break;
    case kItemStereo:
        gStereoOn = gStereoOn ? 0 : 1;
        checkItem(kItemStereo, gStereoOn);
        drawModelWireframe();
        break;
    case kItemDepthCued:
        gDepthCuedOn = gDepthCuedOn ? 0 : 1;
        redrawModelView(kRedrawGraphicStyle, kKeepExtents, kRebuildFaces);
        if (!depthCuedImageKept())
            gDepthCuedOn = 0;
        checkItem(kItemDepthCued, gDepthCuedOn);
        break;
    case kItemSkipInvisible:
        toggleRedrawnOption(&gSkipInvisibleSurface, kItemSkipInvisible);
        break;
    case kItemSkipCompatibility:
        toggleRedrawnOption(&gSkipCompatibilityCheck, kItemSkipCompatibility);
        break;
    case kItemInstantUpdate:
        // Only later rotations see it: nothing is redrawn now.
        gInstantUpdateOn = gInstantUpdateOn ? 0 : 1;
        checkItem(kItemInstantUpdate, gInstantUpdateOn);
        break;
    default:
        break; // separators, the submenu and the items not in the program
    }
}

// ==== Resets and refresh ====================================================================

void resetGraphicMenu()
{
    if (gUseOpenGl && (gGeometricKind != kGeometricKindLine || isGreenhouseEdition())) {
        gGraphicStyle = kStyleHiddenRemoved;
        gPictureKind = kPictureHiddenRemoved;
    } else {
        gGraphicStyle = kStyleWireframe;
    }
    gTrussFrameRenderingOn = 0;
    gSkipInvisibleSurface = 1;
    gSkipCompatibilityCheck = 0;
    showGraphicMenuState();
}

void showGraphicMenuState()
{
    if (isGreenhouseEdition())
        return; // the greenhouse Graphic menu comes with its module
    const int16_t unchecked[] = {1, 2, 3, 4, 5, 8, 7, 12};
    for (int16_t item : unchecked)
        checkItem(item, 0);
    checkItem(kItemTrussFrame, gTrussFrameRenderingOn);
    checkItem(kItemSkipInvisible, gSkipInvisibleSurface);
    checkItem(kItemSkipCompatibility, gSkipCompatibilityCheck);
    checkItem(kItemInstantUpdate, gInstantUpdateOn);
    checkItem(kItemUseOpenGl, gUseOpenGl);
    switch (gGraphicStyle) {
    case 0: checkItem(kItemWireframe, 1); break;
    case 1: checkItem(kItemHiddenRemoved, 1); break;
    case 2: checkItem(kItemShaded, 1); break;
    case 4: checkItem(kItemOutline, 1); break;
    case 17: checkItem(kItemHiddenWithBack, 1); break;
    default: break;
    }
    disableMenuItemAt(graphicMenu(), kItemStereo);
    if (gUseOpenGl)
        disableMenuItemAt(graphicMenu(), kItemDepthCued);
    // Shadows need the OpenGL road, which is not in the program: the option stays off and
    // the grid flags that it would save are left alone.
    checkItem(kItemShadow, gShadowOn);
}

void refreshGraphicMenuChecks()
{
    if (isGreenhouseEdition())
        return;
    if (gUseOpenGl)
        disableMenuItemAt(graphicMenu(), kItemDepthCued);
    else
        disableMenuItemAt(graphicMenu(), kItemShadow);
    checkItem(kItemPerspective, gPerspectiveOn);
    checkItem(kItemSkipInvisible, gSkipInvisibleSurface);
    checkItem(kItemSkipCompatibility, gSkipCompatibilityCheck);
}

void resetPerspective()
{
    gPerspectiveOn = 0;
    checkItem(kItemPerspective, 0);
}

void resetStereo()
{
    if (isGreenhouseEdition())
        return;
    gStereoOn = 0;
    checkItem(kItemStereo, 0);
    disableMenuItemAt(graphicMenu(), kItemStereo);
}
