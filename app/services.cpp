// The one place where the slots of core/services.h are filled: each slot gets the routine
// of the folder that owns the service.
#include "core/services.h"
#include "app/coordinate_panels.h"
#include "app/curve_division_menu.h"
#include "app/cursor_shape.h"
#include "app/documents.h"
#include "app/menu_bar.h"
#include "app/menu_states.h"
#include "app/number_display_menu.h"
#include "app/keyboard_hook.h"
#include "app/palette_commands.h"
#include "app/project_info.h"
#include "app/startup.h"
#include "app/help_menu.h"
#include "app/print_view.h"
#include "app/view_gestures.h"
#include "app/panel_procedure.h"
#include "app/view_frames.h"
#include "app/window_dispatch.h"
#include "attributes/analysis_state.h"
#include "attributes/attribute_panels.h"
#include "attributes/interface_volumes.h"
#include "attributes/project_setup.h"
#include "attributes/property_assignment.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "files/buffered_stream.h"
#include "files/file_kinds.h"
#include "files/object_list_files.h"
#include "interaction/object_list_view.h"
#include "mesh/mesh_menu.h"
#include "geometry/curve_commands.h"
#include "geometry/drawing_modes.h"
#include "geometry/grid.h"
#include "geometry/info_panel_services.h"
#include "interaction/edit_mode.h"
#include "interaction/object_info.h"
#include "interaction/selection_state.h"
#include "interaction/hover_info.h"
#include "interaction/primitive_selection.h"
#include "interaction/surface_selection_aid.h"
#include "mesh/mesh_carving.h"
#include "mesh/mesh_command_state.h"
#include "mesh/mesh_transform_modes.h"
#include "mesh/region_meshing.h"
#include "mesh/remesh_settings.h"
#include "model/sets.h"
#include "model/curves.h"
#include "model/mesh_objects.h"
#include "model/regions.h"
#include "platform/gdi.h"
#include "post/data_info.h"
#include "post/diagram_info.h"
#include "post/input_panels.h"
#include "post/member_diagrams.h"
#include "post/result_views.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "solver/memory_log.h"
#include "solver/result_invalidation.h"
#include "view/clip_box.h"
#include "view/drawing_primitives.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_menu.h"
#include "view/view_redraw.h"
#include "view/view_state.h"
#include "view/units.h"

