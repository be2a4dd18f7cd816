// The render face list built from the drawn mesh parts: triangles per element with their
// element, part and vertex normal records, outward turning of the sides of a volume, the
// centre nodes of 8-node faces, links inside an element, hidden parts and elements, the
// unsupported-shape notice and the face list of the selected parts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/vector_math.h"
#include "platform/modal.h"
#include "shell/message_dialogs.h"
#include "view/surface_orientation.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "test_render_face_meshes.h"

namespace {

// Centroid of a face's corners in model coordinates.
void faceCentroid(const RenderFace* face, double out[3])
{
    for (int i = 0; i < 3; i++)
        out[i] = (face->corner[0]->pos[i] + face->corner[1]->pos[i] + face->corner[2]->pos[i]) / 3.0;
}

// Allocated zero-filled faces for buildFacesOfElement.
std::vector<RenderFace*> makeFaceRecords(int count)
{
    std::vector<RenderFace*> faces;
    for (int i = 0; i < count; i++)
        faces.push_back((RenderFace*)allocZeroedArray(1, sizeof(RenderFace)));
    return faces;
}

void freeFaceRecords(std::vector<RenderFace*>& faces)
{
    for (RenderFace* face : faces)
        freeBlock(face);
    faces.clear();
}

TEST(RenderFaceList, NoSurfaceMeshesGiveNoList)
{
    render_mesh::setUpModel();
    EXPECT_EQ(buildElementFaceList(0), nullptr);
    EXPECT_EQ(gRenderFaceCount, 0);
}

// The cube's sides give two triangles per quadrilateral, all turned out of the volume
// (also the sides stored facing inward), with one vertex normal record per part node.
TEST(RenderFaceList, CubeSidesFaceOutOfTheVolume)
{
    struct Case {
        int n;                  // hexahedra per edge
        std::vector<int> inward; // sides stored facing into the cube
    };
    const Case cases[] = {{1, {}}, {2, {}}, {2, {1, 4}}, {3, {0, 1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " inward sides " << c.inward.size());
        render_mesh::setUpModel();
        render_mesh::Cube cube = render_mesh::addCube(c.n, 2.0, 0.0, c.inward);
        render_mesh::buildFaces(0);
        ASSERT_NE(gRenderFaces, nullptr);
        ASSERT_EQ(gRenderFaceCount, 6 * c.n * c.n * 2);
        EXPECT_EQ(gVertexNormalCount, 6 * (c.n + 1) * (c.n + 1));
        const double centre[3] = {1.0, 1.0, 1.0};
        for (int f = 0; f < gRenderFaceCount; f++) {
            RenderFace* face = gRenderFaces[f];
            ASSERT_NE(face->part, nullptr);
            EXPECT_EQ(gSurfaceMeshTable[face->partIndex], face->part);
            EXPECT_EQ(face->part->owningVolume, cube.volume);
            EXPECT_EQ(face->onVolumeBoundary, 1);
            bool elementOfPart = false;
            for (int e = 0; e < face->part->elementCount; e++)
                elementOfPart = elementOfPart || face->part->elements[e] == face->element;
            EXPECT_TRUE(elementOfPart);
            double centroid[3], outward[3];
            faceCentroid(face, centroid);
            for (int i = 0; i < 3; i++)
                outward[i] = centroid[i] - centre[i];
            EXPECT_GT(dotProduct(face->modelNormal, outward), 0.0) << "face " << f;
            EXPECT_NEAR(std::sqrt(dotProduct(face->modelNormal, face->modelNormal)), 1.0, 1e-12);
            for (int j = 0; j < 3; j++) {
                ASSERT_NE(face->vertexNormal[j], nullptr);
                // A flat side: the averaged record normal is the face normal.
                for (int i = 0; i < 3; i++)
                    EXPECT_NEAR(face->vertexNormal[j]->modelNormal[i], face->modelNormal[i], 1e-12);
            }
        }
        // The cube corner at the origin lies on three sides: three records, one per part.
        std::set<VertexNormalRecord*> records;
        for (int f = 0; f < gRenderFaceCount; f++)
            for (int j = 0; j < 3; j++)
                if (gRenderFaces[f]->corner[j] == cube.nodes[0])
                    records.insert(gRenderFaces[f]->vertexNormal[j]);
        EXPECT_EQ(records.size(), 3u);
    }
}

// A quadrilateral is cut along the diagonal from its largest angle (ties: the lower corner).
TEST(RenderFaceList, QuadrilateralCutFromItsLargestAngle)
{
    struct Case {
        double points[4][2];   // corners in element order
        int expected[2][3];    // element node positions of the two faces
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 1, 2}, {0, 2, 3}}},          // square: corner 0
        {{{0, 0}, {2, 0}, {1.2, 0.5}, {0, 2}}, {{2, 3, 0}, {2, 0, 1}}},      // reflex-like corner 2
        {{{0, 0}, {2, 0}, {3, 1}, {0, 1}}, {{1, 2, 3}, {1, 3, 0}}},         // obtuse corner 1
    };
    for (const Case& c : cases) {
        render_mesh::setUpModel();
        std::vector<NodeRecord*> nodes;
        for (const auto& p : c.points)
            nodes.push_back(fixture::addNode(p[0], p[1]));
        ElementRecord* quad = render_mesh::makeElement(nodes, kElementKindSurface);
        render_mesh::addMesh({quad});
        std::vector<RenderFace*> faces = makeFaceRecords(2);
        int16_t count = 0;
        buildFacesOfElement(nullptr, quad, faces.data(), &count, 1);
        ASSERT_EQ(count, 2);
        for (int f = 0; f < 2; f++)
            for (int j = 0; j < 3; j++)
                EXPECT_EQ(faces[f]->corner[j], nodes[c.expected[f][j]]) << "face " << f << " corner " << j;
        EXPECT_EQ(faces[0]->onVolumeBoundary, 0);
        EXPECT_EQ(faces[0]->part, nullptr);
        freeFaceRecords(faces);
    }
}

