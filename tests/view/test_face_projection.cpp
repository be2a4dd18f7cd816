// The per-frame face steps: back faces of a closed cube culled under several rotations
// (and kept with transparency, Skip Compatibility Check and perspective), faces outside
// the drawing area dropped, open plates never culled and lit from the front, silhouette
// edges from the links inside elements, the growth of the vertex normal list, and the
// merging of vertex normals across a shallow crease between two parts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/vector_math.h"
#include "view/face_projection.h"
#include "view/gl_picture.h"
#include "view/render_settings.h"
#include "test_render_face_meshes.h"

namespace {

// The cube's faces after view normals and culling, as a new array.
RenderFace** visibleCubeFaces(int* count)
{
    computeFaceViewNormals(gRenderFaces, gRenderFaceCount);
    return keepVisibleFaces(gRenderFaces, gRenderFaceCount, count);
}

// The cube (one hexahedron, sides stored facing out) seen from several directions: the
// sides turned away are dropped, the sides seen edge-on are kept.
TEST(FaceProjection, CubeBackFacesAreCulledUnderRotations)
{
    struct Case {
        double angles[3];   // view angles in degrees
        int visibleSides;   // sides facing the viewer or seen edge-on
    };
    const Case cases[] = {
        {{0, 0, 0}, 5},       // +z faces the viewer, four sides edge-on
        {{30, 40, 0}, 3},     // a corner view: three sides
        {{0, 0, 90}, 5},      // turned in the screen plane: the same five sides
        {{200, 30, 0}, 3},    // from below: -z among the three
        {{20, 200, 10}, 3},   // another corner view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles[0] << " " << c.angles[1] << " " << c.angles[2]);
        render_mesh::setUpModel();
        render_mesh::addCube(1, 1.0);
        const double centre[3] = {0.5, 0.5, 0.5};
        render_mesh::placeView(c.angles, centre);
        render_mesh::buildFaces(1);
        int count = 0;
        RenderFace** visible = visibleCubeFaces(&count);
        EXPECT_EQ(count, 2 * c.visibleSides);
        for (int f = 0; f < count; f++)
            EXPECT_GE(visible[f]->viewNormal[2], -1e-12);
        // Every dropped face turns away from the viewer.
        int dropped = 0;
        for (int f = 0; f < gRenderFaceCount; f++)
            if (!isFaceVisible(gRenderFaces[f])) {
                dropped++;
                EXPECT_LT(gRenderFaces[f]->viewNormal[2], 0.0);
            }
        EXPECT_EQ(dropped + count, 12);
        freeBlock(visible);

        // The switches that keep back faces.
        uint8_t* switches[] = {&gTransparencyOn, &gSkipCompatibilityCheck, &gPerspectiveOn};
        for (uint8_t* flag : switches) {
            *flag = 1;
            visible = visibleCubeFaces(&count);
            EXPECT_EQ(count, 12);
            freeBlock(visible);
            *flag = 0;
        }
    }
}

// A face outside the drawing area is dropped; one touching its first or last column stays.
TEST(FaceProjection, FacesOutsideTheDrawingAreaAreDropped)
{
    render_mesh::setUpModel();
    render_mesh::addPlate(1, 1.0);
    const double angles[3] = {0, 0, 0};
    struct Case {
        double centreX;  // model x placed at pixel 200
        bool kept;       // the plate (pixels (0.5 - centreX) x 100 + 200 ...) stays
    };
    // The plate spans model x 0..1; at centre x c its pixels run 200 - 100c .. 300 - 100c.
    const Case cases[] = {{0.5, true}, {3.01, false}, {3.0, true}, {-2.0, true}, {-2.01, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centreX);
        const double centre[3] = {c.centreX, 0.5, 0.0};
        render_mesh::placeView(angles, centre);
        render_mesh::buildFaces(1);
        computeFaceViewNormals(gRenderFaces, gRenderFaceCount);
        int count = 0;
        RenderFace** visible = keepVisibleFaces(gRenderFaces, gRenderFaceCount, &count);
        EXPECT_EQ(count, c.kept ? 2 : 0);
        freeBlock(visible);
    }
}

// An open plate seen from behind is not culled, and its shade normal is turned toward the
// viewer; a back face of a closed surface keeps its previous shade normal.
TEST(FaceProjection, OpenPlatesAreKeptAndLitFromTheFront)
{
    render_mesh::setUpModel();
    render_mesh::addPlate(2, 1.0);
    const double angles[3] = {180, 0, 0};
    const double centre[3] = {0.5, 0.5, 0.0};
    render_mesh::placeView(angles, centre);
    render_mesh::buildFaces(0);
    computeFaceViewNormals(gRenderFaces, gRenderFaceCount);
    int count = 0;
    RenderFace** visible = keepVisibleFaces(gRenderFaces, gRenderFaceCount, &count);
    EXPECT_EQ(count, 8);
    freeBlock(visible);
    computeFaceShadeNormals(gRenderFaces, gRenderFaceCount);
    for (int f = 0; f < gRenderFaceCount; f++) {
        EXPECT_NEAR(gRenderFaces[f]->viewNormal[2], -1.0, 1e-9);
        EXPECT_NEAR(gRenderFaces[f]->shadeNormal[2], 1.0, 1e-9);
    }
    updateVertexNormalsInView();
    for (int r = 0; r < gVertexNormalCount; r++)
        EXPECT_NEAR(gVertexNormals[r]->viewNormal[2], 1.0, 1e-9);

    RenderFace* closed = gRenderFaces[0];
    closed->onVolumeBoundary = 1;
    closed->shadeNormal[0] = 0.6;
    closed->shadeNormal[1] = 0.0;
    closed->shadeNormal[2] = 0.8;
    computeFaceShadeNormals(&closed, 1);
    EXPECT_DOUBLE_EQ(closed->shadeNormal[0], 0.6);
    EXPECT_FALSE(isFaceVisible(closed));
}

// The normal of the projected corners (perspective and camera road) agrees with the model
// normal turned into view space when the projection has no perspective.
TEST(FaceProjection, ProjectedPlaneNormalsAgreeWithRotatedNormals)
{
    render_mesh::setUpModel();
    render_mesh::addCube(1, 1.0);
    const double angles[3] = {30, 40, 10};
    const double centre[3] = {0.5, 0.5, 0.5};
    render_mesh::placeView(angles, centre);
    render_mesh::buildFaces(1);
    computeFaceViewNormals(gRenderFaces, gRenderFaceCount);
    std::vector<std::array<double, 3>> rotated;
    for (int f = 0; f < gRenderFaceCount; f++)
        rotated.push_back({gRenderFaces[f]->viewNormal[0], gRenderFaces[f]->viewNormal[1], gRenderFaces[f]->viewNormal[2]});
    gCameraViewOn = 1; // the plane road on the same window positions
    computeFaceViewNormals(gRenderFaces, gRenderFaceCount);
    gCameraViewOn = 0;
    for (int f = 0; f < gRenderFaceCount; f++)
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(gRenderFaces[f]->viewNormal[i], rotated[f][i], 1e-9) << "face " << f << " axis " << i;
}

// Inside an element the shared diagonal is no outline edge when both faces face the same
// way; element borders always are; a neighbour facing the other way makes one.
TEST(FaceProjection, SilhouetteEdgesFollowFacingAcrossLinks)
{
    struct Case {
        double first;    // view normal depth of the first face
        double second;   // of the linked neighbour
        uint8_t outline; // the shared edge is an outline edge
    };
    const Case cases[] = {{0.2, -0.2, 1}, {-0.2, 0.2, 1}, {0.0, 0.0, 0}, {0.5, 0.1, 0},
                          {-0.5, -0.1, 0}, {0.0, -0.3, 0}};
    render_mesh::setUpModel();
    SurfaceMeshRecord* plate = render_mesh::addPlate(1, 1.0);
    RenderFace* faces[2] = {(RenderFace*)allocZeroedArray(1, sizeof(RenderFace)),
                            (RenderFace*)allocZeroedArray(1, sizeof(RenderFace))};
    int16_t made = 0;
    buildFacesOfElement(plate, plate->elements[0], faces, &made, 1);
    ASSERT_EQ(made, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        faces[0]->viewNormal[2] = c.first;
        faces[1]->viewNormal[2] = c.second;
        markSilhouetteEdges(faces, 2);
        // Face 0 edge 2 and face 1 edge 0 are the diagonal; the others are element borders.
        EXPECT_EQ(faces[0]->silhouetteEdge[2], c.outline);
        EXPECT_EQ(faces[1]->silhouetteEdge[0], c.outline);
        EXPECT_EQ(faces[0]->silhouetteEdge[0], 1);
        EXPECT_EQ(faces[0]->silhouetteEdge[1], 1);
        EXPECT_EQ(faces[1]->silhouetteEdge[1], 1);
        EXPECT_EQ(faces[1]->silhouetteEdge[2], 1);
    }
    freeBlock(faces[0]);
    freeBlock(faces[1]);
}

TEST(FaceProjection, VertexNormalListGrowsInStepsOfAThousand)
{
    render_mesh::setUpModel();
    resizeVertexNormalList(-1);
    EXPECT_EQ(gVertexNormals, nullptr);
    resizeVertexNormalList(0);
    EXPECT_EQ(gVertexNormalCapacity, 1000);
    struct Step {
        int n;         // requested size
        int capacity;  // capacity afterwards
    };
    const Step steps[] = {{10, 2000}, {999, 2000}, {1500, 3000}, {1999, 3000}, {2000, 4000}, {100, 4000}};
    for (const Step& s : steps) {
        resizeVertexNormalList(s.n);
        EXPECT_EQ(gVertexNormalCapacity, s.capacity) << s.n;
    }
    gVertexNormals[3999] = (VertexNormalRecord*)allocZeroedArray(1, sizeof(VertexNormalRecord));
    gVertexNormalCount = 4000;
    resizeVertexNormalList(-1);
    EXPECT_EQ(gVertexNormalCapacity, 0);
    EXPECT_EQ(gVertexNormalCount, 0);
}

// Two plates meeting at a crease, oriented alike: with the 10-degree smoothing preference
// a 5-degree crease gets one normal at its nodes and a 15-degree crease keeps two.
TEST(FaceProjection, ShallowCreasesBetweenPartsAreSmoothed)
{
    struct Case {
        double creaseDegrees;   // angle between the plates
        bool merged;            // one normal at the crease
    };
    const Case cases[] = {{5.0, true}, {15.0, false}};
    gSmoothAcrossParts = 1;
    gSmoothingAngleDegrees = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creaseDegrees);
        render_mesh::setUpModel();
        double h = std::tan(c.creaseDegrees * 3.14159265358979 / 180.0);
        NodeRecord* a0 = fixture::addNode(0, 0, 0);
        NodeRecord* a1 = fixture::addNode(1, 0, 0);
        NodeRecord* a2 = fixture::addNode(1, 1, 0);
        NodeRecord* a3 = fixture::addNode(0, 1, 0);
        NodeRecord* b1 = fixture::addNode(2, 0, h);
        NodeRecord* b2 = fixture::addNode(2, 1, h);
        render_mesh::addMesh({render_mesh::makeElement({a0, a1, a2, a3}, kElementKindSurface)});
        render_mesh::addMesh({render_mesh::makeElement({a1, b1, b2, a2}, kElementKindSurface)});
        render_mesh::buildFaces(0);
        VertexNormalRecord* records[2] = {nullptr, nullptr};
        for (int f = 0; f < gRenderFaceCount; f++)
            for (int j = 0; j < 3; j++)
                if (gRenderFaces[f]->corner[j] == a1)
                    records[gRenderFaces[f]->partIndex == gSurfaceMeshCount - 2 ? 0 : 1] =
                        gRenderFaces[f]->vertexNormal[j];
        ASSERT_NE(records[0], nullptr);
        ASSERT_NE(records[1], nullptr);
        ASSERT_NE(records[0], records[1]);
        double half = c.creaseDegrees / 2.0 * 3.14159265358979 / 180.0;
        if (c.merged) {
            for (int i = 0; i < 3; i++)
                EXPECT_NEAR(records[0]->modelNormal[i], records[1]->modelNormal[i], 1e-12);
            EXPECT_NEAR(records[0]->modelNormal[0], -std::sin(half), 1e-9);
        } else {
            EXPECT_NEAR(records[0]->modelNormal[2], 1.0, 1e-12);
            EXPECT_NEAR(records[1]->modelNormal[0], -std::sin(2 * half), 1e-9);
        }
    }
    gSmoothAcrossParts = 0;
}

} // namespace
