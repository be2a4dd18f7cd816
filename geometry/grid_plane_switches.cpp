// The drawing grid's display switches and the commands that change them. Written by the
// palette's toggle buttons, the modes that show or hide the grid, the camera view and the
// construction planes; read by the grid drawing, the palette rules and the snapping.
#include "geometry/grid.h"

#include "shell/windows.h"
#include "view/view_redraw.h"

uint8_t gAutoGridSwitching = 1; // on from load

// The saved plane flags of saveOrRestoreGridFlags.
struct SavedPlaneFlags {
    int16_t argument; // the non-zero argument of the save
    uint8_t xy, yz, zx; // the three plane flags
};
static SavedPlaneFlags gSavedPlaneFlags = {0, 0, 0, 0}; // last save of the camera view

// The grid state kept while a construction plane is current.
struct PlaneGridSave {
    GridRange range;      // gGridRange
    double origin[3];     // the working origin
    uint8_t xy, yz, zx;   // plane flags
    uint8_t shown;        // gGridShown
    uint8_t cursor;       // g3dCursorOn
};
static PlaneGridSave gPlaneGridSave = {}; // filled by saveGridStateForPlane

// Redraws the view; `linked` also refreshes the windows linked to it.
static void redrawForGrid(bool linked)
{
    redrawModelView(kRedrawGraphicStyle, linked ? kRefreshExtents : kKeepExtents, kKeepFaces);
}

void setGridSuppressedFlag(int16_t flag)
{
    if (!gAutoGridSwitching)
        return;
    gGridShown = flag == 1 ? 0 : 1;
}

void toggleGridSuppression(int16_t flag)
{
    if (!gAutoGridSwitching)
        return;
    uint8_t before = gGridShown;
    setGridSuppressedFlag(flag);
    if (gGridShown != before)
        redrawForGrid(false);
}

void showDrawingGrid(int16_t redraw)
{
    uint8_t before = gGridShown;
    gGridShown = 1;
    if (redraw == 1 && before != gGridShown)
        redrawForGrid(false);
}

void hideDrawingGrid(int16_t redraw)
{
    uint8_t before = gGridShown;
    gGridShown = 0;
    if (redraw == 1 && before != gGridShown)
        redrawForGrid(false);
}

void toggleGridShown()
{
    gGridShown = gGridShown ? 0 : 1;
    redrawForGrid(true);
}

// Shows the grid, inverts *flag, sets tool button `button` to the new state and redraws.
static void toggleGridSwitch(uint8_t* flag, int32_t button, bool linked)
{
    setGridSuppressedFlag(0);
    *flag = *flag ? 0 : 1;
    if (*flag)
        pressToolButton(button);
    else
        releaseToolButton(button);
    redrawForGrid(linked);
}

void toggle3dCursor() { toggleGridSwitch(&g3dCursorOn, 30, false); }
void toggleXyGridPlane() { toggleGridSwitch(&gXyPlaneShown, 31, true); }
void toggleYzGridPlane() { toggleGridSwitch(&gYzPlaneShown, 32, true); }
void toggleZxGridPlane() { toggleGridSwitch(&gZxPlaneShown, 33, true); }

bool isGridPlaneShown(int k)
{
    switch (k) {
    case 0: return gXyPlaneShown != 0;
    case 1: return gYzPlaneShown != 0;
    case 2: return gZxPlaneShown != 0;
    default: return false;
    }
}

void saveOrRestoreGridFlags(int16_t save)
{
    if (save) {
        gSavedPlaneFlags = {save, gXyPlaneShown, gYzPlaneShown, gZxPlaneShown};
        gXyPlaneShown = gYzPlaneShown = gZxPlaneShown = 0;
        return;
    }
    gXyPlaneShown = gSavedPlaneFlags.xy;
    gYzPlaneShown = gSavedPlaneFlags.yz;
    gZxPlaneShown = gSavedPlaneFlags.zx;
}

void saveGridStateForPlane()
{
    gPlaneGridSave.range = gGridRange;
    for (int i = 0; i < 3; i++)
        gPlaneGridSave.origin[i] = gGridOriginSlot[i];
    gPlaneGridSave.xy = gXyPlaneShown;
    gPlaneGridSave.yz = gYzPlaneShown;
    gPlaneGridSave.zx = gZxPlaneShown;
    gPlaneGridSave.shown = gGridShown;
    gPlaneGridSave.cursor = g3dCursorOn;
}

// Presses or releases tool button `button` by `on`.
static void setToolButtonFromFlag(int32_t button, uint8_t on)
{
    if (on)
        pressToolButton(button);
    else
        releaseToolButton(button);
}

void restoreGridStateAfterPlane(int16_t buttons)
{
    gGridRange = gPlaneGridSave.range;
    for (int i = 0; i < 3; i++)
        gGridOriginSlot[i] = gPlaneGridSave.origin[i];
    gXyPlaneShown = gPlaneGridSave.xy;
    gYzPlaneShown = gPlaneGridSave.yz;
    gZxPlaneShown = gPlaneGridSave.zx;
    gGridShown = gPlaneGridSave.shown;
    g3dCursorOn = gPlaneGridSave.cursor;
    if (buttons) {
        setToolButtonFromFlag(31, gXyPlaneShown);
        setToolButtonFromFlag(32, gYzPlaneShown);
        setToolButtonFromFlag(33, gZxPlaneShown);
        setToolButtonFromFlag(30, g3dCursorOn);
    }
}

void getSavedPlaneFlags(uint8_t flags[3])
{
    flags[0] = gPlaneGridSave.xy;
    flags[1] = gPlaneGridSave.yz;
    flags[2] = gPlaneGridSave.zx;
}
