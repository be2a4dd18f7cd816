// Painting order of the face list and the render list slots: faces apart on the screen
// ordered by their depth sums, two stacked plates painted far first, a scene of a cube and
// a crossing plate whose painted order shows the nearest face at every pixel, and the
// slots that park, keep and restore whole face lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "view/depth_sort.h"
#include "view/face_projection.h"
#include "test_render_face_meshes.h"

namespace {

// A triangle face on three new nodes at the given window positions.
RenderFace* windowTriangle(const double p[3][3])
{
    RenderFace* face = (RenderFace*)allocZeroedArray(1, sizeof(RenderFace));
    for (int j = 0; j < 3; j++) {
        face->corner[j] = fixture::addNode(0, 0, 0);
        for (int i = 0; i < 3; i++)
            face->corner[j]->screen[i] = p[j][i];
    }
    computeFaceScreenBounds(&face, 1);
    return face;
}

// Faces apart on the screen go by their corner depth sums, smaller first, whatever their
// normals; equal sums keep their order; lists of one face or none are left alone.
TEST(DepthSort, FacesApartOnScreenGoByDepthSum)
{
    render_mesh::setUpModel();
    const double left[3][3] = {{0, 0, 5}, {10, 0, 5}, {0, 10, 5}};      // facing the viewer
    const double right[3][3] = {{20, 0, 1}, {20, 10, 9}, {30, 0, 2}};   // tilted, sum 12
    const double farRight[3][3] = {{40, 0, 3}, {50, 0, 3}, {40, 10, 3}}; // sum 9
    RenderFace* a = windowTriangle(left);
    RenderFace* b = windowTriangle(right);
    RenderFace* c = windowTriangle(farRight);
    EXPECT_FALSE(compareFacesForPainting(a, b)); // 15 > 12
    EXPECT_TRUE(compareFacesForPainting(b, a));
    EXPECT_TRUE(compareFacesForPainting(c, b));
    RenderFace* list[3] = {a, b, c};
    sortFacesByDepth(list, 3);
    EXPECT_EQ(list[0], c);
    EXPECT_EQ(list[1], b);
    EXPECT_EQ(list[2], a);

    const double same[3][3] = {{60, 0, 4}, {70, 0, 6}, {60, 10, 5}};
    RenderFace* d = windowTriangle(same);
    EXPECT_TRUE(compareFacesForPainting(a, d));
    EXPECT_TRUE(compareFacesForPainting(d, a));
    RenderFace* pair[2] = {d, a};
    sortFacesByDepth(pair, 2);
    EXPECT_EQ(pair[0], d);
    sortFacesByDepth(pair, 1);
    EXPECT_EQ(pair[0], d);
    sortFacesByDepth(nullptr, 0);
    for (RenderFace* face : {a, b, c, d})
        freeBlock(face);
}

// The older orderings: by plain depth sums, and by exchange for faces sharing a corner.
TEST(DepthSort, OlderOrderings)
{
    render_mesh::setUpModel();
    const double deep[3][3] = {{0, 0, 1}, {10, 0, 1}, {0, 10, 1}};
    const double shallow[3][3] = {{2, 2, 6}, {12, 2, 6}, {2, 12, 6}};
    RenderFace* near = windowTriangle(shallow);
    RenderFace* far = windowTriangle(deep);
    RenderFace* list[2] = {near, far};
    sortFacesByDepthSum(list, 2);
    EXPECT_EQ(list[0], far);
    EXPECT_TRUE(compareFaceDepthSums(far, near));
    EXPECT_FALSE(compareFaceDepthSums(near, far));
    // Overlapping parallel faces: the plain comparison paints the far one first as well.
    EXPECT_FALSE(compareFacesForPaintingPlain(near, far));
    EXPECT_TRUE(compareFacesForPaintingPlain(far, near));
    // Faces sharing no corner are never exchanged.
    EXPECT_TRUE(compareFacesSharingCorners(near, far));
    list[0] = near;
    list[1] = far;
    sortFacesByExchange(list, 2);
    EXPECT_EQ(list[0], near);
    // A face leaning over a shared edge of a face behind it is painted after it.
    const double back[3][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    RenderFace* behind = windowTriangle(back);
    const double lean[3][3] = {{10, 0, 0}, {0, 10, 0}, {3, 3, 8}};
    RenderFace* front = windowTriangle(lean);
    front->corner[0] = behind->corner[1];
    front->corner[1] = behind->corner[2];
    computeFaceScreenBounds(&front, 1);
    list[0] = front;
    list[1] = behind;
    sortFacesByExchange(list, 2);
    EXPECT_EQ(list[0], behind);
    EXPECT_EQ(list[1], front);
    for (RenderFace* face : {near, far, behind, front})
        freeBlock(face);
}

// The nearest face at a pixel by the corners' depths, or -1 when no face covers it (or two
// faces there are too close in depth to tell).
int nearestFaceAt(RenderFace** faces, int count, const double q[3])
{
    int best = -1;
    double bestDepth = -1e29, secondDepth = -1e29;
    for (int f = 0; f < count; f++) {
        double w[3];
        if (!triangleAreaCoordsStrict(faces[f]->corner[0]->screen, faces[f]->corner[1]->screen,
                                      faces[f]->corner[2]->screen, q, w))
            continue;
        double depth = 0.0;
        for (int j = 0; j < 3; j++)
            depth += w[j] * faces[f]->corner[j]->screen[2];
        if (depth > bestDepth) {
            secondDepth = bestDepth;
            bestDepth = depth;
            best = f;
        } else if (depth > secondDepth) {
            secondDepth = depth;
        }
    }
    return bestDepth - secondDepth < 0.5 ? -1 : best;
}

// The face painted last at a pixel when the list is painted in order.
int paintedFaceAt(RenderFace** faces, int count, const double q[3])
{
    int last = -1;
    for (int f = 0; f < count; f++) {
        double w[3];
        if (triangleAreaCoordsStrict(faces[f]->corner[0]->screen, faces[f]->corner[1]->screen,
                                     faces[f]->corner[2]->screen, q, w))
            last = f;
    }
    return last;
}

// Painting the sorted list in order leaves the nearest face on top at every pixel: two
// stacked plates, and a cube crossed by a tilted plate, under a few rotations.
TEST(DepthSort, SortedFacesPaintNearestOnTop)
{
    struct Case {
        bool cube;          // a cube and a plate through it, else two stacked plates
        double angles[3];   // view angles
    };
    const Case cases[] = {{false, {0, 0, 0}}, {false, {25, 10, 0}}, {true, {30, 40, 0}}, {true, {-20, 30, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cube << " " << c.angles[0] << " " << c.angles[1]);
        render_mesh::setUpModel();
        if (c.cube) {
            render_mesh::addCube(2, 1.0);
            render_mesh::addPlate(3, 0.8, 1.3, 0.6); // beside and above the cube's top
        } else {
            render_mesh::addPlate(2, 1.0, 0.0);
            render_mesh::addPlate(2, 1.0, 0.5, 0.25);
        }
        const double centre[3] = {0.6, 0.5, 0.5};
        render_mesh::placeView(c.angles, centre, 120.0);
        render_mesh::buildFaces(1);
        computeFaceViewNormals(gRenderFaces, gRenderFaceCount);
        int count = 0;
        RenderFace** faces = keepVisibleFaces(gRenderFaces, gRenderFaceCount, &count);
        ASSERT_GT(count, 0);
        sortFacesByDepth(faces, count);
        int checked = 0, wrong = 0;
        for (int y = 0; y < 300; y += 3)
            for (int x = 0; x < 400; x += 3) {
                const double q[3] = {x + 0.5, y + 0.5, 0.0};
                int nearest = nearestFaceAt(faces, count, q);
                if (nearest < 0)
                    continue;
                checked++;
                if (paintedFaceAt(faces, count, q) != nearest)
                    wrong++;
            }
        EXPECT_GT(checked, 200);
        EXPECT_EQ(wrong, 0);
        if (!c.cube) {
            // Every face of the far plate comes before every face of the near one.
            int lastFar = -1, firstNear = count;
            for (int f = 0; f < count; f++) {
                if (faces[f]->part == gSurfaceMeshTable[gSurfaceMeshCount - 2])
                    lastFar = std::max(lastFar, f);
                else
                    firstNear = std::min(firstNear, f);
            }
            EXPECT_LT(lastFar, firstNear);
        }
        freeBlock(faces);
    }
}

// Saving and restoring slots, parking like a stack of four temporary slots, the notice of
// a fifth, and the test and clear operations.
TEST(DepthSort, RenderListSlotsParkAndRestoreFaceLists)
{
    render_mesh::setUpModel();
    render_mesh::captureNotices();
    renderListSlots(-1, kSlotClearAll);
    gRenderFaces = nullptr;
    gRenderFaceCount = 0;
    EXPECT_EQ(renderListSlots(-1, kSlotPark), -1);
    EXPECT_EQ(renderListSlots(-1, kSlotRestore), -1); // the matching restore does nothing

    // Fake sets: distinct arrays with their counts.
    RenderFace* storage[8] = {};
    VertexNormalRecord* normals[4] = {};
    auto makeCurrent = [&](int k) {
        gRenderFaces = &storage[k];
        gRenderFaceCount = 10 + k;
        gVertexNormals = &normals[k % 4];
        gVertexNormalCount = 20 + k;
        gQuad8CentreNodes = nullptr;
        gQuad8CentreCount = 0;
    };
    makeCurrent(0);
    renderListSlots(2, kSlotSave);
    EXPECT_EQ(renderListSlots(2, kSlotTest), 2);
    EXPECT_EQ(renderListSlots(3, kSlotTest), -1);
    EXPECT_EQ(renderListSlots(-1, kSlotPark), 2); // already kept in slot 2: nothing saved
    EXPECT_EQ(gRenderListSlots[6].faces, nullptr);

    for (int k = 1; k <= 4; k++) {
        makeCurrent(k);
        EXPECT_EQ(renderListSlots(-1, kSlotPark), 5 + k);
    }
    EXPECT_TRUE(render_mesh::gNotices.empty());
    makeCurrent(5);
    EXPECT_EQ(renderListSlots(-1, kSlotPark), 9);
    ASSERT_EQ(render_mesh::gNotices.size(), 1u);
    EXPECT_EQ(render_mesh::gNotices[0], "The rendering depth exceeds the maximum level.");
    EXPECT_EQ(gRenderListSlots[9].faces, &storage[5]);

    // Restoring a temporary slot makes its set current and empties the slot.
    makeCurrent(7);
    renderListSlots(7, kSlotRestore);
    EXPECT_EQ(gRenderFaces, &storage[2]);
    EXPECT_EQ(gRenderFaceCount, 12);
    EXPECT_EQ(gVertexNormals, &normals[2]);
    EXPECT_EQ(gVertexNormalCount, 22);
    EXPECT_EQ(gRenderListSlots[7].faces, nullptr);
    // An own slot stays filled after a restore.
    renderListSlots(2, kSlotRestore);
    EXPECT_EQ(gRenderFaces, &storage[0]);
    EXPECT_EQ(gRenderListSlots[2].faces, &storage[0]);
    renderListSlots(2, kSlotClear);
    EXPECT_EQ(gRenderListSlots[2].faces, nullptr);
    renderListSlots(-1, kSlotClearAll);
    for (int s = 0; s < kRenderListSlotCount; s++)
        EXPECT_EQ(gRenderListSlots[s].faces, nullptr);
    gRenderFaces = nullptr;
    gRenderFaceCount = 0;
    gVertexNormals = nullptr;
    gVertexNormalCount = 0;
}

} // namespace
