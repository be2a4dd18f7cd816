// Menu states and texts: the updaters that enable, check and rename menu items by the state
// of the model at fixed moments (a popup opening, every dispatched command, a document
// opened, created or closed, a solution paused, a mode-menu command), the whole-menu
// enables of the model menus, the post-processing and diagram menus put in and taken out of
// the bar, and the greying of every item whose command is not in the program.
//
// Design notes: items are addressed by menu number (through getMenuHandle, which follows the
// menu now in the bar) and 1-based position. The updaters only ever enable what their rules
// allow; greyUnbuiltMenuItems runs after them at each moment, so an item whose command is
// not built is never shown enabled. Modifier keys are read as the menu opens (isKeyDown).
#include "app/menu_states.h"

#include <initializer_list>

#include "app/coordinate_panels.h"
#include "app/documents.h"
#include "app/startup.h"
#include "attributes/project_setup.h"
#include "core/defaults.h"
#include "core/tables.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "app/curve_division_menu.h"
#include "interaction/edit_mode.h"
#include "interaction/selection_state.h"
#include "interaction/object_numbers.h"
#include "attributes/analysis_state.h"
#include "mesh/mesh_menu.h"
#include "model/analysis_settings.h"
#include "model/diagram_display_options.h"
#include "model/sets.h"
#include "model/result_state.h"
#include "platform/menu.h"
#include "post/result_views.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_menu.h"
#include "view/view_redraw.h"

// ==== Globals ===============================================================================

int16_t gSolveRunState = 1;            // normal until a solution pauses
uint8_t gSavedInstantDiagramUpdate = 0; // kept by setAutoSolve
uint8_t gDiagramMenuDisabled = 0;      // set by disableDiagramMenu
int16_t gSuppressItemPosition = -1;    // no Suppress item yet
uint8_t gSuppressBarDiagrams = 0;      // state "none"
uint8_t gSuppressFrameDiagrams = 0;    // state "none"
uint8_t gMixedDiagramKinds = 0;        // set by installDiagramMenu
uint8_t gEditMenuDisabled = 0;         // set by enableModelMenus (0) without a document view
uint8_t gBubbleTypeRecorded = 0;       // set by updateBubbleMenu for types 3 and 4
uint8_t gBubbleOptionOn = 0;           // the bubble option; off until the analysis options set it
uint8_t gModelMenusOn = 0;             // set by enableModelMenus

// The choices of the mode menus the shell keeps for their radio checks (the drawing and
// reshape modes set them when the user picks another kind).
int16_t gSurfaceKindType = kSurfaceKindFlatPlane; // Surface menu 517: the kind drawn next
int16_t gSphereKind = 88;              // Sphere menu 518: 88 by radius, 89 by two points
uint8_t gShowControlCurves = 0;        // Surface menu item 7 "Display Control Curve"
uint8_t gShowControlNet = 0;           // Surface menu item 8 "Display Control Net"
uint8_t gShowSurfaceHiddenRemoved = 0; // Surface menu item 9 "Display Hidden Removed"
int16_t gCurveReshapeChoice = 1;       // Reshape menu 519: 1 reshape, 2 move, 3 resize
int16_t gPrimitiveReshapeChoice = 1;   // Reshape menu 521: 1 reshape, 2 move

// The member diagrams' separated state: 0 drawn together, 1 separated, 2 a collect is
// pending. Owned by the member diagram display, which is not in the program: it stays 0.
static uint8_t sDiagramsSeparated = 0;

// The analysis types of the Part's rules by their codes.
const int16_t kTypeTrussA = 6, kTypeTrussB = 7, kTypePlaneFrame = 8, kTypeSpaceFrame = 9;

static bool hasDocumentView()
{
    return gMainViewWindow != kNoWindow;
}

// Enables or greys one item of the menu with the number.
static void setItemEnabled(int16_t number, int position, bool on)
{
    MenuHandle menu = getMenuHandle(number);
    if (on)
        enableMenuItemAt(menu, position);
    else
        disableMenuItemAt(menu, position);
}

// ==== Items whose commands are not in the program ===========================================

void greyUnbuiltMenuItems(MenuHandle menu, int16_t number)
{
    if (!menu)
        return;
    if (number == 0)
        number = (int16_t)platGetMenuNumber(menu);
    if (number <= 0)
        number = findMenuNumberByHandle(menu);
    int count = platGetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        MenuHandle submenu = platGetSubMenu(menu, i);
        if (submenu)
            greyUnbuiltMenuItems(submenu, 0);
        int32_t id = platGetMenuItemId(menu, i);
        if (!submenu && id <= 0)
            continue; // separators
        if (!isMenuCommandBuilt(number, (int16_t)(i + 1)))
            disableMenuItemAt(menu, i + 1);
    }
}

void greyUnbuiltItemsInBar()
{
    if (!gMenuBar)
        return;
    int count = platGetMenuItemCount(gMenuBar);
    for (int i = 0; i < count; i++)
        greyUnbuiltMenuItems(platGetSubMenu(gMenuBar, i), 0);
}

// ---- Number display ----
// View > Show Number (12) and Shut Invisible Node (17) while a model is open: the switch
// answers outside the selection tools with its own notice; the text and the check follow
// the switches.
static void showNumberDisplayItems()
{
    if (isGreenhouseEdition() || !gModelMenusOn)
        return;
    MenuHandle view = getMenuHandle(kMenuView);
    setMenuItemTextAt(view, 12, gShowNumbers ? "Hide Number" : "Show Number");
    checkMenuItemAt(view, 17, gShutInvisibleNodes);
}

// ==== Popup refresh =========================================================================

static void setModelMenusEnabled(bool on);

// The radio check of a mode menu that opens: the kind the mode uses now.
static void checkOpeningModeMenu(MenuHandle popup)
{
    if (!popup)
        return;
    int16_t number = (int16_t)platGetMenuNumber(popup);
    if (number >= kMenuLine && number <= kMenuModeLast)
        checkModeMenuChoice(number);
}

