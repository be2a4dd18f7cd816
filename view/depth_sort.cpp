// Painting order of a face list: a Shell sort whose comparison separates faces by their
// screen extents and otherwise decides by their normals turned away from each other.
// Called by the picture drivers before painting in list order.
#include "view/depth_sort.h"

#include "core/defaults.h"
#include "core/vector_math.h"
#include "model/mesh_objects.h"

// Sum of the three corner depths of a face.
static double cornerDepthSum(const RenderFace* face)
{
    return face->corner[0]->screen[2] + face->corner[1]->screen[2] + face->corner[2]->screen[2];
}

// Direction from q to p between their shared corners, their centroids or their closest
// corner pair, in window coordinates over the model dimension.
static void directionBetweenFaces(const RenderFace* p, const RenderFace* q, int n, double d[3],
                                  bool sharedWeights)
{
    bool matchedP[3] = {false, false, false};
    bool matchedQ[3] = {false, false, false};
    int shared = 0;
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 3; k++)
            if (!matchedQ[k] && p->corner[i] == q->corner[k]) {
                matchedP[i] = matchedQ[k] = true;
                shared++;
                break;
            }
    d[0] = d[1] = d[2] = 0.0;
    if (shared >= 1 && sharedWeights) {
        double wMatched = shared == 1 ? 0.99 : 0.495;
        double wOther = shared == 1 ? 0.005 : 0.01;
        for (int i = 0; i < 3; i++) {
            double wp = matchedP[i] ? wMatched : wOther;
            double wq = matchedQ[i] ? wMatched : wOther;
            for (int c = 0; c < n; c++)
                d[c] += wp * p->corner[i]->screen[c] - wq * q->corner[i]->screen[c];
        }
        return;
    }
    double best = 0.0;
    for (int i = 0; i < 3; i++)
        for (int c = 0; c < n; c++)
            d[c] += (p->corner[i]->screen[c] - q->corner[i]->screen[c]) / 3.0;
    for (int c = 0; c < n; c++)
        best += d[c] * d[c];
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 3; k++) {
            if (!sharedWeights && (matchedP[i] || matchedQ[k]))
                continue; // the plain form refines by unmatched corners only
            double e[3] = {0.0, 0.0, 0.0}, length = 0.0;
            for (int c = 0; c < n; c++) {
                e[c] = p->corner[i]->screen[c] - q->corner[k]->screen[c];
                length += e[c] * e[c];
            }
            if (length < best) {
                best = length;
                for (int c = 0; c < 3; c++)
                    d[c] = e[c];
            }
        }
}

static bool isNormalOrderKept(const RenderFace* p, const RenderFace* q, double d[3]);

bool compareFacesForPainting(const RenderFace* p, const RenderFace* q)
{
    int n = modelAxisCount();
    for (int axis = 0; axis < n; axis++)
        if (p->screenMin[axis] > q->screenMax[axis] || q->screenMin[axis] > p->screenMax[axis])
            return cornerDepthSum(p) <= cornerDepthSum(q);
    double d[3];
    directionBetweenFaces(p, q, n, d, true);
    return isNormalOrderKept(p, q, d);
}

// The normal test of two overlapping faces along the direction d from q to p: each face's
// window normal is turned away from the other face, and p stays first when its depth
// component is not above q's.
static bool isNormalOrderKept(const RenderFace* p, const RenderFace* q, double d[3])
{
    double length = safeSqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length > 0.0)
        for (int c = 0; c < 3; c++)
            d[c] /= length;
    double np[3], nq[3];
    triangleNormalFromNodes(p->corner[0], p->corner[1], p->corner[2], np, 0);
    triangleNormalFromNodes(q->corner[0], q->corner[1], q->corner[2], nq, 0);
    double dp = d[0] * np[0] + d[1] * np[1] + d[2] * np[2];
    double dq = d[0] * nq[0] + d[1] * nq[1] + d[2] * nq[2];
    if (dp < 0.0)
        np[2] = -np[2];
    if (dq > 0.0)
        nq[2] = -nq[2];
    return np[2] <= nq[2];
}

void sortFacesByDepth(RenderFace** faces, int count)
{
    for (int gap = count / 2; gap > 0; gap /= 2)
        for (int i = gap; i < count; i++)
            for (int j = i - gap; j >= 0; j -= gap) {
                if (compareFacesForPainting(faces[j], faces[j + gap]))
                    break;
                RenderFace* swap = faces[j];
                faces[j] = faces[j + gap];
                faces[j + gap] = swap;
            }
}

bool compareFacesForPaintingPlain(const RenderFace* p, const RenderFace* q)
{
    int n = modelAxisCount();
    for (int axis = 0; axis < n; axis++)
        if (p->screenMin[axis] > q->screenMax[axis] || q->screenMin[axis] > p->screenMax[axis])
            return cornerDepthSum(p) <= cornerDepthSum(q);
    double d[3];
    directionBetweenFaces(p, q, n, d, false);
    return isNormalOrderKept(p, q, d);
}

bool compareFaceDepthSums(const RenderFace* p, const RenderFace* q)
{
    return cornerDepthSum(q) >= cornerDepthSum(p);
}

void sortFacesByDepthSum(RenderFace** faces, int16_t count)
{
    for (int16_t gap = (int16_t)(count / 2); gap > 0; gap = (int16_t)(gap / 2))
        for (int16_t i = gap; i < count; i++)
            for (int16_t j = (int16_t)(i - gap); j >= 0; j = (int16_t)(j - gap)) {
                if (compareFaceDepthSums(faces[j], faces[j + gap]))
                    break;
                RenderFace* swap = faces[j];
                faces[j] = faces[j + gap];
                faces[j + gap] = swap;
            }
}

bool compareFacesSharingCorners(const RenderFace* p, const RenderFace* q)
{
    bool sharing = false;
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 3; k++)
            sharing = sharing || p->corner[i] == q->corner[k];
    if (!sharing)
        return true;
    double d[3] = {0.0, 0.0, 0.0};
    int n = modelAxisCount();
    for (int i = 0; i < 3; i++)
        for (int c = 0; c < n; c++)
            d[c] += (p->corner[i]->screen[c] - q->corner[i]->screen[c]) / 3.0;
    return isNormalOrderKept(p, q, d);
}

void sortFacesByExchange(RenderFace** faces, int count)
{
    for (int i = 0; i < count; i++)
        for (int j = i + 1; j < count; j++)
            if (!compareFacesSharingCorners(faces[i], faces[j])) {
                RenderFace* swap = faces[i];
                faces[i] = faces[j];
                faces[j] = swap;
            }
}
