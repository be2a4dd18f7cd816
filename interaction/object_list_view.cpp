// The Object List View panel: opening and closing it, its controls and layout, its
// commands, the list lines, the sorted object lists it shares with the stage window, the
// reservation and the hooks that keep the list in step with the selection modes. The
// preview, its zoom and drags and the view-scale combo are in object_list_preview.cpp.
// Called by the View menu, the edit-mode machine, the tool-window router and the panel's
// own procedure.
//
// Design notes: the panel runs its own dialog procedure, which takes the zoom trackbar's
// scrolls, the presses on the preview and the repaint of the preview, and hands every other
// message to the shared panel procedure (commands then come back through the tool-window
// router). The preview area (control 26) is a hidden static that only gives the rectangle;
// the preview is drawn straight on the panel.
#include "interaction/object_list_view.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/memory.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/curve_selection.h"
#include "interaction/edit_mode.h"
#include "interaction/mesh_selection.h"
#include "interaction/object_list_view_internal.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/list_box.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "platform/trackbar.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

// ==== Globals ===================================================================================

WindowHandle gObjectListKindCombo = kNoWindow; // closed
WindowHandle gObjectListControl = kNoWindow;   // closed
WindowHandle gObjectListTrackbar = kNoWindow;  // closed
int16_t gObjectListOrder = 2;                  // names A to Z at start-up
uint8_t gObjectListNamedOnly = 0;              // every shown object listed
uint8_t gObjectListPreviewShown = 0;           // narrow panel at first
uint8_t gPreviewNodeNumbers = 0;               // no numbers
uint8_t gPreviewElementNumbers = 0;
uint8_t gPreviewDragBusy = 0;                  // no drag
PlatRect gPreviewRect = {0, 0, 0, 0};          // measured when the panel opens
int16_t gPreviewCentre[2] = {0, 0};
int16_t gPreviewPan[2] = {0, 0};
double gPreviewRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
double gPreviewAngles[3] = {0, 0, 0};
double gPreviewZoom = 1.0;
double gViewScaleFactor = 1.0;
int16_t gObjectListNarrowWidth = 0;            // measured when the panel is created
int16_t gObjectListWideWidth = 0;
int16_t gObjectListHeight = 0;

CurveRecord** gObjectListCurves = nullptr;     // no lists until the panel or the stage window builds them
int32_t gObjectListCurveCount = 0;
SurfaceMeshRecord** gObjectListSurfaceMeshes = nullptr;
int32_t gObjectListSurfaceMeshCount = 0;
VolumeMeshRecord** gObjectListVolumeMeshes = nullptr;
int32_t gObjectListVolumeMeshCount = 0;

// Reserved curves (the meshes carry their own mark): records, with count and capacity.
static CurveRecord** sReservedCurves = nullptr;
static int32_t sReservedCurveCount = 0;
static int32_t sReservedCurveCapacity = 0;

// ==== Dialog 370 ================================================================================

// Control ids of the panel.
enum ObjectListControl : int16_t {
    kOlTrackbar = 1, kOlPicture = 2, kOlKindCombo = 3, kOlList = 5, kOlNamedOnly = 21,
    kOlByNumber = 22, kOlDescending = 23, kOlAscending = 24, kOlSearch = 25, kOlPreview = 26,
    kOlNodeNumbers = 27, kOlElementNumbers = 28, kOlScaleCombo = 29, kOlExpander = 30,
    kOlReserve = 31, kOlClearReservation = 32, kOlApplyReservation = 33, kOlSaveList = 34,
    kOlReadList = 35, kOlFileHelp = 36, kOlListHelp = 37, kOlTrackbarPlace = 97,
};

static const PlatDialogItem kObjectListItems[] = {
    {kClassComboBox, kOlKindCombo, nullptr, kCbsDropDownList | kWsVScroll | kWsTabStop, 5, 4, 140, 80},
    {kClassStatic, 65535, "Search", kSsLeft, 5, 22, 26, 9},
    {kClassEdit, kOlSearch, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 33, 20, 112, 12},
    {kClassListBox, kOlList, nullptr, kLbsNotify | kWsVScroll | kWsBorder | kWsTabStop, 5, 36, 140, 136},
    {kClassButton, kOlNamedOnly, "Named objects only", kBsCheckBox | kWsTabStop, 5, 176, 140, 10},
    {kClassButton, kOlByNumber, "By number", kBsRadioButton | kWsTabStop, 5, 188, 140, 10},
    {kClassButton, kOlDescending, "Alphabet decending", kBsRadioButton, 5, 199, 140, 10},
    {kClassButton, kOlAscending, "Alphabet ascending", kBsRadioButton, 5, 210, 140, 10},
    {kClassButton, kOlReserve, "Reserve Selection", kBsPushButton | kWsTabStop, 5, 224, 68, 14},
    {kClassButton, kOlClearReservation, "Clear Reservation", kBsPushButton | kWsTabStop, 77, 224, 68, 14},
    {kClassButton, kOlApplyReservation, "Apply Reservation", kBsPushButton | kWsTabStop, 5, 241, 68, 14},
    {kClassButton, kOlListHelp, "?", kBsPushButton | kWsTabStop, 77, 241, 14, 14},
    {kClassButton, kOlSaveList, "Save reservation list", kBsPushButton | kWsTabStop, 5, 258, 68, 14},
    {kClassButton, kOlReadList, "Read reservation list", kBsPushButton | kWsTabStop, 77, 258, 68, 14},
    {kClassButton, kOlFileHelp, "?", kBsPushButton | kWsTabStop, 131, 241, 14, 14},
    {kClassButton, kOlExpander, ">", kBsPushButton, 150, 4, 8, 24},
    {kClassStatic, kOlPicture, "", kSsLeft, 150, 32, 8, 8},
    {kClassStatic, kOlPreview, "", kSsLeft, 164, 4, 196, 190},
    {kClassStatic, 65535, "Left mouse button drag for rotation.", kSsLeft, 164, 197, 196, 9},
    {kClassStatic, 65535, "Right mouse button drag for panning.", kSsLeft, 164, 207, 196, 9},
    {kClassStatic, 65535, "View Scale", kSsLeft, 164, 222, 40, 9},
    {kClassComboBox, kOlScaleCombo, nullptr, kCbsDropDownList | kWsVScroll | kWsTabStop, 206, 220, 60, 120},
    {kClassButton, kOlNodeNumbers, "Node Number", kBsCheckBox | kWsTabStop, 274, 221, 80, 10},
    {kClassButton, kOlElementNumbers, "Elem Number", kBsCheckBox | kWsTabStop, 274, 233, 80, 10},
    {kClassStatic, kOlTrackbarPlace, "Zoom", kSsLeft, 164, 248, 22, 9},
};

