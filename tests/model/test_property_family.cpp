// Property-family predicates: the code sets of the set predicates (as a table over every
// element type code), the edition rule, the line-model rule of the object predicates,
// unassigned and default sets, the stage lookups, and the curve and node operations.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "attributes/project_setup.h"
#include "attributes/property_assignment.h"
#include "model/model_fixture.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "shell/shell.h"
#include "view/view_state.h"

namespace {

// A set predicate with the codes it accepts in the general edition and in the
// geotechnical edition.
struct FamilyCase {
    const char* name;
    bool (*predicate)(const PropertySet*);
    std::set<int> general;
    std::set<int> geotechnical;
};

// Test names show the case by its name, not its bytes (which hold pointers).
void PrintTo(const FamilyCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::set<int> kLineGeneral = {6, 7, 8, 9};

const FamilyCase kFamilyCases[] = {
    {"continuum", isContinuumSet, {0, 1, 2, 3, 4, 10, 11, 13, 14}, {0, 1, 2, 3, 4, 10, 11, 13, 14}},
    {"volume", isVolumeFamilySet, {5, 12, 15}, {5, 12, 15}},
    {"line family", isLineFamilySet, {6, 7, 8, 9, 17, 18, 19, 20, 21, 22, 27, 37},
     {6, 7, 8, 9, 17, 18, 19, 20, 21, 22, 27, 37}},
    {"shell", isShellSet, {4}, {4}},
    {"line element", isLineElementSet, {6, 7, 8, 9}, {7, 9}},
    {"frame", isFrameSet, {8, 9}, {9}},
    {"frame 3d", isFrame3dSet, {9}, {9}},
    {"joint interface", isJointInterfaceSet, {35}, {35}},
    {"beam interface", isBeamInterfaceSet, {36}, {36}},
    {"axisymmetric shell", isAxisymShellSet, {22}, {22}},
    {"interface", isInterfaceSet, {16, 23, 25, 26, 35, 36}, {16, 23, 25, 26, 35, 36}},
    {"line interface", isLineInterfaceSetOnly, {25}, {25}},
    {"surface interface", isSurfaceInterfaceSet, {16}, {16}},
    {"slip", isSlipElementSet, {17, 34}, {17, 34}},
    {"embedded", isEmbeddedSet, {18, 19}, {18, 19}},
    {"anchor", testAnchorSet, {20}, {20}},
    {"cutoff", isCutoffSet, {24, 28}, {24, 28}},
    {"impermeable", isImpermeableSet, {29}, {29}},
    {"spring", isSpringSet, {27}, {27}},
    {"hertz spring", isHertzSpringSet, {37}, {37}},
    {"structural member", isStructuralMemberSet, {6, 7, 8, 9, 17, 34, 18, 19, 20}, {7, 9, 17, 34, 18, 19, 20}},
};

class FamilyTable : public ::testing::TestWithParam<FamilyCase> {};

// Every code from -1 to 80 is tried in both editions; the default code -1 and the
// analysis-type code 80 belong to no family.
TEST_P(FamilyTable, AcceptsExactlyItsCodesInEachEdition)
{
    const FamilyCase& c = GetParam();
    PropertySet set = {};
    set.sectionShape = -1;
    for (int edition : {0, 3}) {
        gEditionCode = (int16_t)edition;
        const std::set<int>& accepted = edition == 3 ? c.geotechnical : c.general;
        for (int code = -1; code <= 80; code++) {
            set.elementType = (int16_t)code;
            EXPECT_EQ(c.predicate(&set), accepted.count(code) > 0)
                << c.name << ", code " << code << ", edition " << edition;
        }
    }
    gEditionCode = 0;
    if (c.predicate != isJointInterfaceSet && c.predicate != isBeamInterfaceSet) {
        EXPECT_FALSE(c.predicate(nullptr)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, FamilyTable, ::testing::ValuesIn(kFamilyCases));

TEST(PropertyFamily, SpecialLineTypeCodeByEdition)
{
    gEditionCode = 3;
    for (int code = 0; code <= 37; code++)
        EXPECT_EQ(isSpecialLineTypeCode((int16_t)code), code == 24 || code == 28) << code;
    gEditionCode = 0;
    std::set<int> general = {18, 19, 27, 29, 37};
    for (int code = 0; code <= 37; code++)
        EXPECT_EQ(isSpecialLineTypeCode((int16_t)code), general.count(code) > 0) << code;
}

TEST(PropertyFamily, TaperedSignedAndConsolidationRules)
{
    PropertySet set = {};
    set.elementType = 8;
    set.materialModel = 25;
    EXPECT_TRUE(isTaperedSectionSet(&set));
    set.elementType = 25; // a line interface with a tapered model still counts
    set.materialModel = 26;
    EXPECT_TRUE(isTaperedSectionSet(&set));
    set.materialModel = 1;
    EXPECT_FALSE(isTaperedSectionSet(&set));

    set.elementType = 9;
    set.sectionShape = -1;
    EXPECT_TRUE(isLineElementSet(&set));
    EXPECT_FALSE(isLineElementSetSigned(&set));
    set.sectionShape = 0;
    EXPECT_TRUE(isLineElementSetSigned(&set));

    for (int code : {0, 1, 2, 5}) {
        set.elementType = (int16_t)code;
        gGeotechOption = 0;
        gGeotechMode = 2;
        EXPECT_FALSE(isContinuumSetForOption(&set)) << code;
        gGeotechOption = 1;
        gGeotechMode = 1;
        EXPECT_FALSE(isContinuumSetForOption(&set)) << code;
        gGeotechMode = 2;
        EXPECT_EQ(isContinuumSetForOption(&set), code != 0) << code;
    }
    gGeotechOption = 0;
    gGeotechMode = 0;
}

// An element carrying `set` (null for none).
ElementRecord* lineElementWith(PropertySet* set)
{
    ElementRecord* element = newElementRecord(2, kElementKindLine);
    element->propertySet = set;
    return element;
}

TEST(PropertyFamily, UnassignedElementsAndTheLineModelRule)
{
    fixture::setUpEmptyModel();
    ElementRecord* bare = lineElementWith(nullptr);
    EXPECT_FALSE(isContinuumElementProp(bare, 1));
    EXPECT_FALSE(isLineElementProp(bare, 0));
    EXPECT_FALSE(isInterfaceProp(bare, 1));
    EXPECT_TRUE(hasNoOwnPropertySet(bare, 1));
    EXPECT_TRUE(isCutoffOrUnassigned(bare, 0));
    EXPECT_FALSE(isContinuumElementProp(nullptr, 1));

    PropertySet defaults = {};
    defaults.elementType = -1;
    gDefaultPropertySet = &defaults;
    ElementRecord* defaulted = lineElementWith(&defaults);
    EXPECT_TRUE(hasNoOwnPropertySet(defaulted, 1));
    EXPECT_TRUE(isCutoffOrUnassigned(defaulted, 1));
    EXPECT_FALSE(isStructuralMemberProp(defaulted, 1));

    PropertySet impermeable = {};
    impermeable.elementType = 29;
    ElementRecord* sealed = lineElementWith(&impermeable);
    EXPECT_FALSE(hasNoOwnPropertySet(sealed, 1));
    EXPECT_TRUE(isCutoffOrUnassigned(sealed, 1));
    EXPECT_TRUE(isImpermeableElement(sealed, 1));

    PropertySet anchor = {};
    anchor.elementType = 20;
    PropertySet truss = {};
    truss.elementType = 7;
    ElementRecord* anchorElement = lineElementWith(&anchor);
    ElementRecord* trussElement = lineElementWith(&truss);
    EXPECT_TRUE(testAnchorProperty(anchorElement, 1));
    EXPECT_TRUE(isStructuralMemberProp(anchorElement, 1));

    // In a line-element model the starred predicates answer false without a lookup.
    gGeometricKind = 1;
    EXPECT_FALSE(hasNoOwnPropertySet(bare, 1));
    EXPECT_FALSE(isCutoffOrUnassigned(bare, 1));
    EXPECT_FALSE(testAnchorProperty(anchorElement, 1));
    EXPECT_TRUE(testAnchorSet(&anchor));
    EXPECT_FALSE(isStructuralMemberProp(anchorElement, 1));
    EXPECT_TRUE(isStructuralMemberProp(trussElement, 1));
    EXPECT_FALSE(isImpermeableElement(sealed, 1));
    gGeometricKind = 0;

    for (ElementRecord* e : {bare, defaulted, sealed, anchorElement, trussElement})
        freeElementRecord(e);
    gDefaultPropertySet = nullptr;
}

TEST(PropertyFamily, CurrentStageAndAnyStageForms)
{
    fixture::setUpEmptyModel();
    PropertySet frame = {};
    frame.elementType = 8;
    gMultiStageOn = 1;
    gStageCount = 2;
    StageRecord stages[2] = {};
    gStageTable[0] = &stages[0];
    gStageTable[1] = &stages[1];
    ElementRecord* element = newElementRecord(2, kElementKindLine);
    // Without a current stage both forms agree.
    element->stagePropertySets[0] = &frame;
    setCurrentStageIndex(-1);
    EXPECT_TRUE(isFrameElement(element, 1));
    EXPECT_TRUE(isFrameElement(element, 0));
    // At the second stage the element has no set: the current-stage form says no.
    setCurrentStageIndex(1);
    EXPECT_FALSE(isFrameElement(element, 1));
    EXPECT_TRUE(isFrameElement(element, 0));
    setCurrentStageIndex(-1);
    freeElementRecord(element);
    gStageTable[0] = nullptr;
    gStageTable[1] = nullptr;
    gMultiStageOn = 0;
    gStageCount = 0;
}

TEST(PropertyFamily, CurveOperationsAndJointInterfaceMarks)
{
    fixture::setUpEmptyModel();
    initLayers();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(2, 0);
    NodeRecord* d = fixture::addNode(3, 0);
    CurveRecord* single = fixture::addLineChain({a, b});
    CurveRecord* doubled = fixture::addLineChain({c, d});
    CurveRecord* bare = fixture::appendCurve(newCurveRecord());

    PropertySet joint = {};
    joint.elementType = 35;
    PropertySet beamInterface = {};
    beamInterface.elementType = 36;
    single->elements[0]->propertySet = &joint;
    // A first segment with two joint elements is no joint-interface curve.
    ElementRecord* second = newElementRecord(2, kElementKindLine);
    second->nodes[0] = c;
    second->nodes[1] = d;
    second->propertySet = &joint;
    doubled->elements[0]->propertySet = &joint;
    ElementRecord** two = (ElementRecord**)allocZeroedArray(2, sizeof(ElementRecord*));
    two[0] = doubled->elements[0];
    two[1] = second;
    freeBlock(doubled->elements);
    doubled->elements = two;
    doubled->elementCount = 2;

    EXPECT_TRUE(isJointInterfaceCurve(single));
    EXPECT_FALSE(isJointInterfaceCurve(doubled));
    EXPECT_EQ(propertyOfCurve(bare), nullptr);
    EXPECT_FALSE(isBeamInterfaceCurve(bare));
    EXPECT_EQ(propertyOfCurve(single), &joint);
    single->elements[0]->propertySet = &beamInterface;
    EXPECT_TRUE(isBeamInterfaceCurve(single));
    single->elements[0]->propertySet = &joint;

    c->jointMark = 1;
    markJointInterfaceNodes();
    EXPECT_EQ(a->jointMark, 1);
    EXPECT_EQ(b->jointMark, 0);
    EXPECT_EQ(c->jointMark, 0);
    single->elements[0]->propertySet = nullptr;
    markJointInterfaceNodes();
    for (int i = 0; i < gNodeCount; i++)
        EXPECT_EQ(gNodeTable[i]->jointMark, 0);
}

TEST(PropertyFamily, LineMembersOnShownCurves)
{
    fixture::setUpEmptyModel();
    initLayers();
    NodeRecord* a = fixture::addNode(0, 0);
    NodeRecord* b = fixture::addNode(1, 0);
    NodeRecord* c = fixture::addNode(2, 0);
    CurveRecord* chain = fixture::addLineChain({a, b, c});
    PropertySet frame = {};
    frame.elementType = 8;
    ElementRecord* later = chain->next->elements[0];
    later->propertySet = &frame;
    EXPECT_TRUE(isLineMemberOnCurve(later));
    EXPECT_TRUE(isShownLineMember(later));

    gDiagramSelectedMembersOnly = 1;
    later->orientSign = 0;
    EXPECT_FALSE(isShownLineMember(later));
    later->orientSign = 1;
    EXPECT_TRUE(isShownLineMember(later));
    gDiagramSelectedMembersOnly = 0;

    chain->active = 0; // only the first segment's flags count
    EXPECT_FALSE(isLineMemberOnCurve(later));
    chain->active = 1;
    chain->visible = 0;
    EXPECT_FALSE(isLineMemberOnCurve(later));
    chain->visible = 1;
    later->propertySet = nullptr;
    EXPECT_FALSE(isLineMemberOnCurve(later));
}

} // namespace
