// Which parts and elements a picture draws and in which colour code: every shown part
// without Skip Invisible Surface, the inner surface of two cubes dropped with it (shared
// mesh record, or separate meshes on the same nodes), interface volumes in contour
// pictures, the part colour codes, and the property colour index of volume surfaces.
#include <gtest/gtest.h>

#include "model/destroyed_elements.h"
#include "model/sets.h"
#include "core/defaults.h"
#include "view/gl_picture.h"
#include "view/render_settings.h"
#include "test_render_face_meshes.h"

namespace {

// Faces of the list that belong to the part.
int facesOfPart(const SurfaceMeshRecord* part)
{
    int count = 0;
    for (int f = 0; f < gRenderFaceCount; f++)
        count += gRenderFaces[f]->part == part ? 1 : 0;
    return count;
}

// Skip Invisible Surface off: every shown part is drawn with all its elements; with it on
// in a volume model, the surface two cubes share (one mesh record) is left out and the
// face list holds only the outer faces.
TEST(DrawFlags, InnerSurfaceOfTwoCubesIsSkipped)
{
    render_mesh::setUpModel();
    render_mesh::Cube a = render_mesh::addCube(2, 1.0, 0.0);
    render_mesh::Cube b = render_mesh::addCube(2, 1.0, 1.0);
    // The second cube's -x side becomes the first cube's +x side record.
    b.sides[0]->visible = 0;
    b.volume->surfaces[0] = a.sides[1];
    gGeometricKind = 3;

    gSkipInvisibleSurface = 0;
    render_mesh::buildFaces(1);
    EXPECT_EQ(gRenderFaceCount, 11 * 4 * 2);
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* part = gSurfaceMeshTable[m];
        EXPECT_EQ(part->drawnFlag, part == b.sides[0] ? 0 : 1);
        for (int e = 0; e < part->elementCount; e++) {
            EXPECT_EQ(part->elements[e]->shownFlag, 1);
            EXPECT_EQ(part->elements[e]->drawFlag, 1);
        }
    }

    gSkipInvisibleSurface = 1;
    render_mesh::buildFaces(1);
    EXPECT_EQ(a.sides[1]->drawnFlag, 0);
    EXPECT_EQ(gRenderFaceCount, 10 * 4 * 2);
    EXPECT_EQ(facesOfPart(a.sides[1]), 0);

    // Not a volume model: nothing is skipped.
    gGeometricKind = 0;
    render_mesh::buildFaces(1);
    EXPECT_EQ(gRenderFaceCount, 11 * 4 * 2);
    gSkipInvisibleSurface = 0;
}

// Touching cubes whose contact sides are separate meshes on the same nodes: the second
// side's coinciding elements are not drawn, the first side's are.
TEST(DrawFlags, CoincidentElementsAreDrawnOnce)
{
    render_mesh::setUpModel();
    render_mesh::Cube a = render_mesh::addCube(2, 1.0, 0.0);
    render_mesh::Cube b = render_mesh::addCube(2, 1.0, 1.0);
    b.sides[0]->visible = 0;
    std::vector<ElementRecord*> mirrored;
    for (int e = 0; e < a.sides[1]->elementCount; e++) {
        ElementRecord* source = a.sides[1]->elements[e];
        mirrored.push_back(render_mesh::makeElement(
            {source->nodes[0], source->nodes[3], source->nodes[2], source->nodes[1]}, kElementKindSurface));
    }
    // One extra element of the contact side that has no partner on the first cube.
    mirrored.push_back(render_mesh::makeElement({a.nodes[1], a.nodes[2], b.nodes[4]}, kElementKindSurface));
    SurfaceMeshRecord* contact = render_mesh::addMesh(mirrored);
    b.volume->surfaces[0] = contact;
    gGeometricKind = 3;
    gSkipInvisibleSurface = 1;
    render_mesh::buildFaces(1);
    for (int e = 0; e < a.sides[1]->elementCount; e++)
        EXPECT_EQ(a.sides[1]->elements[e]->drawFlag, 1);
    for (int e = 0; e < 4; e++)
        EXPECT_EQ(contact->elements[e]->drawFlag, 0);
    EXPECT_EQ(contact->elements[4]->drawFlag, 1);
    EXPECT_EQ(facesOfPart(contact), 1);
    EXPECT_EQ(gRenderFaceCount, 11 * 4 * 2 + 1); // the second cube's own -x side is hidden
    gSkipInvisibleSurface = 0;
    gGeometricKind = 0;
}

