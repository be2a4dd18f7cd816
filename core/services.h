// The services a lower folder asks of a higher one. A folder may call only the folders
// below it (scripts/check-folders.py holds the order); where it needs something that a
// higher folder owns (a redraw, a notice, a default kept elsewhere), it calls one of the
// slots below, which the owner fills in installServices (app/services.cpp) at start-up.
// A slot that is not filled does nothing and gives back the neutral value named with it.
#pragma once

#include <cstdint>

// ---- Asked by core/ and model/ -------------------------------------------------------------

#include <cstdio>
#include <cstdlib>

struct CurveRecord;
struct ElementRecord;
struct LayerRecord;
struct NodeRecord;
struct PropertySet;
struct VolumeMeshRecord;

// The "Notice" box of the shell. Not filled: nothing is shown.
inline void (*gShowNoticeSlot)(const char* text) = nullptr;
inline void tellUser(const char* text)
{
    if (gShowNoticeSlot)
        gShowNoticeSlot(text);
}

// The orderly end of the shell (logs closed, frame window gone). Not filled: the process
// ends with exit code 0 all the same.
inline void (*gAbortApplicationSlot)() = nullptr;
[[noreturn]] inline void abortProgram()
{
    if (gAbortApplicationSlot)
        gAbortApplicationSlot();
    std::exit(0);
}

// The shell's log file (LogFile.txt). Not filled: null, nothing is logged.
inline FILE* (*gLogFileSlot)() = nullptr;
inline FILE* logFile()
{
    return gLogFileSlot ? gLogFileSlot() : nullptr;
}

// The module of the run (shell). Not filled: neither module.
inline bool (*gIsGreenhouseEditionSlot)() = nullptr;
inline bool (*gIsGeotechnicalEditionSlot)() = nullptr;
inline bool isGreenhouseRun()
{
    return gIsGreenhouseEditionSlot ? gIsGreenhouseEditionSlot() : false;
}
inline bool isGeotechnicalRun()
{
    return gIsGeotechnicalEditionSlot ? gIsGeotechnicalEditionSlot() : false;
}

// The document flags and the notice mute of the shell, set by the model's own code.
inline void (*gSetDocumentModifiedSlot)(uint8_t modified) = nullptr;
inline void (*gSetUndoAvailableSlot)(uint8_t available) = nullptr;
inline void (*gSetNoticesMutedSlot)(uint8_t muted) = nullptr;
inline void setDocumentModified(uint8_t modified)
{
    if (gSetDocumentModifiedSlot)
        gSetDocumentModifiedSlot(modified);
}
inline void setUndoAvailable(uint8_t available)
{
    if (gSetUndoAvailableSlot)
        gSetUndoAvailableSlot(available);
}
inline void setNoticesMuted(uint8_t muted)
{
    if (gSetNoticesMutedSlot)
        gSetNoticesMutedSlot(muted);
}

// The wait and arrow cursors of the shell around a long model operation.
inline void (*gSetWaitCursorSlot)() = nullptr;
inline void (*gSetArrowCursorSlot)() = nullptr;
inline void showWaitCursor()
{
    if (gSetWaitCursorSlot)
        gSetWaitCursorSlot();
}
inline void showArrowCursor()
{
    if (gSetArrowCursorSlot)
        gSetArrowCursorSlot();
}

// The cursor in the window under it, in that window's client pixels (shell). Not filled:
// the point is left as it is.
inline void (*gCursorInHoverWindowSlot)(int32_t* point) = nullptr;
inline void cursorInHoverWindow(int32_t* point)
{
    if (gCursorInHoverWindowSlot)
        gCursorInHoverWindowSlot(point);
}

// The start-up and new-model set-ups of the subsystems above the model that the model's
// defaults run (shell, view, geometry, mesh, attributes), one slot each, called in this order.
inline void (*gRecordSystemVersionSlot)() = nullptr;
inline void (*gCreateTextFontsSlot)() = nullptr;
inline void (*gInitLayersSlot)() = nullptr;
inline void (*gResetViewToDefaultSlot)() = nullptr;
inline void (*gResetMenusForModelSlot)() = nullptr;
inline void (*gResetGroupsSlot)() = nullptr;
inline void runService(void (*slot)())
{
    if (slot)
        slot();
}

// More start-up and model-reset set-ups of the folders above core/, each run through
// runService: the renderer's lists and the result face list (view), the drawing grid and
// the view-scale tolerances (geometry), the remeshing and carving settings (mesh), the
// project set-up of the edition (attributes), the empty mesh slots past the counts (model).
inline void (*gForgetVertexNormalListSlot)() = nullptr;
inline void (*gFreeRenderFaceListsSlot)() = nullptr;
inline void (*gFreeResultFaceListSlot)() = nullptr;
inline void (*gCheckGridSettingsAtStartupSlot)() = nullptr;
inline void (*gUpdateViewScaleTolerancesSlot)() = nullptr;
inline void (*gResetGridToViewSlot)() = nullptr;
inline void (*gResetRemeshSettingsSlot)() = nullptr;
inline void (*gResetCarvingSettingsSlot)() = nullptr;
inline void (*gResetProjectSetupForEditionSlot)() = nullptr;
inline void (*gClearSurfaceSlotsPastCountSlot)() = nullptr;
inline void (*gClearVolumeSlotsPastCountSlot)() = nullptr;

// The arrow-head angle of the drawn arrows in degrees (model's corner and arrow geometry).
inline void (*gSetArrowHeadAngleSlot)(double degrees) = nullptr;
inline void setArrowAngle(double degrees)
{
    if (gSetArrowHeadAngleSlot)
        gSetArrowHeadAngleSlot(degrees);
}

