// Custom views and the view transition: the five stored views of the model (angles, zoom,
// pan and the drawing grid), Set and Get Custom View, the animation from view 1 to view 2
// and its frame count dialog (579). Called by the View menu's submenus (135, 136 and the
// greenhouse twins), the keyboard hook's Escape and the document reset.
//
// Design notes: only the model dimension's angles and grid rows and columns are stored and
// restored; the others keep what they held. The transition redraws synchronously with the
// quick road, one picture per frame, and ends on view 2 applied exactly, so its last
// picture is view 2 whatever the rounding of the interpolation.
#include "post/result_views.h"

#include "core/defaults.h"
#include "core/services.h"
#include "geometry/grid.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/message.h"
#include "platform/static_control.h"
#include "shell/drawing_port.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

uint8_t gCustomViewSet[kCustomViewCount] = {};                 // no view stored at load
int16_t gCustomViewGridPitch[kCustomViewCount] = {};            // filled by storing
double gCustomViewGridScale[kCustomViewCount] = {};             // filled by storing
double gCustomViewZoom[kCustomViewCount] = {};                  // filled by storing
double gCustomViewAngles[kCustomViewCount][3] = {};             // filled by storing
double gCustomViewPan[kCustomViewCount][2] = {};                // filled by storing
double gCustomViewGridBox[kCustomViewCount][3][3] = {};         // filled by storing
uint8_t gCustomViewSetMode = 1;                                 // storing until the View menu says otherwise
int16_t gTransitionFrameCount = 25;                             // 25 at load

static const int16_t kSetCustomViewMenu = 135; // Set Custom View submenu of the general View menu
static const int kFramesEdit = 3;              // dialog 579's frame count field

// The model dimension's count of angles and grid rows and columns (2 or 3).
static int modelAxes()
{
    return gModelDimension == 2 ? 2 : 3;
}

// The grid's three reference rows: minimum, maximum, origin.
static double* gridRow(int row)
{
    return row == 0 ? gGridRange.minimum : row == 1 ? gGridRange.maximum : gGridRange.origin;
}

// ============================== Store and apply ==============================

void storeCustomView(int slot)
{
    if (slot < 0 || slot >= kCustomViewCount)
        return;
    gCustomViewGridPitch[slot] = gGridPitch;
    gCustomViewGridScale[slot] = gGridScale;
    int axes = modelAxes();
    for (int r = 0; r < axes; r++)
        for (int c = 0; c < axes; c++)
            gCustomViewGridBox[slot][r][c] = gridRow(r)[c];
    gCustomViewZoom[slot] = gZoomFactor;
    for (int k = 0; k < axes && gViewAngles; k++)
        gCustomViewAngles[slot][k] = gViewAngles[k];
    if (gPanOffsetSlot) {
        gCustomViewPan[slot][0] = gPanOffsetSlot[0];
        gCustomViewPan[slot][1] = gPanOffsetSlot[1];
    }
}

// The view matrices from the angles in force, the pan offset kept at `pan` when given.
static void rebuildViewRotation(const double* pan)
{
    anglesToRotationMatrix(gViewAngles, gViewRotation);
    applyZoom2dToViewMatrix();
    if (pan) {
        keepCentreOnScreen();
        if (gPanOffsetSlot) {
            gPanOffsetSlot[0] = pan[0];
            gPanOffsetSlot[1] = pan[1];
        }
    }
    if (gUseOpenGl)
        setGlPixelOrtho();
}

void applyCustomView(int slot)
{
    if (slot < 0 || slot >= kCustomViewCount || !gViewAngles)
        return;
    gGridPitch = gCustomViewGridPitch[slot];
    gGridScale = gCustomViewGridScale[slot];
    int axes = modelAxes();
    for (int r = 0; r < axes; r++)
        for (int c = 0; c < axes; c++)
            gridRow(r)[c] = gCustomViewGridBox[slot][r][c];
    gZoomFactor = gCustomViewZoom[slot];
    updateZoomScale();
    for (int k = 0; k < axes; k++)
        gViewAngles[k] = gCustomViewAngles[slot][k];
    rebuildViewRotation(gCustomViewPan[slot]);
    gPrevGridScale = gGridScale;
    gPrevGridPitch = gGridPitch;
}

void clearCustomViewFlags()
{
    for (int i = 0; i < kCustomViewCount; i++)
        gCustomViewSet[i] = 0;
}

// ============================== Menu commands ==============================

void setCustomViewCommand(int16_t position)
{
    if (position < 1 || position > kCustomViewCount)
        return;
    MenuHandle menu = getSubmenuSlot(kSetCustomViewMenu);
    if (gCustomViewSetMode) {
        if (menu)
            checkMenuItemAt(menu, position, 1);
        gCustomViewSet[position - 1] = 1;
        storeCustomView(position - 1);
    } else {
        if (menu)
            checkMenuItemAt(menu, position, 0);
        gCustomViewSet[position - 1] = 0;
    }
}