// An interface volume of two surfaces shows its first surface in a solid contour and its
// second in a shell contour.
TEST(DrawFlags, InterfaceVolumeSidesInContourPictures)
{
    struct Case {
        int16_t family;       // contour element family
        int16_t firstDrawn;   // drawn flag of the first surface
        int16_t secondDrawn;  // of the second
    };
    const Case cases[] = {{5, 1, 0}, {4, 0, 1}};
    render_mesh::setUpModel();
    SurfaceMeshRecord* first = render_mesh::addPlate(1, 1.0, 0.0);
    SurfaceMeshRecord* second = render_mesh::addPlate(1, 1.0, 0.0, 3.0);
    VolumeMeshRecord* joint = newVolumeMeshRecord();
    joint->commandCode = 902;
    joint->surfaceCount = 2;
    joint->surfaces = (SurfaceMeshRecord**)allocZeroedArray(2, sizeof(SurfaceMeshRecord*));
    joint->surfaces[0] = first;
    joint->surfaces[1] = second;
    resetVolumeMeshFlags(joint);
    growVolumeMeshTable(gVolumeMeshCount);
    gVolumeMeshTable[gVolumeMeshCount++] = joint;
    gGeometricKind = 3;
    gSkipInvisibleSurface = 1;
    gPictureKind = 4;
    for (const Case& c : cases) {
        gContourElementFamily = c.family;
        setElementDrawFlags();
        EXPECT_EQ(first->drawnFlag, c.firstDrawn) << c.family;
        EXPECT_EQ(second->drawnFlag, c.secondDrawn) << c.family;
    }
    gPictureKind = 2; // not a contour picture: both drawn
    setElementDrawFlags();
    EXPECT_EQ(first->drawnFlag, 1);
    EXPECT_EQ(second->drawnFlag, 1);
    gSkipInvisibleSurface = 0;
    gGeometricKind = 0;
    gContourElementFamily = 100;
}

// The codes given to the taking parts and their elements.
TEST(DrawFlags, PartColourCodes)
{
    struct Case {
        int16_t code;            // code asked for
        int16_t colourIndexIn;   // part colour index before
        int16_t expectedCode;    // part code after
        int16_t colourIndexOut;  // part colour index after
    };
    const Case cases[] = {
        {0, 7, 32760, 0},            // own colour, index reset
        {32760, 7, 32760, 7},        // own colour, index kept
        {32760, 32001, 32760, 0},    // out-of-range index reset
        {32760, -3, 32760, 0},
        {32762, 7, 32762, 7},        // result colouring set as it is
        {32761, 7, 32761, 7},
        {-32767, 7, -32767, 7},
        {1234, 7, 32760, 7},         // any other code leaves the part as the first pass set it
    };
    render_mesh::setUpModel();
    SurfaceMeshRecord* part = render_mesh::addPlate(1);
    for (const Case& c : cases) {
        part->colourIndex = c.colourIndexIn;
        markPartColourCodes(c.code, 1);
        EXPECT_EQ(part->colourCode, c.expectedCode) << c.code;
        EXPECT_EQ(part->colourIndex, c.colourIndexOut) << c.code;
    }
    // Without allParts, unselected parts keep their own colour and selected elements take
    // the code.
    part->selected = 0;
    part->elements[0]->selected = 1;
    markPartColourCodes(32762, 0);
    EXPECT_EQ(part->colourCode, 32760);
    EXPECT_EQ(part->colourCodeFixed, 1);
    EXPECT_EQ(part->elements[0]->colourCode, 32762);
    setPartColourCode(part, 12, 32765);
    EXPECT_EQ(part->colourCode, 32765);
    EXPECT_EQ(part->colourIndex, 12);
    EXPECT_EQ(part->elements[0]->colourCode, 32765);
    setPartColourCode(part, -1, 32760);
    EXPECT_EQ(part->colourIndex, 12);
}

