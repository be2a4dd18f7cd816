// View > Hide Objects on the flags of the model's objects: hiding the selection or the rest,
// reversing, showing everything again, with the objects whose hiding is disabled, the
// surfaces shared by volumes, the bounding curves of shown surfaces, the interfaces beside
// volumes and the primitive mesh command that narrows the commands to primitives.
#include <gtest/gtest.h>

#include <initializer_list>

#include "../model/model_fixture.h"
#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "view/hide_objects.h"

namespace {

// A small model: two free curves, a surface mesh bounded by a third curve, two volumes
// sharing one surface, each with a surface of its own.
struct HideModel {
    CurveRecord* freeA;
    CurveRecord* freeB;
    CurveRecord* boundary;
    SurfaceMeshRecord* loose;
    SurfaceMeshRecord* shared;
    SurfaceMeshRecord* ownOfFirst;
    SurfaceMeshRecord* ownOfSecond;
    VolumeMeshRecord* first;
    VolumeMeshRecord* second;
};

SurfaceMeshRecord* addTriangle(double x)
{
    NodeRecord* a = fixture::addNode(x, 0);
    NodeRecord* b = fixture::addNode(x + 1, 0);
    NodeRecord* c = fixture::addNode(x, 1);
    return fixture::addSurfaceMesh({fixture::makeFace({a, b, c})});
}

VolumeMeshRecord* addVolume(std::initializer_list<SurfaceMeshRecord*> surfaces)
{
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    resetVolumeMeshFlags(volume);
    volume->surfaces = (SurfaceMeshRecord**)allocZeroedArray((int)surfaces.size(), sizeof(SurfaceMeshRecord*));
    for (SurfaceMeshRecord* surface : surfaces)
        volume->surfaces[volume->surfaceCount++] = surface;
    growVolumeMeshTable(gVolumeMeshCount);
    gVolumeMeshTable[gVolumeMeshCount++] = volume;
    return volume;
}

// A volume of one solid element whose property set has the element type.
void giveElementType(VolumeMeshRecord* volume, PropertySet* set, int16_t type)
{
    set->elementType = type;
    ElementRecord* element = newElementRecord(4, kElementKindSolid);
    element->propertySet = set;
    volume->elements = (ElementRecord**)allocZeroedArray(1, sizeof(ElementRecord*));
    volume->elements[0] = element;
    volume->elementCount = 1;
}

HideModel makeModel()
{
    fixture::setUpEmptyModel();
    gCurrentModeId = 0;
    HideModel m{};
    m.freeA = fixture::addLineChain({fixture::addNode(0, 5), fixture::addNode(1, 5)});
    m.freeB = fixture::addLineChain({fixture::addNode(0, 6), fixture::addNode(1, 6)});
    m.boundary = fixture::addLineChain({fixture::addNode(0, 7), fixture::addNode(1, 7), fixture::addNode(2, 7)});
    m.loose = addTriangle(0);
    m.loose->boundingChains = (CurveRecord**)allocZeroedArray(1, sizeof(CurveRecord*));
    m.loose->boundingChains[0] = m.boundary;
    m.loose->chainCount = 1;
    m.shared = addTriangle(10);
    m.ownOfFirst = addTriangle(20);
    m.ownOfSecond = addTriangle(30);
    m.first = addVolume({m.shared, m.ownOfFirst});
    m.second = addVolume({m.shared, m.ownOfSecond});
    return m;
}

} // namespace

