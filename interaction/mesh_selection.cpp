// The surface-mesh and volume-mesh selection modes: set-up, press step, end, the typed
// mesh number, the Select menu's options and the Ctrl filter of shared surfaces.
//
// Design notes: the volume-use count of a surface mesh (how many volume meshes list it in
// their surface lists, shown or not) is counted afresh by every pick that reads it. A
// hidden mesh keeps its selection through a plain press: the save-and-clear routines of
// the selection state clear only shown meshes.
#include "interaction/mesh_selection.h"

#include <vector>

#include "core/defaults.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "view/projection.h"
#include "interaction/selection_state.h"
#include "core/services.h"
#include "model/mesh_objects.h"
#include "shell/menus.h"
#include "shell/windows.h"
#include "shell/shell.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"

uint8_t gOuterSurfaceOnly = 0; // Any Surface from start-up

const int16_t kSelectionStateSurfaceMeshes = 2; // gSelectionState: surface meshes
const int16_t kSelectionStateVolumeMeshes = 3;  // gSelectionState: volume meshes
const int16_t kCarveSurfaceMeshes = 2;          // the carving window's selection kinds
const int16_t kCarveVolumeMeshes = 3;

// ---- Volume-use counts --------------------------------------------------------------------

// How many volume meshes (shown or not) list each surface mesh, by surface table index.
static std::vector<int> countVolumeUses()
{
    std::vector<int> uses(gSurfaceMeshCount > 0 ? gSurfaceMeshCount : 0, 0);
    for (int v = 0; v < gVolumeMeshCount; v++)
        for (int s = 0; s < gVolumeMeshTable[v]->surfaceCount; s++)
            for (int m = 0; m < gSurfaceMeshCount; m++)
                if (gSurfaceMeshTable[m] == gVolumeMeshTable[v]->surfaces[s])
                    uses[m]++;
    return uses;
}

// ---- Select menu --------------------------------------------------------------------------

// Checks the item of the current option in menu 522.
static void checkSurfaceSelectMenuItem()
{
    MenuHandle menu = getTableMenuHandle(kSelectMenu);
    if (!menu)
        return;
    int current = gOuterSurfaceOnly ? 2 : (gIntraSurfaceOnly ? 3 : 1);
    for (int position = 1; position <= 3; position++)
        checkMenuItemAt(menu, position, position == current);
}

void setSurfaceSelectOption(int16_t position)
{
    gOuterSurfaceOnly = position == 2 ? 1 : 0;
    gIntraSurfaceOnly = position == 3 ? 1 : 0;
    checkSurfaceSelectMenuItem();
}

static void handleSelectMenu(int16_t, int16_t position, uint8_t)
{
    setSurfaceSelectOption(position);
}

// ---- Surface meshes -----------------------------------------------------------------------

void beginSurfaceMeshSelectMode()
{
    runEditModeService(kSelectViewFrameForMode, kEditModeSelectSurfaceMesh);
    computeSurfaceMeshScreenBoxes();
    suppressGrid(1); // selection works without the drawing grid
    clearAllSelectionMarks();
    gSelectionState = kSelectionStateSurfaceMeshes;
    gNumberStepDirection = 0;
    setMenuCommandHandler(kSelectMenu, handleSelectMenu);
    MenuHandle menu = getTableMenuHandle(kSelectMenu);
    if (menu)
        insertMenuIntoBar(menu);
    checkSurfaceSelectMenuItem();
    redrawMenuBar();
    refreshCarvingLists(kCarveSurfaceMeshes);
    refreshEditMenuForSelection(); // Select All follows the objects of the mode
}

void endSurfaceMeshSelectMode()
{
    gEditMode = kEditModeNone;
    removeMenuFromBar(kSelectMenu);
    redrawMenuBar();
    clearInputPanels();
    saveAndClearSurfaceMeshSelection();
    eraseViewOverlays();
    freeTrailingSurfaceMeshes();
}

// Whether surface mesh m may be picked: shown, and a candidate of the filter (-1 none, 2
// Intra Surface Only: two or more volumes, 1 Outer Surface Only: fewer than two).
static bool isSurfaceCandidate(int m, int filter, const std::vector<int>& uses)
{
    if (!isSurfaceMeshShown(gSurfaceMeshTable[m]))
        return false;
    if (filter == 2)
        return uses[m] >= 2;
    if (filter == 1)
        return uses[m] < 2;
    return true;
}