void refreshMenusOnPopup(MenuHandle popup)
{
    syncModelMenusWithDocument();
    if (isGreenhouseEdition()) {
        updateGreenhouseFileMenuState();
        updateDiagramMenuState();
    } else {
        updateFileMenuState();
        refreshEditMenuState();
        refreshViewMenuState();
        refreshGraphicMenuChecks();
        refreshDivideMenu();
        if (isGeotechnicalEdition())
            updateGeotechSolveMenuState();
        else
            updateSolveMenuState();
        refreshResultMenuStates();
        updateDiagramMenuState();
        updateMeshMenuState();
    }
    checkOpeningModeMenu(popup);
    // Without a model the updaters' item rules must not bring the model menus back: their
    // commands would act on no model.
    if (!gModelMenusOn && !isGreenhouseEdition())
        setModelMenusEnabled(false);
    greyUnbuiltItemsInBar();
    if (popup)
        greyUnbuiltMenuItems(popup, 0);
    showNumberDisplayItems();
}

// ==== The model menus and the document ======================================================

// Auto Solve's check mark and the two Solve items it governs, from the option as it stands.
static void showAutoSolveItems()
{
    if (isGreenhouseEdition())
        return;
    MenuHandle solve = findMenuHandleByNumber(kMenuSolve);
    checkMenuItemAt(solve, 13, gAutoSolveOn);
    if (gAutoSolveOn) {
        enableMenuItemAt(solve, 13);
        disableMenuItemAt(solve, 14);
    } else {
        disableMenuItemAt(solve, 13);
        enableMenuItemAt(solve, 14);
    }
}

// The menus of a model that is open: enabled, the post-processing or diagram menu of its
// analysis in the bar, the items and checks that follow its state.
static void showModelMenus()
{
    enableModelMenus(1);
    showGraphicMenuState();
    installPostprocessMenu();
    installDiagramMenu();
    enableSolveCommands(1);
    showAutoSolveItems();
    updateBubbleMenu();
    updateEditMenuState();
}

void resetMenusForModel()
{
    gSolveRunState = 1;
    if (isGreenhouseEdition()) {
        enableGreenhouseMenus(1);
    } else {
        resetGraphicMenu();
        resetPerspective();
        resetStereo();
        if (gAutoSolveOn)
            turnAutoSolveOn();
        else
            turnAutoSolveOff();
        showModelMenus();
    }
    greyUnbuiltItemsInBar();
}

// The document view appeared or went without the menus having followed (a view opened or
// closed by a path that runs neither the model reset nor the document close). The options
// it resets change only through the menus, and the sync runs before any menu opens or any
// menu command runs, so the reset comes before the user could have changed them.
void syncModelMenusWithDocument()
{
    uint8_t want = hasDocumentView() ? 1 : 0;
    if (want == gModelMenusOn)
        return;
    if (want)
        resetMenusForModel();
    else if (isGreenhouseEdition())
        enableGreenhouseMenus(0);
    else
        enableModelMenus(0);
}

// ==== File menus ============================================================================

void updateFileMenuState()
{
    const int16_t file = kMenuFile;
    // The variant items of the running release line: Ctrl offers the files of version 2,
    // Alt a save that stamps the model as made by this release.
    MenuHandle fileMenu = getMenuHandle(file);
    setMenuItemTextAt(fileMenu, 2, isKeyDown(kKeyCtrl) ? "Open Version 2..." : "&Open...");
    gSaveAsNewVersion = isKeyDown(kKeyEitherAlt) ? 1 : 0;
    setMenuItemTextAt(fileMenu, 8, gSaveAsNewVersion ? "Save As New Version..." : "Save As...");
    setItemEnabled(file, 7, gDocumentModified != 0);
    setItemEnabled(file, 5, gDocumentModified == 0);
    const bool view = hasDocumentView();
    const int withView[] = {4, 21, 8, 9, 16, 15, 19};
    for (int position : withView)
        setItemEnabled(file, position, view);
    if (!view)
        setItemEnabled(file, 14, false);
    bool exportable = gMultiStageOn || isTransientField() || isDynamicStructural();
    setItemEnabled(file, 11, exportable && !isUnsaturatedFlowEdition());
    updateSwitchSessionItems();
}

void updateSwitchSessionItems()
{
    if (isGreenhouseEdition())
        return;
    MenuHandle session = getSubmenuSlot(kMenuSwitchSession);
    if (gCoupledAnalysis) {
        setMenuItemTextAt(session, 1, isFieldTypeSeepage() ? "Seepage" : "Heat Conduction");
        enableSwitchSessionItem();
        checkMenuItemAt(session, 1, gCoupledSubject == kSubjectField);
        checkMenuItemAt(session, 2, gCoupledSubject == kSubjectStructure);
    } else {
        disableSwitchSessionItem();
    }
}

void enableSwitchSessionItem()
{
    if (!isGreenhouseEdition())
        setItemEnabled(kMenuFile, 14, true);
}

void disableSwitchSessionItem()
{
    if (!isGreenhouseEdition())
        setItemEnabled(kMenuFile, 14, false);
}

void checkFieldSessionItem()
{
    MenuHandle session = getSubmenuSlot(kMenuSwitchSession);
    checkMenuItemAt(session, 1, 1);
    checkMenuItemAt(session, 2, 0);
}

void checkStructureSessionItem()
{
    MenuHandle session = getSubmenuSlot(kMenuSwitchSession);
    checkMenuItemAt(session, 1, 0);
    checkMenuItemAt(session, 2, 1);
}

void updateGreenhouseFileMenuState()
{
    const int16_t file = gKoreanTextMode ? 916 : 906;
    setItemEnabled(file, 2, gDocumentModified == 0);
    setItemEnabled(file, 5, gDocumentModified != 0);
    const int withView[] = {6, 7, 8, 11, 12, 14, 15, 17};
    for (int position : withView)
        setItemEnabled(file, position, hasDocumentView());
}

// ==== Edit menu =============================================================================

// The number of selected objects of the selection mode, and whether the mode counts any.
static int32_t countSelectionOfMode()
{
    int32_t count = 0;
    switch (gEditMode) {
    case 11: case 91: countSelectedCurves(&count); break;
    case 12: countSelectedPrimitives(&count); break;
    case 14: countSelectedSurfaceMeshes(&count); break;
    case 15: countSelectedVolumeMeshes(&count); break;
    default: break;
    }
    return count;
}