void installServices()
{
    // ---- Owned by the application shell's services (shell/) ----
    gShowNoticeSlot = showNotice;
    gAbortApplicationSlot = abortApplication;
    gLogFileSlot = [] { return gLogFile; };
    gIsGreenhouseEditionSlot = isGreenhouseEdition;
    gIsGeotechnicalEditionSlot = isGeotechnicalEdition;
    gSetDocumentModifiedSlot = [](uint8_t modified) { gDocumentModified = modified; };
    gSetUndoAvailableSlot = [](uint8_t available) { gUndoAvailable = available; };
    gSetNoticesMutedSlot = [](uint8_t muted) { gNoticesMuted = muted; };
    gSetWaitCursorSlot = setWaitCursor;
    gSetArrowCursorSlot = setArrowCursor;
    gCursorInHoverWindowSlot = getCursorInHoverWindowShorts;
    gRecordSystemVersionSlot = recordSystemVersion;
    gCreateTextFontsSlot = createTextFonts;
    gResetMenusForModelSlot = resetMenusForModel;

    // ---- Owned by view/ and interaction/ ----
    gRedrawModelViewSlot = redrawModelView;
    gLayerForNewObjectSlot = layerForNewObject;
    gInitLayersSlot = initLayers;
    gResetGroupsSlot = [] { gGroupsOn = 0; };
    gResetViewToDefaultSlot = resetViewToDefault;
    gRedrawSelectionByStateSlot = redrawSelectionByState;
    gRedrawPrimitiveOrBoundarySelectionSlot = redrawPrimitiveOrBoundarySelection;
    gSetHoverRegionSlot = setHoverRegion;
    gSetEditModeSlot = setEditMode;
    gMainViewWindowSlot = [] { return gMainViewWindow; };
    gOpenGlFrameOpenSlot = [] { return gOpenGlView != 0; };
    gPrinterScaleSlot = [] { return gPrinterScale; };
    gShadedFaceColourSlot = [](int16_t code, double level, double tint, int16_t option, int16_t kind) {
        ShadeColour colour = {0, 0, 0, 0};
        faceColourForCode(code, level, tint, option, kind, &colour);
        return platRgb(colour.red, colour.green, colour.blue);
    };
    gOpenGlPicturesOnSlot = [] { return gUseOpenGl != 0; };
    gRedrawCursorMarksSlot = redrawCursorMarker;
    gModelOriginOnViewSlot = [](int32_t pixel[2]) {
        const double origin[3] = {0.0, 0.0, 0.0};
        projectPointToWindow(origin, pixel);
        return gZoomScale2d;
    };
    gForgetVertexNormalListSlot = forgetVertexNormalList;
    gFreeRenderFaceListsSlot = freeRenderFaceLists;
    gFreeResultFaceListSlot = freeResultFaceList;
    gSetViewRecordSizesSlot = [] { setRecordKindSize(kSizeRenderFace, sizeof(RenderFace)); };
    gDrawSelectedSurfaceMeshHighlightSlot = drawSelectedSurfaceMeshHighlight;
    gDrawSelectedVolumeMeshHighlightSlot = drawSelectedVolumeMeshHighlight;
    gIsGlShadedPictureSlot = isGlShadedPicture;
    gLayersInForceSlot = [] { return gGroupsOn != 0; };
    gCurrentLayerSlot = [] { return gCurrentLayer; };
    gHideOffLayersSlot = [] { return gHideOffGroups != 0; };
    gNodalConstraintMethodSlot = [] { return gNodalConstraintMethod; };
    gClearRenderListSlotsSlot = [] { renderListSlots(-1, kSlotClearAll); };
    installPaletteNumberSelection(pickObjectByNumber);
    gMakeRenderFacePrototypeSlot = [] {
        gRenderFacePrototype = (RenderFace*)allocZeroedArray(1, sizeof(RenderFace));
        for (int i = 0; i < 3; i++)
            gRenderFacePrototype->corner[i] = gPrototypeNodes[i];
    };

    // ---- Owned by files/, geometry/, mesh/, attributes/, solver/, post/ and the rest ----
    gConfirmEditDiscardingResultsSlot = askEditDiscardingResults;
    gIsAutoPropertyAssignmentOnSlot = isAutoPropertyAssignmentOn;
    gAssignPropertySetToObjectSlot = assignPropertySetToObject;
    gObjectPropertyAnyStageSlot = getObjectPropertyAnyStage;
    gAddNewCurvesToStagesSlot = addNewCurvesToStages;
    gToggleGridSuppressionSlot = toggleGridSuppression;
    gOpenGridSettingDialogSlot = openGridSettingDialog;
    gRefreshCarvingSelectionSlot = refreshCarvingSelection;
    gGrowDiagramPointBuffersSlot = growDiagramPointBuffers;
    gIsSectionSketchActiveSlot = isSectionSketchActive;
    gFindTopDiagramKindSlot = findTopDiagramKind;
    gIsFileDialogActiveSlot = [] { return gFileDialogActive != 0; };
    gIsAssignPreviewOnSlot = [] { return gAssignPreviewOn != 0; };
    gIsAutoMeshPrimitiveWindowOpenSlot = [] { return gAutoMeshPrimitiveWindow != kNoWindow; };
    installEditModeRoutine(kBeginCurveDrawMode, beginCurveDrawMode);
    installEditModeRoutine(kStepCurveDrawMode, pressCurveDrawMode);
    installEditModeRoutine(kEndCurveDrawMode, endCurveDrawMode);
    installEditModeRoutine(kBeginMoveGridPlaneMode, beginMoveGridPlaneMode);
    installEditModeRoutine(kStepMoveGridPlaneMode, pressMoveGridPlaneMode);
    installEditModeRoutine(kEndMoveGridPlaneMode, endMoveGridPlaneMode);
    installEditModeRoutine(kBeginResizeGridPlaneMode, beginResizeGridPlaneMode);
    installEditModeRoutine(kStepResizeGridPlaneMode, pressResizeGridPlaneMode);
    installEditModeRoutine(kEndResizeGridPlaneMode, endResizeGridPlaneMode);
    gFileInMachineOrderSlot = [] { return gNativeByteOrder != 0; };
    gReadModelBytesSlot = readBufferedChunked;
    gEraseResultsOfEditSlot = invalidateResultsAfterEdit;
    installHoverPickRoutine(kHoverDrawingStep, hoverDrawingStep);
    gCheckGridSettingsAtStartupSlot = checkGridSettingsAtStartup;
    gUpdateViewScaleTolerancesSlot = updateViewScaleTolerances;
    gResetGridToViewSlot = resetGridToView;
    gResetRemeshSettingsSlot = resetRemeshSettings;
    gResetCarvingSettingsSlot = resetCarvingSettings;
    gResetProjectSetupForEditionSlot = resetProjectSetupForEdition;
    gLogMemoryStatusSlot = logMemoryStatus;
    gDropTravelingPathForElementSlot = dropTravelingPathForElement;
    // The model database (model/) for core/:
    gSetModelRecordSizesSlot = [] {
        setRecordKindSize(kSizeOutline, sizeof(Outline));
        setRecordKindSize(kSizeBoundarySet, sizeof(BoundaryConditionSet));
        setRecordKindSize(kSizePropertySet, sizeof(PropertySet));
        setRecordKindSize(kSizeLoadSet, sizeof(LoadSet));
    };
    gSetArrowHeadAngleSlot = setArrowHeadAngle;
    gClearSurfaceSlotsPastCountSlot = clearSurfaceSlotsPastCount;
    gClearVolumeSlotsPastCountSlot = clearVolumeSlotsPastCount;
    gClearBarsIfElementUsedSlot = clearBarsIfElementUsed;
    gRemoveElementFromLoadSetsSlot = removeElementFromLoadSets;
    gRemoveNodeFromLoadSetsSlot = removeNodeFromLoadSets;
    gAnyAnchorPresentSlot = anyAnchorPresent;
    gObjectPropertySetSlot = getObjectPropertySet;
    gRefreshAnalysisTypeAfterMeshingSlot = refreshAnalysisTypeAfterMeshing;
    gFindVolumeBesideInterfaceSlot = findVolumeBesideInterface;
    gFindVolumesBothSidesOfInterfaceSlot = findVolumesBothSidesOfInterface;
    gDropInterfacesOfSelectedVolumesSlot = dropInterfacesOfSelectedVolumes;
    gMarkCurvesOfSelectedMeshesSlot = markCurvesOfSelectedMeshes;
    gNodeDofCountSlot = nodeDofCount;
    gProjectOntoCurrentPrimitiveSlot = projectOntoCurrentPrimitive;
    gBuildCurveLineElementsSlot = buildCurveLineElements;
    gUndoDrawingStepSlot = undoDrawingStep;
    gRedoDrawingStepSlot = redoDrawingStep;
    gTruncateDrawingRedoSlot = truncateDrawingRedo;
    gRefreshDrawPanelButtonSlot = refreshDrawPanelButton;
    gUndoCurveDeletionSlot = undoCurveDeletion;
    gDeleteSelectedCurvesSlot = deleteSelectedCurvesCommand;
    gCustomViewStoredSlot = [](int slot) { return slot >= 0 && slot < kCustomViewCount && gCustomViewSet[slot] != 0; };
    gSetCustomViewStoringSlot = [](uint8_t storing) { gCustomViewSetMode = storing; };
    gClearCustomViewsSlot = clearCustomViewFlags;
    gAutoMeshKeepsDivisionsSlot = [] { return gAutoMeshKeepDivisions != 0; };
    gEditedPropertySetSlot = [] { return gEditedPropertySet; };
    gRefreshRegionMeshCommandSlot = refreshRegionMeshCommand;
    gIsRegionMeshCommandSlot = isRegionMeshCommand;
    gDrawGridPlanesSlot = [] {
        refreshGridDisplay();
        updateGridPlanes();
    };
    gContourUnderCursorSlot = [] { return gContourUnderCursor; };
    gReshapingNewPrimitiveSlot = [] { return gReshapingNewPrimitive != 0; };
    gToolWindowHandleSlot = [](int16_t which) {
        switch (which) {
        case kToolWindowStage: return gStagePanel;
        case kToolWindowFlowDischarge: return gFlowDischargePanel;
        case kToolWindowSlopeStability: return gSlopeStabilityWindow;
        case kToolWindowLineConstraint: return gLineConstraintPanel;
        case kToolWindowCarving: return gCarvingWindow;
        }
        return kNoWindow;
    };

    // ---- Owned by start-up, dispatch and window procedures (app/) ----
    gUpdateCursorShapeSlot = updateCursorShape;
    gArmMenuBarSlot = armBuiltMenuBar;
    gPanelProcedureSlot = panelDialogProc;
    gRefreshInputPanelsSlot = refreshInputPanels;
    gRefreshInputPanelValuesSlot = refreshInputPanelValues;
    gSetCoordinatePanelForModeSlot = setCoordinatePanelForMode;
    gShowCoordinatesInPanelSlot = showCoordinatesInPanel;
    gResetInputPanelsSlot = resetInputPanels;
    gCheckModeMenuChoiceSlot = checkModeMenuChoice;
    gTurnAutoSolveOnSlot = turnAutoSolveOn;
    gTurnAutoSolveOffSlot = turnAutoSolveOff;
    gUpdateSwitchSessionItemsSlot = updateSwitchSessionItems;
    gInstallPostprocessMenuSlot = installPostprocessMenu;
    gUpdateBubbleMenuSlot = updateBubbleMenu;
    gKeepInstantDiagramUpdateSlot = [](uint8_t on) { gSavedInstantDiagramUpdate = on; };
    gSwitchSessionSlot = switchSession;
    gShowNumberInSecondFieldSlot = showNumberInSecondField;
    gUpdateEditMenuByObjectCountSlot = updateEditMenuByObjectCount;
    gBuildElementOrientationMenuSlot = buildElementOrientationMenu;
    gToolPaletteButtonSlot = handleToolPaletteButton;
    gRefreshCurveDivisionWindowSlot = refreshCurveDivisionWindow;
    installEditModeService(kSelectViewFrameForMode, selectViewFrameForMode);

    // ---- Move, rotate and resize mesh modes ----
    installEditModeRoutine(kBeginMoveMeshMode, [] { beginMoveMeshMode(); });
    installEditModeRoutine(kDragMoveHandle, dragMoveHandle);
    installEditModeRoutine(kEndMoveMeshMode, endMoveMeshMode);
    installEditModeRoutine(kBeginRotateMeshMode, [] { beginRotateMeshMode(); });
    installEditModeRoutine(kDragRotateHandle, dragRotateHandle);
    installEditModeRoutine(kEndRotateMeshMode, endRotateMeshMode);
    installEditModeRoutine(kBeginResizeMeshMode, [] { beginResizeMeshMode(); });
    installEditModeRoutine(kDragResizeHandle, dragResizeHandle);
    installEditModeRoutine(kEndResizeMeshMode, endResizeMeshMode);

    // ---- Clip box and box rotation tools ----
    installEditModeRoutine(kEnterClipBoxMode, enterClipBoxMode);
    installEditModeRoutine(kDragClipBox, [] { clickClipBoxMode(); });
    installEditModeRoutine(kEndClipBoxMode, endClipBoxMode);
    installEditModeRoutine(kBeginClipBoxFaceMode, enterFacePointMode);
    installEditModeRoutine(kTrackClipBoxFace, clickFacePointMode);
    installEditModeRoutine(kEndClipBoxFaceMode, endFacePointMode);

    // ---- Project information, the Help menu and the recent file dialog ----
    installProjectInfo();
    installHelpMenu();
    gCreateTitleWindowSlot = createTitleWindow;
    gCountUndefinedCoordinatesSlot = countUndefinedCoordinates;
    // The bar's follow-up also names the About item of the Help menu for the module.
    gArmMenuBarSlot = [](bool greenhouse) {
        armBuiltMenuBar(greenhouse);
        setAboutItemText();
    };

    // ---- Printing, view gestures and the document commands (app/) ----
    installPrintCommands();
    installViewGestureCommands();
    installDocumentCommands();

    // ---- Units and unit labels ----
    gInitUnitSettingsSlot = initUnitSettings;

    // ---- Hover information, bitmaps and offscreen buffers ----
    gInitHoverInfoSlot = [] {
        initHoverInfo();
        createCoordinateBox();
    };
    gShowObjectLabelAtCursorSlot = showObjectLabelAtCursor;
    gUpdateHoverTipSlot = updateHoverTip;
    gUpdateRegionHintSlot = updateRegionHintAtCursor;

    // ---- Diagram Info and Data Info ----
    installDiagramInfoPanel();
    installDataInfoPanel();
    gStepDiagramInfoCurveSlot = stepDiagramInfoCurve;
    gShouldDrawMemberDiagramsSlot = shouldDrawMemberDiagrams;
    gOpenDiagramInfoSlot = openDiagramInfo;
    gApplyDiagramInfoNumberSlot = [](int32_t number) {
        if (gDiagramInfoPanel != kNoWindow)
            applyDiagramInfoNumber(number);
    };

    // ---- Keyboard hook and object numbers ----
    gPrimitiveCentreSlot = getPrimitiveCentre;
    gPrimitiveAxesSlot = getPrimitiveAxesMatrix;
    gPrimitivePointSlot = evalPrimitivePoint;
    gCopySnapPointToInputPanelSlot = takeHoverSnapPoint;
    installNumberDisplayCommands();
    // Up and Down step the Diagram Info panel's curve while it is open (Up backwards).
    installKeyDiagramInfoStep(&gDiagramInfoPanel, [](int16_t up) {
        if (gStepDiagramInfoCurveSlot)
            gStepDiagramInfoCurveSlot(up);
    });

    // ---- Surface primitive selection ----
    // Before the object information panels, which wrap the selection steps.
    installPrimitiveSelection();
    installSurfaceSelectionAid();

    // ---- Object List View ----
    installObjectListView();
    gSaveObjectListFileSlot = saveObjectListFile;
    gReadObjectListFileSlot = readObjectListFile;

    // ---- Object information ----
    // Last: the panels wrap the selection steps and clean-ups installed before them.
    installObjectInfoPanels();
    installPaletteNumberSelection(pickObjectByNumberWithInfo);
    gRedivideCurveSlot = redivideCurveByWeights;
    gClearCurveDivisionsSlot = clearCurveDivisionsForInfo;
    gPointOnDrawingPlaneAtCursorSlot = pointOnDrawingPlaneAtCursor;
    gThreeDCursorPointSlot = threeDCursorPoint;
    gShowListedObjectInfoSlot = showListedObjectInfoPanel;

    // ---- Coordinate Input box ----
    // After the mode ends it wraps.
    installCoordinateInputBox();

    // ---- Update history list ----
    gDisplayVersionNumberSlot = displayVersionNumber;

    // ---- Wireframe drawing ----
    setMenuCommandHandler(kMenuCurveDisplayOption, handleCurveDisplayMenu);
}