// One box-or-click pass over the candidates of the filter: a box toggles every candidate
// inside it (dragged down) or crossing it (dragged up); a click toggles the candidate whose
// face lies under the cursor. Counts the toggles; returns the mesh a click took.
static SurfaceMeshRecord* pickSurfacePass(int filter, const std::vector<int>& uses, int* toggled)
{
    *toggled = 0;
    if (dragRubberBandRect()) {
        if (gBoxSelectMode == 1)
            computeSurfaceMeshScreenBoxes();
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
            if (!isSurfaceCandidate(m, filter, uses))
                continue;
            bool taken = gBoxSelectMode == 1 ? isSurfaceMeshInRubberBand(mesh) : doesSurfaceMeshCrossRubberBand(mesh);
            if (taken) {
                toggleSurfaceMeshSelection(mesh);
                (*toggled)++;
            }
        }
        return nullptr;
    }
    int meshIndex = -1, elementIndex = -1;
    if (!pickSurfaceMeshFaceAtCursor(&meshIndex, &elementIndex) || !isSurfaceCandidate(meshIndex, filter, uses))
        return nullptr;
    SurfaceMeshRecord* mesh = gSurfaceMeshTable[meshIndex];
    toggleSurfaceMeshSelection(mesh);
    (*toggled)++;
    gLastPickPoint = gPickCursorPoint;
    return mesh;
}

SurfaceMeshRecord* pickSurfaceMeshesForSelection()
{
    std::vector<int> uses = countVolumeUses();
    int toggled = 0;
    SurfaceMeshRecord* picked = nullptr;
    int filter = gIntraSurfaceOnly ? 2 : (gOuterSurfaceOnly ? 1 : -1);
    if (filter > 0)
        picked = pickSurfacePass(filter, uses, &toggled);
    if (filter < 0 || toggled == 0) {
        // Over every shown surface mesh; the face pick itself leaves the Intra filter out.
        // After a filtered box the button is up, so this pass is the click at the cursor.
        uint8_t intra = gIntraSurfaceOnly;
        gIntraSurfaceOnly = 0;
        picked = pickSurfacePass(-1, uses, &toggled);
        gIntraSurfaceOnly = intra;
    }
    return picked;
}

void dropSharedSurfacesFromSelection()
{
    std::vector<int> uses = countVolumeUses();
    std::vector<int> count(uses.size(), 0);
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (gSurfaceMeshTable[m]->selected == 1)
            count[m] = uses[m];
    for (int a = 0; a < gSurfaceMeshCount; a++)
        for (int b = 0; b < gSurfaceMeshCount; b++)
            if (a != b && gSurfaceMeshTable[a]->selected == 1 && gSurfaceMeshTable[b]->selected == 1 &&
                compareMeshObjects(gSurfaceMeshTable[a], gSurfaceMeshTable[b]) != 0) {
                count[a]++;
                count[b]++;
            }
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (gSurfaceMeshTable[m]->selected == 1 && count[m] > 1)
            gSurfaceMeshTable[m]->selected = 0;
}

// The highlight after a change: an OpenGL face picture is drawn again with it, any other
// picture gets it over the picture.
static void redrawSurfaceMeshHighlight()
{
    if (isGlShadedPicture())
        redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    else
        drawSelectedSurfaceMeshHighlight(true);
}

static void redrawVolumeMeshHighlight()
{
    if (isGlShadedPicture())
        redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    else
        drawSelectedVolumeMeshHighlight(true);
}

void clickSurfaceMeshSelectMode()
{
    if (isFileDialogUp())
        return;
    gLastOperationCode = gEditMode;
    if (!isKeyDown(kKeyShift))
        saveAndClearSurfaceMeshSelection();
    pickSurfaceMeshesForSelection();
    if (isKeyDown(kKeyCtrl))
        dropSharedSurfacesFromSelection();
    redrawSurfaceMeshHighlight();
    refreshCarvingLists(kCarveSurfaceMeshes);
    int32_t count = 0;
    bool any = countSelectedSurfaceMeshes(&count);
    gObjectsSelected = any ? 1 : 0;
    gUndoAvailable = any ? 1 : 0;
    updatePickedSurfaceMeshNumber();
    redrawInputPanelValues();
}

void selectSurfaceMeshByNumber(int32_t n)
{
    if (!isKeyDown(kKeyShift))
        saveAndClearSurfaceMeshSelection();
    if (n < 1 || n > gSurfaceMeshCount) {
        showNotice("Invalid surface number!");
        gTypedObjectNumber = 0;
        redrawInputPanelValues();
    } else {
        toggleSurfaceMeshSelection(gSurfaceMeshTable[n - 1]);
    }
    redrawSurfaceMeshHighlight();
    updatePickedSurfaceMeshNumber();
    redrawInputPanelValues();
    refreshCarvingLists(kCarveSurfaceMeshes);
}

// ---- Volume meshes ------------------------------------------------------------------------