static const PlatDialogTemplate kObjectListTemplates[] = {
    {kObjectListViewTemplate, kWsPopup | kWsCaption | kWsSysMenu, "Object List View", nullptr, 8, 160, 276,
     kObjectListItems, (int)(sizeof kObjectListItems / sizeof kObjectListItems[0])},
};

// The panel's procedure (object_list_preview.cpp takes its scrolls, presses and paints).
intptr_t objectListPanelProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// ==== List lines ================================================================================

void formatObjectListLine(int32_t count, int32_t listNumber, const char* name, uint8_t reserved, char* out)
{
    const char* mark = reserved ? "+" : " ";
    int width = count < 10 ? 1 : count < 100 ? 2 : count < 1000 ? 3 : count < 10000 ? 4 : 0;
    const int kLineBytes = 64 + kCurveNameLength;
    if (width > 0)
        std::snprintf(out, kLineBytes, "%s%*d : %s", mark, width, (int)(listNumber + 1), name ? name : "");
    else
        std::snprintf(out, kLineBytes, "%s%d : %s", mark, (int)(listNumber + 1), name ? name : "");
}

// ==== Reservation ===============================================================================

// Drops the reserved curves that left the curve table.
static void pruneReservedCurves()
{
    int32_t kept = 0;
    for (int32_t i = 0; i < sReservedCurveCount; i++) {
        CurveRecord* curve = sReservedCurves[i];
        bool inTable = false;
        for (int c = 0; c < gCurveCount && !inTable; c++)
            inTable = gCurveTable[c] == curve;
        if (inTable)
            sReservedCurves[kept++] = curve;
    }
    sReservedCurveCount = kept;
}

bool isCurveReserved(const CurveRecord* curve)
{
    for (int32_t i = 0; i < sReservedCurveCount; i++)
        if (sReservedCurves[i] == curve)
            return true;
    return false;
}

void setCurveReserved(CurveRecord* curve, uint8_t reserved)
{
    if (!curve)
        return;
    for (int32_t i = 0; i < sReservedCurveCount; i++) {
        if (sReservedCurves[i] != curve)
            continue;
        if (!reserved)
            sReservedCurves[i] = sReservedCurves[--sReservedCurveCount];
        return;
    }
    if (!reserved)
        return;
    pruneReservedCurves();
    if (sReservedCurveCount >= sReservedCurveCapacity) {
        int32_t capacity = sReservedCurveCapacity ? sReservedCurveCapacity * 2 : 64;
        sReservedCurves = (CurveRecord**)reallocArray(sReservedCurves, capacity, sizeof(CurveRecord*));
        sReservedCurveCapacity = capacity;
    }
    sReservedCurves[sReservedCurveCount++] = curve;
}

void clearReservationOfKind(int16_t kind)
{
    if (kind == kObjectListKindCurves) {
        sReservedCurveCount = 0;
    } else if (kind == kObjectListKindSurfaces) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            gSurfaceMeshTable[m]->objectListMark = 0;
    } else if (kind == kObjectListKindVolumes) {
        for (int m = 0; m < gVolumeMeshCount; m++)
            gVolumeMeshTable[m]->objectListMark = 0;
    }
}

int32_t collectReservedNumbers(int16_t kind, int32_t* numbers)
{
    int32_t count = 0;
    if (kind == kObjectListKindCurves) {
        for (int c = 0; c < gCurveCount; c++)
            if (isCurveReserved(gCurveTable[c])) {
                if (numbers)
                    numbers[count] = c + 1;
                count++;
            }
    } else if (kind == kObjectListKindSurfaces) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (gSurfaceMeshTable[m]->objectListMark) {
                if (numbers)
                    numbers[count] = m + 1;
                count++;
            }
    } else if (kind == kObjectListKindVolumes) {
        for (int m = 0; m < gVolumeMeshCount; m++)
            if (gVolumeMeshTable[m]->objectListMark) {
                if (numbers)
                    numbers[count] = m + 1;
                count++;
            }
    }
    return count;
}

bool reserveObjectByNumber(int16_t kind, int32_t number)
{
    if (number < 1)
        return false;
    if (kind == kObjectListKindCurves && number <= gCurveCount) {
        setCurveReserved(gCurveTable[number - 1], 1);
        return true;
    }
    if (kind == kObjectListKindSurfaces && number <= gSurfaceMeshCount) {
        gSurfaceMeshTable[number - 1]->objectListMark = 1;
        return true;
    }
    if (kind == kObjectListKindVolumes && number <= gVolumeMeshCount) {
        gVolumeMeshTable[number - 1]->objectListMark = 1;
        return true;
    }
    return false;
}

