// The cursor set: the program's cursor resources (names and hot spots) registered with
// the resource registry, the set loaded once at start-up, and the one-line setters that
// make a cursor of the set current. Called by the cursor rules, the tools and every long
// operation (the wait cursor).
#include "shell/cursors.h"

#include "platform/input.h"
#include "platform/resource.h"
#include "shell/panel_windows.h"
#include "shell/window_handles.h"

// ============================== Globals ==============================
int gCursorSet[kCursorCount] = {}; // loaded by loadCursorSet; shared shapes, never destroyed
int gForcedCursor = 0;             // set and cleared by the drags that force a shape

namespace {

// The program cursors from "Cross" on, in the order of the set, with their hot spots in
// the 32 x 32 cell, under resource ids 4101 on.
const PlatCursorResource kProgramCursors[] = {
    {4101, "Cross", 0, 16, 16},          {4102, "Finger", 0, 10, 9},
    {4103, "LineMove", 0, 15, 11},       {4104, "WhiteArrow", 0, 12, 8},
    {4105, "Hand", 0, 14, 17},           {4106, "Revolves", 0, 0, 0},
    {4107, "Rainbow", 0, 13, 11},        {4108, "PullHand", 0, 6, 9},
    {4109, "GrabHand", 0, 16, 13},       {4110, "FourArrow", 0, 15, 17},
    {4111, "FourArrowGrab", 0, 14, 15},  {4112, "QuestionMark", 0, 10, 9},
    {4113, "EraseMark", 0, 10, 9},       {4114, "Capture", 0, 16, 16},
    {4115, "Camera", 0, 16, 16},         {4116, "EyeDropper", 0, 8, 22},
    {4117, "Bucket", 0, 10, 21},         {4118, "YieldSurfRight", 0, 5, 5},
    {4119, "YieldSurfLeft", 0, 10, 5},   {4120, "YieldSurfRightDown", 0, 5, 10},
    {4121, "YieldSurfLeftDown", 0, 10, 10}, {4122, "YieldSurfPointDown", 0, 0, 10},
    {4123, "YieldSurfPointUp", 0, 0, 0},
};
const int kProgramCursorCount = sizeof kProgramCursors / sizeof kProgramCursors[0];
static_assert(kProgramCursorCount == kCursorCount - kCursorIdCross, "one resource per program cursor");

void setCursorById(int cursorId)
{
    platSetCursor(gCursorSet[cursorId]);
}

// True when the open tool panel is one of the five attribute panels that pick values.
bool isAssignPanelOpen()
{
    if (gCurrentToolPanel == kNoWindow)
        return false;
    return gCurrentToolPanel == gBoundaryConditionPanel || gCurrentToolPanel == gPropertyPanel ||
           gCurrentToolPanel == gLoadConditionPanel || gCurrentToolPanel == gFieldBoundaryPanel ||
           gCurrentToolPanel == gLocalAxisPanel;
}

} // namespace

void loadCursorSet()
{
    platRegisterCursorResources(kProgramCursors, kProgramCursorCount);
    gCursorSet[kCursorIdWait] = platLoadCursor(kCursorWait);
    gCursorSet[kCursorIdArrow] = platLoadCursor(kCursorArrow);
    for (int i = 0; i < kProgramCursorCount; i++)
        gCursorSet[kCursorIdCross + i] = platLoadCursorNamed(kProgramCursors[i].name);
    gForcedCursor = 0;
}

const char* getCursorResourceName(int cursorId)
{
    if (cursorId < kCursorIdCross || cursorId >= kCursorCount)
        return nullptr;
    return kProgramCursors[cursorId - kCursorIdCross].name;
}

void setWaitCursor() { setCursorById(kCursorIdWait); }
void setArrowCursor() { setCursorById(kCursorIdArrow); }
void setCrossCursor() { setCursorById(kCursorIdCross); }
void setFingerCursor() { setCursorById(kCursorIdFinger); }
void setLineMoveCursor() { setCursorById(kCursorIdLineMove); }
void setHandCursor() { setCursorById(kCursorIdHand); }
void setRevolvesCursor() { setCursorById(kCursorIdRevolves); }
void setRainbowCursor() { setCursorById(kCursorIdRainbow); }
void setPullHandCursor() { setCursorById(kCursorIdPullHand); }
void setGrabHandCursor() { setCursorById(kCursorIdGrabHand); }
void setFourArrowCursor() { setCursorById(kCursorIdFourArrow); }
void setFourArrowGrabCursor() { setCursorById(kCursorIdFourArrowGrab); }
void setQuestionMarkCursor() { setCursorById(kCursorIdQuestionMark); }
void setEraseMarkCursor() { setCursorById(kCursorIdEraseMark); }
void setCaptureCursor() { setCursorById(kCursorIdCapture); }
void setCameraCursor() { setCursorById(kCursorIdCamera); }
void setEyeDropperCursor() { setCursorById(kCursorIdEyeDropper); }
void setBucketCursor() { setCursorById(kCursorIdBucket); }
void setYieldSurfRightCursor() { setCursorById(kCursorIdYieldSurfRight); }
void setYieldSurfLeftCursor() { setCursorById(kCursorIdYieldSurfLeft); }
void setYieldSurfRightDownCursor() { setCursorById(kCursorIdYieldSurfRightDown); }
void setYieldSurfLeftDownCursor() { setCursorById(kCursorIdYieldSurfLeftDown); }
void setYieldSurfPointDownCursor() { setCursorById(kCursorIdYieldSurfPointDown); }
void setYieldSurfPointUpCursor() { setCursorById(kCursorIdYieldSurfPointUp); }

void setAssignPickCursor()
{
    if (isAssignPanelOpen())
        setCursorById(kCursorIdEyeDropper);
}

void setAssignFillCursor()
{
    if (isAssignPanelOpen() || (gCurrentToolPanel != kNoWindow && gCurrentToolPanel == gDynamicMotionPanel))
        setCursorById(kCursorIdBucket);
}