void beginVolumeMeshSelectMode()
{
    gTypedObjectNumber = 0;
    runEditModeService(kSelectViewFrameForMode, kEditModeSelectVolumeMesh);
    computeMeshScreenBoxes();
    suppressGrid(1);
    clearAllSelectionMarks();
    gSelectionState = kSelectionStateVolumeMeshes;
    gNumberStepDirection = 0;
    refreshCarvingLists(kCarveVolumeMeshes);
    refreshEditMenuForSelection(); // Select All follows the objects of the mode
}

void endVolumeMeshSelectMode()
{
    gEditMode = kEditModeNone;
    clearInputPanels();
    saveAndClearVolumeMeshSelection();
    eraseViewOverlays();
    freeTrailingVolumeMeshes();
}

// The first shown volume mesh whose surface list holds the surface; its index out.
static VolumeMeshRecord* firstShownVolumeListing(const SurfaceMeshRecord* surface, int32_t* index)
{
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (!isVolumeMeshShown(volume))
            continue;
        for (int s = 0; s < volume->surfaceCount; s++)
            if (volume->surfaces[s] == surface) {
                *index = v;
                return volume;
            }
    }
    return nullptr;
}

VolumeMeshRecord* pickVolumeMeshAtCursor()
{
    int meshIndex = -1, elementIndex = -1;
    if (!pickSurfaceMeshFaceAtCursor(&meshIndex, &elementIndex))
        return nullptr;
    int32_t index = -1;
    return firstShownVolumeListing(gSurfaceMeshTable[meshIndex], &index);
}

VolumeMeshRecord* pickVolumeMeshAtPoint(PackedPoint point, int32_t* index)
{
    int meshIndex = -1, elementIndex = -1;
    if (!pickSurfaceMeshFaceAtPoint(point, &meshIndex, &elementIndex))
        return nullptr;
    return firstShownVolumeListing(gSurfaceMeshTable[meshIndex], index);
}

// The box of a press in mode 15: every shown volume mesh inside it (dragged down) or one
// of whose surfaces crosses it (dragged up) goes through the selection rule.
static void selectVolumeMeshesInBox()
{
    if (gBoxSelectMode == 1)
        computeMeshScreenBoxes();
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (!isVolumeMeshShown(volume))
            continue;
        bool taken = gBoxSelectMode == 1 ? isVolumeMeshInRubberBand(volume) : doesVolumeMeshCrossRubberBand(volume);
        if (taken)
            toggleVolumeMeshSelection(volume);
    }
}

void clickVolumeMeshSelectMode()
{
    if (isFileDialogUp())
        return;
    gLastOperationCode = gEditMode;
    if (!isKeyDown(kKeyShift))
        saveAndClearVolumeMeshSelection();
    if (dragRubberBandRect()) {
        selectVolumeMeshesInBox();
    } else {
        VolumeMeshRecord* volume = pickVolumeMeshAtCursor();
        if (volume != nullptr) {
            toggleVolumeMeshSelection(volume);
            gLastPickPoint = gPickCursorPoint;
        }
    }
    redrawVolumeMeshHighlight();
    refreshCarvingLists(kCarveVolumeMeshes);
    int32_t count = 0;
    bool any = countSelectedVolumeMeshes(&count);
    gObjectsSelected = any ? 1 : 0;
    gUndoAvailable = any ? 1 : 0;
    updatePickedVolumeMeshNumber();
    redrawInputPanelValues();
}

void selectVolumeMeshByNumber(int32_t n)
{
    if (!isKeyDown(kKeyShift))
        saveAndClearVolumeMeshSelection();
    if (n < 1 || n > gVolumeMeshCount) {
        showNotice("Invalid volume number!");
        gTypedObjectNumber = 0;
        redrawInputPanelValues();
    } else {
        toggleVolumeMeshSelection(gVolumeMeshTable[n - 1]);
    }
    redrawVolumeMeshHighlight();
    updatePickedVolumeMeshNumber();
    redrawInputPanelValues();
    refreshCarvingLists(kCarveVolumeMeshes);
}

// ---- Palette numbers ----------------------------------------------------------------------

// The 1-based place of the only selected record of a table, 0 for none or several.
template <typename Record>
static double onlySelectedNumber(Record** table, int count)
{
    double number = 0;
    for (int i = 0; i < count; i++) {
        if (table[i]->selected != 1)
            continue;
        if (number != 0)
            return 0;
        number = i + 1;
    }
    return number;
}

void updatePickedSurfaceMeshNumber()
{
    gTypedObjectNumber = onlySelectedNumber(gSurfaceMeshTable, gSurfaceMeshCount);
}

void updatePickedVolumeMeshNumber()
{
    gTypedObjectNumber = onlySelectedNumber(gVolumeMeshTable, gVolumeMeshCount);
}