// What the folders above core/ hold of an element or node that is being freed: the
// traveling-load path (post), the embedded bars (model), the load sets (model). Each is
// dropped through its slot; a slot not filled holds nothing to drop.
inline void (*gDropTravelingPathForElementSlot)(const ElementRecord* element) = nullptr;
inline void (*gClearBarsIfElementUsedSlot)(const ElementRecord* element) = nullptr;
inline void (*gRemoveElementFromLoadSetsSlot)(ElementRecord* element) = nullptr;
inline void (*gRemoveNodeFromLoadSetsSlot)(NodeRecord* node) = nullptr;
inline void dropElementLinks(ElementRecord* element)
{
    if (gDropTravelingPathForElementSlot)
        gDropTravelingPathForElementSlot(element);
    if (gClearBarsIfElementUsedSlot)
        gClearBarsIfElementUsedSlot(element);
}
inline void dropElementFromLoadSets(ElementRecord* element)
{
    if (gRemoveElementFromLoadSetsSlot)
        gRemoveElementFromLoadSetsSlot(element);
}
inline void dropNodeFromLoadSets(NodeRecord* node)
{
    if (gRemoveNodeFromLoadSetsSlot)
        gRemoveNodeFromLoadSetsSlot(node);
}

// The redraw of the model view (view): a road (0 the whole picture), whether the extents
// are measured again and whether the face lists are built again. Not filled: nothing is
// drawn, 0.
inline int (*gRedrawModelViewSlot)(int16_t road, int16_t refreshExtents, int16_t rebuildFaces) = nullptr;
inline int redrawView(int16_t road, int16_t refreshExtents, int16_t rebuildFaces)
{
    return gRedrawModelViewSlot ? gRedrawModelViewSlot(road, refreshExtents, rebuildFaces) : 0;
}

// The item sizes of the records above core/ in the size table (setRecordSizes): those of
// the model database (outlines, boundary, property and load sets) and of the view (render
// faces). Not filled: the sizes stay 0.
inline void (*gSetModelRecordSizesSlot)() = nullptr;
inline void (*gSetViewRecordSizesSlot)() = nullptr;

// The memory-status line of the log (solver's memory log) on the fatal allocation path.
inline void (*gLogMemoryStatusSlot)(const char* tag) = nullptr;
inline void logMemoryLine(const char* tag)
{
    if (gLogMemoryStatusSlot)
        gLogMemoryStatusSlot(tag);
}

// Whether a line element of any curve carries an anchor property (model's property sets).
// Not filled: no anchor.
inline bool (*gAnyAnchorPresentSlot)() = nullptr;
inline bool anchorsInModel()
{
    return gAnyAnchorPresentSlot ? gAnyAnchorPresentSlot() : false;
}

// The element's property set at the current stage (attributes' property assignment);
// for any stage see propertySetOfElementAnyStage. Not filled: none (null).
inline PropertySet* (*gObjectPropertySetSlot)(const ElementRecord* element) = nullptr;
inline PropertySet* propertySetOfElement(const ElementRecord* element)
{
    return gObjectPropertySetSlot ? gObjectPropertySetSlot(element) : nullptr;
}

// After meshing: the analysis type follows the new elements (attributes' project set-up).
inline void (*gRefreshAnalysisTypeAfterMeshingSlot)() = nullptr;

// The selection highlight of the selected surface or volume meshes (interaction), drawn
// when the picture is not a shaded OpenGL one (view). Not filled: nothing is drawn, and
// the picture counts as not shaded.
inline void (*gDrawSelectedSurfaceMeshHighlightSlot)(bool eraseFirst) = nullptr;
inline void (*gDrawSelectedVolumeMeshHighlightSlot)(bool eraseFirst) = nullptr;
inline bool (*gIsGlShadedPictureSlot)() = nullptr;
inline void drawSurfaceMeshHighlight(bool eraseFirst)
{
    if (gDrawSelectedSurfaceMeshHighlightSlot)
        gDrawSelectedSurfaceMeshHighlightSlot(eraseFirst);
}
inline void drawVolumeMeshHighlight(bool eraseFirst)
{
    if (gDrawSelectedVolumeMeshHighlightSlot)
        gDrawSelectedVolumeMeshHighlightSlot(eraseFirst);
}
inline bool isShadedGlPicture()
{
    return gIsGlShadedPictureSlot ? gIsGlShadedPictureSlot() : false;
}

// The interface volumes between volume meshes (attributes): the volume on the other side
// of an interface, the two volumes an interface joins, dropping the interfaces of the
// selected volumes and marking the curves of the selected meshes. Not filled: no interface.
inline VolumeMeshRecord* (*gFindVolumeBesideInterfaceSlot)(const VolumeMeshRecord* volume) = nullptr;
inline bool (*gFindVolumesBothSidesOfInterfaceSlot)(const VolumeMeshRecord* volume,
                                                    VolumeMeshRecord* pair[2]) = nullptr;
inline void (*gDropInterfacesOfSelectedVolumesSlot)() = nullptr;
inline void (*gMarkCurvesOfSelectedMeshesSlot)() = nullptr;
inline VolumeMeshRecord* volumeBesideInterface(const VolumeMeshRecord* volume)
{
    return gFindVolumeBesideInterfaceSlot ? gFindVolumeBesideInterfaceSlot(volume) : nullptr;
}
inline bool volumesBothSidesOfInterface(const VolumeMeshRecord* volume, VolumeMeshRecord* pair[2])
{
    return gFindVolumesBothSidesOfInterfaceSlot ? gFindVolumesBothSidesOfInterfaceSlot(volume, pair) : false;
}

// The degrees of freedom of a node under the current analysis (attributes' project set-up).
// Not filled: 0.
inline int (*gNodeDofCountSlot)(const NodeRecord* node) = nullptr;
inline int dofCountOfNode(const NodeRecord* node)
{
    return gNodeDofCountSlot ? gNodeDofCountSlot(node) : 0;
}

// The model layers as the view keeps them: whether layers are in force, the current layer
// and whether layers that are off are hidden. Not filled: no layers in force.
inline bool (*gLayersInForceSlot)() = nullptr;
inline LayerRecord* (*gCurrentLayerSlot)() = nullptr;
inline bool (*gHideOffLayersSlot)() = nullptr;
inline bool areLayersInForce()
{
    return gLayersInForceSlot ? gLayersInForceSlot() : false;
}
inline LayerRecord* currentLayer()
{
    return gCurrentLayerSlot ? gCurrentLayerSlot() : nullptr;
}
inline bool areOffLayersHidden()
{
    return gHideOffLayersSlot ? gHideOffLayersSlot() : false;
}