void updateEditMenuState()
{
    if (!hasDocumentView())
        return;
    const int16_t edit = kMenuEdit;
    setItemEnabled(edit, 1, gUndoAvailable != 0);
    setItemEnabled(edit, 10, false);
    setItemEnabled(edit, 12, false);
    setItemEnabled(edit, 8, true);
    int32_t count = countSelectionOfMode();
    if (gEditMode >= kEditModeSelectLineElement && gEditMode <= kEditModeSelectVolumeElement && gSelectionState >= 11 && gSelectionState <= 13)
        setItemEnabled(edit, 12, true);
    if (gObjectsSelected) {
        setItemEnabled(edit, 4, true);
        setItemEnabled(edit, 5, true);
        setItemEnabled(edit, 7, true);
        if (gSelectionState == kSelectionStateCurves && count > 0) {
            setItemEnabled(edit, 12, true);
            if (count > 1)
                setItemEnabled(edit, 10, true);
        } else if ((gSelectionState == 2 || gSelectionState == 3) && count > 1) {
            setItemEnabled(edit, 10, true);
        }
    } else {
        setItemEnabled(edit, 4, false);
        setItemEnabled(edit, 5, false);
        setItemEnabled(edit, 7, false);
    }
    setItemEnabled(edit, 6, gClipboardFilled != 0);
    setItemEnabled(edit, 24, gXyPlaneShown || gYzPlaneShown || gZxPlaneShown);
    // The mark-contour mode's marked lines and picked section faces come with the contour
    // views; until then Clear follows the selection alone.
    updateEditMenuByObjectCount();
    greyUnbuiltMenuItems(getMenuHandle(edit), edit);
}

void updateEditMenuByObjectCount()
{
    bool exist = false;
    switch (gEditMode) {
    case 10: exist = gNodeCount > 0; break;
    case 11: case 91: exist = gCurveCount > 0; break;
    case 12: exist = gPrimitiveCount > 0; break;
    case 14: exist = gSurfaceMeshCount > 0; break;
    case 15: exist = gVolumeMeshCount > 0; break;
    case 16: case 17: case 18: exist = gElementCount > 0; break;
    default: break;
    }
    setItemEnabled(kMenuEdit, 22, exist);
}

void buildElementOrientationMenu()
{
    if (isSectionSketchActive())
        return;
    removeMenuFromBar(kMenuElementOrientation);
    MenuHandle orientation = getTableMenuHandle(kMenuElementOrientation);
    deleteAllMenuItems(orientation);
    setMenuItemTextAt(getMenuHandle(kMenuEdit), 16, "Ele&ment Orientation");
    if (gEditMode == kEditModeSelectCurve || gEditMode == kEditModeSelectVolumeMesh || gEditMode == kEditModeSelectLineElement || gEditMode == kEditModeSelectVolumeElement) {
        const char* items[] = {"Local x", "Local y", "Local z", "-", "Reverse Direction", "Conform"};
        for (const char* text : items)
            appendMenuTextItem(orientation, text);
    } else {
        const char* items[] = {"Surface Normal", "Tangent: Local x", "Tangent: Local y", "-",
                               "Reverse Normal", "Conform Normal"};
        for (const char* text : items)
            appendMenuTextItem(orientation, text);
    }
    const char* tail[] = {"-", "Local x to y", "Local y to x", "-", "Right Hand Volume", "Left Hand Volume"};
    for (const char* text : tail)
        appendMenuTextItem(orientation, text);
}

// ==== Mesh menu =============================================================================

void updateMeshMenuState()
{
    const int16_t mesh = kMenuMesh;
    if (gGeometricKind == kGeometricKindLine) {
        const int off[] = {1, 2, 3, 18, 21, 24, 25, 26, 27};
        for (int position : off)
            setItemEnabled(mesh, position, false);
    } else {
        const int on[] = {1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27};
        for (int position : on)
            setItemEnabled(mesh, position, !(position == 15 && isGeotechnicalEdition()));
    }
    checkMenuItemAt(getMenuHandle(mesh), 31, gIdentifyExistingNodes);
}

// ==== Solve menus ===========================================================================

// Whether the model can be solved: the solvability test belongs to the analysis control,
// which is not in the program, so no model passes it yet.
static bool canSolveModel()
{
    return false;
}

void updateSolveMenuState()
{
    if (gSolveRunState == 0)
        return;
    const int16_t solve = kMenuSolve;
    MenuHandle menu = getMenuHandle(solve);
    setMenuItemTextAt(menu, 1, isKeyDown(kKeyAlt) ? "Renumber Boundary Nodes" : "Optimize Node No.");
    const bool view = hasDocumentView();
    if (gCoupledAnalysis) {
        setMenuItemTextAt(menu, 13, "Coupled Solve");
        setMenuItemTextAt(menu, 14, "Unoupled Solve");
        bool both = canSolveModel();
        setItemEnabled(solve, 13, both);
        setItemEnabled(solve, 14, !gMultiStageOn && canSolveModel());
    } else {
        setMenuItemTextAt(menu, 13, "Auto Solve");
        setMenuItemTextAt(menu, 14, "Solve");
        checkMenuItemAt(menu, 13, gAutoSolveOn);
        if (gAnalysisFamily == kAnalysisFamilyStructure && gGeometricKind == kGeometricKindLine) {
            bool nonlinear = isDynamicStructural() || isMaterialNonlinearStatic() || isGeometricNonlinear() ||
                             gMultiStageOn;
            setItemEnabled(solve, 13, !nonlinear);
            setItemEnabled(solve, 14, !(gAutoSolveOn || (view && !canSolveModel())));
        } else if (gAnalysisFamily != kAnalysisFamilyFluid) {
            setItemEnabled(solve, 14, canSolveModel() || !view);
            setItemEnabled(solve, 13, false);
        }
    }
    setItemEnabled(solve, 12, false);
    setItemEnabled(solve, 11, false);
    if (!isGeneralEdition() && !isFluidEdition()) {
        const int off[] = {4, 7, 5, 9};
        for (int position : off)
            setItemEnabled(solve, position, false);
    }
}

