// Single elements in wireframe by the class of their property set: line elements with
// their joint symbols, springs, interfaces, slip bars, anchors and cut-offs as double lines
// and symbols. Called by the curve drawing of the wireframe scene and the selection
// highlights; everything goes through the current port pen and the nodes' window positions.
#pragma once

#include <cstdint>

#include "core/records.h"

extern int16_t gBoundarySymbolSize; // pixels: width of the spring zigzag and the boundary symbols (default 4)
extern uint8_t gHoverHighlighting;  // set while a hover highlight draws; end symbols are then left out

// One element by the class of its property set; nothing for an element without a set
// outside line models.
void drawElementByClass(const ElementRecord* element);
// The same for the selection highlight: an element without a set is drawn as a two-node element.
void drawElementByClassSelected(const ElementRecord* element);
// The line between the element's first two nodes.
void drawTwoNodeElement(const ElementRecord* element);
// Lines through the element's nodes.
void drawLineElementPolyline(const ElementRecord* element);
// Pin or rigid joint symbols at the element's nodes by analysis type and element type.
void drawMemberEndSymbols(const ElementRecord* element);
void drawRigidJointSymbol(const NodeRecord* node); // marker 1
void drawPinJointSymbol(const NodeRecord* node);   // marker 2
// Marker 2 two pixels inside the released end (0 first node, 1 second); nothing when the
// member is shorter than 2 pixels along its dominant axis.
void drawEndReleaseSymbol(const ElementRecord* element, int16_t end);
// The spring zigzag between the first two nodes of a segment (projected first).
void drawSpringCurve(const CurveRecord* segment);
// Zigzag of five strokes centred between window points a and b, then the straight line.
void drawSpringSymbol(const double a[2], const double b[2]);
// The zigzag from the first node of the segment, without the straight line.
void drawHertzSpringSymbol(const CurveRecord* segment);
// Double lines one pixel (thin: half a pixel) either side of the window line a-b.
void drawDoubleLine(const double a[2], const double b[2]);
void drawThinDoubleLine(const double a[2], const double b[2]);
void drawCurveInterfaceElements(const CurveRecord* segment);
void drawInterfaceElement(const ElementRecord* element);
void drawSlipElement(const ElementRecord* element);
void drawCutoffElement(const ElementRecord* element);
// The anchor line with its two end ticks.
void drawAnchorSymbol(const ElementRecord* element);
// A filled arrow head at the second node, pointing from the first.
void drawElementEndArrow(const ElementRecord* element);
// The zigzag start fraction of a spring between points L pixels apart: 0.5 - 16 / L^2, at least 0.
double springZigzagStart(double squaredLength);