// The "Method of Enforcing Nodal Constraint" of the Solver Preferences (view). Not filled: 0.
inline int16_t (*gNodalConstraintMethodSlot)() = nullptr;
inline int16_t nodalConstraintMethod()
{
    return gNodalConstraintMethodSlot ? gNodalConstraintMethodSlot() : 0;
}

// A point projected onto the current surface primitive (geometry). Not filled: the point
// is copied unchanged.
inline void (*gProjectOntoCurrentPrimitiveSlot)(const double* point, double* out) = nullptr;
inline void projectOntoPrimitive(const double* point, double* out)
{
    if (gProjectOntoCurrentPrimitiveSlot) {
        gProjectOntoCurrentPrimitiveSlot(point, out);
        return;
    }
    for (int k = 0; k < 3; k++)
        out[k] = point[k];
}

// The 2-node line elements of a divided curve chain (geometry's curve commands).
inline void (*gBuildCurveLineElementsSlot)(CurveRecord* chain) = nullptr;
inline void buildLineElementsOfChain(CurveRecord* chain)
{
    if (gBuildCurveLineElementsSlot)
        gBuildCurveLineElementsSlot(chain);
}

// Clears the renderer's list slots that referred to freed lists (view).
inline void (*gClearRenderListSlotsSlot)() = nullptr;
// Makes gRenderFacePrototype over gPrototypeNodes (view, which owns the face record).
inline void (*gMakeRenderFacePrototypeSlot)() = nullptr;

// The layer a new curve, mesh or volume joins (view's layers). Not filled: none (null).
inline LayerRecord* (*gLayerForNewObjectSlot)() = nullptr;
inline LayerRecord* layerOfNewObject()
{
    return gLayerForNewObjectSlot ? gLayerForNewObjectSlot() : nullptr;
}

// ---- Asked by the application shell's services (shell/) -----------------------------------

#include "platform/types.h"

// The model view window (view/): the handle its creation gave it. Not filled: kNoWindow.
inline WindowHandle (*gMainViewWindowSlot)() = nullptr;
inline WindowHandle mainViewWindow()
{
    return gMainViewWindowSlot ? gMainViewWindowSlot() : kNoWindow;
}

// The cursor shape for a screen point (app/): set by window, edit mode and the panels
// open, after every cursor poll. Not filled: the cursor stays as it is.
inline void (*gUpdateCursorShapeSlot)(uint64_t point) = nullptr;
inline void followCursorShape(uint64_t point)
{
    if (gUpdateCursorShapeSlot)
        gUpdateCursorShapeSlot(point);
}

// True while an OpenGL frame is being drawn (view/); the drawing port's window brackets
// then stand still. Not filled: false.
inline bool (*gOpenGlFrameOpenSlot)() = nullptr;
inline bool isOpenGlFrameOpen()
{
    return gOpenGlFrameOpenSlot ? gOpenGlFrameOpenSlot() : false;
}

// Printer pixels per screen pixel while printing (view/). Not filled: 1.
inline double (*gPrinterScaleSlot)() = nullptr;
inline double printerScale()
{
    return gPrinterScaleSlot ? gPrinterScaleSlot() : 1.0;
}

// The shaded colour of a face colour code at a light level and tint (view/), as a colour
// value (PlatColour: red in the low byte). Not filled: black.
inline uint32_t (*gShadedFaceColourSlot)(int16_t code, double level, double tint, int16_t option,
                                         int16_t kind) = nullptr;
inline uint32_t shadedFaceColour(int16_t code, double level, double tint, int16_t option, int16_t kind)
{
    return gShadedFaceColourSlot ? gShadedFaceColourSlot(code, level, tint, option, kind) : 0;
}

// True when the file being read is in the machine's byte order (files/). Not filled: true.
inline bool (*gFileInMachineOrderSlot)() = nullptr;
inline bool isFileInMachineOrder()
{
    return gFileInMachineOrderSlot ? gFileInMachineOrderSlot() : true;
}

// Takes n bytes from the buffered model reader (files/). Not filled: nothing is read.
inline void (*gReadModelBytesSlot)(void* dest, int64_t n) = nullptr;
inline void readModelBytes(void* dest, int64_t n)
{
    if (gReadModelBytesSlot)
        gReadModelBytesSlot(dest, n);
}

// Marks the results of a solved model erased after an edit of the subject (solver/).
// Not filled: nothing is marked.
inline void (*gEraseResultsOfEditSlot)(int16_t subject) = nullptr;
inline void eraseResultsOfEdit(int16_t subject)
{
    if (gEraseResultsOfEditSlot)
        gEraseResultsOfEditSlot(subject);
}

// True while the model view's pictures are drawn with OpenGL (view/); the zoom preview of
// the view buffer is then left out. Not filled: false.
inline bool (*gOpenGlPicturesOnSlot)() = nullptr;
inline bool areOpenGlPicturesOn()
{
    return gOpenGlPicturesOnSlot ? gOpenGlPicturesOnSlot() : false;
}

// Draws the cursor marks of the model view again into its buffer before the buffer is
// shown (view/). Not filled: no marks.
inline void (*gRedrawCursorMarksSlot)() = nullptr;
inline void redrawCursorMarks()
{
    if (gRedrawCursorMarksSlot)
        gRedrawCursorMarksSlot();
}

// Where the model origin is drawn in the model view (view/): its window pixel into
// `pixel`, and the view's scale (pixels per model unit) as the result. Not filled: (0, 0)
// and 1.
inline double (*gModelOriginOnViewSlot)(int32_t pixel[2]) = nullptr;
inline double findModelOriginOnView(int32_t pixel[2])
{
    if (gModelOriginOnViewSlot)
        return gModelOriginOnViewSlot(pixel);
    pixel[0] = pixel[1] = 0;
    return 1.0;
}

// The shared procedure of the modeless panels (app/): every message of a panel opened by
// openPanelDialog. Not filled: nothing is handled (0).
inline intptr_t (*gPanelProcedureSlot)(WindowHandle panel, uint32_t message, uintptr_t wParam,
                                       intptr_t lParam) = nullptr;
