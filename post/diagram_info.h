// The Diagram Info panel: the current member diagram's value at a sampling position along
// one member (a curve in the curve selection mode, a line element in the line-element
// selection mode), given as a length from the member start or a ratio of its length, with
// the curves that overlap the member at its probe point. Opened by the selection modes
// while member diagrams are shown; its controls come back through the tool-window router.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/vector_math.h"
#include "platform/types.h"

const int16_t kDiagramInfoTemplate = 351;  // dialog "Diagram Info"
const int16_t kModeIdDiagramInfo = 511;    // command code while the panel is in use
const int kOverlappedCurveSlots = 21;      // overlapped curves the panel lists

extern WindowHandle gDiagramInfoPanel;     // the panel; kNoWindow while closed
extern CurveRecord* gDiagramInfoCurve;     // the member in the curve selection mode
extern ElementRecord* gDiagramInfoElement; // the member in the line-element selection mode
extern double gDiagramSampleLength;        // sampling position, length from the member start
extern double gDiagramSampleRatio;         // the same as a ratio of the member length (0.5 when the panel opens)
extern double gDiagramMemberLength;        // the member length
extern uint8_t gDiagramSampleByRatio;      // 1 while the ratio is typed, 0 while the length is
extern int32_t gDiagramTypedNumber;        // member number typed into the panel, applied by "<<"
extern CurveRecord* gOverlappedCurves[kOverlappedCurveSlots]; // curves at the probe point
extern int16_t gOverlappedCurveCount;      // entries of gOverlappedCurves
extern PackedPoint gDiagramProbePoint;     // window point at which the overlapped curves are collected
extern uint8_t gDiagramNumberNoticeShown;  // the invalid-number notice was shown this run
extern double gDiagramInfoValues[3];       // the values shown last

// Registers the template, the tool-window route and the clean-up of command 511 (once).
void installDiagramInfoPanel();

// Opens or raises the panel for a curve (curve selection mode) or a line element (other
// modes); a null member does nothing.
void openDiagramInfo(void* member);
// Writes the panel for the current member; nothing while closed, outside the modes 11 and
// 16 or without a member.
void fillDiagramInfo();
// A command of control `id` (8 to 42).
void handleDiagramInfoCommand(int16_t id);
// Sets gDiagramTypedNumber and acts as the panel's "<<" button.
void applyDiagramInfoNumber(int32_t number);
// The previous (backwards) or next overlapped curve becomes the member, wrapping at the ends.
void stepDiagramInfoCurve(int16_t backwards);
// Evaluates the diagram at the sampling position into values (three doubles) and shows it;
// false when no element holds the position.
bool showDiagramValueAtPosition(double values[3]);
// Destroys the panel and puts back the display settings the opener changed.
void closeDiagramInfo();
// The curves that pass within the pick tolerance of `point` (window pixels), in table order,
// into gOverlappedCurves (at most 21); returns the count.
int16_t collectOverlappedCurves(PackedPoint point);