void getCustomViewCommand(int16_t position)
{
    if (position == 1)
        resetViewToDefault();
    else if (position >= 3 && position <= 7)
        applyCustomView(position - 3);
    else if (position == 8)
        playViewTransition();
    else if (position == 9)
        openTransitionFramesDialog();
    // Position 2, "Last Saved", needs the view-state section of the model file, which the
    // program does not read yet.
    redrawInputPanels();
    redrawModelView(kRedrawNewView, kRefreshExtents, kKeepFaces);
}

// ============================== Transition ==============================

// The notice for unset views; true when both are set.
static bool checkTransitionViews()
{
    if (gCustomViewSet[0] && gCustomViewSet[1])
        return true;
    if (!gCustomViewSet[0] && !gCustomViewSet[1])
        showNotice("Set view 1 and 2 before creating the transition frames.");
    else if (!gCustomViewSet[0])
        showNotice("View 1 has not been set.");
    else
        showNotice("View 2 has not been set.");
    return false;
}

void playViewTransition()
{
    if (!checkTransitionViews() || !gViewAngles)
        return;
    int axes = modelAxes();
    double from[3] = {0.0, 0.0, 0.0}, to[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < axes; k++) {
        from[k] = gCustomViewAngles[0][k];
        to[k] = gCustomViewAngles[1][k];
        if (from[k] - to[k] > 180.0)
            from[k] -= 360.0; // each angle turns the short way round
        else if (from[k] - to[k] < -180.0)
            to[k] -= 360.0;
    }
    int frames = gTransitionFrameCount > 0 ? gTransitionFrameCount : 1;
    double step = 1.0 / frames, t = 0.0;
    for (int frame = 0; frame < frames; frame++) {
        gZoomFactor = gCustomViewZoom[0] * (1.0 - t) + gCustomViewZoom[1] * t;
        gZoomScale2d = gZoomFactor * gZoomBaseScale;
        for (int k = 0; k < axes; k++)
            gViewAngles[k] = from[k] * (1.0 - t) + to[k] * t;
        if (gPanOffsetSlot)
            for (int m = 0; m < 2; m++)
                gPanOffsetSlot[m] = gCustomViewPan[0][m] * (1.0 - t) + gCustomViewPan[1][m] * t;
        anglesToRotationMatrix(gViewAngles, gViewRotation);
        applyZoom2dToViewMatrix();
        redrawModelView(kRedrawQuickPan, kKeepExtents, kKeepFaces);
        t += step;
    }
    applyCustomView(1);
    redrawModelView(kRedrawQuickPan, kKeepExtents, kKeepFaces);
}

// ============================== Frame count dialog ==============================

static const PlatDialogItem kTransitionFramesItems[] = {
    {kClassStatic, 9999, "View Transition Frames", kSsLeft, 0, 0, 0, 0},
    {kClassStatic, 65535, "Num. of trans frames ", kSsLeft, 0, 0, 0, 0},
    {kClassEdit, kFramesEdit, "", kEsAutoHScroll | kWsBorder | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 1, "O.K.", kBsDefPushButton | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 2, "Cancel", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
};

static const PlatDialogTemplate kTransitionFramesTemplate = {
    kTransitionFramesDialog, kWsPopup | kDsModalFrame | kDsCentre, "", nullptr, 8, 0, 0,
    kTransitionFramesItems, (int)(sizeof(kTransitionFramesItems) / sizeof(kTransitionFramesItems[0]))};

static int32_t sCandidateFrames = 25; // the count the dialog works on

// O.K.: the candidate when it lies in 5..9999; a notice and 0 (stay open) otherwise. A
// field that does not hold a whole number is refused too, so that the count taken is the
// one the field shows, not the last number it held while being typed.
static int acceptTransitionFrames(WindowHandle dialog)
{
    int32_t typed;
    if (!getDialogItemInt(dialog, kFramesEdit, &typed)) {
        showNotice(kInvalidNumberNotice);
        return 0;
    }
    sCandidateFrames = typed;
    if (sCandidateFrames <= 4) {
        showNotice("The number of frames is too small.");
        return 0;
    }
    if (sCandidateFrames >= 10000) {
        showNotice("The number of frames is too large.");
        return 0;
    }
    gTransitionFrameCount = (int16_t)sCandidateFrames;
    return 1;
}

static intptr_t transitionFramesProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t)
{
    if (gQuietUpdate)
        return 0;
    if (message == kMsgInitDialog) {
        setDialogTitleLineFont(dialog);
        setDialogItemInt(dialog, kFramesEdit, gTransitionFrameCount);
        return 1;
    }
    if (message != kMsgCommand)
        return 0;
    int32_t id = (int32_t)(wParam & 0xFFFF);
    if (id == kFramesEdit) {
        int32_t typed;
        if (getDialogItemInt(dialog, kFramesEdit, &typed))
            sCandidateFrames = typed;
    } else if (id == 1) {
        if (acceptTransitionFrames(dialog))
            platEndDialog(dialog, 1);
    } else if (id == 2) {
        platEndDialog(dialog, -1);
    }
    return 1;
}

void openTransitionFramesDialog()
{
    static bool registered = false;
    if (!registered) {
        platRegisterDialogTemplate(&kTransitionFramesTemplate);
        registered = true;
    }
    sCandidateFrames = gTransitionFrameCount;
    platDialogBox(kTransitionFramesDialog, gFrameWindow, transitionFramesProc, 0);
}