inline intptr_t routePanelMessage(WindowHandle panel, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return gPanelProcedureSlot ? gPanelProcedureSlot(panel, message, wParam, lParam) : 0;
}

// The follow-up once the menu bar is built (app/): the Divide menu filled, the document
// routine that disables the model menus set, the module's menus armed. Not filled:
// nothing more.
inline void (*gArmMenuBarSlot)(bool greenhouse) = nullptr;
inline void armMenuBar(bool greenhouse)
{
    if (gArmMenuBarSlot)
        gArmMenuBarSlot(greenhouse);
}

// ---- Hover information, bitmaps and offscreen buffers ----
// The hover information of the model view and the panels (interaction/) for the start-up
// defaults, the modal boxes, the idle work and the view's hover highlights; and what the
// offscreen buffers draw over the main view picture for the greenhouse edition and the
// result views. Not filled: nothing is shown.

// The start of the hover information (switches, underlay and measuring buffers, tip table).
inline void (*gInitHoverInfoSlot)() = nullptr;
// The object label or coordinate tip at a client point of the model view: index >= 0 the
// label of object index + 1 (value: an element's property set index, -1 none), -9999 to -1
// erase, below -9999 the coordinates of `model`.
inline void (*gShowObjectLabelAtCursorSlot)(uint64_t point, int32_t index, int32_t value,
                                            const double* model) = nullptr;
inline void showObjectLabel(uint64_t point, int32_t index, int32_t value, const double* model)
{
    if (gShowObjectLabelAtCursorSlot)
        gShowObjectLabelAtCursorSlot(point, index, value, model);
}
// The item tip of a panel or result window for the item under the mouse (-1 erases).
inline void (*gUpdateHoverTipSlot)(WindowHandle window, int32_t item) = nullptr;
inline void updateItemTip(WindowHandle window, int32_t item)
{
    if (gUpdateHoverTipSlot)
        gUpdateHoverTipSlot(window, item);
}
// The region hint of the region-based mesh commands, run by the idle work in mode 13.
inline void (*gUpdateRegionHintSlot)() = nullptr;
// The view-direction hint of the greenhouse edition over the presented main view.
inline void (*gDrawViewDirectionHintSlot)() = nullptr;
// The contour scale drawn into the main view when it is switched on (flag as the result
// views take it), and the legend over a zoom preview by picture kind.
inline void (*gDrawContourScaleIfShownSlot)(int16_t flag) = nullptr;
inline void (*gDrawZoomPreviewLegendSlot)() = nullptr;
// The label of mark-contour mode (post/): index below 100000 "%g" of that contour level,
// else the value under the cursor formatted as a result value; false (no label) when the
// value is 1e98 or more.
inline bool (*gContourLabelTextSlot)(int32_t index, char* text, int size) = nullptr;

// ---- Asked by view/ and interaction/ -------------------------------------------------------

struct RegionRecord;

// Switches the edit mode (interaction's setEditMode): 1 when switched. Not filled: 0, the
// mode stays.
inline uint8_t (*gSetEditModeSlot)(int16_t code) = nullptr;
inline uint8_t switchEditMode(int16_t code)
{
    return gSetEditModeSlot ? gSetEditModeSlot(code) : 0;
}

// The selection highlight over a picture (interaction): the selection of the current mode,
// and the picked primitives or region boundaries. Not filled: nothing drawn.
inline void (*gRedrawSelectionByStateSlot)() = nullptr;
inline void (*gRedrawPrimitiveOrBoundarySelectionSlot)() = nullptr;
inline void redrawSelectionHighlight()
{
    if (gRedrawSelectionByStateSlot)
        gRedrawSelectionByStateSlot();
}
inline void redrawPickedPrimitivesOrBoundaries()
{
    if (gRedrawPrimitiveOrBoundarySelectionSlot)
        gRedrawPrimitiveOrBoundarySelectionSlot();
}

// The region under the cursor, drawn with the hover highlight (interaction). Not filled:
// no highlight.
inline void (*gSetHoverRegionSlot)(RegionRecord* region) = nullptr;
inline void setHoveredRegion(RegionRecord* region)
{
    if (gSetHoverRegionSlot)
        gSetHoverRegionSlot(region);
}

// Hides (1) or shows (0) the drawing grid while objects are picked (geometry). Not filled:
// the grid stays as it is.
inline void (*gToggleGridSuppressionSlot)(int16_t flag) = nullptr;
inline void suppressGrid(int16_t flag)
{
    if (gToggleGridSuppressionSlot)
        gToggleGridSuppressionSlot(flag);
}

// View > Grid Setting (geometry). Not filled: nothing opens.
inline void (*gOpenGridSettingDialogSlot)() = nullptr;
inline void showGridSettings()
{
    if (gOpenGridSettingDialogSlot)
        gOpenGridSettingDialogSlot();
}

// The Mesh Carving window after a selection change of a type (mesh). Not filled: nothing.
inline void (*gRefreshCarvingSelectionSlot)(int16_t selectionType) = nullptr;
inline void refreshCarvingLists(int16_t selectionType)
{
    if (gRefreshCarvingSelectionSlot)
        gRefreshCarvingSelectionSlot(selectionType);
}

// Room for count + 100 display points in the shared point buffers (post). Not filled: the
// buffers stay as they are.
inline void (*gGrowDiagramPointBuffersSlot)(int32_t count) = nullptr;
inline void growDisplayPointBuffers(int32_t count)
{
    if (gGrowDiagramPointBuffersSlot)
        gGrowDiagramPointBuffersSlot(count);
}

// The section sketch canvas is the main view (post). Not filled: false.
inline bool (*gIsSectionSketchActiveSlot)() = nullptr;
inline bool isSketchCanvasShown()
{
    return gIsSectionSketchActiveSlot ? gIsSectionSketchActiveSlot() : false;
}

// The member-diagram kind drawn on top (post). Not filled: -1, no kind shown.
inline int16_t (*gFindTopDiagramKindSlot)() = nullptr;
inline int16_t topDiagramKind()
{
    return gFindTopDiagramKindSlot ? gFindTopDiagramKindSlot() : -1;
}