void updateGeotechSolveMenuState()
{
    if (gSolveRunState == 0)
        return;
    setItemEnabled(kMenuSolveGeotech, 5, canSolveModel() || !hasDocumentView());
}

void enableSolveCommands(uint8_t on)
{
    if (isGreenhouseEdition())
        return;
    MenuHandle solve = findMenuHandleByNumber(kMenuSolve);
    const int items[] = {1, 2, 14};
    for (int position : items) {
        if (on)
            enableMenuItemAt(solve, position);
        else
            disableMenuItemAt(solve, position);
    }
    enableMenuItemAt(solve, 7);
}

void setAutoSolve(uint8_t on)
{
    if (isGreenhouseEdition())
        return;
    gAutoSolveOn = on ? 1 : 0;
    gAutoSolveMenuOn = gAutoSolveOn;
    MenuHandle solve = findMenuHandleByNumber(kMenuSolve);
    checkMenuItemAt(solve, 13, gAutoSolveOn);
    if (on) {
        gInstantDiagramUpdate = gSavedInstantDiagramUpdate;
        disableMenuItemAt(solve, 14);
    } else {
        gSavedInstantDiagramUpdate = gInstantDiagramUpdate;
        gInstantDiagramUpdate = 0;
        enableMenuItemAt(solve, 14);
    }
}

void turnAutoSolveOn()
{
    if (isGreenhouseEdition()) {
        gAutoSolveOn = 1;
        return;
    }
    setAutoSolve(1);
    enableMenuItemAt(findMenuHandleByNumber(kMenuSolve), 13);
}

void turnAutoSolveOff()
{
    if (isGreenhouseEdition())
        return;
    setAutoSolve(0);
    disableMenuItemAt(findMenuHandleByNumber(kMenuSolve), 13);
}

void updateFemSimulationMenu()
{
    MenuHandle simulation = getSubmenuSlot(kMenuSimulation);
    if (isPreAndPostEdition()) {
        disableMenuItemAt(simulation, 0);
        return;
    }
    const bool stiffness = gElementStiffnessWindow != kNoWindow;
    const bool equations = gSystemEquationDemoWindow != kNoWindow;
    const bool anyOpen = stiffness || equations || gShapeFunctionWindow != kNoWindow ||
                         gEigenModesWindow != kNoWindow || gRecoveryWindow != kNoWindow ||
                         gAdaptiveProcessWindow != kNoWindow;
    if (!anyOpen) {
        enableMenuItemRange(simulation, 1, 6);
        return;
    }
    disableMenuItemRange(simulation, 1, 6);
    if (stiffness && !equations)
        enableMenuItemAt(simulation, 2);
    if (equations && !stiffness)
        enableMenuItemAt(simulation, 1);
}

// ==== Whole menus ===========================================================================

// Enables or disables every item of a menu.
static void setWholeMenu(MenuHandle menu, bool on)
{
    if (on)
        enableMenuItemAt(menu, 0);
    else
        disableMenuItemAt(menu, 0);
}

// Every item of the model menus enabled or disabled; the Edit menu is disabled only while no
// document view exists (its items then stay as the document left them otherwise).
static void setModelMenusEnabled(bool on)
{
    MenuHandle assign = getMenuHandle(isFluidEdition() ? kMenuAssignFluid : kMenuAssign);
    MenuHandle solve = getMenuHandle(isGeotechnicalEdition() ? kMenuSolveGeotech : kMenuSolve);
    if (on || !hasDocumentView()) {
        setWholeMenu(getMenuHandle(kMenuEdit), on);
        gEditMenuDisabled = on ? 0 : 1;
    }
    setWholeMenu(assign, on);
    setWholeMenu(getMenuHandle(kMenuView), on);
    setWholeMenu(getMenuHandle(kMenuGraphic), on);
    setWholeMenu(gCurrentPostprocessMenu, on);
    setWholeMenu(gCurrentDiagramMenu, on);
    setWholeMenu(solve, on);
    setWholeMenu(getMenuHandle(kMenuDivide), on);
    setWholeMenu(getMenuHandle(kMenuMesh), on);
}

void enableModelMenus(uint8_t on)
{
    gModelMenusOn = on ? 1 : 0;
    setModelMenusEnabled(on != 0);
    if (on) {
        resetStereo();
        setWholeMenu(getMenuHandle(isUnsaturatedFlowEdition() ? kMenuHelpUnsaturatedFlow : kMenuHelp), true);
        // The Assign menu texts come with the attribute panels.
        updateMeshMenuState();
    } else {
        resetToolButtonPictures();
    }
    greyUnbuiltItemsInBar();
    redrawMenuBar();
}

void enableGreenhouseMenus(uint8_t on)
{
    gModelMenusOn = on ? 1 : 0;
    setWholeMenu(gViewMenu, on != 0);
    setWholeMenu(gCurrentDiagramMenu, on != 0);
    setWholeMenu(gSolveMenu, on != 0);
    if (on)
        setWholeMenu(gHelpMenu, true);
    else
        resetToolButtonPictures();
    greyUnbuiltItemsInBar();
    redrawMenuBar();
}

// Item 7 of the post-processing menu in the bar (the deformed shape) has no meaning for the
// heat and seepage types.
static void refreshPostprocessDeformedItem()
{
    MenuHandle postprocess = getMenuHandle(gPostprocessMenuNumber);
    bool field = gAnalysisFamily == kAnalysisFamilyHeat || gAnalysisFamily == kAnalysisFamilySeepage;
    if (field)
        disableMenuItemAt(postprocess, 7);
    else
        enableMenuItemAt(postprocess, 7);
}

void refreshMenusForModule()
{
    if (isGreenhouseEdition())
        return; // the recent file list belongs to the documents
    redrawMenuBar();
    gCurrentPostprocessMenu = getMenuHandle(gPostprocessMenuNumber);
    refreshPostprocessDeformedItem();
    buildElementOrientationMenu();
    greyUnbuiltItemsInBar();
}

