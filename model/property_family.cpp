// Property-family predicates over the element type code of property sets, elements and
// curves, with the edition rule (the geotechnical edition knows only 3-D trusses and
// frames as line elements) and the line-model rule (in a line-element model the
// interface, slip, embedded, anchor and cut-off tests of objects answer false).
// Pure tests without side effects, except markJointInterfaceNodes.
#include "model/mesh_objects.h"

#include <initializer_list>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "model/analysis_settings.h"
#include "model/sets.h"

// ---- Set predicates -------------------------------------------------------------------------

// True when the set exists and its element type code is one of `codes`.
static bool setTypeIn(const PropertySet* set, std::initializer_list<int16_t> codes)
{
    if (!set)
        return false;
    for (int16_t code : codes) {
        if (set->elementType == code)
            return true;
    }
    return false;
}

bool isContinuumSet(const PropertySet* set)
{
    return setTypeIn(set, {0, 1, 2, 3, 4, 10, 11, 13, 14});
}

bool isVolumeFamilySet(const PropertySet* set)
{
    return setTypeIn(set, {5, 12, 15});
}

bool isLineFamilySet(const PropertySet* set)
{
    return setTypeIn(set, {6, 7, 8, 9, 17, 18, 19, 20, 21, 22, 27, 37});
}

bool isShellSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeShell});
}

// The geotechnical edition has 3-D trusses and frames only.
bool isLineElementSet(const PropertySet* set)
{
    if (isGeotechnicalRun())
        return setTypeIn(set, {7, 9});
    return setTypeIn(set, {6, 7, 8, 9});
}

// A line element set that has a cross-section.
bool isLineElementSetSigned(const PropertySet* set)
{
    return isLineElementSet(set) && set->sectionShape >= 0;
}

bool isFrameSet(const PropertySet* set)
{
    if (isGeotechnicalRun())
        return setTypeIn(set, {9});
    return setTypeIn(set, {8, 9});
}

bool isFrame3dSet(const PropertySet* set)
{
    return setTypeIn(set, {9});
}

// A tapered frame material model, whatever the element type code.
bool isTaperedSectionSet(const PropertySet* set)
{
    return set && (set->materialModel == kMaterialTaperedLinear ||
                   set->materialModel == kMaterialTaperedNonlinear);
}

bool isJointInterfaceSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeJointInterface});
}

bool isBeamInterfaceSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeBeamInterface});
}

bool isAxisymShellSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeAxisymShell});
}

bool isInterfaceSet(const PropertySet* set)
{
    return setTypeIn(set, {16, 23, 25, 26, 35, 36});
}

bool isLineInterfaceSetOnly(const PropertySet* set)
{
    return setTypeIn(set, {kTypeLineInterface});
}

bool isSurfaceInterfaceSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeSurfaceInterface});
}

bool isSlipElementSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeSlipBar, kTypeSlipFrame});
}

bool isEmbeddedSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeEmbeddedBar, kTypeEmbeddedFrame});
}

bool testAnchorSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeAnchor});
}

bool isCutoffSet(const PropertySet* set)
{
    return setTypeIn(set, {24, 28});
}

bool isImpermeableSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeImpermeable});
}

bool isSpringSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeSpring});
}

bool isHertzSpringSet(const PropertySet* set)
{
    return setTypeIn(set, {kTypeHertzSpring});
}

bool isStructuralMemberSet(const PropertySet* set)
{
    return isLineElementSet(set) || isSlipElementSet(set) || isEmbeddedSet(set) ||
           testAnchorSet(set);
}

// Plane strain, axisymmetric and 3-D solid sets count as continua for the option only in
// a geotechnical consolidation project.
bool isContinuumSetForOption(const PropertySet* set)
{
    if (!gGeotechOption || gGeotechMode != kGeotechModeConsolidation)
        return false;
    return setTypeIn(set, {1, 2, 5});
}

bool isSpecialLineTypeCode(int16_t code)
{
    if (isGeotechnicalRun())
        return code == 24 || code == 28;
    return code == 18 || code == 19 || code == 27 || code == 29 || code == 37;
}

// ---- Object predicates ------------------------------------------------------------------------

// The object's set: at the current stage or regardless of the stage.
static const PropertySet* objectSet(const ElementRecord* element, uint8_t atCurrentStage)
{
    if (!element)
        return nullptr;
    return atCurrentStage ? propertySetOfElement(element) : propertySetOfElementAnyStage(element);
}

// True in a line-element model, where the starred object predicates answer false.
static bool isLineModel()
{
    return gGeometricKind == kGeometricKindLine;
}

bool isContinuumElementProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return isContinuumSet(objectSet(element, atCurrentStage));
}

bool isShellElementProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return isShellSet(objectSet(element, atCurrentStage));
}

bool isLineElementProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return isLineElementSet(objectSet(element, atCurrentStage));
}

bool isFrameElement(const ElementRecord* element, uint8_t atCurrentStage)
{
    return isFrameSet(objectSet(element, atCurrentStage));
}

bool isTaperedSectionElement(const ElementRecord* element)
{
    return isTaperedSectionSet(objectSet(element, 0));
}

bool isJointInterfaceProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return setTypeIn(objectSet(element, atCurrentStage), {kTypeJointInterface});
}

bool isBeamInterfaceElement(const ElementRecord* element, uint8_t atCurrentStage)
{
    return setTypeIn(objectSet(element, atCurrentStage), {kTypeBeamInterface});
}