// A save dialog that blocks Return in the tool fields is up (files). Not filled: false.
inline bool (*gIsFileDialogActiveSlot)() = nullptr;
inline bool isFileDialogUp()
{
    return gIsFileDialogActiveSlot ? gIsFileDialogActiveSlot() : false;
}

// The preview of the current attribute panel at the hovered object is on (attributes).
// Not filled: false.
inline bool (*gIsAssignPreviewOnSlot)() = nullptr;
inline bool isAssignPreviewShown()
{
    return gIsAssignPreviewOnSlot ? gIsAssignPreviewOnSlot() : false;
}

// The Auto Mesh(Primitive) tool window is open (mesh). Not filled: false.
inline bool (*gIsAutoMeshPrimitiveWindowOpenSlot)() = nullptr;
inline bool isAutoMeshPrimitiveWindowOpen()
{
    return gIsAutoMeshPrimitiveWindowOpenSlot ? gIsAutoMeshPrimitiveWindowOpenSlot() : false;
}

// A number in the second field of the coordinate panel (app); the panel's other refreshes
// are the input-panel slots further down. Not filled: the field stays as it is.
inline void (*gShowNumberInSecondFieldSlot)(int32_t n) = nullptr;
inline void showSecondFieldNumber(int32_t n)
{
    if (gShowNumberInSecondFieldSlot)
        gShowNumberInSecondFieldSlot(n);
}

// The property set the property panel edits and assigns (attributes). Not filled: null.
inline PropertySet* (*gEditedPropertySetSlot)() = nullptr;
inline PropertySet* editedPropertySet()
{
    return gEditedPropertySetSlot ? gEditedPropertySetSlot() : nullptr;
}

// The Edit menu after the selection changed (app): Select All follows the objects of the
// mode, and the element orientation submenu follows the selected curves. Not filled: the
// menus stay as they are.
inline void (*gUpdateEditMenuByObjectCountSlot)() = nullptr;
inline void (*gBuildElementOrientationMenuSlot)() = nullptr;
inline void refreshEditMenuForSelection()
{
    if (gUpdateEditMenuByObjectCountSlot)
        gUpdateEditMenuByObjectCountSlot();
}
inline void rebuildElementOrientationMenu()
{
    if (gBuildElementOrientationMenuSlot)
        gBuildElementOrientationMenuSlot();
}

// The region meshing command follows the selected regions (mesh): the refresh, and whether
// the command is the one running. Not filled: 0, and no region meshing.
inline uint8_t (*gRefreshRegionMeshCommandSlot)() = nullptr;
inline bool (*gIsRegionMeshCommandSlot)() = nullptr;
inline uint8_t refreshRegionMeshing()
{
    return gRefreshRegionMeshCommandSlot ? gRefreshRegionMeshCommandSlot() : 0;
}
inline bool isRegionMeshingCommand()
{
    return gIsRegionMeshCommandSlot ? gIsRegionMeshCommandSlot() : false;
}

// Draws the grid planes of the wireframe picture (geometry). Not filled: no grid drawn.
inline void (*gDrawGridPlanesSlot)() = nullptr;
inline void drawGridPlanes()
{
    if (gDrawGridPlanesSlot)
        gDrawGridPlanesSlot();
}

// The tool windows whose being open changes what the edit modes do, by kToolWindow*
// code (attributes, post, geometry, mesh). Not filled: kNoWindow, the window is closed.
const int16_t kToolWindowStage = 0;          // the stage window (attributes)
const int16_t kToolWindowFlowDischarge = 1;  // the "Flow Discharge" window (attributes)
const int16_t kToolWindowSlopeStability = 2; // the "Safety Factor" window (post)
const int16_t kToolWindowLineConstraint = 3; // the line-constraint tool window (geometry)
const int16_t kToolWindowCarving = 4;        // the Mesh Carving tool window (mesh)
inline WindowHandle (*gToolWindowHandleSlot)(int16_t which) = nullptr;
inline WindowHandle toolWindowHandle(int16_t which)
{
    return gToolWindowHandleSlot ? gToolWindowHandleSlot(which) : kNoWindow;
}

// Undo and Redo of the drawing modes and of a curve deletion for the Edit menu (geometry):
// a drawing step taken back or brought again, the Redo data dropped, the Draw panel's
// button refreshed, the deleted curves brought back, and the selected curves deleted
// (true when any was). Not filled: nothing happens, nothing deleted.
inline void (*gUndoDrawingStepSlot)() = nullptr;
inline void (*gRedoDrawingStepSlot)() = nullptr;
inline void (*gTruncateDrawingRedoSlot)() = nullptr;
inline void (*gRefreshDrawPanelButtonSlot)() = nullptr;
inline void (*gUndoCurveDeletionSlot)() = nullptr;
inline bool (*gDeleteSelectedCurvesSlot)(uint8_t showNote) = nullptr;
inline void takeBackDrawingStep()
{
    runService(gUndoDrawingStepSlot);
}
inline void bringBackDrawingStep()
{
    runService(gRedoDrawingStepSlot);
}
inline void dropDrawingRedo()
{
    runService(gTruncateDrawingRedoSlot);
}
inline void refreshDrawPanel()
{
    runService(gRefreshDrawPanelButtonSlot);
}
inline void bringBackDeletedCurves()
{
    runService(gUndoCurveDeletionSlot);
}
inline bool deleteSelectedCurves(uint8_t showNote)
{
    return gDeleteSelectedCurvesSlot ? gDeleteSelectedCurvesSlot(showNote) : false;
}

// The Auto Mesh command keeps the curves' divisions ("Automatic curve division" off) (mesh).
// Not filled: false, the curves are divided again.
inline bool (*gAutoMeshKeepsDivisionsSlot)() = nullptr;
inline bool autoMeshKeepsDivisions()
{
    return gAutoMeshKeepsDivisionsSlot ? gAutoMeshKeepsDivisionsSlot() : false;
}

