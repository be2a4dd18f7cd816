// Triangulation of surface elements by node count and the centre of 8-node faces.
#include "view/projection.h"
#include "view/view_redraw.h"

#include <cstring>

#include "core/defaults.h"
#include "core/vector_math.h"

int16_t gFaceCornerTable[8][3] = {};

// Angle in radians at vertex v between the directions to a and to b (model coordinates).
static double angleAtVertex(const double* v, const double* a, const double* b)
{
    double u[3], w[3], uu = 0.0, ww = 0.0, uw = 0.0;
    for (int i = 0; i < 3; i++) {
        u[i] = a[i] - v[i];
        w[i] = b[i] - v[i];
        uu += u[i] * u[i];
        ww += w[i] * w[i];
        uw += u[i] * w[i];
    }
    if (uu <= 0.0 || ww <= 0.0)
        return 0.0;
    return safeAcos(uw / safeSqrt(uu * ww));
}

void triangulateElementFace(const ElementRecord* element, int16_t* outCount)
{
    static const int16_t kSix[4][3] = {{0, 1, 5}, {1, 2, 3}, {1, 3, 5}, {3, 4, 5}};
    static const int16_t kEight[8][3] = {{0, 1, 7}, {1, 8, 7}, {6, 7, 8}, {5, 6, 8},
                                         {1, 2, 8}, {2, 3, 8}, {3, 5, 8}, {3, 4, 5}};
    switch (element->nodeCount) {
    case 3:
        gFaceCornerTable[0][0] = 0;
        gFaceCornerTable[0][1] = 1;
        gFaceCornerTable[0][2] = 2;
        *outCount = 1;
        break;
    case 4: {
        // Cut along the diagonal from the corner with the largest angle (ties: the lower).
        int16_t b = 0;
        float best = 0.0f;
        for (int16_t j = 0; j < 4; j++) {
            float angle = (float)angleAtVertex(element->nodes[j]->pos, element->nodes[(j + 3) % 4]->pos,
                                               element->nodes[(j + 1) % 4]->pos);
            if (angle > best) {
                best = angle;
                b = j;
            }
        }
        const int16_t faces[2][3] = {{b, (int16_t)((b + 1) % 4), (int16_t)((b + 2) % 4)},
                                     {b, (int16_t)((b + 2) % 4), (int16_t)((b + 3) % 4)}};
        memcpy(gFaceCornerTable, faces, sizeof(faces));
        *outCount = 2;
        break;
    }
    case 6:
        memcpy(gFaceCornerTable, kSix, sizeof(kSix));
        *outCount = 4;
        break;
    case 8:
        memcpy(gFaceCornerTable, kEight, sizeof(kEight));
        *outCount = 8;
        break;
    default:
        break;
    }
}

// The weighted sum of the eight nodes' triples taken by `field`.
static void weightedCentre(const ElementRecord* element, double out[3], double (NodeRecord::*field)[3])
{
    if (element == nullptr || element->nodeCount != 8)
        return;
    int n = modelAxisCount();
    for (int i = 0; i < n; i++) {
        double sum = 0.0;
        for (int k = 0; k < 8; k++)
            sum += kQuad8CentreWeights[k] * (element->nodes[k]->*field)[i];
        out[i] = sum;
    }
}

void quad8CentrePoint(const ElementRecord* element, double out[3])
{
    weightedCentre(element, out, &NodeRecord::pos);
}

void quad8CentreNormal(const ElementRecord* element, double out[3])
{
    weightedCentre(element, out, &NodeRecord::dir);
}

void quad8CentreWindowPoint(const ElementRecord* element, double out[3])
{
    weightedCentre(element, out, &NodeRecord::screen);
}
