// The Mesh Carving command and its tool window: the kind, the object and tool lists taken
// from the selection in two steps, the remesh settings, Carve, the collapse arrow, the end
// of the command and its start-up values. Called by the Mesh menu, the tool-window router,
// the selection modes and the start-up defaults.
#include "mesh/mesh_carving.h"

#include <cstdio>

#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "mesh/remesh_settings.h"
#include "model/mesh_objects.h"
#include "core/defaults.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/gdi.h"
#include "platform/message.h"
#include "platform/resource.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "platform/window_dc.h"
#include "shell/windows.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "view/drawing_primitives.h"
#include "view/view_redraw.h"

VolumeMeshRecord* gCarvingVolumeList[kMaxCarvingObjects];
SurfaceMeshRecord* gCarvingSurfaceList[kMaxCarvingObjects];
CurveRecord* gCarvingCurveList[kMaxCarvingObjects];
CurveRecord* gCarvingPrimitiveList[kMaxCarvingObjects];
int16_t gCarvingObjectCount = 0;
int16_t gCarvingToolCount = 0;
int16_t gCarvingKind = kCarveVolumeBySurface;
WindowHandle gCarvingWindow = kNoWindow;
WindowHandle gCarvingKindCombo = kNoWindow;
uint8_t gToolOptionsExpanded = 0;
uint8_t gDeleteCarvingSurface = 1;

static int16_t gCarvingWindowWidth = 0;     // full width of the window, pixels
static int16_t gCarvingWindowHeight = 0;    // full height of the window, pixels
static int16_t gCarvingCollapsedHeight = 0; // height with the setting fields hidden
static CarvingDriver gCarvingDrivers[4] = {nullptr, nullptr, nullptr, nullptr}; // by kind - 1

// ---- The tool window ---------------------------------------------------------------------

const int32_t kArrowCollapsedBitmap = 136; // arrow of the collapsed window
const int32_t kArrowExpandedBitmap = 137;  // arrow of the expanded window
const int32_t kDegreeSignBitmap = 518;     // the degree sign after the angle field

static const uint32_t kButtonStyle = kBsPushButton | kWsTabStop;
static const uint32_t kCheckStyle = kBsCheckBox | kWsTabStop;
static const uint32_t kFieldStyle = kEsAutoHScroll | kWsBorder | kWsTabStop;

static const PlatDialogItem kCarvingItems[] = {
    {kClassComboBox, 4, nullptr, kCbsDropDownList | kWsVScroll | kWsTabStop, 7, 7, 146, 70},
    {kClassButton, 2, "Select Object Mesh", kButtonStyle, 7, 24, 146, 14},
    {kClassButton, 3, "Select Carving Tool", kButtonStyle, 7, 41, 146, 14},
    {kClassButton, 1, "Carve", kButtonStyle, 7, 58, 146, 14},
    {kClassStatic, 5, nullptr, kSsBitmap | kSsNotify, 7, 76, 12, 8},
    {kClassStatic, 65535, "Intersection Precision", 0, 7, 91, 90, 10},
    {kClassEdit, 6, nullptr, kFieldStyle, 100, 89, 53, 12},
    {kClassStatic, 65535, "Mesh Density Factor", 0, 7, 105, 90, 10},
    {kClassEdit, 7, nullptr, kFieldStyle, 100, 103, 53, 12},
    {kClassButton, 9, "Aware Sharp Bents over", kCheckStyle, 7, 119, 92, 10},
    {kClassEdit, 8, nullptr, kFieldStyle, 100, 117, 40, 12},
    {kClassStatic, 14, nullptr, kSsBitmap, 143, 118, 8, 8},
    {kClassButton, 10, "Extend Remesh Region", kCheckStyle, 7, 133, 146, 10},
    {kClassButton, 11, "Delete Carving Surface", kCheckStyle, 7, 147, 146, 10},
};

static const PlatDialogTemplate kCarvingTemplate = {
    kCarvingWindowTemplate, kWsPopup | kWsCaption | kWsSysMenu | kDsSetFont, "Mesh Carving",
    "MS Sans Serif", 8, 160, 162, kCarvingItems,
    (int)(sizeof kCarvingItems / sizeof kCarvingItems[0]),
};

