// The Object List View: a modeless panel (View > Object List View) listing the curves,
// surface meshes or volume meshes by number and name, with a search field, the named-only
// filter, three list orders, the reservation of objects (kept across selections, saved to
// and read from object list files) and a preview that draws the selected objects with its
// own rotation, pan and zoom. Also the sorted object lists it shares with the stage window
// and the view-scale combo of its preview. One of the headers other folders include.
// Called by the View menu, the selection modes, the tool-window router, the panel's own
// procedure and the object list files.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"

// ---- Panel state (interaction/object_list_view.cpp) ---------------------------------------

const int16_t kObjectListViewTemplate = 370;   // dialog of the panel
const int16_t kObjectListModeId = -259;        // command code of the open panel
const int16_t kObjectListKindCurves = 1;       // gSelectionState values the list follows
const int16_t kObjectListKindSurfaces = 2;
const int16_t kObjectListKindVolumes = 3;
const int kObjectListSearchLimit = 64;         // search texts of this length or more are cut to 63

extern WindowHandle gObjectListKindCombo;      // the list-kind combo (control 3); kNoWindow while closed
extern WindowHandle gObjectListControl;        // the list box that shows the lines (control 5)
extern WindowHandle gObjectListTrackbar;       // the preview zoom trackbar (control 1), made at run time
extern int16_t gObjectListOrder;               // 1 by number, 2 names A to Z, 3 names Z to A; 2 at start-up
extern uint8_t gObjectListNamedOnly;           // only objects with a name are listed
extern uint8_t gObjectListPreviewShown;        // the preview is open (wide panel); kept between openings
extern uint8_t gPreviewNodeNumbers;            // node numbers drawn in the preview; cleared at every opening
extern uint8_t gPreviewElementNumbers;         // element numbers drawn in the preview; cleared at every opening
extern uint8_t gPreviewDragBusy;               // a pan or rotate drag of the preview runs
extern PlatRect gPreviewRect;                  // the preview area (control 26), panel client pixels
extern int16_t gPreviewCentre[2];              // its centre
extern int16_t gPreviewPan[2];                 // pan offset in pixels; 0 whenever the listed selection changes
extern double gPreviewRotation[3][3];          // rotation of the preview (rows model axes)
extern double gPreviewAngles[3];               // the view angles it is built from
extern double gPreviewZoom;                    // preview zoom; the main view's zoom factor at every opening
extern double gViewScaleFactor;                // view-scale factor of the preview (View Scale combo), 1 at opening
extern int16_t gObjectListNarrowWidth;         // panel width with the preview closed, pixels
extern int16_t gObjectListWideWidth;           // panel width with the preview open, pixels
extern int16_t gObjectListHeight;              // panel height, pixels

// The sorted object lists: every object of its table in list order; each object's list
// number is its table position (0-based).
extern CurveRecord** gObjectListCurves;
extern int32_t gObjectListCurveCount;
extern SurfaceMeshRecord** gObjectListSurfaceMeshes;
extern int32_t gObjectListSurfaceMeshCount;
extern VolumeMeshRecord** gObjectListVolumeMeshes;
extern int32_t gObjectListVolumeMeshCount;

// ---- The panel --------------------------------------------------------------------------------