bool isAxisymShellProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return setTypeIn(objectSet(element, atCurrentStage), {kTypeAxisymShell});
}

bool isSpringProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return setTypeIn(objectSet(element, atCurrentStage), {kTypeSpring});
}

bool isHertzSpringProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return setTypeIn(objectSet(element, atCurrentStage), {kTypeHertzSpring});
}

bool isInterfaceProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return !isLineModel() && isInterfaceSet(objectSet(element, atCurrentStage));
}

bool isLineInterfaceProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return !isLineModel() && setTypeIn(objectSet(element, atCurrentStage), {kTypeLineInterface});
}

bool isSlipElementProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return !isLineModel() && isSlipElementSet(objectSet(element, atCurrentStage));
}

bool isSpecialLineElement(const ElementRecord* element, uint8_t atCurrentStage)
{
    if (isLineModel())
        return false;
    const PropertySet* set = objectSet(element, atCurrentStage);
    return set && isSpecialLineTypeCode(set->elementType);
}

bool isEmbeddedProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return !isLineModel() && isEmbeddedSet(objectSet(element, atCurrentStage));
}

bool isEmbeddedBarElement(const ElementRecord* element, uint8_t atCurrentStage)
{
    return !isLineModel() && setTypeIn(objectSet(element, atCurrentStage), {kTypeEmbeddedBar});
}

bool isEmbeddedFrameElement(const ElementRecord* element, uint8_t atCurrentStage)
{
    return !isLineModel() && setTypeIn(objectSet(element, atCurrentStage), {kTypeEmbeddedFrame});
}

bool testAnchorProperty(const ElementRecord* element, uint8_t atCurrentStage)
{
    return !isLineModel() && testAnchorSet(objectSet(element, atCurrentStage));
}

bool isCutoffElement(const ElementRecord* element, uint8_t atCurrentStage)
{
    return !isLineModel() && isCutoffSet(objectSet(element, atCurrentStage));
}

bool isImpermeableElement(const ElementRecord* element, uint8_t atCurrentStage)
{
    return !isLineModel() && isImpermeableSet(objectSet(element, atCurrentStage));
}

bool hasNoOwnPropertySet(const ElementRecord* element, uint8_t atCurrentStage)
{
    if (isLineModel())
        return false;
    const PropertySet* set = objectSet(element, atCurrentStage);
    return !set || set == gDefaultPropertySet;
}

bool isCutoffOrUnassigned(const ElementRecord* element, uint8_t atCurrentStage)
{
    if (isLineModel())
        return false;
    const PropertySet* set = objectSet(element, atCurrentStage);
    return !set || set == gDefaultPropertySet || setTypeIn(set, {29, 24, 28});
}

bool isStructuralLineElement(const ElementRecord* element, uint8_t atCurrentStage)
{
    return isLineElementProp(element, atCurrentStage) || isSlipElementProp(element, atCurrentStage) ||
           isEmbeddedProp(element, atCurrentStage);
}

bool isInterfaceOrSlipElement(const ElementRecord* element, uint8_t atCurrentStage)
{
    return isInterfaceProp(element, atCurrentStage) || isSlipElementProp(element, atCurrentStage);
}

bool isStructuralMemberProp(const ElementRecord* element, uint8_t atCurrentStage)
{
    return isLineElementProp(element, atCurrentStage) || isInterfaceProp(element, atCurrentStage) ||
           isSlipElementProp(element, atCurrentStage) || isEmbeddedProp(element, atCurrentStage) ||
           testAnchorProperty(element, atCurrentStage) || isAxisymShellProp(element, atCurrentStage);
}

// ---- Curves and nodes ---------------------------------------------------------------------------

PropertySet* propertyOfCurve(const CurveRecord* segment)
{
    if (!segment || segment->elementCount <= 0)
        return nullptr;
    return propertySetOfElementAnyStage(segment->elements[0]);
}

bool isBeamInterfaceCurve(const CurveRecord* segment)
{
    return isBeamInterfaceSet(propertyOfCurve(segment));
}

// A segment carrying exactly one line element, a joint interface at the current stage.
bool isJointInterfaceCurve(const CurveRecord* segment)
{
    return segment && segment->elementCount == 1 && isJointInterfaceProp(segment->elements[0], 1);
}

void markJointInterfaceNodes()
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->jointMark = 0;
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* segment = gCurveTable[c];
        if (isJointInterfaceCurve(segment) && segment->nodeCount > 0)
            segment->nodes[0]->jointMark = 1;
    }
}

// Searches the shown active chains of the curve table for the element; only a chain's
// first segment is tested for visibility.
bool isLineMemberOnCurve(const ElementRecord* element)
{
    if (!isLineElementProp(element, 1))
        return false;
    for (int c = 0; c < gCurveCount; c++) {
        if (!isCurveVisibleActive(gCurveTable[c]))
            continue;
        for (const CurveRecord* segment = gCurveTable[c]; segment; segment = segment->next) {
            for (int e = 0; e < segment->elementCount; e++) {
                if (segment->elements[e] == element)
                    return true;
            }
        }
    }
    return false;
}

// The member diagrams' pick mark is the element's second 16-bit work word.
bool isShownLineMember(const ElementRecord* element)
{
    return isLineMemberOnCurve(element) && (!gDiagramSelectedMembersOnly || element->orientSign != 0);
}