// The arrow bitmaps: a small black triangle pointing down (collapsed: more below) or up.
static int paintArrow(PlatImage* image, bool up)
{
    for (int y = 0; y < image->height; y++)
        for (int x = 0; x < image->width; x++)
            image->pixels[y * image->stride + x] = 0x00F0F0F0;
    int rows = image->height / 2 + 1;
    int top = (image->height - rows) / 2;
    for (int r = 0; r < rows; r++) {
        int half = up ? r : rows - 1 - r;
        int cx = image->width / 2;
        for (int x = cx - half; x <= cx + half; x++)
            if (x >= 0 && x < image->width)
                image->pixels[(top + r) * image->stride + x] = 0x00000000;
    }
    return 1;
}
static int paintCollapsedArrow(PlatImage* image) { return paintArrow(image, false); }
static int paintExpandedArrow(PlatImage* image) { return paintArrow(image, true); }

// The degree sign: a small ring in the top-left corner.
static int paintDegreeSign(PlatImage* image)
{
    for (int y = 0; y < image->height; y++)
        for (int x = 0; x < image->width; x++)
            image->pixels[y * image->stride + x] = 0x00F0F0F0;
    static const char* const kRing[] = {" ## ", "#  #", "#  #", " ## "};
    for (int y = 0; y < 4 && y < image->height; y++)
        for (int x = 0; x < 4 && x < image->width; x++)
            if (kRing[y][x] == '#')
                image->pixels[y * image->stride + x + 1] = 0x00000000;
    return 1;
}

static const PlatBitmapResource kCarvingBitmaps[] = {
    {kArrowCollapsedBitmap, nullptr, 16, 12, nullptr, paintCollapsedArrow},
    {kArrowExpandedBitmap, nullptr, 16, 12, nullptr, paintExpandedArrow},
    {kDegreeSignBitmap, nullptr, 8, 8, nullptr, paintDegreeSign},
};

// Registers the window's template and pictures, and its routes, once.
static void registerCarvingWindow()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    platRegisterDialogTemplate(&kCarvingTemplate);
    platRegisterBitmapResources(kCarvingBitmaps, (int)(sizeof kCarvingBitmaps / sizeof kCarvingBitmaps[0]));
    addToolWindowRoute(&gCarvingWindow, [](WindowHandle, int16_t id, int16_t notification) {
        handleCarvingCommand(id, notification);
    });
    addPanelCloseRoute(&gCarvingWindow, endCarvingCommand);
    installCommandCleanUp(kMeshCarvingCommand, endCarvingCommand, 0);
}

// Shows bitmap `id` on picture control `item` of the window.
static void showItemBitmap(int32_t item, int32_t id)
{
    GdiHandle bitmap = platLoadBitmap(id);
    if (bitmap)
        setDialogItemBitmap(gCarvingWindow, item, bitmap);
}

int installCarvingDriver(int16_t kind, CarvingDriver driver)
{
    if (kind < 1 || kind > 4)
        return 0;
    gCarvingDrivers[kind - 1] = driver;
    return 1;
}

void showCarvingLimitNotice()
{
    char text[128];
    snprintf(text, sizeof text, "The number of carving objects exceeds the allowable limit %d.",
             kMaxCarvingObjects);
    showNotice(text);
}

void resetCarvingSettings()
{
    gCarvingKind = kCarveVolumeBySurface;
    gDeleteCarvingSurface = 1;
}

// ---- Opening and set-up ------------------------------------------------------------------

void openMeshCarvingCommand()
{
    if (gCurrentModeId == kMeshCarvingCommand) {
        if (gCarvingWindow != kNoWindow)
            platBringWindowToTop(gCarvingWindow);
        return;
    }
    registerCarvingWindow();
    if (gAnalysisDimension == 2) {
        gSavedExtendRemeshRegion = gExtendRemeshRegion;
        gExtendRemeshRegion = 1;
    }
    // Ends the running command, remembers the edit mode and makes -218 the current command.
    beginToolWindowCommand(kMeshCarvingCommand);
    gUndoAvailable = 0;
    gCarvingWindow = openPanelDialog(kCarvingWindowTemplate, "Mesh Carving", &gPlaceViewTopRight);
    gCurrentToolPanel = gCarvingWindow;
    if (gCarvingWindow != kNoWindow)
        setUpCarvingWindow();
}