// Reserve Selection (1) or Clear Reservation (0): the selected objects of the listed kind.
static void markSelectedAsReserved(uint8_t reserved)
{
    if (gSelectionState == kObjectListKindCurves) {
        for (int c = 0; c < gCurveCount; c++)
            if (gCurveTable[c]->selected)
                setCurveReserved(gCurveTable[c], reserved);
    } else if (gSelectionState == kObjectListKindSurfaces) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (gSurfaceMeshTable[m]->selected)
                gSurfaceMeshTable[m]->objectListMark = reserved;
    } else if (gSelectionState == kObjectListKindVolumes) {
        for (int m = 0; m < gVolumeMeshCount; m++)
            if (gVolumeMeshTable[m]->selected)
                gVolumeMeshTable[m]->objectListMark = reserved;
    }
}

// Redraws the highlight of the listed kind's selection: the selected curves, or for meshes
// the whole view on an OpenGL face picture and the mesh highlight otherwise.
static void redrawListedKindHighlight()
{
    if (gSelectionState == kObjectListKindCurves) {
        drawSelectedCurvesHighlight(true);
    } else if (isGlShadedPicture()) {
        redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    } else if (gSelectionState == kObjectListKindSurfaces) {
        drawSelectedSurfaceMeshHighlight(true);
    } else if (gSelectionState == kObjectListKindVolumes) {
        drawSelectedVolumeMeshHighlight(true);
    }
}

// Apply Reservation: every reserved object of the listed kind becomes selected as well.
static void applyReservation()
{
    bool any = false;
    if (gSelectionState == kObjectListKindCurves) {
        for (int c = 0; c < gCurveCount; c++) {
            CurveRecord* curve = gCurveTable[c];
            if (isCurveReserved(curve) && !curve->selected) {
                curve->selected = 1;
                curve->selectionOrder = ++gCurveSelectionCounter;
                any = true;
            }
        }
        if (any)
            gCurvesSelected = 1;
    } else if (gSelectionState == kObjectListKindSurfaces) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (gSurfaceMeshTable[m]->objectListMark && !gSurfaceMeshTable[m]->selected) {
                gSurfaceMeshTable[m]->selected = 1;
                any = true;
            }
    } else if (gSelectionState == kObjectListKindVolumes) {
        for (int m = 0; m < gVolumeMeshCount; m++)
            if (gVolumeMeshTable[m]->objectListMark && !gVolumeMeshTable[m]->selected) {
                gVolumeMeshTable[m]->selected = 1;
                any = true;
            }
    }
    if (!any)
        return; // nothing reserved (or all of it selected already): nothing changes
    redrawListedKindHighlight();
    refreshObjectList();
    highlightObjectListSelection();
    gObjectsSelected = 1;
}

// ==== The sorted object lists ==================================================================

