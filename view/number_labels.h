// Object number labels of the model view: the label font chosen by the screen font size
// setting, a number centred over the projection of a model point (on the point's row or
// just above it), and the label point of each kind of object (node, curve chain, surface
// primitive, mesh, element). Called by the number display of the selection tools and by
// the element annotation drawers of other subsystems.
#pragma once

#include <cstdint>

struct CurveRecord;

// Object kinds of drawObjectNumberLabel: the codes of the selection state.
const int16_t kLabelKindCurve = 1;          // curve chain
const int16_t kLabelKindSurfaceMesh = 2;    // surface mesh
const int16_t kLabelKindVolumeMesh = 3;     // volume mesh
const int16_t kLabelKindElement = 4;        // analysis element
const int16_t kLabelKindNode = 5;           // node
const int16_t kLabelKindPrimitive = 7;      // surface primitive
const int16_t kLabelKindLineElement = 11;   // line element of a curve chain
const int16_t kLabelKindSurfaceElement = 12; // element of a surface mesh
const int16_t kLabelKindVolumeElement = 13; // element of a volume mesh

// The screen font size setting of the View preferences: 1 "9", 2 "9 Bold", 3 "10",
// 4 "10 Bold", 5 "11", 6 "11 Bold", 7 "12", 8 "12 Bold" (1 at start-up).
extern int16_t gScreenFontSize;
extern int16_t gLabelCharWidth;  // nominal label character width of the setting, pixels
extern int16_t gLabelCharHeight; // nominal label character height of the setting, pixels

// Selects the label font of the setting into the current drawing port and sets the label
// character size; while printing the font is then replaced by an Arial scaled by the
// printer scale. A setting outside 1..8 selects nothing and keeps the character size.
void selectLabelFontBySetting();

// Digits the labels are centred by: 1 up to 9, 2 up to 99, 3 up to 999, 4 up to 9999,
// 5 for anything larger.
int digitCountForLabel(int32_t n);

// Draws "n" centred over the projection of the model point: its baseline 10 pixels below
// the point's row (AtPoint) or 3 pixels below it (AbovePoint). A label that projects
// outside 0..32767 is not drawn.
void drawNumberLabelAtPoint(int32_t n, const double point[3]);
void drawNumberLabelAbovePoint(int32_t n, const double point[3]);

// The point at half the length of the whole chain (coordinates up to the model dimension).
void getCurveMidpoint(CurveRecord* chain, double out[3]);
// The label point of a surface primitive: the centre of a sphere or torus, the middle of a
// cylinder's axis, the surface point at u = v = 0.5 of the patches and the flat plane.
void getPrimitiveLabelPoint(const CurveRecord* primitive, double out[3]);

// Draws the number index + 1 of one object of the kind at its label point in the current
// drawing port; kinds 6, 8, 9, 10 and those outside 1..13 draw nothing.
void drawObjectNumberLabel(int16_t kind, int32_t index, const void* record);