void setUpCarvingWindow()
{
    PlatRect window, arrow;
    platGetWindowRect(gCarvingWindow, &window);
    gCarvingWindowWidth = (int16_t)(window.right - window.left + 1);
    gCarvingWindowHeight = (int16_t)(window.bottom - window.top + 1);
    platGetWindowRect(platGetDlgItem(gCarvingWindow, 5), &arrow);
    gCarvingCollapsedHeight = (int16_t)(arrow.bottom - window.top - 2);

    int16_t initialKind = gVolumeMeshCount != 0 ? kCarveVolumeBySurface : kCarveSurfaceByCurve;
    gCarvingKindCombo = platGetDlgItem(gCarvingWindow, 4);
    platSendMessage(gCarvingKindCombo, kCbResetContent, 0, 0);
    addComboTextByLanguage(gCarvingKindCombo, "Carve Surface Mesh by Curve", nullptr, nullptr, nullptr);
    addComboTextByLanguage(gCarvingKindCombo, "Carve Surface Mesh by Surface Primitive", nullptr, nullptr, nullptr);
    addComboTextByLanguage(gCarvingKindCombo, "Carve Volume Mesh by Surface Mesh", nullptr, nullptr, nullptr);
    addComboTextByLanguage(gCarvingKindCombo, "Carve Volume Mesh by Surface Primitive", nullptr, nullptr, nullptr);
    showItemBitmap(14, kDegreeSignBitmap);
    setDialogComboChoice(gCarvingKindCombo, initialKind);

    setDialogItemNumber(gCarvingWindow, 6, gIntersectionPrecision);
    setDialogItemNumber(gCarvingWindow, 7, gMeshDensityFactor);
    setDialogCheckBox(gCarvingWindow, 9, gAwareSharpBends);
    setDialogItemNumber(gCarvingWindow, 8, gSharpBendAngle);
    setDialogCheckBox(gCarvingWindow, 10, gExtendRemeshRegion);
    setDialogCheckBox(gCarvingWindow, 11, gDeleteCarvingSurface);

    gCarvingKind = -1; // so that the initial kind always takes effect
    applyCarvingKind(initialKind);
    toggleCarvingOptions();
    disableDialogItem(gCarvingWindow, 3);
    disableDialogItem(gCarvingWindow, 2);
    disableDialogItem(gCarvingWindow, 1);
}

// ---- Kinds -------------------------------------------------------------------------------

static bool isSurfaceKind(int16_t kind)
{
    return kind == kCarveSurfaceByCurve || kind == kCarveSurfaceByPrimitive;
}

static bool isVolumeKind(int16_t kind)
{
    return kind == kCarveVolumeBySurface || kind == kCarveVolumeByPrimitive;
}

void applyCarvingKind(int16_t kind)
{
    if (kind == gCarvingKind)
        return;
    int16_t oldKind = gCarvingKind;
    gCarvingKind = kind;
    gCarvingToolCount = 0;
    if (isSurfaceKind(kind)) {
        if (!isSurfaceKind(oldKind))
            gCarvingObjectCount = 0; // kinds 1 and 2 share their object meshes
        if (gCarvingObjectCount == 0)
            setEditMode(kEditModeSelectSurfaceMesh);
        else
            setEditMode(kind == kCarveSurfaceByCurve ? kEditModeSelectCurve : kEditModeSelectSurface);
    } else if (isVolumeKind(kind)) {
        if (!isVolumeKind(oldKind))
            gCarvingObjectCount = 0;
        if (gCarvingObjectCount == 0)
            setEditMode(kEditModeSelectVolumeMesh);
        else
            setEditMode(kind == kCarveVolumeBySurface ? kEditModeSelectSurfaceMesh : kEditModeSelectSurface);
    }
}

void handleCarvingKindChoice(int16_t notification)
{
    if (notification != kCbnSelChange)
        return;
    int16_t kind = (int16_t)(platSendMessage(gCarvingKindCombo, kCbGetCurSel, 0, 0) + 1);
    if (kind == gCarvingKind)
        return;
    setDialogComboChoice(gCarvingKindCombo, kind); // quietly
    applyCarvingKind(kind);
}

// ---- The two selection steps -------------------------------------------------------------

// Copies the collected work list into a carving list; false (with the limit notice) when
// it holds more than the limit, false without a word when it is empty.
template <typename Record>
static bool takeCollected(Record* const* collected, int count, Record** list, int16_t* listCount)
{
    if (count > kMaxCarvingObjects) {
        showCarvingLimitNotice();
        return false;
    }
    if (count < 1)
        return false;
    for (int i = 0; i < count; i++)
        list[i] = collected[i];
    *listCount = (int16_t)count;
    return true;
}

// "Select Object Mesh": the selected object meshes become the object list and the user goes
// on to choose the tools.
static void selectObjectMeshes()
{
    if (isVolumeKind(gCarvingKind)) {
        collectSelectedVolumeMeshes();
        if (takeCollected(gVolumeWorkList, gVolumeWorkCount, gCarvingVolumeList, &gCarvingObjectCount))
            setEditMode(gCarvingKind == kCarveVolumeBySurface ? kEditModeSelectSurfaceMesh : kEditModeSelectSurface);
    } else if (isSurfaceKind(gCarvingKind)) {
        collectSelectedSurfaceMeshes();
        if (takeCollected(gSurfaceWorkList, gSurfaceWorkCount, gCarvingSurfaceList, &gCarvingObjectCount))
            setEditMode(gCarvingKind == kCarveSurfaceByCurve ? kEditModeSelectCurve : kEditModeSelectSurface);
    }
    refreshCarvingSelection(gCarvingKind);
}