// Lower-case byte comparison of two names: <0, 0 or >0.
static int compareNamesIgnoringCase(const char* a, const char* b)
{
    for (;; a++, b++) {
        int ca = std::tolower((unsigned char)*a);
        int cb = std::tolower((unsigned char)*b);
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

// True when the pair (a in front of b) is in order. `meshes` selects the mesh rules for
// unnamed objects (unnamed meshes stay in front, and two unnamed ones go by falling number).
static bool isPairInOrder(const char* nameA, int32_t numberA, const char* nameB, int32_t numberB, bool meshes)
{
    if (gObjectListOrder != 2 && gObjectListOrder != 3)
        return numberA <= numberB;
    bool unnamedA = nameA[0] == 0;
    bool unnamedB = nameB[0] == 0;
    if (unnamedA && unnamedB)
        return meshes ? numberA > numberB : numberA <= numberB;
    if (unnamedA)
        return meshes;
    if (unnamedB)
        return !meshes;
    int order = compareNamesIgnoringCase(nameA, nameB);
    return gObjectListOrder == 2 ? order <= 0 : order > 0;
}

// Shell sort of one list: the gap halves from length / 2; each pass walks back from i and
// swaps out-of-order pairs until it meets one in order.
template <typename Record>
static void sortListByOrder(Record** list, int32_t length, bool meshes, int32_t (*number)(const Record*))
{
    for (int32_t gap = length / 2; gap > 0; gap /= 2)
        for (int32_t i = gap; i < length; i++)
            for (int32_t j = i - gap; j >= 0; j -= gap) {
                Record* a = list[j];
                Record* b = list[j + gap];
                if (isPairInOrder(a->name, number(a), b->name, number(b), meshes))
                    break;
                list[j] = b;
                list[j + gap] = a;
            }
}

// List numbers: the table position, kept in each record's table index while listed.
static int32_t curveListNumber(const CurveRecord* curve) { return curve->number; }
static int32_t surfaceListNumber(const SurfaceMeshRecord* mesh) { return mesh->tableIndex; }
static int32_t volumeListNumber(const VolumeMeshRecord* mesh) { return mesh->tableIndex; }

void buildObjectListArrays()
{
    freeObjectListArrays();
    if (gCurveCount > 0) {
        gObjectListCurves = (CurveRecord**)allocZeroedArray(gCurveCount, sizeof(CurveRecord*));
        for (int c = 0; c < gCurveCount; c++) {
            gObjectListCurves[c] = gCurveTable[c];
            gCurveTable[c]->number = c;
        }
        gObjectListCurveCount = gCurveCount;
    }
    if (gSurfaceMeshCount > 0) {
        gObjectListSurfaceMeshes = (SurfaceMeshRecord**)allocZeroedArray(gSurfaceMeshCount, sizeof(SurfaceMeshRecord*));
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            gObjectListSurfaceMeshes[m] = gSurfaceMeshTable[m];
            gSurfaceMeshTable[m]->tableIndex = (int16_t)m;
        }
        gObjectListSurfaceMeshCount = gSurfaceMeshCount;
    }
    if (gVolumeMeshCount > 0) {
        gObjectListVolumeMeshes = (VolumeMeshRecord**)allocZeroedArray(gVolumeMeshCount, sizeof(VolumeMeshRecord*));
        for (int m = 0; m < gVolumeMeshCount; m++) {
            gObjectListVolumeMeshes[m] = gVolumeMeshTable[m];
            gVolumeMeshTable[m]->tableIndex = (int16_t)m;
        }
        gObjectListVolumeMeshCount = gVolumeMeshCount;
    }
}

void sortObjectListArrays()
{
    sortListByOrder(gObjectListCurves, gObjectListCurveCount, false, curveListNumber);
    sortListByOrder(gObjectListSurfaceMeshes, gObjectListSurfaceMeshCount, true, surfaceListNumber);
    sortListByOrder(gObjectListVolumeMeshes, gObjectListVolumeMeshCount, true, volumeListNumber);
}

void freeObjectListArrays()
{
    freeBlock(gObjectListCurves);
    freeBlock(gObjectListSurfaceMeshes);
    freeBlock(gObjectListVolumeMeshes);
    gObjectListCurves = nullptr;
    gObjectListSurfaceMeshes = nullptr;
    gObjectListVolumeMeshes = nullptr;
    gObjectListCurveCount = gObjectListSurfaceMeshCount = gObjectListVolumeMeshCount = 0;
}

// The listed object at list position `position` of the kind: its name, list number,
// reservation and selection; false past the end.
bool listedObjectAt(int16_t kind, int32_t position, ListedObject* out)
{
    if (kind == kObjectListKindCurves && position < gObjectListCurveCount) {
        CurveRecord* curve = gObjectListCurves[position];
        *out = {curve, curve->name, curve->number, gCurveCount, isCurveReserved(curve),
                curve->selected != 0, isCurveVisibleActive(curve)};
        return true;
    }
    if (kind == kObjectListKindSurfaces && position < gObjectListSurfaceMeshCount) {
        SurfaceMeshRecord* mesh = gObjectListSurfaceMeshes[position];
        *out = {mesh, mesh->name, mesh->tableIndex, gSurfaceMeshCount, mesh->objectListMark != 0,
                mesh->selected != 0, isSurfaceMeshShown(mesh)};
        return true;
    }
    if (kind == kObjectListKindVolumes && position < gObjectListVolumeMeshCount) {
        VolumeMeshRecord* mesh = gObjectListVolumeMeshes[position];
        *out = {mesh, mesh->name, mesh->tableIndex, gVolumeMeshCount, mesh->objectListMark != 0,
                mesh->selected != 0, isVolumeMeshShown(mesh)};
        return true;
    }
    return false;
}

// True when the object has a line: shown, and named while only named objects are listed.
static bool hasListLine(const ListedObject& object)
{
    return object.shown && (!gObjectListNamedOnly || object.name[0] != 0);
}

void fillObjectList()
{
    if (gObjectListControl == kNoWindow)
        return;
    gQuietUpdate = 1;
    platSendMessage(gObjectListControl, kLbResetContent, 0, 0);
    ListedObject object;
    for (int32_t p = 0; listedObjectAt(gSelectionState, p, &object); p++) {
        if (!hasListLine(object))
            continue;
        char line[64 + kCurveNameLength];
        formatObjectListLine(object.count, object.listNumber, object.name, object.reserved, line);
        intptr_t index = platSendMessage(gObjectListControl, kLbAddString, 0, (intptr_t)line);
        if (object.selected && index >= 0)
            platSendMessage(gObjectListControl, kLbSetCurSel, (uintptr_t)index, 0);
    }
    gQuietUpdate = 0;
}

void refreshObjectList()
{
    fillObjectList();
}

void initObjectList(WindowHandle window)
{
    gObjectListControl = platGetDlgItem(window, kOlList);
    if (window == gObjectListViewWindow && gObjectListKindCombo != kNoWindow &&
        gSelectionState >= kObjectListKindCurves && gSelectionState <= kObjectListKindVolumes)
        setDialogComboChoice(gObjectListKindCombo, gSelectionState);
    buildObjectListArrays();
    sortObjectListArrays();
    refreshObjectList();
}

// The listed object of list line `line` (the line-th object that has a line); false when
// there is none.
bool listedObjectOfLine(int32_t line, ListedObject* out)
{
    int32_t seen = 0;
    ListedObject object;
    for (int32_t p = 0; listedObjectAt(gSelectionState, p, &object); p++) {
        if (!hasListLine(object))
            continue;
        if (seen++ == line) {
            *out = object;
            return true;
        }
    }
    return false;
}

// The list line of the object, -1 when it has none.
static int32_t lineOfObject(const void* record)
{
    int32_t line = 0;
    ListedObject object;
    for (int32_t p = 0; listedObjectAt(gSelectionState, p, &object); p++) {
        if (!hasListLine(object))
            continue;
        if (object.record == record)
            return line;
        line++;
    }
    return -1;
}

// Selects the listed object (the kind of gSelectionState) by the one-object rule.
static void selectListedRecord(void* record)
{
    if (gSelectionState == kObjectListKindCurves) {
        toggleCurveSelection((CurveRecord*)record);
        updatePickedCurveNumber();
    } else if (gSelectionState == kObjectListKindSurfaces) {
        toggleSurfaceMeshSelection((SurfaceMeshRecord*)record);
        updatePickedSurfaceMeshNumber();
    } else if (gSelectionState == kObjectListKindVolumes) {
        toggleVolumeMeshSelection((VolumeMeshRecord*)record);
        updatePickedVolumeMeshNumber();
    }
}

// Clears the selection of the listed kind (meshes keep a copy for Undo).
static void clearListedKindSelection()
{
    if (gSelectionState == kObjectListKindCurves)
        clearCurveSelection();
    else if (gSelectionState == kObjectListKindSurfaces)
        saveAndClearSurfaceMeshSelection();
    else if (gSelectionState == kObjectListKindVolumes)
        saveAndClearVolumeMeshSelection();
}

void selectObjectListEntry(int32_t line)
{
    ListedObject object;
    bool found = listedObjectOfLine(line, &object);
    if (!isKeyDown(kKeyShift))
        clearListedKindSelection();
    if (found)
        selectListedRecord(object.record);
    if (found)
        gObjectsSelected = 1;
    redrawListedKindHighlight();
    gPreviewPan[0] = gPreviewPan[1] = 0;
    highlightObjectListSelection();
}

void searchObjectList(const char* text, int length)
{
    ListedObject object;
    for (int32_t p = 0; listedObjectAt(gSelectionState, p, &object); p++) {
        if (!hasListLine(object))
            continue;
        int n = 0;
        while (n < length && object.name[n] &&
               std::tolower((unsigned char)object.name[n]) == std::tolower((unsigned char)text[n]))
            n++;
        if (n < length)
            continue;
        clearListedKindSelection();
        selectListedRecord(object.record);
        gObjectsSelected = 1;
        redrawListedKindHighlight();
        refreshObjectList();
        gPreviewPan[0] = gPreviewPan[1] = 0;
        highlightObjectListSelection();
        return;
    }
}

void selectObjectKindForList(int16_t kind)
{
    if (kind == kObjectListKindCurves)
        setEditMode(kEditModeSelectCurve);
    else if (kind == kObjectListKindSurfaces)
        setEditMode(kEditModeSelectSurfaceMesh);
    else if (kind == kObjectListKindVolumes)
        setEditMode(kEditModeSelectVolumeMesh);
}

void showReadReservation(int16_t kind)
{
    if (gObjectListKindCombo != kNoWindow)
        setDialogComboChoice(gObjectListKindCombo, kind);
    selectObjectKindForList(kind);
    refreshObjectList();
}

// ==== Lines of single objects ==================================================================

// Rewrites the object's line and selects it when the object is selected.
static void refreshLineOf(const void* record)
{
    if (gObjectListControl == kNoWindow)
        return;
    int32_t line = lineOfObject(record);
    ListedObject object;
    if (line < 0 || !listedObjectOfLine(line, &object))
        return;
    char text[64 + kCurveNameLength];
    formatObjectListLine(object.count, object.listNumber, object.name, object.reserved, text);
    gQuietUpdate = 1;
    platSendMessage(gObjectListControl, kLbDeleteString, (uintptr_t)line, 0);
    platSendMessage(gObjectListControl, kLbInsertString, (uintptr_t)line, (intptr_t)text);
    if (object.selected)
        platSendMessage(gObjectListControl, kLbSetCurSel, (uintptr_t)line, 0);
    gQuietUpdate = 0;
}

void refreshCurveListLine(const CurveRecord* curve)
{
    if (gSelectionState == kObjectListKindCurves)
        refreshLineOf(curve);
}

void refreshSurfaceMeshListLine(const SurfaceMeshRecord* mesh)
{
    if (gSelectionState == kObjectListKindSurfaces)
        refreshLineOf(mesh);
}

void refreshVolumeMeshListLine(const VolumeMeshRecord* mesh)
{
    if (gSelectionState == kObjectListKindVolumes)
        refreshLineOf(mesh);
}

void showSelectionInObjectList()
{
    if (gObjectListViewWindow == kNoWindow || gObjectListControl == kNoWindow)
        return;
    int32_t line = 0;
    ListedObject object;
    gQuietUpdate = 1;
    for (int32_t p = 0; listedObjectAt(gSelectionState, p, &object); p++) {
        if (!hasListLine(object))
            continue;
        if (object.selected)
            platSendMessage(gObjectListControl, kLbSetCurSel, (uintptr_t)line, 0);
        line++;
    }
    gQuietUpdate = 0;
    gPreviewPan[0] = gPreviewPan[1] = 0;
    highlightObjectListSelection();
}

// ==== Opening, layout and closing ===============================================================

// The panel's width with the preview open or closed; moves it left when the wide panel
// would cross the main view's right edge.
void layOutObjectListView()
{
    WindowHandle panel = gObjectListViewWindow;
    if (panel == kNoWindow)
        return;
    PlatRect outer = {0, 0, 0, 0};
    platGetWindowRect(panel, &outer);
    int32_t width = gObjectListPreviewShown ? gObjectListWideWidth : gObjectListNarrowWidth;
    int32_t left = outer.left;
    if (gObjectListPreviewShown && gMainViewWindow != kNoWindow) {
        PlatRect view = {0, 0, 0, 0};
        platGetWindowRect(gMainViewWindow, &view);
        if (left + width > view.right)
            left = view.right - width;
    }
    gQuietUpdate = 1;
    setDialogItemText(panel, kOlExpander, gObjectListPreviewShown ? "<" : ">");
    platMoveWindow(panel, left, outer.top, width, gObjectListHeight, 1);
    gQuietUpdate = 0;
    if (gObjectListPreviewShown)
        highlightObjectListSelection();
}

// A control's rectangle in the panel's client pixels.
static PlatRect controlRectInPanel(int16_t id)
{
    PlatRect rect = {0, 0, 0, 0};
    WindowHandle control = platGetDlgItem(gObjectListViewWindow, id);
    if (control == kNoWindow)
        return rect;
    platGetWindowRect(control, &rect);
    PlatPoint corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    platScreenToClient(gObjectListViewWindow, &corners[0]);
    platScreenToClient(gObjectListViewWindow, &corners[1]);
    return PlatRect{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// The panel's controls after it was made: sizes, the zoom trackbar, the combos, the
// check boxes and the order, the preview rectangle.
static void setUpObjectListControls()
{
    WindowHandle panel = gObjectListViewWindow;
    PlatRect outer = {0, 0, 0, 0};
    platGetWindowRect(panel, &outer);
    gObjectListHeight = (int16_t)(outer.bottom - outer.top);
    gPreviewRect = controlRectInPanel(kOlPreview);
    PlatRect client = {0, 0, 0, 0};
    platGetClientRect(panel, &client);
    int32_t frame = (outer.right - outer.left) - (client.right - client.left);
    // The layer sizes the dialog to hold every control: the narrow panel ends just past the
    // expander, the wide one 10 pixels past the preview.
    gObjectListNarrowWidth = (int16_t)(controlRectInPanel(kOlExpander).right + 6 + frame);
    gObjectListWideWidth = (int16_t)(gPreviewRect.right + 10 + frame);
    gPreviewCentre[0] = (int16_t)((gPreviewRect.left + gPreviewRect.right) / 2);
    gPreviewCentre[1] = (int16_t)((gPreviewRect.top + gPreviewRect.bottom) / 2);
    gObjectListDrawRect = gPreviewRect;
    platShowWindow(platGetDlgItem(panel, kOlPreview), kSwHide); // only its rectangle is used

    PlatRect place = controlRectInPanel(kOlTrackbarPlace);
    gObjectListTrackbar = platCreateWindow(0, kClassTrackbar, "", kWsChild | kWsVisible | kTbsAutoTicks,
                                           place.right + 1, place.top - 4, 155, 20, panel, kOlTrackbar, nullptr);
    gQuietUpdate = 1;
    platSendMessage(gObjectListTrackbar, kTbmSetRangeMin, 0, 0);
    platSendMessage(gObjectListTrackbar, kTbmSetRangeMax, 0, 12000);
    platSendMessage(gObjectListTrackbar, kTbmSetLineSize, 0, 327680);
    platSendMessage(gObjectListTrackbar, kTbmSetTicFreq, 1000, 0);
    platSendMessage(gObjectListTrackbar, kTbmSetThumbLength, 35, 0);
    gQuietUpdate = 0;

    gObjectListKindCombo = platGetDlgItem(panel, kOlKindCombo);
    gQuietUpdate = 1;
    platSendMessage(gObjectListKindCombo, kCbSetItemHeight, (uintptr_t)-1, 18);
    platSendMessage(gObjectListKindCombo, kCbSetItemHeight, 0, 16);
    addComboText(gObjectListKindCombo, "Curve List");
    addComboText(gObjectListKindCombo, "Surface List");
    if (gGeometricKind == kGeometricKindVolume)
        addComboText(gObjectListKindCombo, "Volume List");
    gQuietUpdate = 0;
    fillScaleFactorCombo(panel, kOlScaleCombo);
    setDialogCheckBox(panel, kOlNamedOnly, gObjectListNamedOnly);
    setDialogCheckBox(panel, kOlNodeNumbers, gPreviewNodeNumbers);
    setDialogCheckBox(panel, kOlElementNumbers, gPreviewElementNumbers);
    setDialogRadioButton(panel, kOlByNumber, kOlAscending, (int32_t)(kOlByNumber + gObjectListOrder - 1));
    setPreviewTrackbarFromZoom();
    setScaleComboIndex(findScaleComboIndex());
    layOutObjectListView();
}

// Makes the panel from dialog 370 with its own procedure and places it at the top right of
// the main view; kNoWindow when it could not be made.
static WindowHandle createObjectListPanel()
{
    static bool registered = false;
    if (!registered) {
        platRegisterDialogTemplates(kObjectListTemplates, 1);
        registered = true;
    }
    WindowHandle panel = platCreateDialog(kObjectListViewTemplate, gMainViewWindow, objectListPanelProc, 0);
    if (panel == kNoWindow)
        return kNoWindow;
    gQuietUpdate = 1;
    platSetWindowText(panel, "Object List View");
    gQuietUpdate = 0;
    placePanelByRecord(panel, &gPlaceViewTopRight);
    return panel;
}

// The selection mode of the model's geometric kind (plate and shell models keep the mode).
static void enterSelectModeOfGeometricKind()
{
    if (gGeometricKind == kGeometricKindLine)
        setEditMode(kEditModeSelectCurve);
    else if (gGeometricKind == kGeometricKindPlane)
        setEditMode(kEditModeSelectSurfaceMesh);
    else if (gGeometricKind == kGeometricKindVolume)
        setEditMode(kEditModeSelectVolumeMesh);
}

void openObjectListView()
{
    if (gObjectListViewWindow != kNoWindow) {
        platBringWindowToTop(gObjectListViewWindow);
        return;
    }
    if (gMainViewWindow == kNoWindow)
        return;
    endCurrentMode(kObjectListModeId);
    gCurrentModeId = kObjectListModeId;
    gUndoAvailable = 0;
    gPreviewZoom = gZoomFactor;
    gViewScaleFactor = 1.0;
    gPreviewNodeNumbers = gPreviewElementNumbers = gPreviewDragBusy = 0;
    gPreviewPan[0] = gPreviewPan[1] = 0;
    for (int i = 0; i < 3; i++)
        gPreviewAngles[i] = i < gModelDimension ? gViewAngles[i] : 0.0;
    anglesToRotationMatrix(gPreviewAngles, gPreviewRotation);
    gObjectListViewWindow = createObjectListPanel();
    if (gObjectListViewWindow == kNoWindow) {
        gCurrentModeId = 0;
        return;
    }
    setUpObjectListControls();
    initObjectList(gObjectListViewWindow);
    redrawModelView(kRedrawCurrent, kKeepExtents, kKeepFaces);
    enterSelectModeOfGeometricKind();
    redrawSelectionByState();
    gUndoAvailable = 0;
}

// Codes that keep the panel open: the selection modes and the commands that work on the
// selection beside it.
static bool keepsObjectListView(int16_t code)
{
    if ((code >= 10 && code <= 12) || (code >= 14 && code <= 18))
        return true;
    if (code == 314 || code == 317 || (code >= 501 && code <= 507) || (code >= 509 && code <= 511))
        return true;
    if (code == 610 || code == 615 || (code >= -255 && code <= -251))
        return true;
    return code == -272 || code == -273 || code == -311 || code == -315 || code == -316 || code == -329 ||
           code == kObjectListModeId;
}

int closeObjectListViewUnlessKept(int16_t code)
{
    if (gObjectListViewWindow == kNoWindow)
        return 0;
    if (code != 0 && keepsObjectListView(code))
        return code;
    WindowHandle panel = gObjectListViewWindow;
    gObjectListViewWindow = kNoWindow;
    gObjectListControl = kNoWindow;
    gObjectListKindCombo = kNoWindow;
    gObjectListTrackbar = kNoWindow;
    forgetScaleCombo();
    destroyWindowQuietly(panel);
    if (gCurrentModeId == kObjectListModeId)
        gCurrentModeId = 0;
    gUndoAvailable = 0;
    freeObjectListArrays();
    redrawModelView(kRedrawCurrent, kKeepExtents, kKeepFaces);
    return 0;
}

// ==== Commands ==================================================================================

// The search field's text (id 25): cut to 63 characters with the notice when 64 or longer.
static void searchByTypedText()
{
    char text[512] = "";
    getDialogItemText(gObjectListViewWindow, kOlSearch, text);
    int length = (int)std::strlen(text);
    if (length >= kObjectListSearchLimit) {
        char notice[128];
        std::snprintf(notice, sizeof notice, "The name should not exceed %d characters.", kObjectListSearchLimit);
        showNotice(notice);
        length = kObjectListSearchLimit - 1;
        text[length] = 0;
    }
    if (length > 0)
        searchObjectList(text, length);
}

// A click or double click in the list: the line under the caret is picked, its information
// panel filled (or opened on a double click).
static void pickListLine(int16_t notification)
{
    if (notification == kLbnKillFocus)
        return;
    intptr_t line = platSendMessage(gObjectListControl, kLbGetCaretIndex, 0, 0);
    if (line < 0)
        return;
    ListedObject object;
    bool found = listedObjectOfLine((int32_t)line, &object);
    selectObjectListEntry((int32_t)line);
    if (!found)
        return;
    int infoOpen = showListedObjectInfo(gSelectionState, object.listNumber + 1, notification == kLbnDblClk);
    if (infoOpen && gObjectListViewWindow != kNoWindow)
        platBringWindowToTop(gObjectListViewWindow);
}

void handleObjectListViewCommand(int16_t id, int16_t notification)
{
    if (id < 1 || id > kOlListHelp || gObjectListViewWindow == kNoWindow)
        return;
    WindowHandle panel = gObjectListViewWindow;
    switch (id) {
    case kOlTrackbar: applyObjectListPreviewZoom(); break;
    case kOlKindCombo:
        if (notification == kCbnSelChange) {
            intptr_t entry = platSendMessage(gObjectListKindCombo, kCbGetCurSel, 0, 0);
            if (entry >= 0)
                selectObjectKindForList((int16_t)(entry + 1));
        }
        break;
    case kOlNamedOnly:
        gObjectListNamedOnly = gObjectListNamedOnly ? 0 : 1;
        setDialogCheckBox(panel, kOlNamedOnly, gObjectListNamedOnly);
        refreshObjectList();
        break;
    case kOlByNumber: case kOlDescending: case kOlAscending:
        gObjectListOrder = (int16_t)(id - kOlByNumber + 1);
        setDialogRadioButton(panel, kOlByNumber, kOlAscending, id);
        sortObjectListArrays();
        refreshObjectList();
        break;
    case kOlSearch:
        if (notification == kEnChange)
            searchByTypedText();
        break;
    case kOlNodeNumbers:
        gPreviewNodeNumbers = gPreviewNodeNumbers ? 0 : 1;
        setDialogCheckBox(panel, kOlNodeNumbers, gPreviewNodeNumbers);
        highlightObjectListSelection();
        break;
    case kOlElementNumbers:
        gPreviewElementNumbers = gPreviewElementNumbers ? 0 : 1;
        setDialogCheckBox(panel, kOlElementNumbers, gPreviewElementNumbers);
        highlightObjectListSelection();
        break;
    case kOlScaleCombo: {
        int index = getScaleComboIndex(notification);
        if (index >= 0) {
            applyScaleFactorChoice(index);
            redrawScaledResultWindow(panel);
        }
        break;
    }
    case kOlExpander:
        gObjectListPreviewShown = gObjectListPreviewShown ? 0 : 1;
        layOutObjectListView();
        break;
    case kOlReserve: markSelectedAsReserved(1); refreshObjectList(); break;
    case kOlClearReservation: markSelectedAsReserved(0); refreshObjectList(); break;
    case kOlApplyReservation: applyReservation(); break;
    case kOlSaveList: saveReservationList(); break;
    case kOlReadList: readReservationList(); break;
    case kOlFileHelp: runObjectListHelp(373); break;
    case kOlListHelp: runObjectListHelp(372); break;
    case kOlPicture: case kOlPreview: break;
    default: pickListLine(notification); break;
    }
}

// ==== Keeping the list in step with the selection modes =======================================

// A wrapper that meets itself again down its chain (another subsystem wrapped the slot after
// us and then again around us) runs the mode's own routine there, so that every routine of
// the chain runs once.
struct ModeHook {
    EditModeRoutine previous; // what was in the slot when the hook went in
    EditModeRoutine own;      // the mode's own routine
    bool running;             // the hook is on the stack
};

static ModeHook sBeginCurveHook = {nullptr, beginCurveSelectMode, false};
static ModeHook sBeginSurfaceHook = {nullptr, beginSurfaceMeshSelectMode, false};
static ModeHook sBeginVolumeHook = {nullptr, beginVolumeMeshSelectMode, false};
static ModeHook sClickCurveHook = {nullptr, clickCurveSelectMode, false};
static ModeHook sClickSurfaceHook = {nullptr, clickSurfaceMeshSelectMode, false};
static ModeHook sClickVolumeHook = {nullptr, clickVolumeMeshSelectMode, false};

// Runs the routine the hook wraps; false when the hook was on the stack already (the mode's
// own routine then ran in its place and the caller adds nothing).
static bool runWrapped(ModeHook* hook)
{
    if (hook->running) {
        hook->own();
        return false;
    }
    hook->running = true;
    if (hook->previous)
        hook->previous();
    hook->running = false;
    return true;
}

// The set-up of a list kind, then the open panel's lists rebuilt for it.
static void runSetUpWithList(ModeHook* hook)
{
    if (runWrapped(hook) && gObjectListViewWindow != kNoWindow)
        initObjectList(gObjectListViewWindow);
}

// The press of a list kind's mode, then the picked objects' lines shown.
static void runPressWithList(ModeHook* hook)
{
    if (runWrapped(hook))
        showSelectionInObjectList();
}

static void beginCurveSelectWithList() { runSetUpWithList(&sBeginCurveHook); }
static void beginSurfaceSelectWithList() { runSetUpWithList(&sBeginSurfaceHook); }
static void beginVolumeSelectWithList() { runSetUpWithList(&sBeginVolumeHook); }
static void clickCurveSelectWithList() { runPressWithList(&sClickCurveHook); }
static void clickSurfaceSelectWithList() { runPressWithList(&sClickSurfaceHook); }
static void clickVolumeSelectWithList() { runPressWithList(&sClickVolumeHook); }

// Puts `wrapper` in the slot and keeps the routine it replaces for the wrapper to call;
// nothing when the wrapper is there already.
static void wrapModeRoutine(int slot, EditModeRoutine wrapper, EditModeRoutine* previous)
{
    EditModeRoutine current = installedEditModeRoutine(slot);
    if (current == wrapper)
        return;
    *previous = current;
    installEditModeRoutine(slot, wrapper);
}

// ==== Start-up ==================================================================================

static MenuCommandHandler sViewMenuHandler = nullptr; // the View menu's handler before ours

const int16_t kViewMenuNumber = 404;      // the View menu of the general modules
const int16_t kObjectListViewItem = 24;   // its "&Object List View"

// The View menu: Object List View here, every other item to the menu's own handler.
static void runViewMenuWithObjectList(int16_t menuNumber, int16_t position, uint8_t fromMenu)
{
    if (position == kObjectListViewItem)
        openObjectListView();
    else if (sViewMenuHandler)
        sViewMenuHandler(menuNumber, position, fromMenu);
}

static void routeObjectListView(WindowHandle, int16_t id, int16_t notification)
{
    handleObjectListViewCommand(id, notification);
}

static int closeObjectListViewService(int16_t code)
{
    return closeObjectListViewUnlessKept(code);
}

static void closeObjectListViewCommand(int16_t next)
{
    closeObjectListViewUnlessKept(next);
}

void installObjectListView()
{
    addToolWindowRoute(&gObjectListViewWindow, routeObjectListView);
    installEditModeService(kCloseObjectListViewUnlessKept, closeObjectListViewService);
    installCommandCleanUp(kObjectListModeId, closeObjectListViewCommand, 0);
    wrapModeRoutine(kBeginCurveSelectMode, beginCurveSelectWithList, &sBeginCurveHook.previous);
    wrapModeRoutine(kBeginSurfaceMeshSelectMode, beginSurfaceSelectWithList, &sBeginSurfaceHook.previous);
    wrapModeRoutine(kBeginVolumeMeshSelectMode, beginVolumeSelectWithList, &sBeginVolumeHook.previous);
    wrapModeRoutine(kStepCurveSelectMode, clickCurveSelectWithList, &sClickCurveHook.previous);
    wrapModeRoutine(kStepSurfaceMeshSelectMode, clickSurfaceSelectWithList, &sClickSurfaceHook.previous);
    wrapModeRoutine(kStepVolumeMeshSelectMode, clickVolumeSelectWithList, &sClickVolumeHook.previous);
    static bool menuInstalled = false; // the View menu is wrapped once per process
    if (!menuInstalled) {
        menuInstalled = true;
        sViewMenuHandler = setMenuCommandHandler(kViewMenuNumber, runViewMenuWithObjectList);
    }
}