TEST(HideObjects, HidingTheSelectionHidesAndUnselectsItButSparesDisabledObjects)
{
    HideModel m = makeModel();
    m.freeA->selected = 1;
    m.freeB->selected = 1;
    m.freeB->hideEnabled = 0; // "Disable Hiding"
    m.first->selected = 1;
    hideSelectedObjects();
    EXPECT_EQ(m.freeA->visible, 0);
    EXPECT_EQ(m.freeA->selected, 0);
    EXPECT_EQ(m.freeB->visible, 1);
    EXPECT_EQ(m.freeB->selected, 1);
    EXPECT_EQ(m.first->visible, 0);
    EXPECT_EQ(m.first->selected, 0);
    EXPECT_EQ(m.second->visible, 1);
    // The unassigned surface of the hidden volume goes with it; the shared one stays
    // because the second volume is still shown.
    EXPECT_EQ(m.ownOfFirst->visible, 0);
    EXPECT_EQ(m.shared->visible, 1);
    EXPECT_EQ(m.ownOfSecond->visible, 1);
    EXPECT_EQ(m.loose->visible, 1);

    hideNoObjects(); // shows everything, disabled or not
    for (CurveRecord* c : {m.freeA, m.freeB, m.boundary})
        EXPECT_EQ(c->visible, 1);
    for (SurfaceMeshRecord* s : {m.loose, m.shared, m.ownOfFirst, m.ownOfSecond})
        EXPECT_EQ(s->visible, 1);
    EXPECT_EQ(m.first->visible, 1);
}

TEST(HideObjects, HidingTheRestKeepsTheSelection)
{
    HideModel m = makeModel();
    m.freeA->selected = 1;
    m.second->selected = 1;
    m.loose->hideEnabled = 0;
    hideUnselectedObjects();
    EXPECT_EQ(m.freeA->visible, 1);
    EXPECT_EQ(m.freeA->selected, 1);
    EXPECT_EQ(m.freeB->visible, 0);
    EXPECT_EQ(m.loose->visible, 1); // hiding disabled
    EXPECT_EQ(m.first->visible, 0);
    EXPECT_EQ(m.second->visible, 1);
    EXPECT_EQ(m.second->selected, 1);
    EXPECT_EQ(m.ownOfFirst->visible, 0);
    EXPECT_EQ(m.shared->visible, 1);
}

TEST(HideObjects, ACurveBoundingAShownSurfaceIsShownAgain)
{
    HideModel m = makeModel();
    m.boundary->selected = 1;
    m.boundary->next->visible = 0;
    hideSelectedObjects();
    EXPECT_EQ(m.boundary->selected, 0);
    for (CurveRecord* s = m.boundary; s; s = s->next) {
        EXPECT_EQ(s->visible, 1);
        EXPECT_EQ(s->active, 1);
    }
    // With its surface hidden too, the curve stays hidden.
    m.boundary->selected = 1;
    m.loose->selected = 1;
    hideSelectedObjects();
    EXPECT_EQ(m.boundary->visible, 0);
    EXPECT_EQ(m.loose->visible, 0);
}

TEST(HideObjects, ReverseSwapsHiddenAndShownObjects)
{
    HideModel m = makeModel();
    m.freeA->visible = 0;
    m.freeB->hideEnabled = 0;
    m.first->visible = 0;
    m.ownOfFirst->visible = 0;
    reverseHiddenObjects();
    EXPECT_EQ(m.freeA->visible, 1);
    EXPECT_EQ(m.freeB->visible, 1); // hiding disabled: stays shown
    EXPECT_EQ(m.loose->visible, 0);
    // A curve that bounds a surface mesh is not reversed on its own.
    EXPECT_EQ(m.boundary->visible, 1);
    EXPECT_EQ(m.first->visible, 1);
    EXPECT_EQ(m.ownOfFirst->visible, 1);
    EXPECT_EQ(m.second->visible, 0);
    EXPECT_EQ(m.ownOfSecond->visible, 0);
    EXPECT_EQ(m.shared->visible, 1); // still a surface of the shown first volume

    reverseHiddenObjects();
    EXPECT_EQ(m.freeA->visible, 0);
    EXPECT_EQ(m.loose->visible, 1);
    EXPECT_EQ(m.first->visible, 0);
    EXPECT_EQ(m.second->visible, 1);
    EXPECT_EQ(m.ownOfFirst->visible, 0);
    EXPECT_EQ(m.ownOfSecond->visible, 1);
}

TEST(HideObjects, AnAssignedSurfaceOfAHiddenVolumeStays)
{
    HideModel m = makeModel();
    static PropertySet set = {};
    set.elementType = 5;
    m.ownOfFirst->elements[0]->propertySet = &set;
    m.first->selected = 1;
    hideSelectedObjects();
    EXPECT_EQ(m.first->visible, 0);
    EXPECT_EQ(m.ownOfFirst->visible, 1);
}