// "Select Carving Tool": the selected tools become the tool list and the user returns to
// choosing objects.
static void selectCarvingTools()
{
    bool taken = false;
    int16_t next = 0;
    switch (gCarvingKind) {
    case kCarveSurfaceByCurve:
        collectSelectedCurvesInOrder();
        taken = takeCollected(gCurveWorkList, gCollectedCurveCount, gCarvingCurveList, &gCarvingToolCount);
        next = kEditModeSelectSurfaceMesh;
        break;
    case kCarveSurfaceByPrimitive:
    case kCarveVolumeByPrimitive:
        collectSelectedPrimitives();
        taken = takeCollected(gPrimitiveWorkList, gPrimitiveWorkCount, gCarvingPrimitiveList, &gCarvingToolCount);
        next = gCarvingKind == kCarveSurfaceByPrimitive ? kEditModeSelectSurfaceMesh : kEditModeSelectVolumeMesh;
        break;
    case kCarveVolumeBySurface:
        collectSelectedSurfaceMeshes();
        taken = takeCollected(gSurfaceWorkList, gSurfaceWorkCount, gCarvingSurfaceList, &gCarvingToolCount);
        next = kEditModeSelectVolumeMesh;
        break;
    default:
        break;
    }
    if (taken)
        setEditMode(next);
    refreshCarvingSelection(gCarvingKind);
}

// Reads a setting field; only a number in range is stored.
static void readSettingField(int16_t id)
{
    double value;
    if (!getDialogItemNumber(gCarvingWindow, id, &value) || value <= -1e29 || value >= 1e29)
        return;
    if (id == 6)
        setIntersectionPrecision(value);
    else if (id == 7)
        gMeshDensityFactor = value;
    else
        gSharpBendAngle = value;
}

// Inverts a check-box setting and shows the new state.
static void toggleSettingFlag(int16_t id, uint8_t* flag)
{
    *flag = *flag ? 0 : 1;
    setDialogCheckBox(gCarvingWindow, id, *flag);
}

void handleCarvingCommand(int16_t id, int16_t notification)
{
    switch (id) {
    case 1:
        disableDialogOkButton(gCarvingWindow);
        if (gCarvingKind >= 1 && gCarvingKind <= 4 && gCarvingDrivers[gCarvingKind - 1])
            gCarvingDrivers[gCarvingKind - 1](); // the drivers report their own refusals
        break;
    case 2:
        selectObjectMeshes();
        break;
    case 3:
        selectCarvingTools();
        break;
    case 4:
        handleCarvingKindChoice(notification);
        break;
    case 5:
        gToolOptionsExpanded = gToolOptionsExpanded ? 0 : 1;
        toggleCarvingOptions();
        break;
    case 6:
    case 7:
    case 8:
        readSettingField(id);
        break;
    case 9:
        toggleSettingFlag(id, &gAwareSharpBends);
        break;
    case 10:
        toggleSettingFlag(id, &gExtendRemeshRegion);
        break;
    case 11:
        toggleSettingFlag(id, &gDeleteCarvingSurface);
        break;
    default:
        break;
    }
}

void toggleCarvingOptions()
{
    if (gCarvingWindow == kNoWindow)
        return;
    // Clear the old arrow: the arrow's area, 5 pixels wider to the right and below, white.
    WindowHandle arrow = platGetDlgItem(gCarvingWindow, 5);
    PlatRect area;
    if (platGetWindowRect(arrow, &area)) {
        PlatPoint corners[2] = {{area.left, area.top}, {area.right + 5, area.bottom + 5}};
        platMapWindowPoints(kNoWindow, gCarvingWindow, corners, 2);
        DcHandle dc = platGetDc(gCarvingWindow);
        if (dc) {
            PlatRect fill = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
            GdiHandle white = platCreateSolidBrush(0x00FFFFFF);
            platFillRect(dc, &fill, white);
            platDeleteObject(white);
            platReleaseDc(gCarvingWindow, dc);
        }
    }
    int32_t height = gToolOptionsExpanded ? gCarvingWindowHeight : gCarvingCollapsedHeight;
    showItemBitmap(5, gToolOptionsExpanded ? kArrowExpandedBitmap : kArrowCollapsedBitmap);
    platSetWindowPos(gCarvingWindow, kNoWindow, 0, 0, gCarvingWindowWidth, height,
                     kSwpNoMove | kSwpNoZOrder);
    refreshDialogItemPicture(gCarvingWindow, 5);
}

