// The Divide menu (menu 502), built at run time from two user-editable lists (division
// counts and division weights), its item dialogs (Division Items 503, Weight Items 505,
// Other Weight 506) and the Curve Division tool window (507). Choosing a count or a weight
// makes it current and divides the selected curves at once. Called by the menu dispatcher,
// the menu states, the tool-window router and the menu bar's build.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"

const int16_t kDivideMenu = 502;                 // the Divide menu's number
const int kDivisionListCapacity = 20;            // entries of each list
const int32_t kDivisionItemsDialog = 503;        // "Division Items"
const int32_t kWeightItemsDialog = 505;          // "Weight Items"
const int32_t kOtherWeightDialog = 506;          // "Other Weight"
const int32_t kCurveDivisionWindowTemplate = 507; // the "Curve Division" tool window

// ---- The two lists and their current entries ------------------------------------------

extern int16_t gDivisionList[kDivisionListCapacity];           // division counts
extern int16_t gDivisionListCount;                             // entries in use
extern int16_t gCurrentDivisionEntry;                          // index of the current count
extern double gWeightList[kDivisionListCapacity][2];           // weights: start, end
extern int16_t gWeightListCount;                               // entries in use
extern int16_t gCurrentWeightEntry;                            // index; the Other Weight position after Other Weight
extern double gCustomWeightStart;                              // the Other Weight's start (and the window's W); -1 not set
extern double gCustomWeightEnd;                                // its end
extern int16_t gDivisionWindowCount;                           // N of the Curve Division window; 0 not set
extern uint8_t gApplyDivisionAsWhole;                          // the window's "Apply as a whole"
extern uint8_t gApplyToNewCurves;                              // the window's "Apply to all new curves"
extern WindowHandle gCurveDivisionWindow;                      // the tool window; kNoWindow while closed

// Item positions of the built menu (recomputed by every build).
extern int16_t gDivideSmartPosition;
extern int16_t gOtherWeightPosition;

// Start-up values of the lists and the current settings.
void setDivisionDefaults();
// Builds menu 502 from the lists: items, check marks, Reverse Weight by the selection.
void buildDivideMenu();
// When the menu opens: selection flags, Reverse Weight, the text of item 1 by Ctrl.
void refreshDivideMenu();
// Menu 502's handler: the item at the 1-based position.
void handleDivideMenu(int16_t position);

// The item dialogs (modal): the lists edited, the menu rebuilt when they changed.
void editDivisionItems();
void editWeightItems();
void chooseOtherWeight();
// Their command routines: 1 close with OK, -1 close with Cancel, 0 stay open.
void initDivisionItemsDialog(WindowHandle dialog);
int handleDivisionItemsCommand(WindowHandle dialog, int32_t id);
void initWeightItemsDialog(WindowHandle dialog);
int handleWeightItemsCommand(WindowHandle dialog, int32_t id);
void initOtherWeightDialog(WindowHandle dialog);
int handleOtherWeightCommand(WindowHandle dialog, int32_t id);

// The Curve Division window: opened (or brought to the front), its controls, its refresh
// and its close.
void openCurveDivisionWindow();
void handleCurveDivisionWindowCommand(int16_t id);
void refreshCurveDivisionWindow();
void closeCurveDivisionWindow();
// The window's N one up or down (not below 1), shown in field 9.
void stepDivisionWindowCount(bool up);
// Get: N from the divisions of the selected curves, W from a single selected curve.
void takeDivisionsFromSelectedCurves();
