// Orientation of render faces: degenerate triangles marked, then walks across shared edges
// from seed faces turning each neighbour to run the shared edge the other way. Called by
// the result-surface displays.
#include "view/face_orientation.h"

#include <vector>

void reverseFaceCorners(RenderFace* face)
{
    NodeRecord* first = face->corner[0];
    face->corner[0] = face->corner[2];
    face->corner[2] = first;
}

// Does face q hold the edge a-b (same set) or b-a (opposite)? Returns 1 for the same
// direction, -1 for the opposite one, 0 when q does not have the edge.
static int faceEdgeDirection(const RenderFace* q, const NodeRecord* a, const NodeRecord* b)
{
    for (int k = 0; k < 3; k++) {
        const NodeRecord* u = q->corner[k];
        const NodeRecord* w = q->corner[(k + 1) % 3];
        if (u == a && w == b)
            return 1;
        if (u == b && w == a)
            return -1;
    }
    return 0;
}

int walkFaceOrientation(int from, int end, RenderFace* face)
{
    // Faces entered by this walk; degenerate faces keep state -1 and would otherwise be
    // entered again and again.
    std::vector<char> entered(end > from ? end - from : 0, 0);
    RenderFace* p = face;
    for (;;) {
        RenderFace* next = nullptr;
        for (int e = 0; e < 3 && !next; e++) {
            const NodeRecord* a = p->corner[e];
            const NodeRecord* b = p->corner[(e + 1) % 3];
            for (int i = from; i < end && !next; i++) {
                RenderFace* q = gResultFaceList[i];
                if (q == p || q->orientState > 0 || entered[i - from])
                    continue;
                const int direction = faceEdgeDirection(q, a, b);
                if (direction == 0)
                    continue;
                if (direction > 0)
                    reverseFaceCorners(q);
                if (q->orientState == 0)
                    q->orientState = 1;
                entered[i - from] = 1;
                next = q;
            }
        }
        if (!next)
            return 1;
        p = next;
    }
}

void orientRenderFacesConsistently(int start, int end)
{
    for (int i = start; i < end; i++) {
        RenderFace* f = gResultFaceList[i];
        f->orientState = 0;
        if (f->corner[0] == f->corner[1] || f->corner[0] == f->corner[2] ||
            f->corner[1] == f->corner[2])
            f->orientState = -1;
    }
    for (bool seeded = true; seeded;) {
        seeded = false;
        for (int i = start; i < end; i++) {
            RenderFace* f = gResultFaceList[i];
            if (f->orientState != 0)
                continue;
            f->orientState = 1;
            walkFaceOrientation(i + 1, end, f);
            seeded = true;
        }
    }
}
