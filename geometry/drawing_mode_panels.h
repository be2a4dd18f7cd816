// The small panels of four curve kinds in the drawing modes: "Center & Angle Arc" (the
// angle), "Circle Radius" (the radius), "B-Spline Curve" and "NURBS Curve" (the degree).
// Opened and closed by the drawing modes and their kind menus; their controls come back
// through the tool-window router.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int16_t kCenterAngleArcPanelTemplate = 487; // "Center & Angle Arc"
const int16_t kCircleRadiusPanelTemplate = 488;   // "Circle Radius"
const int16_t kBSplinePanelTemplate = 489;        // "B-Spline Curve"
const int16_t kNurbsPanelTemplate = 490;          // "NURBS Curve"

extern WindowHandle gCenterAngleArcPanel; // open panel, kNoWindow while closed
extern WindowHandle gCircleRadiusPanel;   // open panel, kNoWindow while closed
extern WindowHandle gBSplinePanel;        // open panel, kNoWindow while closed
extern WindowHandle gNurbsPanel;          // open panel, kNoWindow while closed

void openCenterAngleArcPanel();
// A control of the panel with its notification: 1 "Make Circle"; 2 the Degree field, whose
// typed angle is taken while the user types and checked when the entry ends (the field
// loses the focus, or "Make Circle", which then waits for a good angle).
void handleCenterAngleArcPanel(int16_t id, int16_t notification);
void closeCenterAngleArcPanel();
void refreshCenterAngleArcButton();
void openCircleRadiusPanel();
// The same for the Radius field (any number, no range).
void handleCircleRadiusPanel(int16_t id, int16_t notification);
void closeCircleRadiusPanel();
void refreshCircleRadiusButton();
void openBSplinePanel();
void handleBSplinePanel(int16_t id, int16_t notification);
void closeBSplinePanel();
void openNurbsPanel();
void handleNurbsPanel(int16_t id, int16_t notification);
void closeNurbsPanel();
// Fills the degree list of a B-spline or NURBS panel and selects the present degree.
void fillDegreeCombo(WindowHandle panel);
// A selection change of the degree list (notification 1) sets the degree.
void applyDegreeChoice(WindowHandle panel, int16_t notification);
// Enables the "Make Circle" button of whichever panel is current by the points picked.
void refreshDrawPanelButton();