// ==== Post-processing and diagram menus =====================================================

// The menu handle of a diagram or post-processing number among the bar's slots.
static MenuHandle barMenuOfNumber(int16_t number)
{
    return number > 0 ? findMenuHandleByNumber(number) : 0;
}

// True when the menu with the number is the one of its kind in the bar already.
static bool isInBar(int16_t number)
{
    return number > 0 && findSubmenuPosition(gMenuBar, findMenuHandleByNumber(number)) >= 0;
}

void installPostprocessMenu()
{
    if (isGreenhouseEdition())
        return;
    int16_t diagram = 0;
    if (gAnalysisType == kTypeTrussA || gAnalysisType == kTypeTrussB)
        diagram = 613;
    else if (gAnalysisType == kTypePlaneFrame)
        diagram = 614;
    else if (gAnalysisType == kTypeSpaceFrame)
        diagram = 615;
    bool field = gAnalysisFamily == kAnalysisFamilyHeat || gAnalysisFamily == kAnalysisFamilySeepage;
    // Shells in a solid model (611) are detected by the analysis control, not yet built.
    int16_t postprocess = diagram != 0 ? 0 : (field ? 612 : 610);
    // The menu the analysis wants may be in the bar already (a new model of the same kind):
    // it keeps its place, so the bar does not move under a menu being opened.
    bool kept = diagram != 0
                    ? gDiagramMenuNumber == diagram && gPostprocessMenuNumber == 0 && isInBar(diagram)
                    : gPostprocessMenuNumber == postprocess && gDiagramMenuNumber == 0 && isInBar(postprocess);
    if (!kept) {
        if (gDiagramMenuNumber != 0)
            removeMenuFromBar(gDiagramMenuNumber);
        if (gPostprocessMenuNumber != 0)
            removeMenuFromBar(gPostprocessMenuNumber);
    }
    gDiagramMenuNumber = 0;
    gPostprocessMenuNumber = 0;
    gCurrentDiagramMenu = 0;
    if (diagram != 0) {
        MenuHandle menu = barMenuOfNumber(diagram);
        if (!kept)
            insertMenuIntoBar(menu);
        gCurrentDiagramMenu = menu;
        gDiagramMenuNumber = diagram;
        gDiagramMenus[diagram - kMenuDiagramFirst] = menu;
        enableMenuItemAt(menu, 0);
        resetDiagramMenuChecks(diagram);
    } else {
        MenuHandle menu = barMenuOfNumber(postprocess);
        gCurrentPostprocessMenu = menu;
        gPostprocessMenuNumber = postprocess;
        if (!kept)
            insertMenuIntoBar(menu);
        enableMenuItemAt(menu, 0);
        refreshPostprocessDeformedItem(); // after the whole menu was enabled, or it is lost
    }
    redrawMenuBar();
}

// The member kind of the solved model's curve elements by their property type codes.
static int16_t findMemberDiagramKind(bool* bond)
{
    *bond = gEmbeddedBarCount > 0;
    int16_t kind = 0;
    bool found[40] = {};
    for (int c = 0; c < gCurveCount; c++) {
        for (CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
            for (int e = 0; e < segment->elementCount; e++) {
                PropertySet* set = segment->elements[e]->propertySet;
                if (!set || set->elementType < 0 || set->elementType >= 40)
                    continue;
                int16_t code = set->elementType;
                if (isGeotechnicalEdition()) {
                    if (code == 9 || (code == 7 && !found[9])) {
                        kind = code;
                        found[code] = true;
                    }
                    continue;
                }
                if ((code == 6 || code == 7) && !found[8] && !found[9]) {
                    kind = code;
                } else if (code == 8 || code == 9 || code == 22) {
                    kind = code;
                } else if ((code == 17 || code == 34) && isMaterialNonlinearStatic()) {
                    *bond = true;
                    if (!found[6] && !found[7] && !found[8] && !found[9])
                        kind = code;
                }
                found[code] = true;
            }
        }
    }
    return kind;
}

void installDiagramMenu()
{
    if (isGreenhouseEdition() || gAnalysisFamily != kAnalysisFamilyStructure || !hasSolutionResults())
        return;
    if (gAnalysisType >= kTypeTrussA && gAnalysisType <= kTypeSpaceFrame)
        return;
    if (gDiagramMenuNumber != 0)
        removeMenuFromBar(gDiagramMenuNumber);
    // The embedded-member kinds (18 to 20) come from the embedded bar tests, which give none
    // until the embedded members are in the program.
    bool bond = false;
    int16_t kind = findMemberDiagramKind(&bond);
    bool bondMenu = bond && isMaterialNonlinearStatic();
    bool twoD = gAnalysisDimension == 2;
    int16_t number = 0;
    if (isGeotechnicalEdition()) {
        number = kind == 7 ? 613 : (kind == 9 ? (twoD ? 614 : 615) : 0);
    } else {
        switch (kind) {
        case 6: case 7: case 17: case 18: case 20: number = bondMenu ? 616 : 613; break;
        case 8: number = bondMenu ? 617 : 614; break;
        case 9: number = bondMenu ? 618 : 615; break;
        case 19: case 34: number = twoD ? (bondMenu ? 617 : 614) : (bondMenu ? 618 : 615); break;
        case 22: number = 619; break;
        default: break;
        }
    }
    if (number == 0) {
        gDiagramMenuNumber = 0;
        return;
    }
    MenuHandle menu = barMenuOfNumber(number);
    insertMenuIntoBar(menu);
    gCurrentDiagramMenu = menu;
    gDiagramMenuNumber = number;
    gDiagramMenus[number - kMenuDiagramFirst] = menu;
    enableMenuItemAt(menu, 0);
    resetDiagramMenuChecks(number);
    redrawMenuBar();
}

void removeDiagramMenu()
{
    if (gDiagramMenuNumber != 0)
        removeMenuFromBar(gDiagramMenuNumber);
    redrawMenuBar();
    gDiagramMenuNumber = 0;
    gCurrentDiagramMenu = 0;
}

