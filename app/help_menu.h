// The Help menus (920 in most modules, 926 in the unsaturated-flow module): the About
// dialogs, the companion programs started from the start-up folder, the help file and
// the settings library, and the Recent File Management item. Installed at start-up.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int32_t kAboutGeneralDialog = 921;  // About of the general, fluid and unsaturated-flow modules
const int32_t kAboutGeotechDialog = 925;  // About of the geotechnical module
const int32_t kAboutGeneralPicture = 981; // picture of dialog 921
const int32_t kAboutGeotechPicture = 4120; // picture of dialog 925

extern char gStartFolder[1024];   // the companion programs' folder; empty: the start folder of the run
extern int16_t gAboutPictureId;   // the bitmap the next About dialog shows
extern uint8_t gAboutDialogInit;  // set while the About dialog handles its init message

// Help menu 920 and 926 by 1-based item position.
void helpMenuCommand(int16_t position);
void unsaturatedFlowHelpMenuCommand(int16_t position);
// Item 4 of the Help menu in the bar by module ("About Tessaron", ...).
void setAboutItemText();
// The About dialogs (921 with picture 981, 925 with picture 4120) and their procedure.
void showAboutDialogGeneral();
void showAboutDialogGeotech();
intptr_t aboutDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
// The companion programs "help.exe", "ScreenDemo.exe" and "ConnectHalvorn.exe" started
// from the start-up folder; a program that cannot be started gets its notice.
void launchOnlineManual();
void launchScreenDemo();
void launchHomePageConnector();
// Calls the export of "DrizmetSetting.dll"; a missing library gets its notice.
void callSettingsLibrary(const char* exportName);
// Opens "Drizmet.HLP" in the help viewer; "The help file is not installed." when it fails.
void openDrizmetHelpFile();

// The Help menus' start-up work (their handlers are rows of the menu dispatcher; the
// dialogs register their templates when they open).
void installHelpMenu();