// The custom views of Set and Get Custom View (post): whether a slot holds a stored view,
// Set Custom View storing (1) or deleting (0), and every slot emptied. Not filled: no view
// stored, nothing changes.
inline bool (*gCustomViewStoredSlot)(int slot) = nullptr;
inline void (*gSetCustomViewStoringSlot)(uint8_t storing) = nullptr;
inline void (*gClearCustomViewsSlot)() = nullptr;
inline bool isCustomViewStored(int slot)
{
    return gCustomViewStoredSlot ? gCustomViewStoredSlot(slot) : false;
}
inline void setCustomViewStoring(uint8_t storing)
{
    if (gSetCustomViewStoringSlot)
        gSetCustomViewStoringSlot(storing);
}
inline void forgetCustomViews()
{
    runService(gClearCustomViewsSlot);
}

// The Curve Division window after the curve selection changed (app). Not filled: nothing.
inline void (*gRefreshCurveDivisionWindowSlot)() = nullptr;
inline void refreshDivisionWindow()
{
    runService(gRefreshCurveDivisionWindowSlot);
}

// A click on control `id` of the main tool palette (app). Not filled: nothing happens.
inline void (*gToolPaletteButtonSlot)(int16_t id) = nullptr;
inline void pressPaletteButton(int16_t id)
{
    if (gToolPaletteButtonSlot)
        gToolPaletteButtonSlot(id);
}

// The contour line under the cursor (post): its index, negative when none. Not filled: -1.
inline int16_t (*gContourUnderCursorSlot)() = nullptr;
inline int16_t contourLineUnderCursor()
{
    return gContourUnderCursorSlot ? gContourUnderCursorSlot() : -1;
}

// True while the primitive just drawn takes the presses of the reshape modes (geometry).
// Not filled: false.
inline bool (*gReshapingNewPrimitiveSlot)() = nullptr;
inline bool isReshapingNewPrimitive()
{
    return gReshapingNewPrimitiveSlot ? gReshapingNewPrimitiveSlot() : false;
}

// ---- Asked by files/, geometry/, mesh/, attributes/, solver/, post/ and the rest -----------

// The edit guard of a solved model (solver/): asks before an edit erases the solved results.
// The first argument says what the edit changes.
const int kEditAttributes = 0; // the attributes are to be modified
const int kEditGeometry = 1;   // the modeling geometries are to be modified
// Not filled: the edit goes on (true).
inline bool (*gConfirmEditDiscardingResultsSlot)(int geometry, const char* actionText, int16_t subject) = nullptr;
// True when the edit may go on (the results are then marked erased); see the slot above.
inline bool confirmEditDiscardingResults(int geometry, const char* actionText, int16_t subject)
{
    return gConfirmEditDiscardingResultsSlot ? gConfirmEditDiscardingResultsSlot(geometry, actionText, subject)
                                             : true;
}

struct ElementRecord;
struct PropertySet;

// Object kinds of the automatic property assignment (attributes/).
const int16_t kAutoAssignLines = 1;    // line elements of curves
const int16_t kAutoAssignSurfaces = 2; // elements of new surface meshes
const int16_t kAutoAssignVolumes = 3;  // elements of new volume meshes

// True when new elements of the kind get the edited property set (attributes/). Not
// filled: false.
inline bool (*gIsAutoPropertyAssignmentOnSlot)(int16_t objectKind) = nullptr;
inline bool isNewElementPropertyAuto(int16_t objectKind)
{
    return gIsAutoPropertyAssignmentOnSlot ? gIsAutoPropertyAssignmentOnSlot(objectKind) : false;
}

// Puts the edited property set on the element (attributes/). Not filled: nothing changes.
inline void (*gAssignPropertySetToObjectSlot)(ElementRecord* element) = nullptr;
inline void assignEditedPropertySet(ElementRecord* element)
{
    if (gAssignPropertySetToObjectSlot)
        gAssignPropertySetToObjectSlot(element);
}

// The element's property set regardless of the current stage (attributes/). Not filled:
// null.
inline PropertySet* (*gObjectPropertyAnyStageSlot)(const ElementRecord* element) = nullptr;
inline PropertySet* propertySetOfElementAnyStage(const ElementRecord* element)
{
    return gObjectPropertyAnyStageSlot ? gObjectPropertyAnyStageSlot(element) : nullptr;
}

// Adds the curves made since the last call to the stages' lists (attributes/). Not filled:
// the stages stay as they are.
inline void (*gAddNewCurvesToStagesSlot)() = nullptr;
inline void joinNewCurvesToStages()
{
    if (gAddNewCurvesToStagesSlot)
        gAddNewCurvesToStagesSlot();
}

// The input panels of the tool palette (app/): pictures, fields and values, the values
// alone, a coordinate tuple shown without being taken, and the panels emptied to their
// default pictures. Not filled: the panels stay as they are.
inline void (*gRefreshInputPanelsSlot)() = nullptr;
inline void (*gRefreshInputPanelValuesSlot)() = nullptr;
inline void (*gShowCoordinatesInPanelSlot)(const double* values) = nullptr;
inline void (*gResetInputPanelsSlot)() = nullptr;
inline void redrawInputPanels()
{
    if (gRefreshInputPanelsSlot)
        gRefreshInputPanelsSlot();
}
inline void redrawInputPanelValues()
{
    if (gRefreshInputPanelValuesSlot)
        gRefreshInputPanelValuesSlot();
}
// The coordinate panel laid out for an edit mode (the view angles for the trackball's
// mode). Not filled: the panel stays as it is.
inline void (*gSetCoordinatePanelForModeSlot)(int16_t mode) = nullptr;
inline void setCoordinatePanelForModeService(int16_t mode)
{
    if (gSetCoordinatePanelForModeSlot)
        gSetCoordinatePanelForModeSlot(mode);
}
inline void echoCoordinatesInPanel(const double* values)
{
    if (gShowCoordinatesInPanelSlot)
        gShowCoordinatesInPanelSlot(values);
}
inline void clearInputPanels()
{
    if (gResetInputPanelsSlot)
        gResetInputPanelsSlot();
}

// The radio check of a drawing-mode menu by its menu number (app/). Not filled: no check.
inline void (*gCheckModeMenuChoiceSlot)(int16_t menuNumber) = nullptr;
inline void markModeMenuChoice(int16_t menuNumber)
{
    if (gCheckModeMenuChoiceSlot)
        gCheckModeMenuChoiceSlot(menuNumber);
}

