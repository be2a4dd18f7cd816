// Property-family predicates: whether an element, a curve or a property set belongs to
// a family (continuum, volume, line, frame, interface, slip, embedded, anchor, cut-off,
// spring and the rest), from the element type code of its property set, with the
// edition and line-model rules on top. Every subsystem that treats elements differently
// by what they are asks these instead of reading a set's element type code.
#pragma once

#include <cstdint>

#include "core/records.h"

// Element type codes of a property set tested here.
const int16_t kTypePlaneStress = 0;        // "Plane stress"
const int16_t kTypeShell = 4;              // "Shell"
const int16_t kTypeSurfaceInterface = 16;  // "Surface Interface"
const int16_t kTypeSlipBar = 17;           // "Slip bar"
const int16_t kTypeEmbeddedBar = 18;       // "Embedded bar"
const int16_t kTypeEmbeddedFrame = 19;     // "Embedded frame"
const int16_t kTypeAnchor = 20;            // "Anchor"
const int16_t kTypeAxisymShell = 22;       // "Axisymmetric shell"
const int16_t kTypeLineInterface = 25;     // "Line Interface"
const int16_t kTypeSpring = 27;            // "Spring"
const int16_t kTypeImpermeable = 29;       // "Impermeable"
const int16_t kTypeSlipFrame = 34;         // "Slip frame"
const int16_t kTypeJointInterface = 35;    // "Joint Interface"
const int16_t kTypeBeamInterface = 36;     // "Beam Interface"
const int16_t kTypeHertzSpring = 37;       // "Hertz Spring"

// Material model codes of the tapered frame models.
const int16_t kMaterialTaperedLinear = 25;    // "Linear elastic(Tapered)"
const int16_t kMaterialTaperedNonlinear = 26; // "Nonlinear elastic(Tapered)"

// ---- Set predicates: a missing set gives false ---------------------------------------------

bool isContinuumSet(const PropertySet* set);
bool isVolumeFamilySet(const PropertySet* set);
bool isLineFamilySet(const PropertySet* set);
bool isShellSet(const PropertySet* set);
bool isLineElementSet(const PropertySet* set);
bool isLineElementSetSigned(const PropertySet* set);
bool isFrameSet(const PropertySet* set);
bool isFrame3dSet(const PropertySet* set);
bool isTaperedSectionSet(const PropertySet* set);
bool isJointInterfaceSet(const PropertySet* set);
bool isBeamInterfaceSet(const PropertySet* set);
bool isAxisymShellSet(const PropertySet* set);
bool isInterfaceSet(const PropertySet* set);
bool isLineInterfaceSetOnly(const PropertySet* set);
bool isSurfaceInterfaceSet(const PropertySet* set);
bool isSlipElementSet(const PropertySet* set);
bool isEmbeddedSet(const PropertySet* set);
bool testAnchorSet(const PropertySet* set);
bool isCutoffSet(const PropertySet* set);
bool isImpermeableSet(const PropertySet* set);
bool isSpringSet(const PropertySet* set);
bool isHertzSpringSet(const PropertySet* set);
bool isStructuralMemberSet(const PropertySet* set);
bool isContinuumSetForOption(const PropertySet* set);

// A bare element type code: cut-offs in the geotechnical edition, the embedded, spring
// and impermeable codes elsewhere.
bool isSpecialLineTypeCode(int16_t code);

// ---- Object predicates: the set at the current stage (atCurrentStage non-zero) or at any
// stage; a missing element or set gives false. The starred ones answer false in a
// line-element model (geometric kind 1) without looking the set up.

bool isContinuumElementProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isShellElementProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isLineElementProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isFrameElement(const ElementRecord* element, uint8_t atCurrentStage);
bool isTaperedSectionElement(const ElementRecord* element);
bool isJointInterfaceProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isBeamInterfaceElement(const ElementRecord* element, uint8_t atCurrentStage);
bool isAxisymShellProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isSpringProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isHertzSpringProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isInterfaceProp(const ElementRecord* element, uint8_t atCurrentStage);        // *
bool isLineInterfaceProp(const ElementRecord* element, uint8_t atCurrentStage);    // *
bool isSlipElementProp(const ElementRecord* element, uint8_t atCurrentStage);      // *
bool isSpecialLineElement(const ElementRecord* element, uint8_t atCurrentStage);   // *
bool isEmbeddedProp(const ElementRecord* element, uint8_t atCurrentStage);         // *
bool isEmbeddedBarElement(const ElementRecord* element, uint8_t atCurrentStage);   // *
bool isEmbeddedFrameElement(const ElementRecord* element, uint8_t atCurrentStage); // *
bool testAnchorProperty(const ElementRecord* element, uint8_t atCurrentStage);     // *
bool isCutoffElement(const ElementRecord* element, uint8_t atCurrentStage);        // *
bool isImpermeableElement(const ElementRecord* element, uint8_t atCurrentStage);   // *
// True when no own set is found or it is the built-in default set (*).
bool hasNoOwnPropertySet(const ElementRecord* element, uint8_t atCurrentStage);
// True when unassigned as above or a cut-off or impermeable set (*).
bool isCutoffOrUnassigned(const ElementRecord* element, uint8_t atCurrentStage);
bool isStructuralLineElement(const ElementRecord* element, uint8_t atCurrentStage);
bool isInterfaceOrSlipElement(const ElementRecord* element, uint8_t atCurrentStage);
bool isStructuralMemberProp(const ElementRecord* element, uint8_t atCurrentStage);

// ---- Curves and nodes ---------------------------------------------------------------------------

// The any-stage set of a segment's first line element; none without line elements.
PropertySet* propertyOfCurve(const CurveRecord* segment);
bool isBeamInterfaceCurve(const CurveRecord* segment);
bool isJointInterfaceCurve(const CurveRecord* segment);
// Joint-interface mark 1 on the first node of every joint-interface curve, 0 elsewhere.
void markJointInterfaceNodes();
// A line element at the current stage held by a shown, active curve.
bool isLineMemberOnCurve(const ElementRecord* element);
// isLineMemberOnCurve, limited to the picked members when diagrams show on them only.
bool isShownLineMember(const ElementRecord* element);