// Positions of the Separate Diagram item of each diagram menu (613-619; 909 and 919 19).
static int16_t separatePositionOf(int16_t number)
{
    switch (number) {
    case 613: return 17;
    case 614: return 20;
    case 615: return 22;
    case 616: return 18;
    case 617: return 20;
    case 618: return 23;
    case 619: return 18;
    case 909: case 919: return 19;
    default: return 0;
    }
}

// Positions of the Deformed Shape item (613-619).
static int16_t deformedPositionOf(int16_t number)
{
    switch (number) {
    case 613: return 4;
    case 614: return 5;
    case 615: return 8;
    case 616: return 5;
    case 617: return 6;
    case 618: return 9;
    case 619: return 5;
    default: return 0;
    }
}

void resetDiagramMenuChecks(int16_t menuNumber)
{
    gDiagramMenuDisabled = 0;
    MenuHandle menu = barMenuOfNumber(menuNumber);
    int16_t last = 0;
    switch (menuNumber) {
    case 613: last = 9; break;
    case 614: case 617: last = 12; break;
    case 615: last = 14; break;
    case 616: last = 10; break;
    case 618: last = 15; break;
    case 619: last = 10; break;
    case 909: case 919: last = 10; break;
    default: break;
    }
    for (int i = 1; i <= last; i++)
        checkMenuItemAt(menu, i, 0);
    if (menuNumber == 619)
        return;
    if (menuNumber == 909 || menuNumber == 919) {
        checkMenuItemAt(menu, 13, 0);
        bool results = hasSolutionResults();
        if (!(gMaterialNonlinear && results))
            disableMenuItemAt(menu, 10);
        if (!(isDynamicStructural() && results))
            disableMenuItemAt(menu, 11);
    }
    if (gGeometricKind == kGeometricKindLine)
        return;
    int16_t position = separatePositionOf(menuNumber);
    if (position == 0)
        return;
    updateSuppressDiagramItem(0, position);
    if (!gMixedDiagramKinds)
        disableMenuItemAt(menu, position);
}

void updateSuppressDiagramItem(uint8_t cycle, int16_t position)
{
    if (cycle) {
        if (gSuppressItemPosition <= 0)
            return;
        if (!gSuppressBarDiagrams && !gSuppressFrameDiagrams) {
            gSuppressBarDiagrams = 1;
        } else if (gSuppressBarDiagrams) {
            gSuppressBarDiagrams = 0;
            gSuppressFrameDiagrams = 1;
        } else {
            gSuppressFrameDiagrams = 0;
        }
    } else {
        if (position > 0)
            gSuppressItemPosition = position;
        gSuppressBarDiagrams = 0;
        gSuppressFrameDiagrams = 0;
    }
    const char* text = gSuppressBarDiagrams ? "Suppress Frame Member Dia"
                       : gSuppressFrameDiagrams ? "Suppress None" : "Suppress Embedded Bar Dia";
    setMenuItemTextAt(getMenuHandle(gDiagramMenuNumber), gSuppressItemPosition, text);
}

// The Multi-step View item of the analysis type (types 2, 6-9); 0 for the others.
static int16_t multiStepItemOf(int16_t type)
{
    switch (type) {
    case 2: return 7;
    case 6: case 7: return 6;
    case 8: return 8;
    case 9: return 11;
    default: return 0;
    }
}

// Line-element models: the items of the dynamic methods and of the other models.
static void updateLineModelDiagramItems(MenuHandle menu, int16_t separate, int16_t lastResult)
{
    setMenuItemTextAt(menu, separate, sDiagramsSeparated ? "Collect Diagram" : "Separate Diagram");
    setMenuItemTextAt(menu, separate + 6, "Extra Diagram Options...");
    const int16_t type = gAnalysisType;
    if (isDynamicStructural()) {
        // The dynamic method (modal analysis or direct integration) is read by the dynamic
        // solver, which is not in the program; the direct-integration rule applies.
        if (type == kAnalysisAxisymmetric || type == kAnalysisAxisymmetricShell) disableMenuItemAt(menu, 9);
        if (type == kAnalysisTruss2d || type == kAnalysisTruss3d) disableMenuItemAt(menu, 8);
        if (type == kAnalysisFrame2d) { disableMenuItemAt(menu, 10); disableMenuItemAt(menu, 11); disableMenuItemAt(menu, 7); }
        if (type == kAnalysisFrame3d) { disableMenuItemAt(menu, 13); disableMenuItemAt(menu, 10); }
    } else {
        switch (gDiagramMenuNumber) {
        case 613: disableMenuItemAt(menu, 7); disableMenuItemAt(menu, 8); break;
        case 614:
            disableMenuItemAt(menu, 9);
            if (!isMaterialNonlinearStatic())
                disableMenuItemAt(menu, 7);
            break;
        case 615: disableMenuItemAt(menu, 12); break;
        case 619:
            disableMenuItemAt(menu, 8);
            disableMenuItemAt(menu, 9);
            if (!isMaterialNonlinearStatic())
                disableMenuItemAt(menu, 7);
            break;
        default: break;
        }
        int16_t multiStep = multiStepItemOf(type);
        if (multiStep > 0 && multiStep <= lastResult && !isMaterialNonlinearStatic() && !isGeometricNonlinear())
            disableMenuItemAt(menu, multiStep);
    }
}

// Continuum models: the member-only items greyed.
static void updateContinuumDiagramItems(MenuHandle menu)
{
    disableMenuItemAt(menu, deformedPositionOf(gDiagramMenuNumber));
    auto off = [menu](std::initializer_list<int> items) {
        for (int position : items)
            disableMenuItemAt(menu, position);
    };
    switch (gDiagramMenuNumber) {
    case 613: off({5, 6, 7, 8, 18, 2, 3}); break;
    case 614: off({6, 8, 9, 10, 11, 21, 7}); break;
    case 615: off({9, 11, 12, 13, 23, 10}); break;
    case 616: off({8, 9, 19, 2, 3, 10}); break;
    case 617: off({10, 11, 21, 8}); break;
    case 618: off({13, 14, 24, 11}); break;
    case 619: off({6, 7, 8, 9, 19}); break;
    default: break;
    }
}