// View > Object List View: opens the panel (or brings it to the top), enters the selection
// mode of the model's geometric kind and lists its objects.
void openObjectListView();
// Closes the open panel unless mode or command `code` keeps it; returns `code` when kept,
// 0 when closed. 0 closes unconditionally.
int closeObjectListViewUnlessKept(int16_t code);
// The panel's commands by control id and notification code (ids outside 1 to 37 ignored).
void handleObjectListViewCommand(int16_t id, int16_t notification);
// After the zoom trackbar moved: the preview zoom from its position, the preview redrawn.
void applyObjectListPreviewZoom();
// A press in the panel: a right-button drag pans the preview, a left-button drag rotates it.
void handleObjectListViewMousePress();
// Redraws the preview (nothing while it is closed).
void highlightObjectListSelection();
// After a pick in the model view: the line of each selected object of the listed kind
// becomes the list selection in turn; the preview is redrawn.
void showSelectionInObjectList();
// After an object's name changed: its line is formatted again and, when the object is
// selected, made the list selection.
void refreshCurveListLine(const CurveRecord* curve);
void refreshSurfaceMeshListLine(const SurfaceMeshRecord* mesh);
void refreshVolumeMeshListLine(const VolumeMeshRecord* mesh);
// The preview rectangle in panel client pixels.
void getObjectListPreviewRect(PlatRect* out);
// The text of a list line: "+" for a reserved object, else a blank; the list number + 1 in
// the width of `count` ("%1d" below 10 objects ... "%4d" below 10000, then "%d"); " : "
// and the name. `out` holds at least 64 + kCurveNameLength bytes.
void formatObjectListLine(int32_t count, int32_t listNumber, const char* name, uint8_t reserved, char* out);

// ---- The sorted object lists ----------------------------------------------------------------

// Takes the window's list control (the panel's control 5), puts the kind combo on the
// kind of gSelectionState, builds and sorts the three lists and refills the list.
void initObjectList(WindowHandle window);
// Refills the list box from the lists of the gSelectionState kind.
void refreshObjectList();
void fillObjectList();
// Picks the object of list line `line` as a click in the model view would (Shift toggles,
// otherwise the kind's selection is cleared first), redraws the highlight and the preview.
void selectObjectListEntry(int32_t line);
// Selects the first listed object whose name begins with the text (case ignored); its line
// becomes the list selection. Nothing when none matches.
void searchObjectList(const char* text, int length);
// Enters the selection mode of list kind 1 (curves, 11), 2 (surfaces, 14) or 3 (volumes, 15).
void selectObjectKindForList(int16_t kind);
void buildObjectListArrays();
void sortObjectListArrays();
void freeObjectListArrays();

// ---- The reservation --------------------------------------------------------------------------
// Surface and volume meshes carry it in their objectListMark; the curves' marks are kept
// here, by record, and forgotten for records that left the curve table.

bool isCurveReserved(const CurveRecord* curve);
void setCurveReserved(CurveRecord* curve, uint8_t reserved);
// Every reservation mark of the kind (1 curves, 2 surface meshes, 3 volume meshes) cleared.
void clearReservationOfKind(int16_t kind);
// The reservation of the kind as the file lists it: 1-based table numbers in table order;
// returns their count (`numbers` may be null to count only).
int32_t collectReservedNumbers(int16_t kind, int32_t* numbers);
// Reserves object `number` (1-based) of the kind; false (nothing changed) out of range.
bool reserveObjectByNumber(int16_t kind, int32_t number);
// After a list file replaced the reservation of the kind: the kind combo on its entry,
// its selection mode entered and the list refilled.
void showReadReservation(int16_t kind);

// ---- View-scale combo of the preview ----------------------------------------------------------

// Fills control `item` of the dialog with the 15 factors "1 / 128" to "128"; it becomes the
// current scale combo. Returns it.
WindowHandle fillScaleFactorCombo(WindowHandle dialog, int32_t item);
// The entry (0 to 14) whose factor range holds gViewScaleFactor.
int findScaleComboIndex();
// Selects entry `index` of the current scale combo.
void setScaleComboIndex(int index);
// For notification 1 (selection change) the chosen entry of the current scale combo, else -1.
int getScaleComboIndex(int16_t notification);
// gViewScaleFactor = 2^(index - 7).
void applyScaleFactorChoice(int index);
// Redraws the window's scaled picture (for the Object List View, its preview).
void redrawScaledResultWindow(WindowHandle window);

// ---- Start-up ---------------------------------------------------------------------------------

// Registers the panel's dialogs, its tool-window route and close service, the View menu
// item and the selection-mode hooks that keep the list current. Called by installServices.
void installObjectListView();
