// Documents: the File, Import and Save As Text menu commands, each ending the running
// command with its own code first; the save question of a modified document; the titles;
// closing everything that belongs to a document; Quit. Called by the menu dispatcher, the
// frame window, start-up and the model-file services.
//
// Design notes: the readers, writers and set-up dialogs that the File commands run belong
// to the model-file, report, exchange, printing and project set-up subsystems. Each has a
// routine slot (setDocumentRoutine, shell/document_state.h), empty until its owner
// installs it; an empty slot is reached and does nothing, so its menu item does nothing
// visible until then.
#include "app/documents.h"

#include <cstdio>
#include <cstring>

#include "app/startup.h"
#include "app/menu_states.h"
#include "app/window_dispatch.h"
#include "files/model_file.h"
#include "files/result_file.h"
#include "core/defaults.h"
#include "core/tables.h"
#include "app/curve_division_menu.h"
#include "interaction/edit_mode.h"
#include "model/analysis_settings.h"
#include "model/mesh_objects.h"
#include "model/result_state.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/shell.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

uint8_t gSaveAsNewVersion = 0; // File > "Save As New Version..." (Alt held as the File menu opened)

// ==== The save question's template ==========================================================

static const PlatDialogItem kSaveQuestionItems[] = {
    {kClassStatic, 65535, "Save changes to the", kSsLeft, 0, 0, 0, 0},
    {kClassStatic, 4, "", kSsLeft, 0, 0, 0, 0},
    {kClassButton, 1, "Save", kBsDefPushButton | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 3, "Don't Save", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 2, "Cancel", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
};

static const PlatDialogTemplate kSaveQuestionTemplate = {
    kSaveQuestionDialog, kWsPopup | kWsBorder | kDsModalFrame | kDsSetFont, nullptr, "Arial", 8, 0, 0,
    kSaveQuestionItems, (int)(sizeof kSaveQuestionItems / sizeof kSaveQuestionItems[0])};

void registerDocumentDialogTemplates()
{
    platRegisterDialogTemplate(&kSaveQuestionTemplate);
}

// ==== Titles and the main view ==============================================================

// The name shown for the document.
static const char* shownDocumentName()
{
    return gDocumentName[0] ? gDocumentName : "untitled";
}

void showDocumentTitle()
{
    const char* name = shownDocumentName();
    if (gMainViewWindow == kNoWindow)
        openMainViewWindow(name);
    else
        setWindowTitle(gMainViewWindow, name);
    setFrameTitle(name);
    runDocumentRoutine(kRefreshMainViewPalette);
}

void closeMainViewWindow()
{
    if (gMainViewWindow == kNoWindow)
        return;
    destroyWindowQuietly(gMainViewWindow);
    if (gToolPaletteWindow != kNoWindow) {
        gQuietUpdate = 1;
        platEnableWindow(gToolPaletteWindow, 0);
        gQuietUpdate = 0;
    }
    setFrameTitle("");
    gMainViewWindow = kNoWindow;
    freeOffscreenBufferUnlessPrinting(&gMainViewBuffer);
}

// ==== Save question =========================================================================

// Repaints the main view after a box covered it.
static void repaintMainView()
{
    if (gMainViewWindow != kNoWindow)
        refreshWindow(gMainViewWindow);
}

// Saves the document through the module's saver; true when it was saved.
static bool saveDocumentForQuestion()
{
    return runDocumentRoutine(isGreenhouseEdition() ? kSaveGreenhouseModelCommand : kSaveModelCommand);
}

bool askSaveChanges()
{
    if (gMainViewWindow == kNoWindow || !gDocumentModified)
        return true;
    if (!platFindDialogTemplate(kSaveQuestionDialog))
        registerDocumentDialogTemplates();
    char question[kDocumentNameSize + 2];
    std::snprintf(question, sizeof question, "%s?", shownDocumentName());
    for (;;) {
        int16_t answer = runMessageDialog(kSaveQuestionDialog, question);
        if (answer == 1) {
            if (saveDocumentForQuestion()) {
                repaintMainView();
                return true;
            }
            continue; // a failed save asks again
        }
        repaintMainView();
        return answer == 3; // "Don't Save" goes on; "Cancel" (or a box that failed) keeps the document
    }
}

bool confirmCloseDocument()
{
    return gMainViewWindow == kNoWindow || askSaveChanges();
}

// ==== Close =================================================================================

// Closes a window of the document kept in a handle global, when it is open.
static void closeDocumentWindow(WindowHandle* window)
{
    if (*window == kNoWindow)
        return;
    destroyWindowQuietly(*window);
    *window = kNoWindow;
}

// Closes the panel of a panel slot through its owner's clean-up.
static void closePanelSlot(WindowHandle* slot)
{
    if (*slot == kNoWindow)
        return;
    closePanelByHandle(*slot);
    if (*slot != kNoWindow && !platIsWindow(*slot))
        *slot = kNoWindow;
}

// Closes the windows and panels of the document, in their order.
static void closeDocumentWindows()
{
    closeDocumentWindow(&gAerialWindow);
    // The window of an opened image belongs to the printing and bitmap subsystem.
    closeDocumentWindow(&gAnimationWindow);
    closeDocumentWindow(&gSystemEquationDemoWindow);
    closeDocumentWindow(&gElementStiffnessWindow);
    closeDocumentWindow(&gAdaptiveProcessWindow);
    closeDocumentWindow(&gRecoveryTextWindow);
    closeDocumentWindow(&gRecoveryWindow);
    closeDocumentWindow(&gFrameSectionWindow);
    closePanelSlot(&gCurrentToolPanel);
    closeDocumentWindow(&gShapeFunctionWindow);
    closeDocumentWindow(&gEigenModesWindow);
    closeDocumentWindow(&gPerformanceCurveWindow);
    closeDocumentWindow(&gSunshinePictureWindow);
    closeDocumentWindow(&gObjectListViewWindow);
    closeCurveDivisionWindow();
    closePanelSlot(&gSecondToolPanel);
}

void closeDocument()
{
    closeDocumentWindows();
    runDocumentRoutine(kReleaseFrameResults);
    freeModelContents();
    clearModelState();
    closeMainViewWindow();
    if (gDocumentModified) {
        if (gCoupledAnalysis)
            gResultState = kResultsNone;
        else
            clearSolutionResults(1);
        gDocumentModified = 0;
    }
    runDocumentRoutine(isGreenhouseEdition() ? kDisableGreenhouseMenus : kDisableModelMenus);
    if (isGreenhouseEdition())
        runDocumentRoutine(kStopSiteMonitoring);
    runDocumentRoutine(kFreeFlowPaths);
}

// File > Close: after the save question, the document closes and any outside solver ends.
static void closeCommand()
{
    if (!confirmCloseDocument())
        return;
    closeDocument();
    runDocumentRoutine(kTerminateExternalProcess);
}

void quitCommand()
{
    endCurrentMode(kCodeQuit);
    if (!confirmCloseDocument())
        return;
    gClosingProgram = 1;
    runDocumentRoutine(kTerminateExternalProcess);
    if (isGreenhouseEdition())
        runDocumentRoutine(kStopSiteMonitoring);
}

// ==== File menu =============================================================================

int16_t fileMenuEndCode(int16_t position)
{
    switch (position) {
    case 1: return kCodeNewModel;
    case 2: return kCodeOpenModel;
    case 5: return kCodeAppendSolvedData;
    case 7: return kCodeSaveModel;
    case 8: return kCodeSaveModelAs;
    case 11: return kCodeExport;
    case 13: return kCodeProjectSetup;
    case 16: return kCodeGetInfo;
    case 18: return kCodePageSetup;
    case 21: return kCodeCloseModel;
    case 22: return kCodeQuit;
    default: return 0; // Excel, Update File Status, Print and the submenus leave the command running
    }
}

// File > Append Solved Data: refused for models whose results cannot take appended data.
static void appendSolvedDataCommand()
{
    if (gMultiStageOn) {
        showNotice("This version of Tessaron does not support appending data to multi-stage models.");
        return;
    }
    if (hasSolutionResults() && (isDynamicStructural() || isTransientField())) {
        showNotice("This version of Tessaron does not support appending data to solved multi-step models.");
        return;
    }
    runDocumentRoutine(kAppendSolvedData);
}

// File > Project Setup: the set-up dialog of the module; accepted settings are applied,
// cancelled ones put back.
static void projectSetupCommand()
{
    if (isGeotechnicalEdition()) {
        if (runDocumentRoutine(kRunGeotechProjectSetting))
            runDocumentRoutine(kApplyGeotechProjectSetting);
        return;
    }
    if (isUnsaturatedFlowEdition()) {
        if (runDocumentRoutine(kRunUnsaturatedFlowProjectSetup))
            runDocumentRoutine(kApplyProjectSetup);
        else
            runDocumentRoutine(kRestoreUnsaturatedFlowSetup);
        return;
    }
    if (isPreAndPostEdition()) {
        if (runDocumentRoutine(kRunPreprocessorModuleSetup))
            runDocumentRoutine(kApplyProjectSetup);
        else
            runDocumentRoutine(kRestorePreprocessorModuleSetup);
        return;
    }
    if (runDocumentRoutine(kRunProjectSetupDialog))
        runDocumentRoutine(kApplyProjectSetup);
    else
        runDocumentRoutine(kRestoreSavedProjectSetup);
}

// File > Save As, or "Save As New Version...": the new version forgets the release that
// created the model, so the file written records the running release as its creator.
static void saveAsCommand(DocumentRoutineSlot slot)
{
    if (gSaveAsNewVersion)
        gCreatorRelease = -1;
    runDocumentRoutine(slot);
}

void fileMenuCommand(int16_t position)
{
    int16_t code = fileMenuEndCode(position);
    if (code != 0 && position != 22)
        endCurrentMode(code); // Quit ends it itself
    switch (position) {
    case 1: runDocumentRoutine(kNewModelCommand); break;
    case 2: runDocumentRoutine(isGreenhouseEdition() ? kOpenGreenhouseModelCommand : kOpenModelCommand); break;
    case 5: appendSolvedDataCommand(); break;
    case 7: runDocumentRoutine(isGreenhouseEdition() ? kSaveGreenhouseModelCommand : kSaveModelCommand); break;
    case 8: saveAsCommand(kSaveModelAs); break;
    case 10: runDocumentRoutine(kRunExcelExport); break;
    case 11: runDocumentRoutine(kExportSiblingProject); break;
    case 13: projectSetupCommand(); break;
    case 15: updateFileStatus(); break;
    case 16: runDocumentRoutine(kOpenProjectInfo); break;
    case 18: runDocumentRoutine(kPageSetupCommand); break;
    case 19: runDocumentRoutine(kPrintView); break;
    case 21: closeCommand(); break;
    case 22: quitCommand(); break;
    default: break; // separators and submenus
    }
}

void greenhouseFileMenuCommand(int16_t position)
{
    static const int16_t kEndCodes[19] = {0, kCodeNewModel, kCodeOpenModel, 0, 0, kCodeSaveModel,
                                          kCodeSaveModelAs, kCodeExport, kCodeExport, 0, 0,
                                          kCodeProjectSetup, kCodeGetInfo, 0, kCodePageSetup, 0, 0,
                                          kCodeCloseModel, 0};
    if (position > 0 && position < 19 && kEndCodes[position] != 0)
        endCurrentMode(kEndCodes[position]);
    switch (position) {
    case 1: runDocumentRoutine(kNewModelCommand); break;
    case 2: runDocumentRoutine(kOpenGreenhouseModelCommand); break;
    case 5: runDocumentRoutine(kSaveGreenhouseModelCommand); break;
    case 6: saveAsCommand(kSaveGreenhouseModelAs); break;
    case 7: {
        // Written as a model of the general module, in the newest file version.
        gEditionCode = kEditionGeneral;
        runDocumentRoutine(kExportGreenhouseAsMainModel);
        gEditionCode = kEditionGreenhouse;
        break;
    }
    case 8: runDocumentRoutine(kSaveModelAsText); break;
    case 11: runDocumentRoutine(kGreenhouseProjectSetup); break;
    case 12: runDocumentRoutine(kOpenProjectInfo); break;
    case 14: runDocumentRoutine(kPageSetupCommand); break;
    case 15: runDocumentRoutine(kPrintView); break;
    case 17: closeCommand(); break;
    case 18:
        quitCommand();
        runDocumentRoutine(kStopSiteMonitoring);
        break;
    default: break;
    }
}

void importMenuCommand(int16_t position)
{
    endCurrentMode(kCodeImport);
    switch (position) {
    case 1: runDocumentRoutine(kImportModelPart); break;
    case 2: runDocumentRoutine(kImportMeshTextCommand); break;
    case 3: runDocumentRoutine(kImportDxfDrawing); break;
    default: break;
    }
}

void saveAsTextMenuCommand(int16_t position)
{
    if (position == 1 || position == 2)
        endCurrentMode(kCodeExport); // item 3 leaves the command running
    switch (position) {
    case 1: runDocumentRoutine(kSaveModelAsText); break;
    case 2: runDocumentRoutine(kSaveMeshTextDialog); break;
    case 3: runDocumentRoutine(kExportFlac3dGrid); break;
    default: break;
    }
}

// ==== Subjects of a coupled analysis ========================================================

static int16_t gViewSavedAnalysisType = 0; // analysis type kept by swapAnalysisTypeForView (1)
static uint8_t gViewSubjectsSwapped = 0;   // swapAnalysisTypeForView (1) made the exchange

void swapAnalysisTypeForView(uint8_t on)
{
    if (on) {
        gViewSubjectsSwapped = 0;
        bool fieldEdited = gAnalysisFamily == kAnalysisFamilyHeat || gAnalysisFamily == kAnalysisFamilySeepage;
        if (!gSolvedCoupled || !fieldEdited)
            return;
        runDocumentRoutine(kSwapSubjectPropertySets);
        gViewSavedAnalysisType = gAnalysisType;
        gAnalysisType = gStructAnalysisType;
        gViewSubjectsSwapped = 1;
    } else {
        if (!gViewSubjectsSwapped)
            return;
        runDocumentRoutine(kSwapSubjectPropertySets);
        gAnalysisType = gViewSavedAnalysisType;
        gViewSubjectsSwapped = 0;
    }
    runDocumentRoutine(kRebuildAnalysisElements);
}

void reloadFrameResults()
{
    if (!hasSolutionResults())
        return;
    swapAnalysisTypeForView(1);
    runDocumentRoutine(kReadStoredFrameResults);
    swapAnalysisTypeForView(0);
}

void switchSession(int16_t subject)
{
    if (subject == gCoupledSubject)
        return;
    if (subject == kSubjectField && gFieldAnalysisType == kNoAnalysisType)
        return;
    if (subject == kSubjectStructure && gStructAnalysisType == kNoAnalysisType)
        return;
    endCurrentMode(0);
    gCoupledSubject = subject;
    int16_t state = gResultState;
    gResultState = gFieldResultState;
    gFieldResultState = state;
    runDocumentRoutine(kSwapSubjectPropertySets);
    if (subject == kSubjectField) {
        gAnalysisType = gFieldAnalysisType;
        gAnalysisFamily = isFieldTypeSeepage() ? kAnalysisFamilySeepage : kAnalysisFamilyHeat;
        runDocumentRoutine(kCheckFieldSessionItem);
        if (!gSolvedCoupled && hasSolutionResults())
            runDocumentRoutine(kLocateFieldPassResults);
    } else {
        gAnalysisType = gStructAnalysisType;
        gAnalysisFamily = kAnalysisFamilyStructure;
        runDocumentRoutine(kCheckStructureSessionItem);
        if (gSolvedCoupled && hasSolutionResults())
            reloadFrameResults();
        else
            runDocumentRoutine(kReloadStructurePassResults); // the step table and results of separate passes
    }
    runDocumentRoutine(kRefreshSubjectSettings);
}

void switchSessionCommand(int16_t position)
{
    if (position == 1)
        switchSession(kSubjectField);
    else if (position == 2)
        switchSession(kSubjectStructure);
}

// ==== The module after a read ================================================================

// The unsaturated-flow module has no construction stages: a model read into it drops
// them. The other modules keep what the file held.
void applyEditionAfterModelRead()
{
    if (isUnsaturatedFlowEdition()) {
        gMultiStageOn = 0;
        gStageCount = 0;
    }
}

// ==== File status and hidden objects ========================================================

bool updateFileStatus()
{
    gLoadedStepIndex = 0;
    if (gMainViewWindow == kNoWindow || !gModelFileSpec.path || !gModelFileSpec.path[0])
        return false; // an untitled model has no file to look at
    FileStream stream = kNoFileStream;
    if (!openExistingFileWithNotice(&gModelFileSpec, &stream))
        return false;
    int32_t header[kResultHeaderInts];
    std::memset(header, 0, sizeof header);
    bool read = readResultFileHeader(stream, gModelDataEnd, header);
    gResultState = read ? storedResultStateOfFamily(gAnalysisFamily) : kResultsNone;
    if (read && hasSolutionResults()) {
        readResultItemOffsets(stream, gResultDataStart);
        runDocumentRoutine(kReadStoredFrameResults);
        installPostprocessMenu();
        installDiagramMenu();
    }
    closeFileStream(stream);
    return read;
}

bool hasHiddenObjects()
{
    for (int i = 0; i < gSurfaceMeshCount; i++)
        if (gSurfaceMeshTable[i] && !gSurfaceMeshTable[i]->visible)
            return true;
    for (int i = 0; i < gVolumeMeshCount; i++)
        if (gVolumeMeshTable[i] && !gVolumeMeshTable[i]->visible)
            return true;
    return false;
}

void warnHiddenObjects()
{
    if (hasHiddenObjects())
        showInfoNotice("There are hidden objects!");
}

static bool updateFileStatusRoutine()
{
    return updateFileStatus();
}

void installDocumentCommands()
{
    setDocumentRoutine(kUpdateFileStatus, updateFileStatusRoutine);
}