// Destroyed elements: hidden from the face list when they are hidden, else drawn in their
// own colour while the rest of a result colouring takes the code.
TEST(DrawFlags, DestroyedElements)
{
    render_mesh::setUpModel();
    SurfaceMeshRecord* plate = render_mesh::addPlate(2);
    plate->elements[1]->destroyMark = 1;
    gDestructiveOption = 1;
    gHideDestroyedElements = 1;
    render_mesh::buildFaces(1);
    EXPECT_EQ(plate->elements[1]->drawFlag, 0);
    EXPECT_EQ(gRenderFaceCount, 3 * 2);
    gHideDestroyedElements = 0;
    render_mesh::buildFaces(1);
    EXPECT_EQ(gRenderFaceCount, 4 * 2);
    markPartColourCodes(32762, 1);
    EXPECT_EQ(plate->elements[0]->colourCode, 32762);
    EXPECT_EQ(plate->elements[1]->colourCode, 32760);
    // With the switch off the destroyed mark means nothing.
    gDestructiveOption = 0;
    gHideDestroyedElements = 1;
    render_mesh::buildFaces(1);
    EXPECT_EQ(gRenderFaceCount, 4 * 2);
    gHideDestroyedElements = 0;
}

// The property colour index of the elements on a volume's surfaces comes from the set most
// of its elements carry; none when no set wins over the elements without one.
TEST(DrawFlags, VolumePropertyIndices)
{
    render_mesh::setUpModel();
    PropertySet* sets[2];
    for (int i = 0; i < 2; i++) {
        sets[i] = (PropertySet*)allocZeroedArray(1, sizeof(PropertySet));
        gPropertySetTable[i] = sets[i];
    }
    gPropertySetCount = 2;
    struct Case {
        int withFirst;     // solids carrying set 0 (of 8)
        int withSecond;    // solids carrying set 1
        int16_t expected;  // index of the surface elements away from the odd solids
    };
    const Case cases[] = {{8, 0, 1}, {2, 5, 2}, {4, 4, 1}, {0, 0, 0}, {3, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withFirst << " " << c.withSecond);
        render_mesh::setUpModel();
        render_mesh::Cube cube = render_mesh::addCube(2);
        for (int e = 0; e < 8; e++) {
            ElementRecord* solid = cube.volume->elements[e];
            solid->propertySet = e < c.withFirst ? sets[0] : e < c.withFirst + c.withSecond ? sets[1] : nullptr;
        }
        assignVolumePropertyIndices();
        // Solid 7 (the corner at the far end) carries the winner only when all do; the
        // element of the +z side above solid 3 belongs to a solid of the winner when 3 does.
        int withWinner = 0;
        for (int s = 0; s < 6; s++)
            for (int e = 0; e < cube.sides[s]->elementCount; e++)
                withWinner += cube.sides[s]->elements[e]->volumeColourIndex == c.expected ? 1 : 0;
        EXPECT_GT(withWinner, 0);
        if (c.expected == 0) {
            for (int s = 0; s < 6; s++)
                for (int e = 0; e < cube.sides[s]->elementCount; e++)
                    EXPECT_EQ(cube.sides[s]->elements[e]->volumeColourIndex, 0);
        } else if (c.withFirst + c.withSecond == 8 && (c.withFirst == 8 || c.withSecond == 8)) {
            EXPECT_EQ(withWinner, 24);
        }
    }
    // The first surface element lying on a solid of another set gets that set.
    render_mesh::setUpModel();
    render_mesh::Cube cube = render_mesh::addCube(2);
    for (int e = 0; e < 8; e++)
        cube.volume->elements[e]->propertySet = sets[0];
    cube.volume->elements[0]->propertySet = sets[1]; // the solid at the origin corner
    assignVolumePropertyIndices();
    int withOther = 0;
    for (int s = 0; s < 6; s++)
        for (int e = 0; e < cube.sides[s]->elementCount; e++) {
            ElementRecord* face = cube.sides[s]->elements[e];
            if (face->volumeColourIndex == 2) {
                withOther++;
                EXPECT_EQ(cube.sides[s], cube.sides[0]); // the -x side comes first
                EXPECT_EQ(face->nodes[0], cube.nodes[0]);
            } else {
                EXPECT_EQ(face->volumeColourIndex, 1);
            }
        }
    EXPECT_EQ(withOther, 1);
    // A surface element with its own set takes that set's index.
    cube.sides[5]->elements[0]->propertySet = sets[1];
    assignVolumePropertyIndices();
    EXPECT_EQ(cube.sides[5]->elements[0]->volumeColourIndex, 2);
    gPropertySetCount = 0;
}

} // namespace