TEST(HideObjects, InterfacesFollowTheVolumesBesideThem)
{
    HideModel m = makeModel();
    static PropertySet surfaceInterface = {}, betweenInterface = {};
    // An interface on the first volume's own surface and one between both volumes.
    VolumeMeshRecord* onSurface = addVolume({m.ownOfFirst});
    giveElementType(onSurface, &surfaceInterface, 26);
    VolumeMeshRecord* between = addVolume({m.shared, m.ownOfSecond});
    giveElementType(between, &betweenInterface, 23);
    onSurface->commandCode = between->commandCode = 902;
    m.first->selected = 1;
    hideSelectedObjects();
    EXPECT_EQ(onSurface->visible, 0);  // its volume went
    EXPECT_EQ(between->visible, 0);    // one of its two volumes went
    EXPECT_EQ(m.second->visible, 1);

    hideNoObjects();
    m.first->selected = 1;
    m.second->selected = 1;
    hideUnselectedObjects();
    EXPECT_EQ(onSurface->visible, 1);  // its volume stays
    EXPECT_EQ(between->visible, 1);    // both its volumes stay
    m.second->selected = 0;
    onSurface->selected = between->selected = 0; // the last command selected them
    hideNoObjects();
    hideUnselectedObjects();
    EXPECT_EQ(between->visible, 0);    // the second volume went

    // The interface shown flags from the shown volumes.
    hideNoObjects();
    m.second->visible = 0;
    showInterfacesOfShownVolumes();
    EXPECT_EQ(onSurface->visible, 1);
    EXPECT_EQ(between->visible, 0);
    m.second->visible = 1;
    onSurface->visible = between->visible = 0;
    showInterfacesOfShownVolumes();
    EXPECT_EQ(onSurface->visible, 1);
    EXPECT_EQ(between->visible, 1);
}

TEST(HideObjects, ThePrimitiveMeshCommandNarrowsTheCommandsToPrimitives)
{
    HideModel m = makeModel();
    CurveRecord* primitive = newCurveRecord();
    CurveRecord* ownEdge = fixture::addLineChain({fixture::addNode(0, 9), fixture::addNode(1, 9)});
    ownEdge->primitiveEdgeMark = -1;
    primitive->boundingCurves = (CurveRecord**)allocZeroedArray(2, sizeof(CurveRecord*));
    primitive->boundingCurves[0] = ownEdge;
    primitive->boundingCurves[1] = m.freeB; // an edge the user drew: not the primitive's own
    primitive->boundingCount = 2;
    primitive->selected = 1;
    gPrimitiveTable[gPrimitiveCount++] = primitive;
    m.freeA->selected = 1;
    m.first->selected = 1;
    gCurrentModeId = -245;
    hideSelectedObjects();
    EXPECT_EQ(primitive->visible, 0);
    EXPECT_EQ(primitive->selected, 0);
    EXPECT_EQ(ownEdge->visible, 0);
    EXPECT_EQ(m.freeB->visible, 1);
    EXPECT_EQ(m.freeA->visible, 1);
    EXPECT_EQ(m.freeA->selected, 1);
    EXPECT_EQ(m.first->visible, 1);
    reverseHiddenObjects();
    EXPECT_EQ(primitive->visible, 1);
    EXPECT_EQ(ownEdge->visible, 1);
    EXPECT_EQ(m.freeB->visible, 1);
    EXPECT_EQ(m.first->visible, 1);
    gCurrentModeId = 0;
}

TEST(HideObjects, NewMeshesStartWithHidingEnabled)
{
    fixture::setUpEmptyModel();
    VolumeMeshRecord* volume = newVolumeMeshRecord();
    SurfaceMeshRecord* mesh = newEmptySurfaceMesh();
    EXPECT_EQ(volume->hideEnabled, 1);
    EXPECT_EQ(volume->visible, 0); // shown once finished
    resetVolumeMeshFlags(volume);
    EXPECT_EQ(volume->visible, 1);
    EXPECT_EQ(volume->selected, 0);
    EXPECT_EQ(mesh->hideEnabled, 1);
    freeVolumeMeshRecord(volume);
    freeSurfaceMeshRecord(mesh);
}
