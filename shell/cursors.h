// The cursor set of the program: the system wait and arrow cursors and the program's own
// cursor resources, loaded once at start-up, and one setter per shape. Called by the
// cursor shape rules, the tools and the long operations.
#pragma once

#include <cstdint>

// The cursors of the set, in the order they are loaded.
enum CursorId {
    kCursorIdWait, kCursorIdArrow, kCursorIdCross, kCursorIdFinger, kCursorIdLineMove,
    kCursorIdWhiteArrow, kCursorIdHand, kCursorIdRevolves, kCursorIdRainbow, kCursorIdPullHand,
    kCursorIdGrabHand, kCursorIdFourArrow, kCursorIdFourArrowGrab, kCursorIdQuestionMark,
    kCursorIdEraseMark, kCursorIdCapture, kCursorIdCamera, kCursorIdEyeDropper, kCursorIdBucket,
    kCursorIdYieldSurfRight, kCursorIdYieldSurfLeft, kCursorIdYieldSurfRightDown,
    kCursorIdYieldSurfLeftDown, kCursorIdYieldSurfPointDown, kCursorIdYieldSurfPointUp,
    kCursorCount
};

extern int gCursorSet[kCursorCount]; // CursorId: shape handle of each cursor, 0 before loadCursorSet
extern int gForcedCursor;            // shape that overrides the cursor rules while set; 0: none

// Registers the program's cursor resources and loads the set; clears gForcedCursor.
void loadCursorSet();
// The resource name of a program cursor ("Cross", "Finger", ...); null for the two
// system cursors and ids outside the set.
const char* getCursorResourceName(int cursorId);

void setWaitCursor();
void setArrowCursor();
void setCrossCursor();
void setFingerCursor();
void setLineMoveCursor();
void setHandCursor();
void setRevolvesCursor();
void setRainbowCursor();
void setPullHandCursor();
void setGrabHandCursor();
void setFourArrowCursor();
void setFourArrowGrabCursor();
void setQuestionMarkCursor();
void setEraseMarkCursor();
void setCaptureCursor();
void setCameraCursor();
void setEyeDropperCursor();
void setBucketCursor();
void setYieldSurfRightCursor();
void setYieldSurfLeftCursor();
void setYieldSurfRightDownCursor();
void setYieldSurfLeftDownCursor();
void setYieldSurfPointDownCursor();
void setYieldSurfPointUpCursor();
// "EyeDropper" when the open tool panel is an attribute assignment panel; else nothing.
void setAssignPickCursor();
// "Bucket" when it is one of those panels or the dynamic motion panel; else nothing.
void setAssignFillCursor();
