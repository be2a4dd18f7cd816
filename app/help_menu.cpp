// The Help menus 920 and 926: the About dialogs of the modules, the companion programs
// (online manual, screen demo, home page connector) started from the start-up folder
// through the platform's process layer, the Drizmet help file and settings library, and
// Recent File Management. Installed from installServices; reached from the menu dispatcher.
#include "app/help_menu.h"

#include <cstdio>
#include <cstring>

#include "app/project_info.h"
#include "app/recent_files.h"
#include "app/title_windows.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/resource.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/update_history.h"
#include "view/view_redraw.h"

char gStartFolder[1024] = "";   // the companion programs' folder; empty: the layer's start folder
int16_t gAboutPictureId = 0;    // picture of the next About dialog
uint8_t gAboutDialogInit = 0;   // the About dialog is handling its init message

// ==== Templates and pictures ======================================================================

// The About dialogs hold only their picture (control 3), sized in dialog units; any command
// (Return, Escape, a click) closes them.
static const PlatDialogItem kAboutGeneralItems[] = {
    {kClassStatic, 3, "", kSsBitmap | kSsCentreImage, 0, 0, 140, 140},
};
static const PlatDialogItem kAboutGeotechItems[] = {
    {kClassStatic, 3, "", kSsBitmap | kSsCentreImage, 0, 0, 400, 215},
};
const uint32_t kAboutStyle = kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre;
static const PlatDialogTemplate kAboutTemplates[] = {
    {kAboutGeneralDialog, kAboutStyle, "About Tessaron", nullptr, 8, 140, 140, kAboutGeneralItems, 1},
    {kAboutGeotechDialog, kAboutStyle, "About Pellagor", nullptr, 8, 400, 215, kAboutGeotechItems, 1},
};

// The About pictures: the program's name and version on a shaded face.
static int paintAboutGeneral(PlatImage* image)
{
    char line[64];
    std::snprintf(line, sizeof line, "Version %4.2f", displayVersionNumber(gProgramDataVersion));
    return paintProgramPicture(image, "Tessaron", line, 0x0080A0C8);
}
static int paintAboutGeotech(PlatImage* image)
{
    char line[64];
    std::snprintf(line, sizeof line, "Version %4.2f", displayVersionNumber(gProgramDataVersion));
    return paintProgramPicture(image, "Pellagor", line, 0x00C0A880);
}
static const PlatBitmapResource kAboutPictures[] = {
    {kAboutGeneralPicture, nullptr, 210, 210, nullptr, paintAboutGeneral},
    {kAboutGeotechPicture, nullptr, 600, 350, nullptr, paintAboutGeotech},
};

// ==== About ========================================================================================

intptr_t aboutDialogProc(WindowHandle dialog, uint32_t message, uintptr_t, intptr_t)
{
    if (gQuietUpdate)
        return 0;
    if (message == kMsgInitDialog) {
        gAboutDialogInit = 1;
        setDialogItemPicture(dialog, 3, platLoadBitmap(gAboutPictureId));
        refreshDialogItemPicture(dialog, 3);
        gAboutDialogInit = 0;
        return 1;
    }
    if (message == kMsgCommand) {
        if (!gAboutDialogInit)
            platEndDialog(dialog, kIdOk);
        return 1;
    }
    return 0;
}

// Runs About dialog `templateId` with the picture over the main view window.
static void showAboutDialog(int32_t templateId, int16_t picture)
{
    platRegisterDialogTemplates(kAboutTemplates, (int)(sizeof kAboutTemplates / sizeof kAboutTemplates[0]));
    platRegisterBitmapResources(kAboutPictures, (int)(sizeof kAboutPictures / sizeof kAboutPictures[0]));
    gAboutPictureId = picture;
    WindowHandle owner = gMainViewWindow != kNoWindow ? gMainViewWindow : gFrameWindow;
    suspendHoverInfo();
    platDialogBox(templateId, owner, aboutDialogProc, 0);
    resumeHoverInfo();
}

void showAboutDialogGeneral()
{
    showAboutDialog(kAboutGeneralDialog, kAboutGeneralPicture);
}