void updateDiagramMenuState()
{
    if (gSolveRunState == 0 || gDiagramMenuDisabled || gDiagramMenuNumber == 0)
        return;
    MenuHandle menu = getMenuHandle(gDiagramMenuNumber);
    int16_t separate = separatePositionOf(gDiagramMenuNumber);
    bool greenhouse = gDiagramMenuNumber == 909 || gDiagramMenuNumber == 919;
    int16_t lastResult = greenhouse ? 13 : (int16_t)(separate - 8);
    bool results = hasSolutionResults() || (gAutoSolveOn && canSolveModel());
    if (results)
        enableMenuItemRange(menu, 1, lastResult);
    else
        disableMenuItemRange(menu, 1, lastResult);
    if (greenhouse) {
        setItemEnabled(gDiagramMenuNumber, 10, gMaterialNonlinear && hasSolutionResults());
        const char* text = sDiagramsSeparated ? (gKoreanTextMode ? "다이아그램 결합" : "Collect Diagram")
                                              : (gKoreanTextMode ? "다이아그램 분리" : "Separate Diagram");
        setMenuItemTextAt(menu, 19, text);
        setItemEnabled(gDiagramMenuNumber, 11, isDynamicStructural() && hasSolutionResults());
        return;
    }
    if (gGeometricKind == kGeometricKindLine)
        updateLineModelDiagramItems(menu, separate, lastResult);
    else
        updateContinuumDiagramItems(menu);
    int16_t multiStep = multiStepItemOf(gAnalysisType);
    if (multiStep > 0)
        setMenuItemTextAt(menu, multiStep, "Multi-step View");
    if (gGeometricKind == kGeometricKindLine) {
        int16_t modeItem = 0;
        if (gAnalysisType == kAnalysisTruss2d || gAnalysisType == kAnalysisTruss3d)
            modeItem = 8;
        else if (gAnalysisType == kAnalysisFrame2d)
            modeItem = 10;
        else if (gAnalysisType == kAnalysisFrame3d)
            modeItem = 13;
        if (modeItem > 0)
            setMenuItemTextAt(menu, modeItem, isDynamicStructural() ? "Dynamic Mode Shape" : "Buckling Mode");
    }
}

void toggleDiagramKind(int16_t menuNumber, int16_t first, int16_t last, int16_t index)
{
    int16_t count = (int16_t)(last - first + 1);
    if (count <= 0 || count > kDiagramKindCount || index < 0 || index >= count)
        return;
    if (isKeyDown(kKeyShift) || sDiagramsSeparated) {
        // The other shown kinds renumbered in item order, then the clicked one flipped.
        int16_t rank = 0;
        for (int16_t k = 0; k < count; k++)
            if (k != index && gDiagramKindOrder[k] >= 0)
                gDiagramKindOrder[k] = rank++;
        gDiagramKindOrder[index] = gDiagramKindOrder[index] >= 0 ? -1 : rank;
    } else {
        for (int16_t k = 0; k < count; k++)
            gDiagramKindOrder[k] = -1;
        gDiagramKindOrder[index] = 0;
    }
    MenuHandle menu = findMenuHandleByNumber(menuNumber);
    for (int16_t k = 0; k < count; k++)
        checkMenuItemAt(menu, first + k, gDiagramKindOrder[k] >= 0);
    if (anyDiagramKindShown() && sDiagramsSeparated == 2)
        sDiagramsSeparated = 0;
}

void refreshDiagramKindChecks(int16_t menuNumber, int16_t first, int16_t last)
{
    MenuHandle menu = findMenuHandleByNumber(menuNumber);
    for (int16_t k = 0; k <= last - first && k < kDiagramKindCount; k++)
        checkMenuItemAt(menu, first + k, gDiagramKindOrder[k] >= 0);
}

void disableDiagramMenu()
{
    disableMenuItemAt(gCurrentDiagramMenu, 0);
    gDiagramMenuDisabled = 1;
}

void enableDiagramMenu()
{
    enableMenuItemAt(gCurrentDiagramMenu, 0);
    gDiagramMenuDisabled = 0;
    greyUnbuiltMenuItems(gCurrentDiagramMenu, gDiagramMenuNumber);
}

// ==== Radio checks of the mode menus ========================================================

// Unchecks items first..last of the menu and checks `on` (0: none).
static void radioCheck(MenuHandle menu, int first, int last, int on)
{
    for (int i = first; i <= last; i++)
        checkMenuItemAt(menu, i, i == on);
}

void checkLineMenuChoice(MenuHandle menu)
{
    radioCheck(menu, 1, 6, gLineConstraint + 1);
}

void checkCircleMenuChoice(MenuHandle menu)
{
    radioCheck(menu, 1, 5, gCircleKind - 9);
    radioCheck(menu, 7, 10, gCircleKind - 9);
}

void checkEllipseMenuChoice(MenuHandle menu)
{
    radioCheck(menu, 1, 3, gEllipseKind - 20);
}

void checkCurveMenuChoice(MenuHandle menu)
{
    radioCheck(menu, 1, 6, gSplineKind - 30);
}

// The mode menus with radio choices besides Line, Circle, Ellipse and Curve.
const int16_t kSurfaceMenu = 517, kSphereMenu = 518, kReshapeCurveMenu = 519,
              kReshapePrimitiveMenu = 521, kSelectSurfaceMenu = 522;

// Select > Outer Surface Only of the surface-mesh selection mode (interaction/); its
// declaration stays inside that folder.
extern uint8_t gOuterSurfaceOnly;

void checkSurfaceMenuChoice(MenuHandle menu)
{
    int on = 0;
    switch (gSurfaceKindType) {
    case kSurfaceKindFlatPlane: on = 1; break;
    case kSurfaceKindBSpline: on = 2; break;
    case kSurfaceKindBezier: on = 3; break;
    case kSurfaceKindNurbs: on = 4; break;
    case kSurfaceKindLagrangian: on = 5; break;
    default: break;
    }
    int count = platGetMenuItemCount(menu);
    for (int i = 1; i <= count; i++)
        checkMenuItemAt(menu, i, i == on);
    checkMenuItemAt(menu, 7, gShowControlCurves);
    checkMenuItemAt(menu, 8, gShowControlNet);
    checkMenuItemAt(menu, 9, gShowSurfaceHiddenRemoved);
}