// ---- Selection refresh -------------------------------------------------------------------

// Enables `item` when `selected`, else disables it; `other` is disabled either way.
static void setStepButtons(bool selected, int32_t item, int32_t other)
{
    if (selected)
        enableDialogItem(gCarvingWindow, item);
    else
        disableDialogItem(gCarvingWindow, item);
    disableDialogItem(gCarvingWindow, other);
}

// Every edge of a surface mesh.
static void drawSurfaceMeshEdges(const SurfaceMeshRecord* mesh)
{
    for (int e = 0; e < mesh->edgeCount; e++)
        drawEdgeLine(mesh->edges[e]);
}

// Draws the chosen objects (salmon) and tools (light green) that are not selected; the
// selected ones are left to the selection highlight.
static void drawCarvingChoice()
{
    beginWindowDrawing(gMainViewWindow, 0);
    selectSalmonPen();
    for (int i = 0; i < gCarvingObjectCount; i++) {
        if (isSurfaceKind(gCarvingKind)) {
            if (!gCarvingSurfaceList[i]->selected)
                drawSurfaceMeshEdges(gCarvingSurfaceList[i]);
        } else if (isVolumeKind(gCarvingKind)) {
            VolumeMeshRecord* volume = gCarvingVolumeList[i];
            if (!isVolumeMeshShown(volume) || volume->selected)
                continue;
            for (int s = 0; s < volume->surfaceCount; s++)
                drawSurfaceMeshEdges(volume->surfaces[s]);
        }
    }
    selectLightGreenPen();
    for (int i = 0; i < gCarvingToolCount; i++) {
        if (gCarvingKind == kCarveSurfaceByCurve) {
            if (gCarvingCurveList[i]->selected)
                continue;
            for (CurveRecord* segment = gCarvingCurveList[i]; segment; segment = segment->next)
                drawCurveGeometry(segment);
        } else if (gCarvingKind == kCarveVolumeBySurface) {
            SurfaceMeshRecord* tool = gCarvingSurfaceList[i];
            if (isSurfaceMeshShown(tool) && !tool->selected)
                drawSurfaceMeshEdges(tool);
        }
        // Tool primitives (kinds 2 and 4) are drawn by the primitive drawing of the
        // surface modelling once it is in the program.
    }
    endWindowDrawing();
}

void refreshCarvingSelection(int16_t selectionType)
{
    if (gCarvingWindow == kNoWindow || gCurrentToolPanel != gCarvingWindow)
        return;
    int32_t count = 0;
    if (isSurfaceKind(gCarvingKind)) {
        if (selectionType == 1) {
            bool any = countSelectedCurves(&count);
            if (any)
                collectSelectedCurvesInOrder();
            setStepButtons(any, 3, 2);
        } else if (selectionType == 2) {
            bool any = countSelectedSurfaceMeshes(&count);
            if (any)
                collectSelectedSurfaceMeshes();
            setStepButtons(any, 2, 3);
        } else if (selectionType == 4) {
            bool any = countSelectedPrimitives(&count);
            if (any)
                collectSelectedPrimitives();
            setStepButtons(any, 3, 2);
        }
    } else if (isVolumeKind(gCarvingKind)) {
        if (selectionType == 2)
            setStepButtons(countSelectedSurfaceMeshes(&count), 3, 2);
        else if (selectionType == 3)
            setStepButtons(countSelectedVolumeMeshes(&count), 2, 3);
        else if (selectionType == 4)
            setStepButtons(countSelectedPrimitives(&count), 3, 2);
    }
    if (gCarvingObjectCount > 0 || gCarvingToolCount > 0)
        drawCarvingChoice();
    if (gCarvingObjectCount != 0 && gCarvingToolCount != 0)
        enableDialogItem(gCarvingWindow, 1);
}

// ---- The end of the command --------------------------------------------------------------

void endCarvingCommand(int16_t next)
{
    if (next == kMeshCarvingCommand)
        return;
    closeToolWindowCommand(kMeshCarvingCommand, &gCarvingWindow, 1);
    gUndoAvailable = 0;
    gCarvingKindCombo = kNoWindow;
    if (gAnalysisDimension == 2)
        gExtendRemeshRegion = gSavedExtendRemeshRegion;
}