void showAboutDialogGeotech()
{
    showAboutDialog(kAboutGeotechDialog, kAboutGeotechPicture);
}

// About of menu 920 by module; the pre/post and unset modules have none.
static void showAboutOfEdition()
{
    switch (gEditionCode) {
    case kEditionGeneral:
    case kEditionFluid:
    case kEditionUnsaturatedFlow: showAboutDialogGeneral(); break;
    case kEditionGeotechnical: showAboutDialogGeotech(); break;
    default: break;
    }
}

void setAboutItemText()
{
    const char* english = nullptr;
    switch (gEditionCode) {
    case kEditionGeneral:
    case kEditionFluid: english = "About Tessaron"; break;
    case kEditionGeotechnical: english = "About Pellagor"; break;
    case kEditionProcessorOnly: english = "About VESMAR"; break;
    case kEditionUnset: english = "About Orbasco"; break;
    default: return; // the item keeps its text
    }
    if (!gHelpMenu)
        return;
    // The Chinese text: the word for About (code page 936), a blank and the name.
    char chinese[64];
    std::snprintf(chinese, sizeof chinese, "\xB9\xD8\xD3\xDA %s", english + 6);
    setMenuItemTextByLanguage(gHelpMenu, 4, english, nullptr, chinese, nullptr);
}

// ==== Companion programs, help file, settings library ====================================================

// Starts `program` from the start-up folder with that folder as its working folder and no
// arguments; a program that cannot be started gets `notice`.
static void launchCompanionProgram(const char* program, const char* notice)
{
    char path[1200];
    const char* folder = gStartFolder[0] ? gStartFolder : platGetStartFolder();
    ProcessHandle process = kNoProcess;
    if (platJoinPath(folder, program, path, sizeof path))
        process = platStartProcess(path, nullptr, folder);
    if (process == kNoProcess) {
        showNotice(notice);
        return;
    }
    platWaitForInputIdle(process, kPlatInfinite);
    platCloseProcess(process);
}

void launchOnlineManual()
{
    launchCompanionProgram("help.exe", "Online manual is not installed.");
}

void launchScreenDemo()
{
    launchCompanionProgram("ScreenDemo.exe", "Screen demo is not installed.");
}

void launchHomePageConnector()
{
    launchCompanionProgram("ConnectHalvorn.exe", "ConnectHalvorn.exe cannot be found.");
}

void callSettingsLibrary(const char* exportName)
{
    LibraryHandle library = platLoadLibrary("DrizmetSetting.dll");
    if (library == kNoLibrary) {
        showNotice("DrizmetSetting.dll cannot be found.");
        return;
    }
    PlatProc proc = platGetLibraryExport(library, exportName);
    if (proc)
        proc(); // the library stays loaded
}

void openDrizmetHelpFile()
{
    WindowHandle owner = gMainViewWindow != kNoWindow ? gMainViewWindow : gFrameWindow;
    if (platOpenHelpFile(owner, "Drizmet.HLP", kPlatHelpFinder, 0) == 0)
        showNotice("The help file is not installed.");
}

// ==== The menus ===================================================================================

void helpMenuCommand(int16_t position)
{
    switch (position) {
    case 1: launchOnlineManual(); break;
    case 4: showAboutOfEdition(); break;
    case 5: showUpdateHistory(); break;
    case 6: runRecentFileDialog(); break;
    default: break; // 2 (the outside solver's options) is not in the program
    }
}

void unsaturatedFlowHelpMenuCommand(int16_t position)
{
    switch (position) {
    case 1: launchOnlineManual(); break;
    case 2: openDrizmetHelpFile(); break;
    case 3: launchScreenDemo(); break;
    case 5: showAboutDialogGeneral(); break;
    case 6: callSettingsLibrary("HVVersion"); break;
    case 8: launchHomePageConnector(); break;
    case 9: callSettingsLibrary("HVSupport"); break;
    default: break;
    }
}

void installHelpMenu()
{
    // Nothing is registered here: installServices may run before the platform layer's own
    // state exists (the test programs call it from a static constructor). The About
    // templates and pictures are registered when a dialog opens, and the start folder is
    // the layer's, read when a program is started.
}
