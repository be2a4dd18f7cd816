// The Module Selection dialog (template 178): two pictures, the geotechnical module
// (control 1) and the general module (control 2), lit while the pointer is near them; a
// click on one chooses its module. Caller: File > New while the module preference asks
// for a choice at each new model.
#include "shell/module_selection.h"

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/resource.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/fonts.h"
#include "shell/shell.h"
#include "shell/window_ops.h"

// ---- The template -------------------------------------------------------------------------

// The pictures have no artwork of their own yet: a name under each keeps them apart.
static const PlatDialogItem kModuleSelectionItems[] = {
    {kClassStatic, 65535, "Please select one of the following two modules:", kSsLeft, 7, 7, 176, 10},
    {kClassStatic, 1, nullptr, kSsBitmap | kSsNotify, 20, 22, 59, 40},
    {kClassStatic, 2, nullptr, kSsBitmap | kSsNotify, 110, 22, 59, 40},
    {kClassStatic, 65535, "Geotechnical", kSsCentre, 12, 74, 75, 10},
    {kClassStatic, 65535, "General", kSsCentre, 102, 74, 75, 10},
};

static const PlatDialogTemplate kModuleSelectionTemplate = {
    kModuleSelectionDialog, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre,
    "Module Selection", nullptr, 8, 190, 90, kModuleSelectionItems,
    (int)(sizeof(kModuleSelectionItems) / sizeof(kModuleSelectionItems[0]))};

// ---- The pictures -------------------------------------------------------------------------

// Fills the picture with a plain face and a frame; the lit forms get a strong frame.
static void paintModulePicture(PlatImage* image, uint32_t face, uint32_t frame, int frameWidth)
{
    for (int32_t y = 0; y < image->height; y++) {
        for (int32_t x = 0; x < image->width; x++) {
            bool edge = x < frameWidth || y < frameWidth || x >= image->width - frameWidth ||
                        y >= image->height - frameWidth;
            image->pixels[y * image->stride + x] = edge ? frame : face;
        }
    }
}

static int paintGeotechPicture(PlatImage* image)
{
    paintModulePicture(image, 0x00C8B48C, 0x00605030, 1);
    return 1;
}

static int paintGeneralPicture(PlatImage* image)
{
    paintModulePicture(image, 0x00A0B4D2, 0x00304860, 1);
    return 1;
}

static int paintGeotechPictureLit(PlatImage* image)
{
    paintModulePicture(image, 0x00E6D2AA, 0x000000FF, 3);
    return 1;
}

static int paintGeneralPictureLit(PlatImage* image)
{
    paintModulePicture(image, 0x00C8D7F0, 0x000000FF, 3);
    return 1;
}

static const PlatBitmapResource kModulePictures[] = {
    {kModuleGeotechPicture, nullptr, 88, 76, nullptr, paintGeotechPicture},
    {kModuleGeneralPicture, nullptr, 88, 76, nullptr, paintGeneralPicture},
    {kModuleGeotechPictureLit, nullptr, 88, 76, nullptr, paintGeotechPictureLit},
    {kModuleGeneralPictureLit, nullptr, 88, 76, nullptr, paintGeneralPictureLit},
};

// ---- State of the open dialog (one at a time: it is modal) --------------------------------

static GdiHandle gModulePictureNormal[2] = {0, 0}; // normal pictures of controls 1 and 2
static GdiHandle gModulePictureLit[2] = {0, 0};    // highlighted pictures of controls 1 and 2
static PlatRect gModuleHoverArea[2] = {};          // enlarged control rectangles, dialog client coordinates
static int gModuleHoverIndex = -1;                 // index of the lit picture; -1 none

// Shows the normal or the lit picture in control `index` + 1.
static void showModulePicture(WindowHandle dialog, int index, bool lit)
{
    GdiHandle picture = lit ? gModulePictureLit[index] : gModulePictureNormal[index];
    platSendDlgItemMessage(dialog, index + 1, kStmSetImage, (uintptr_t)kImageBitmap, (intptr_t)picture);
}

// Loads the pictures, shows the normal ones and records the hover areas: each control's
// rectangle enlarged by 10 pixels left, top and right and by 20 at the bottom.
static void initModuleSelection(WindowHandle dialog)
{
    setDialogTitleLineFont(dialog);
    gModulePictureNormal[0] = platLoadBitmap(kModuleGeotechPicture);
    gModulePictureNormal[1] = platLoadBitmap(kModuleGeneralPicture);
    gModulePictureLit[0] = platLoadBitmap(kModuleGeotechPictureLit);
    gModulePictureLit[1] = platLoadBitmap(kModuleGeneralPictureLit);
    gModuleHoverIndex = -1;
    for (int index = 0; index < 2; index++) {
        showModulePicture(dialog, index, false);
        PlatRect area;
        getDialogItemRectInDialog(dialog, index + 1, &area);
        area.left -= 10;
        area.top -= 10;
        area.right += 10;
        area.bottom += 20;
        gModuleHoverArea[index] = area;
    }
}

// Lights the picture whose hover area holds the point (edges included), putting the
// previous one back first.
static void trackModuleHover(WindowHandle dialog, int32_t x, int32_t y)
{
    int index = -1;
    for (int i = 0; i < 2; i++) {
        const PlatRect& area = gModuleHoverArea[i];
        if (x >= area.left && x <= area.right && y >= area.top && y <= area.bottom) {
            index = i;
            break;
        }
    }
    if (index == gModuleHoverIndex)
        return;
    if (gModuleHoverIndex >= 0)
        showModulePicture(dialog, gModuleHoverIndex, false);
    if (index >= 0)
        showModulePicture(dialog, index, true);
    gModuleHoverIndex = index;
}

intptr_t moduleSelectionDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                   intptr_t lParam)
{
    if (gQuietUpdate)
        return 0;
    switch (message) {
    case kMsgInitDialog:
        initModuleSelection(dialog);
        return 1;
    case kMsgMouseMove:
        trackModuleHover(dialog, platSignedLowWord(lParam), platSignedHighWord(lParam));
        return 1;
    case kMsgCommand:
        // The geotechnical picture chooses that module; anything else (the general
        // picture, Escape) the general module.
        gEditionCode = platLowWord((intptr_t)wParam) == 1 ? kEditionGeotechnical : kEditionGeneral;
        platEndDialog(dialog, 1);
        return 1;
    default:
        return 0;
    }
}

// Frees the pictures of the dialog once it has closed.
static void releaseModulePictures()
{
    for (int i = 0; i < 2; i++) {
        if (gModulePictureNormal[i])
            platDeleteObject(gModulePictureNormal[i]);
        if (gModulePictureLit[i])
            platDeleteObject(gModulePictureLit[i]);
        gModulePictureNormal[i] = 0;
        gModulePictureLit[i] = 0;
    }
}

void runModuleSelectionDialog()
{
    platRegisterDialogTemplate(&kModuleSelectionTemplate);
    platRegisterBitmapResources(kModulePictures, (int)(sizeof(kModulePictures) / sizeof(kModulePictures[0])));
    platDialogBox(kModuleSelectionDialog, gFrameWindow, moduleSelectionDialogProc, 0);
    releaseModulePictures();
}