void checkSphereMenuChoice(MenuHandle menu)
{
    radioCheck(menu, 1, 2, gSphereKind - 87);
}

void checkSelectSurfaceMenuChoice(MenuHandle menu)
{
    radioCheck(menu, 1, 3, gOuterSurfaceOnly ? 2 : (gIntraSurfaceOnly ? 3 : 1));
}

void checkReshapeMenuChoice(MenuHandle menu)
{
    radioCheck(menu, 1, 3, gCurveReshapeChoice);
}

void checkReshapeAltMenuChoice(MenuHandle menu)
{
    radioCheck(menu, 1, 3, gPrimitiveReshapeChoice);
}

void checkModeMenuChoice(int16_t menuNumber)
{
    MenuHandle menu = getSubmenuSlot(menuNumber);
    switch (menuNumber) {
    case kMenuLine: checkLineMenuChoice(menu); break;
    case kMenuCircle: checkCircleMenuChoice(menu); break;
    case kMenuEllipse: checkEllipseMenuChoice(menu); break;
    case kMenuCurve: checkCurveMenuChoice(menu); break;
    case kSurfaceMenu: checkSurfaceMenuChoice(menu); break;
    case kSphereMenu: checkSphereMenuChoice(menu); break;
    case kReshapeCurveMenu: checkReshapeMenuChoice(menu); break;
    case kReshapePrimitiveMenu: checkReshapeAltMenuChoice(menu); break;
    case kSelectSurfaceMenu: checkSelectSurfaceMenuChoice(menu); break;
    default: break; // 520 (the Select menu of the greenhouse) has no radio choice
    }
}

// ==== Bubble submenu 170 ====================================================================

void updateBubbleMenu()
{
    MenuHandle bubble = getTableMenuHandle(kMenuBubble);
    if (gAnalysisType == kAnalysisPlateBending || gAnalysisType == kAnalysisShell) {
        gBubbleTypeRecorded = 1;
        enableMenuItemRange(bubble, 1, 2);
        checkMenuItemAt(bubble, 2, gBubbleOptionOn);
        checkMenuItemAt(bubble, 1, !gBubbleOptionOn);
    } else {
        gBubbleTypeRecorded = 0;
        disableMenuItemRange(bubble, 1, 2);
    }
}

void updateBubbleMenuOnTypeChange()
{
    uint8_t now = (gAnalysisType == kAnalysisPlateBending || gAnalysisType == kAnalysisShell) ? 1 : 0;
    if (now != gBubbleTypeRecorded)
        updateBubbleMenu();
}

// ==== Result menu states ======================================================================

// Enables or greys the listed items of a menu.
static void setItemsEnabled(MenuHandle menu, std::initializer_list<int> positions, bool on)
{
    for (int position : positions)
        if (on)
            enableMenuItemAt(menu, position);
        else
            disableMenuItemAt(menu, position);
}

// The structural rows of the result states: the views of a solved structural model.
static void refreshStructuralResultItems(MenuHandle menu)
{
    setItemsEnabled(menu, {1, 2, 3, 4, 5, 6, 7}, true);
    if (isDynamicStructural() || isNonlinearDynamic()) {
        // Direct integration is the only dynamic method of the program: its steps have
        // multi-step views and response histories, and no mode shapes.
        setItemsEnabled(menu, {14, 12, 13}, true);
        disableMenuItemAt(menu, 15);
    } else {
        bool manySteps = gMultiStageOn || isTransientField() || gMaterialNonlinear ||
                         isGeometricNonlinear() || gAdaptiveAnalysis;
        setItemsEnabled(menu, {12}, manySteps);
        setItemsEnabled(menu, {13, 14, 15}, false);
    }
    if (isPreAndPostEdition())
        setItemsEnabled(menu, {8, 5}, false);
}

void refreshResultMenuStates()
{
    MenuHandle menu = getMenuHandle(gPostprocessMenuNumber);
    if (gPostprocessMenuNumber > 0 && menu) {
        MenuHandle slope = getTableMenuHandle(172);
        if (isGeotechSlopeStability())
            enableMenuItemAt(slope, 1);
        else
            disableMenuItemRange(slope, 1, 2);
        if (!hasSolutionResults()) {
            setItemsEnabled(menu, {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 15}, false);
            if (isPreAndPostEdition())
                disableMenuItemAt(menu, 8);
            bool dynamic = isDynamicStructural() || isNonlinearDynamic();
            setItemsEnabled(menu, {14}, dynamic);
        } else {
            bool continuum = gAnalysisType == kAnalysisPlaneStress || gAnalysisType == kAnalysisPlaneStrain ||
                             gAnalysisType == kAnalysisAxisymmetric || gAnalysisType == kAnalysisSolid;
            setItemsEnabled(menu, {10}, continuum);
            setItemsEnabled(menu, {11}, continuum && isMaterialNonlinearStatic());
            if ((gAnalysisType >= 0 && gAnalysisType <= 9) || gAnalysisType == 22) {
                refreshStructuralResultItems(menu);
            } else if (gAnalysisType >= 10 && gAnalysisType <= 12) {
                setItemsEnabled(menu, {1, 2, 3, 4, 5, 6}, true);
                setItemsEnabled(menu, {12, 13, 14, 15, 8, 7}, false);
            } else if (gAnalysisType >= 13 && gAnalysisType <= 15) {
                setItemsEnabled(menu, {1, 2, 3, 4, 5, 6, 8}, true);
                setItemsEnabled(menu, {13, 14, 15, 7}, false);
                setItemsEnabled(menu, {12}, isTransientField());
                MenuHandle seepage = getTableMenuHandle(150);
                if (gAnalysisType == 15)
                    disableMenuItemAt(seepage, 2);
                else
                    enableMenuItemAt(seepage, 2);
            }
        }
    }
    if (gAnalysisDimension == 3 && menu)
        disableMenuItemAt(menu, 5); // no surface plot of a solid
}
