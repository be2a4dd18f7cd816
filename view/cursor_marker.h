// The marks that follow the mouse over the model view: the snap markers of the drawing
// modes and the hover highlights of the object under the cursor in the selection modes.
// They are drawn in exclusive-or mode straight on the window (never into the view
// buffer), so drawing a mark again removes it; each kind keeps a record of what is on the
// window. Called by the hover picking, the drawing modes and the view drawing brackets.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"
#include "shell/shell.h" // PackedPoint

// The packed point (-10000, -10000): no marker, no cursor.
const PackedPoint gNoCursorPoint = (uint64_t)(uint32_t)-10000 | ((uint64_t)(uint32_t)-10000 << 32);

extern PackedPoint gSnapMarkerPos;        // where the snap marker is drawn; gNoCursorPoint: none
extern PackedPoint gSecondSnapMarkerPos;  // where the second point marker is drawn; gNoCursorPoint: none
extern NodeRecord* gHoverNode;            // node marked under the cursor, or null
extern CurveRecord* gHoverCurve;          // curve chain marked, or null
extern ElementRecord* gHoverElement;      // element marked, or null
extern SurfaceMeshRecord* gHoverSurfaceMesh; // surface mesh marked, or null
extern VolumeMeshRecord* gHoverVolumeMesh;   // volume mesh marked, or null
extern const PlatRect* gHoverRect;        // hot rectangle of the greenhouse view framed, or null
extern uint8_t gHoverCurveDrawing;        // set while a curve's hover mark is drawn (element end symbols left out)

// Takes the mark of the current edit mode off the window and clears its record.
void redrawCursorMarker();
// Clears every record without drawing (the window picture was replaced).
void forgetCursorMarker();
// Moves the snap marker (a small green circle) to the point; an x below -999 removes it.
void moveSnapMarker(PackedPoint point);
// The same for the second point marker (circle and cross); nothing while the Auto
// Mesh(Primitive) tool window is closed.
void moveSecondSnapMarker(PackedPoint point);

// Each moves its mark to the object now under the cursor; null (or a selected object)
// only removes the mark on the window.
void hoverHighlightNode(NodeRecord* node);
void hoverHighlightCurve(CurveRecord* curve);
void hoverHighlightElement(ElementRecord* element);
void hoverHighlightSurfaceMesh(SurfaceMeshRecord* mesh);
void hoverHighlightVolumeMesh(VolumeMeshRecord* mesh);
void hoverHighlightRect(const PlatRect* rect);

// False while the assignment preview is on and the Load Condition or Boundary panel is the
// current tool panel; true otherwise.
bool isPlainHoverStyle();
// The pen of the hover marks: grey with the property set panel open, magenta one pixel in
// the preview style, otherwise purple three pixels.
void selectHoverPen();
