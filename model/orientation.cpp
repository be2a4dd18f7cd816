// Orientation of solid elements: a sign test of the first face's normal against the
// direction to the opposite nodes, mirrored by node swaps when the sign is wrong. (Render
// faces are oriented by view/face_orientation.cpp.)
#include "model/mesh_objects.h"

#include "core/defaults.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "core/services.h"

// ---------------------------------------------------------------------------------------
// Solid elements
// ---------------------------------------------------------------------------------------

void swapElementNodes(ElementRecord* element, int16_t first, int16_t second)
{
    NodeRecord* n = element->nodes[first - 1];
    element->nodes[first - 1] = element->nodes[second - 1];
    element->nodes[second - 1] = n;
}

void reverseNodesAfterFirst(ElementRecord* element)
{
    const int n = element->nodeCount;
    for (int i = 2; i <= 1 + (n - 1) / 2; i++)
        swapElementNodes(element, (int16_t)i, (int16_t)(n + 2 - i));
}

static const double* nodePos(const ElementRecord* element, int position)
{
    return element->nodes[position - 1]->pos;
}

// Sum of the positions of the listed nodes (1-based), times scale.
static void sumNodes(const ElementRecord* element, const int* positions, int count, double scale,
                     double* out)
{
    out[0] = out[1] = out[2] = 0.0;
    for (int k = 0; k < count; k++)
        for (int i = 0; i < gModelDimension; i++)
            out[i] += nodePos(element, positions[k])[i];
    for (int i = 0; i < 3; i++)
        out[i] *= scale;
}

// The sign test shared by every solid: d = v . n(face nodes); swaps the pairs when d,
// negated for the left hand, is negative.
static void orientBySign(ElementRecord* element, const double* v, const int* face,
                         uint8_t handedness, const int (*pairs)[2], int pairCount)
{
    double n[3] = {0.0, 0.0, 0.0};
    planeNormal3Points(nodePos(element, face[0]), nodePos(element, face[1]),
                       nodePos(element, face[2]), n);
    double d = dotProduct(v, n);
    if (handedness != kRightHand)
        d = -d;
    if (d < 0.0) {
        for (int k = 0; k < pairCount; k++)
            swapElementNodes(element, (int16_t)pairs[k][0], (int16_t)pairs[k][1]);
        setDocumentModified(1);
    }
}

// Reference vector from the centre of three face nodes to the apex node.
static void tetraReference(const ElementRecord* element, const int* face, int apex, double factor,
                           double* v)
{
    double c[3];
    sumNodes(element, face, 3, factor, c);
    unitVectorBetween(c, nodePos(element, apex), v);
}

// Reference vector (sum of the top nodes) - (sum of the bottom nodes).
static void prismReference(const ElementRecord* element, const int* bottom, const int* top,
                           int count, double* v)
{
    double b[3], t[3];
    sumNodes(element, bottom, count, 1.0, b);
    sumNodes(element, top, count, 1.0, t);
    for (int i = 0; i < 3; i++)
        v[i] = t[i] - b[i];
}

void orientTetra4(ElementRecord* element, uint8_t handedness)
{
    static const int face[3] = {1, 2, 3};
    static const int pairs[1][2] = {{2, 3}};
    double v[3] = {0.0, 0.0, 0.0};
    tetraReference(element, face, 4, 0.333333333, v);
    orientBySign(element, v, face, handedness, pairs, 1);
}

void orientTetra10(ElementRecord* element, uint8_t handedness)
{
    static const int face[3] = {1, 3, 5};
    static const int pairs[3][2] = {{2, 6}, {3, 5}, {8, 9}};
    double v[3] = {0.0, 0.0, 0.0};
    tetraReference(element, face, 10, 0.333333, v);
    orientBySign(element, v, face, handedness, pairs, 3);
}

void orientWedge6(ElementRecord* element, uint8_t handedness)
{
    static const int bottom[3] = {1, 2, 3}, top[3] = {4, 5, 6};
    static const int pairs[2][2] = {{2, 3}, {5, 6}};
    double v[3];
    prismReference(element, bottom, top, 3, v);
    orientBySign(element, v, bottom, handedness, pairs, 2);
}

void orientWedge15(ElementRecord* element, uint8_t handedness)
{
    static const int bottom[3] = {1, 3, 5}, top[3] = {10, 12, 14};
    static const int pairs[5][2] = {{2, 6}, {3, 5}, {8, 9}, {11, 15}, {12, 14}};
    double v[3];
    prismReference(element, bottom, top, 3, v);
    orientBySign(element, v, bottom, handedness, pairs, 5);
}

void orientHexa8(ElementRecord* element, uint8_t handedness)
{
    static const int bottom[4] = {1, 2, 3, 4}, top[4] = {5, 6, 7, 8};
    static const int pairs[2][2] = {{2, 4}, {6, 8}};
    double v[3];
    prismReference(element, bottom, top, 4, v);
    orientBySign(element, v, bottom, handedness, pairs, 2);
}

void orientHexa20(ElementRecord* element, uint8_t handedness)
{
    static const int bottom[4] = {1, 3, 5, 7}, top[4] = {13, 15, 17, 19};
    static const int pairs[7][2] = {{2, 8}, {3, 7}, {4, 6}, {10, 12}, {14, 20}, {15, 19}, {16, 18}};
    double v[3];
    prismReference(element, bottom, top, 4, v);
    orientBySign(element, v, bottom, handedness, pairs, 7);
}

void orientVolumeElements(VolumeMeshRecord* volume, uint8_t handedness)
{
    for (int32_t i = 0; i < volume->elementCount; i++) {
        ElementRecord* e = volume->elements[i];
        switch (e->nodeCount) {
        case 4: orientTetra4(e, handedness); break;
        case 6: orientWedge6(e, handedness); break;
        case 8: orientHexa8(e, handedness); break;
        case 10: orientTetra10(e, handedness); break;
        case 15: orientWedge15(e, handedness); break;
        case 20: orientHexa20(e, handedness); break;
        default: break;
        }
    }
    setDocumentModified(1);
}

void orientVolumeRightHand(VolumeMeshRecord* volume)
{
    orientVolumeElements(volume, kRightHand);
}

void orientVolumeLeftHand(VolumeMeshRecord* volume)
{
    orientVolumeElements(volume, kLeftHand);
}

void orientAllVolumeElements(uint8_t handedness)
{
    for (int i = 0; i < gVolumeMeshCount; i++)
        orientVolumeElements(gVolumeMeshTable[i], handedness);
}

void orientAllVolumesRightHand()
{
    orientAllVolumeElements(kRightHand);
}

void orientAllVolumesLeftHand()
{
    orientAllVolumeElements(kLeftHand);
}