// The menus that follow the project set-up (app/): Auto Solve on and off, the Switch
// Session items, the post-processing menu and the Bubble submenu. Not filled: the menus
// stay as they are.
inline void (*gTurnAutoSolveOnSlot)() = nullptr;
inline void (*gTurnAutoSolveOffSlot)() = nullptr;
inline void (*gUpdateSwitchSessionItemsSlot)() = nullptr;
inline void (*gInstallPostprocessMenuSlot)() = nullptr;
inline void (*gUpdateBubbleMenuSlot)() = nullptr;
inline void startAutoSolve()
{
    if (gTurnAutoSolveOnSlot)
        gTurnAutoSolveOnSlot();
}
inline void stopAutoSolve()
{
    if (gTurnAutoSolveOffSlot)
        gTurnAutoSolveOffSlot();
}
inline void refreshSwitchSessionItems()
{
    if (gUpdateSwitchSessionItemsSlot)
        gUpdateSwitchSessionItemsSlot();
}
inline void rebuildPostprocessMenu()
{
    if (gInstallPostprocessMenuSlot)
        gInstallPostprocessMenuSlot();
}
inline void refreshBubbleMenu()
{
    if (gUpdateBubbleMenuSlot)
        gUpdateBubbleMenuSlot();
}

// The instant diagram update option kept by the menus while Auto Solve is on (app/). Not
// filled: nothing is kept.
inline void (*gKeepInstantDiagramUpdateSlot)(uint8_t on) = nullptr;
inline void keepInstantDiagramUpdate(uint8_t on)
{
    if (gKeepInstantDiagramUpdateSlot)
        gKeepInstantDiagramUpdateSlot(on);
}

// Makes the subject of a coupled model (kSubject*) the edited one (app/). Not filled: the
// subject stays.
inline void (*gSwitchSessionSlot)(int16_t subject) = nullptr;
inline void switchEditedSubject(int16_t subject)
{
    if (gSwitchSessionSlot)
        gSwitchSessionSlot(subject);
}

// ---- Keyboard hook and object numbers ----
// The surface primitive frame and surface points (geometry/) for the number labels of the
// model view (view/). Not filled: the centre stays as given, the axes as given, and the
// surface point is the centre.
inline void (*gPrimitiveCentreSlot)(const CurveRecord* primitive, double* out) = nullptr;
inline void (*gPrimitiveAxesSlot)(const CurveRecord* primitive, double out[3][3]) = nullptr;
inline void (*gPrimitivePointSlot)(const CurveRecord* primitive, double u, double v,
                                   const double* centre, const double axes[3][3], double* out) = nullptr;
inline void primitiveCentre(const CurveRecord* primitive, double* out)
{
    if (gPrimitiveCentreSlot)
        gPrimitiveCentreSlot(primitive, out);
}
inline void primitiveAxes(const CurveRecord* primitive, double out[3][3])
{
    if (gPrimitiveAxesSlot)
        gPrimitiveAxesSlot(primitive, out);
}
inline void primitivePointAt(const CurveRecord* primitive, double u, double v, const double* centre,
                             const double axes[3][3], double* out)
{
    if (gPrimitivePointSlot) {
        gPrimitivePointSlot(primitive, u, v, centre, axes, out);
        return;
    }
    for (int i = 0; i < 3; i++)
        out[i] = centre[i];
}

// The windows and routines the keys of the keyboard hook reach in subsystems that fill
// these slots when they are in the program. Not filled: the window counts as closed and
// the key does nothing more than the hook's own part.
// The modeless coordinate Input box (its fields are its items 3, 4 and 5) and the three
// values its fields edit; the preview of a typed offset in the reshape modes.
inline WindowHandle (*gCoordinateInputBoxSlot)() = nullptr;
inline double* (*gCoordinateInputTargetSlot)() = nullptr;
inline void (*gPreviewTypedDrawingPointSlot)() = nullptr;
// The arrows, Home and End in the drawing modes: the point the cursor last snapped to
// becomes the input point (geometry); true when there was one.
inline bool (*gCopySnapPointToInputPanelSlot)() = nullptr;
inline bool takeDrawingSnapPoint()
{
    return gCopySnapPointToInputPanelSlot ? gCopySnapPointToInputPanelSlot() : false;
}
// Delete in the clipping section diagram window: the marks of its marked items cleared.
inline void (*gClearMarkedSectionItemsSlot)() = nullptr;
// The arrows in the Shape Function window (steps dx, dy) and in the Eigen Modes window
// (1 Left, 2 Right, 3 Up, 4 Down); true when the key moved something.
inline bool (*gMoveShapeFunctionProbeSlot)(int16_t dx, int16_t dy) = nullptr;
inline bool (*gStepEigenModeWindowByKeySlot)(int16_t direction) = nullptr;
// Up and Down in the selection modes without the Diagram Info panel: the Select dialog
// of overlapped objects stepped (1 Up, 0 Down), or opened.
inline void (*gOpenSelectDialogByKeySlot)(int16_t up) = nullptr;
// The greenhouse edition's End, Home and arrows (virtual key): the sunshine viewer (open,
// step), the sunshine picture's display option (toggle and redraw), the two OpenGL view
// adjustment options (on, key) and the member diagram pick (layout 3, key).
inline bool (*gIsSunshineViewerOpenSlot)() = nullptr;
inline void (*gStepSunshineViewerByKeySlot)(int virtualKey) = nullptr;
inline void (*gToggleSunshinePictureOptionSlot)() = nullptr;
inline bool (*gGlViewAdjustOptionOnSlot)(int which) = nullptr;
inline void (*gAdjustGlViewParameterByKeySlot)(int virtualKey) = nullptr;
inline void (*gStepGlViewCounterByKeySlot)(int virtualKey) = nullptr;
inline int16_t (*gDiagramLayoutSlot)() = nullptr;
inline void (*gStepDiagramPickByKeySlot)(int virtualKey) = nullptr;
inline void (*gStepDiagramPickByKey3dSlot)(int virtualKey) = nullptr;