// The links written inside an element join two faces along the same two nodes, in both
// directions; an element border edge has no link.
TEST(RenderFaceList, FacesOfAnElementAreLinkedAcrossSharedEdges)
{
    struct Case {
        int nodeCount;   // element nodes
        int faceCount;   // triangles
        int linkCount;   // inner edges
    };
    const Case cases[] = {{3, 1, 0}, {4, 2, 1}, {6, 4, 3}, {8, 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nodeCount);
        render_mesh::setUpModel();
        // Nodes around a unit square (midsides on the edge middles for 6 and 8 nodes).
        const double ring8[8][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}};
        const double ring6[6][2] = {{0, 0}, {0.5, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {0, 0.5}};
        const double ring4[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const double ring3[3][2] = {{0, 0}, {1, 0}, {0, 1}};
        const double(*ring)[2] = c.nodeCount == 8 ? ring8 : c.nodeCount == 6 ? ring6 : c.nodeCount == 4 ? ring4 : ring3;
        std::vector<NodeRecord*> nodes;
        for (int k = 0; k < c.nodeCount; k++)
            nodes.push_back(fixture::addNode(ring[k][0], ring[k][1]));
        ElementRecord* element = render_mesh::makeElement(nodes, kElementKindSurface);
        render_mesh::addMesh({element});
        setElementDrawFlags();
        gRenderFaces = buildElementFaceList(1); // allocates the centre node list
        std::vector<RenderFace*> faces = makeFaceRecords(c.faceCount);
        gQuad8CentreCount = 0;                  // reuse the centre node for the direct build
        int16_t count = 0;
        buildFacesOfElement(nullptr, element, faces.data(), &count, 1);
        ASSERT_EQ(count, c.faceCount);
        int links = 0;
        for (int f = 0; f < count; f++)
            for (int e = 0; e < 3; e++) {
                RenderFace* other = (RenderFace*)faces[f]->edgeLink[e];
                if (other == nullptr)
                    continue;
                links++;
                std::set<NodeRecord*> edge = {faces[f]->corner[e], faces[f]->corner[(e + 1) % 3]};
                int back = -1;
                for (int g = 0; g < 3; g++)
                    if (other->edgeLink[g] == faces[f])
                        back = g;
                ASSERT_GE(back, 0);
                std::set<NodeRecord*> otherEdge = {other->corner[back], other->corner[(back + 1) % 3]};
                EXPECT_EQ(edge, otherEdge) << "face " << f << " edge " << e;
            }
        EXPECT_EQ(links, 2 * c.linkCount);
        // Without the link request (and no OpenGL frame) no links are written.
        std::vector<RenderFace*> plain = makeFaceRecords(c.faceCount);
        gQuad8CentreCount = 0;
        buildFacesOfElement(nullptr, element, plain.data(), &count, 0);
        for (RenderFace* face : plain)
            for (int e = 0; e < 3; e++)
                EXPECT_EQ(face->edgeLink[e], nullptr);
        freeFaceRecords(faces);
        freeFaceRecords(plain);
    }
}

// An 8-node element gives eight faces around one centre node placed at the serendipity
// centre, with its own vertex normal record; moving the nodes and placing the centre
// again follows them.
TEST(RenderFaceList, EightNodeElementHasACentreNode)
{
    render_mesh::setUpModel();
    const double ring[8][3] = {{0, 0, 0}, {1, 0, 0.2}, {2, 0, 0}, {2, 1, 0.2}, {2, 2, 0}, {1, 2, 0.2}, {0, 2, 0}, {0, 1, 0.2}};
    std::vector<NodeRecord*> nodes;
    for (const auto& p : ring)
        nodes.push_back(fixture::addNode(p[0], p[1], p[2]));
    ElementRecord* element = render_mesh::makeElement(nodes, kElementKindSurface);
    render_mesh::addMesh({element});
    const double origin[3] = {1, 1, 0};
    const double angles[3] = {0, 0, 0};
    render_mesh::placeView(angles, origin);
    render_mesh::buildFaces(0);
    ASSERT_EQ(gRenderFaceCount, 8);
    ASSERT_EQ(gQuad8CentreCount, 1);
    NodeRecord* centre = gQuad8CentreNodes[0];
    // -0.25 x corners + 0.5 x midsides: x and y 1, z 0.5 x 4 x 0.2 = 0.4.
    EXPECT_NEAR(centre->pos[0], 1.0, 1e-12);
    EXPECT_NEAR(centre->pos[1], 1.0, 1e-12);
    EXPECT_NEAR(centre->pos[2], 0.4, 1e-12);
    EXPECT_NEAR(centre->screen[0], 200.0, 1e-9);
    EXPECT_EQ(centre->useCount, -1);
    EXPECT_EQ(centre->link, element);
    int centreCorners = 0;
    for (int f = 0; f < 8; f++)
        for (int j = 0; j < 3; j++)
            if (gRenderFaces[f]->corner[j] == centre) {
                centreCorners++;
                EXPECT_EQ(gRenderFaces[f]->vertexNormal[j], gVertexNormals[0]);
            }
    EXPECT_EQ(centreCorners, 6);
    EXPECT_EQ(gVertexNormalCount, 1 + 8);

    for (NodeRecord* node : nodes)
        node->pos[0] += 3.0;
    placeMidsideRenderPoints(gRenderFaces, gRenderFaceCount);
    EXPECT_NEAR(centre->pos[0], 4.0, 1e-12);
    EXPECT_EQ(centre->useCount, 0);
}

// Parts hidden by their drawn flag and elements with a cleared draw flag make no faces; a
// node shared by two drawn parts has one record in each.
TEST(RenderFaceList, HiddenPartsAndElementsAreLeftOut)
{
    render_mesh::setUpModel();
    SurfaceMeshRecord* first = render_mesh::addPlate(2);
    SurfaceMeshRecord* hidden = render_mesh::addPlate(2, 1.0, 0.0, 5.0);
    hidden->visible = 0;
    // A second part on the first part's right edge nodes.
    NodeRecord* a = first->elements[1]->nodes[1];
    NodeRecord* b = first->elements[3]->nodes[2];
    NodeRecord* c = fixture::addNode(1.5, 0.5, 0.5);
    render_mesh::addMesh({render_mesh::makeElement({a, b, c}, kElementKindSurface)});
    setElementDrawFlags();
    EXPECT_EQ(hidden->drawnFlag, 0);
    first->elements[0]->drawFlag = 0;
    gRenderFaces = buildElementFaceList(0);
    ASSERT_EQ(gRenderFaceCount, 3 * 2 + 1);
    std::set<VertexNormalRecord*> recordsOfA;
    for (int f = 0; f < gRenderFaceCount; f++) {
        EXPECT_NE(gRenderFaces[f]->part, hidden);
        EXPECT_NE(gRenderFaces[f]->element, first->elements[0]);
        for (int j = 0; j < 3; j++)
            if (gRenderFaces[f]->corner[j] == a)
                recordsOfA.insert(gRenderFaces[f]->vertexNormal[j]);
    }
    EXPECT_EQ(recordsOfA.size(), 2u);
    // The build without vertex normals leaves the corners without records.
    render_mesh::buildFaces(1);
    ASSERT_EQ(gRenderFaceCount, 4 * 2 + 1);
    for (int f = 0; f < gRenderFaceCount; f++)
        EXPECT_EQ(gRenderFaces[f]->vertexNormal[0], nullptr);
}

TEST(RenderFaceList, UnsupportedShapeIsReportedOncePerRun)
{
    render_mesh::setUpModel();
    render_mesh::captureNotices();
    render_mesh::addPlate(1);
    std::vector<NodeRecord*> five;
    for (int k = 0; k < 5; k++)
        five.push_back(fixture::addNode(3.0 + std::cos(k * 1.2566), std::sin(k * 1.2566)));
    render_mesh::addMesh({render_mesh::makeElement(five, kElementKindSurface)});
    render_mesh::buildFaces(0);
    EXPECT_EQ(gRenderFaceCount, 2);
    render_mesh::buildFaces(0);
    EXPECT_EQ(gRenderFaceCount, 2);
    ASSERT_EQ(render_mesh::gNotices.size(), 1u);
    EXPECT_EQ(render_mesh::gNotices[0], "Unsupported shape of element.");
}

// The selected parts' faces come with screen bounds, without vertex normals, and leave the
// current face list and its centre nodes alone.
TEST(RenderFaceList, SelectedPartListKeepsTheCurrentList)
{
    render_mesh::setUpModel();
    const double ring[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    std::vector<NodeRecord*> nodes;
    for (const auto& p : ring)
        nodes.push_back(fixture::addNode(p[0], p[1]));
    render_mesh::addMesh({render_mesh::makeElement(nodes, kElementKindSurface)});
    SurfaceMeshRecord* plate = render_mesh::addPlate(2, 1.0, 0.0, 4.0);
    const double origin[3] = {2, 1, 0};
    const double angles[3] = {0, 0, 0};
    render_mesh::placeView(angles, origin);
    render_mesh::buildFaces(0);
    RenderFace** current = gRenderFaces;
    NodeRecord* currentCentre = gQuad8CentreNodes[0];
    gSurfaceMeshTable[0]->selected = 1;
    plate->selected = 1;
    int count = 0;
    RenderFace** selected = buildSelectedPartFaceList(&count);
    ASSERT_EQ(count, 8 + 8);
    EXPECT_EQ(gRenderFaces, current);
    EXPECT_EQ(gQuad8CentreNodes[0], currentCentre);
    for (int f = 0; f < count; f++) {
        EXPECT_EQ(selected[f]->vertexNormal[0], nullptr);
        EXPECT_LE(selected[f]->screenMin[0], selected[f]->screenMax[0]);
    }
    // The plate's first face spans x 4..4.5 in model units: pixels 400..450.
    EXPECT_NEAR(selected[8]->screenMin[0], 400.0, 1e-9);
    for (int f = 0; f < count; f++)
        freeBlock(selected[f]);
    freeBlock(selected);
}

// Opt-out notices about surfaces asked of the headless layer so far.
int countOrientationNotices()
{
    int count = 0;
    for (int i = 0; i < platHeadlessModalCount(); i++) {
        PlatModalRecord record;
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalDialog &&
            record.id == kOptOutNoticeDialog)
            count++;
    }
    return count;
}

// A volume surface that matches no volume element: the notice comes once per build until
// the user opts out, and the surface is turned by the nearest guess (here: facing away
// from the volume, so it keeps pointing out of it after the turn).
TEST(RenderFaceList, UnmatchedVolumeSurfaceNotice)
{
    render_mesh::setUpModel();
    render_mesh::captureNotices();
    render_mesh::Cube cube = render_mesh::addCube(1, 1.0);
    SurfaceMeshRecord* stray = render_mesh::addPlate(1, 1.0, 0.0, 5.0);
    cube.sides[0]->visible = 0;
    cube.volume->surfaces[0] = stray;
    platHeadlessAddModalAnswer(kModalDialog, kOptOutNoticeDialog, nullptr, 1, 2);
    render_mesh::buildFaces(1);
    EXPECT_EQ(countOrientationNotices(), 1);
    for (int f = 0; f < gRenderFaceCount; f++) {
        if (gRenderFaces[f]->part == stray) {
            EXPECT_NEAR(gRenderFaces[f]->modelNormal[2], -1.0, 1e-12);
        }
    }
    render_mesh::buildFaces(1);
    EXPECT_EQ(countOrientationNotices(), 2);
    EXPECT_EQ(gNoMatchingVolumeOptOut, 0);
    platHeadlessAddModalAnswer(kModalDialog, kOptOutNoticeDialog, nullptr, 2, 1);
    render_mesh::buildFaces(1);
    EXPECT_EQ(countOrientationNotices(), 3);
    EXPECT_EQ(gNoMatchingVolumeOptOut, 1);
    render_mesh::buildFaces(1);
    EXPECT_EQ(countOrientationNotices(), 3);
    // A part that bounds no volume is left as stored.
    EXPECT_DOUBLE_EQ(isPartFaceOrientedOutward(cube.sides[0]), 1.0);
}

} // namespace