// ---- Object information ----
// Asked by the information panels (interaction/object_info.h) of the folders above them.
// Curve Info's division count: the curve chain redivided into `count` elements graded by
// its two weights (geometry); true when divided. Not filled: false, nothing changes.
inline bool (*gRedivideCurveSlot)(CurveRecord* curve, int16_t count) = nullptr;
// Curve Info's count 0: the chain's division nodes and line elements removed (geometry).
// Not filled: nothing is removed (the panel then refuses the count).
inline void (*gClearCurveDivisionsSlot)(CurveRecord* curve) = nullptr;
// The model point on the drawing plane under a client point of the main view, with its
// window position and whether it is a grid point (geometry); true when found. Not filled:
// false (the Node Info drag then takes the point of the view plane).
inline bool (*gPointOnDrawingPlaneAtCursorSlot)(uint64_t point, int32_t window[2], double model[3],
                                                uint8_t* onGrid) = nullptr;
// The position of the 3-D cursor while it is on (geometry); true with the point. Not
// filled: false (no 3-D cursor).
inline bool (*gThreeDCursorPointSlot)(double model[3]) = nullptr;
// The exclusive-or mark of a grid point taken by a drag (geometry). Not filled: no mark.
inline void (*gDrawGridPointMarkXorSlot)(const double model[3]) = nullptr;
// After curves changed shape: the surface meshes they bound, and the volume meshes holding
// those, generated again (mesh); true when any was. Not filled: false, the meshes stay.
inline bool (*gRemeshAfterCurveEditSlot)(CurveRecord** curves, int count) = nullptr;

// ---- Diagram Info and Data Info ----
// The Diagram Info panel of the member diagrams (post/) for the keyboard hook and the
// selection modes. Not filled: nothing happens, and member diagrams count as not shown.
// Up (backwards 1) and Down (0) step through the curves overlapping the panel's member.
inline void (*gStepDiagramInfoCurveSlot)(int16_t backwards) = nullptr;
// True when results exist, a diagram kind is shown and the model has members to draw: the
// selection modes then open Diagram Info in place of Curve Info and Element Info.
inline bool (*gShouldDrawMemberDiagramsSlot)() = nullptr;
// Opens or raises Diagram Info for a curve (curve selection mode) or a line element.
inline void (*gOpenDiagramInfoSlot)(void* member) = nullptr;
// A typed number applied to the open Diagram Info panel (its "<<" button).
inline void (*gApplyDiagramInfoNumberSlot)(int32_t number) = nullptr;

// ---- Object List View ----
// Asked by the Object List View (interaction/object_list_view.h).
// The information panel of a listed object (interaction's object information panels): kind
// 1 curve, 2 surface mesh, 3 volume mesh and its 1-based table number; the kind's panel is
// filled when it is open, and opened when closed if `open` is set (a double click). Returns
// 1 when an information panel is open afterwards. Not filled: 0, nothing is shown.
inline int (*gShowListedObjectInfoSlot)(int16_t kind, int32_t number, uint8_t open) = nullptr;
inline int showListedObjectInfo(int16_t kind, int32_t number, uint8_t open)
{
    return gShowListedObjectInfoSlot ? gShowListedObjectInfoSlot(kind, number, open) : 0;
}
// "Save reservation list" and "Read reservation list": the object list files (files/). Not
// filled: nothing happens.
inline void (*gSaveObjectListFileSlot)() = nullptr;
inline void (*gReadObjectListFileSlot)() = nullptr;

// ---- Title window and project information ----
// The start-up title window (app/): made by the start-up defaults once the title pictures
// are registered. Not filled: no title window.
inline void (*gCreateTitleWindowSlot)() = nullptr;
// The undefined coordinates of the model (nodes, key points, curve segments) that the
// model reader counts after loading. Not filled: nothing is counted.
inline void (*gCountUndefinedCoordinatesSlot)(int* nodes, int* points, int* curves) = nullptr;

// ---- Coordinate Input box ----
// The typed coordinates of the Input box as the next picked point of the drawing mode
// (geometry), and the right click in the model view (a right press released in place, told
// by the right-button pan of view/) to the modes (interaction). Not filled: nothing.
inline void (*gAcceptTypedDrawingPointSlot)() = nullptr;
inline void (*gRightClickInViewSlot)() = nullptr;

// ---- Units and unit labels ----
// The unit settings (view/units.h): with `restore` the preferred units become the model's
// and the unit records are built; either way their codes follow the units. Run by the
// start-up defaults. Not filled: nothing happens.
inline void (*gInitUnitSettingsSlot)(uint8_t restore) = nullptr;

// ---- Update history list ----
// The version number of a version code in the running product line (app). Not filled:
// the code read as hundredths.
inline double (*gDisplayVersionNumberSlot)(int16_t code) = nullptr;
inline double versionNumberOfCode(int16_t code)
{
    return gDisplayVersionNumberSlot ? gDisplayVersionNumberSlot(code) : code / 100.0;
}

// Fills every slot above with its owner's routine; called first thing at start-up (and by
// the test programs before their cases).
void installServices();

// ---- Assignment marks ----
// Mark kinds of the View > Show Assignment flags drawn inside the wireframe scene.
const int16_t kMarksLoads = 1;        // load condition marks
const int16_t kMarksBoundaries = 2;   // structural boundary marks
const int16_t kMarksWaterTable = 3;   // field boundary or water table marks
const int16_t kMarksProperties = 4;   // element property marks
const int16_t kMarksConnectivity = 5; // member joint marks
// Draws the marks of one kind into the current picture (attributes); true when it drew
// them. Not filled: nothing is drawn (false).
inline bool (*gDrawAssignmentMarksSlot)(int16_t kind) = nullptr;
inline bool drawAssignmentMarks(int16_t kind)
{
    return gDrawAssignmentMarksSlot ? gDrawAssignmentMarksSlot(kind) : false;
}

// ---- Surface primitive selection ----
// Refreshes the tool window of the running mesh command after a selection change (mesh).
// Not filled: nothing is refreshed.
inline void (*gRefreshActiveMeshCommandSlot)() = nullptr;
inline void refreshActiveMeshCommand()
{
    if (gRefreshActiveMeshCommandSlot)
        gRefreshActiveMeshCommandSlot();
}
