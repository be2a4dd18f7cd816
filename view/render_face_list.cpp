// Build of the render face list from the elements of the drawn mesh parts: triangles per
// element, links inside an element, centre nodes of 8-node faces, vertex normal records per
// part node, and outward turning of parts that bound a volume. Called by the picture drivers.
#include "view/view_redraw.h"

#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "model/mesh_objects.h"
#include "shell/shell.h"
#include "view/face_projection.h"
#include "view/projection.h"
#include "view/gl_picture.h"
#include "view/surface_orientation.h"

RenderFace** gKeptFaceList = nullptr; // kept by the picture drivers
int gKeptFaceCount = 0;               // faces in gKeptFaceList
uint8_t gUnsupportedShapeShown = 0;   // the notice is shown once per run
uint8_t gOrientationNoticeArmed = 0;  // armed by each build
static NodeRecord** gSelectedCentreNodes = nullptr; // centre nodes of the selected-part faces
static int gSelectedCentreCount = 0;                // entries of gSelectedCentreNodes

const double kQuad8CentreWeights[8] = {-0.25, 0.5, -0.25, 0.5, -0.25, 0.5, -0.25, 0.5};
const double kFaceCentreWeights[4][8] = {
    {0.333333, 0.333333, 0.333333, 0, 0, 0, 0, 0},
    {0.25, 0.25, 0.25, 0.25, 0, 0, 0, 0},
    {-0.111111, 0.444444, -0.111111, 0.444444, -0.111111, 0.444444, 0, 0},
    {-0.25, 0.5, -0.25, 0.5, -0.25, 0.5, -0.25, 0.5},
};

// Links between the triangles of one element: {face, edge, other face, other edge}.
static const int16_t kQuad4Links[1][4] = {{0, 2, 1, 0}};
static const int16_t kTri6Links[3][4] = {{0, 1, 2, 2}, {1, 2, 2, 0}, {2, 1, 3, 2}};
static const int16_t kQuad8Links[8][4] = {{0, 1, 1, 2}, {1, 1, 2, 1}, {2, 2, 3, 1}, {4, 1, 5, 2},
                                          {5, 1, 6, 2}, {6, 0, 7, 2}, {1, 0, 4, 2}, {3, 2, 6, 1}};

// Triangles an element of the given node count gives, or 0 for an unsupported count.
static int facesPerElement(int nodeCount)
{
    switch (nodeCount) {
    case 3:
        return 1;
    case 4:
        return 2;
    case 6:
        return 4;
    case 8:
        return 8;
    default:
        return 0;
    }
}

// True when the element produces faces in the current picture.
static bool isElementDrawn(const ElementRecord* element)
{
    return element != nullptr && element->shownFlag != 0 && element->drawFlag != 0;
}

// True when the part takes part in the face list (its drawn flag is set).
static bool isPartTakingPart(const SurfaceMeshRecord* part)
{
    return part != nullptr && part->drawnFlag > 0;
}

void buildFacesOfElement(SurfaceMeshRecord* part, ElementRecord* element, RenderFace** faces,
                         int16_t* outCount, uint8_t linkEdges)
{
    int16_t n = 0;
    triangulateElementFace(element, &n);
    if (facesPerElement(element->nodeCount) == 0) {
        *outCount = 0;
        return;
    }
    uint8_t onVolume = (part != nullptr && part->owningVolume != nullptr) ? 1 : 0;
    NodeRecord* centre = takeQuad8CentreNode(element);
    for (int i = 0; i < n; i++) {
        RenderFace* face = faces[i];
        face->element = element;
        face->part = part;
        face->onVolumeBoundary = onVolume;
        face->onClosedSolid = 0;
        face->subdivisionCode = 0;
        for (int j = 0; j < 3; j++) {
            face->edgeLink[j] = nullptr;
            int16_t position = gFaceCornerTable[i][j];
            face->corner[j] = position == kFaceCentreNode ? centre : element->nodes[position];
        }
    }
    if (linkEdges != 0 || gOpenGlView != 0) {
        const int16_t(*links)[4] = nullptr;
        int linkCount = 0;
        if (element->nodeCount == 4) {
            links = kQuad4Links;
            linkCount = 1;
        } else if (element->nodeCount == 6) {
            links = kTri6Links;
            linkCount = 3;
        } else if (element->nodeCount == 8) {
            links = kQuad8Links;
            linkCount = 8;
        }
        for (int k = 0; k < linkCount; k++) {
            faces[links[k][0]]->edgeLink[links[k][1]] = faces[links[k][2]];
            faces[links[k][2]]->edgeLink[links[k][3]] = faces[links[k][0]];
        }
    }
    *outCount = n;
}

NodeRecord* takeQuad8CentreNode(ElementRecord* element)
{
    if (element == nullptr || element->nodeCount < 8 || gQuad8CentreNodes == nullptr)
        return nullptr;
    NodeRecord* node = gQuad8CentreNodes[gQuad8CentreCount];
    quad8CentreWindowPoint(element, node->screen);
    quad8CentrePoint(element, node->pos);
    node->useCount = -1;
    node->link = element;
    node->index = gQuad8CentreCount;
    gQuad8CentreCount++;
    return node;
}

// Allocates the centre node list with `count` fresh nodes, indexed by position, and sets
// the count to 0 for takeQuad8CentreNode.
static void allocCentreNodes(int count)
{
    gQuad8CentreCount = 0;
    if (count <= 0)
        return;
    gQuad8CentreNodes = (NodeRecord**)allocZeroedArray(count, sizeof(NodeRecord*));
    for (int i = 0; i < count; i++) {
        gQuad8CentreNodes[i] = newNodeRecord();
        gQuad8CentreNodes[i]->index = i;
    }
}

// A zero-filled vertex normal record.
static VertexNormalRecord* newVertexNormalRecord()
{
    return (VertexNormalRecord*)allocZeroedArray(1, sizeof(VertexNormalRecord));
}

// Gives every node of the part a new vertex normal record and points the corners of the
// part's faces at them; a centre node keeps the record of its own number. recordOfNode maps
// a node table index to its record number for this part (-1 none); it is left all -1.
static void attachPartVertexNormals(SurfaceMeshRecord* part, RenderFace** faces, int faceCount,
                                    int* recordOfNode)
{
    resizeVertexNormalList(gVertexNormalCount + part->nodeCount + 3 * faceCount);
    NodeRecord** touched = (NodeRecord**)allocZeroedArray(part->nodeCount + 3 * faceCount + 1,
                                                           sizeof(NodeRecord*));
    int touchedCount = 0;
    auto recordFor = [&](NodeRecord* node) -> int {
        int idx = node->index;
        bool inTable = idx >= 0 && idx < gNodeCount && gNodeTable[idx] == node;
        if (!inTable)
            return -1;
        if (recordOfNode[idx] < 0) {
            recordOfNode[idx] = gVertexNormalCount;
            gVertexNormals[gVertexNormalCount++] = newVertexNormalRecord();
            touched[touchedCount++] = node;
        }
        return recordOfNode[idx];
    };
    for (int k = 0; k < part->nodeCount; k++)
        if (part->nodes[k] != nullptr)
            recordFor(part->nodes[k]);
    for (int f = 0; f < faceCount; f++) {
        RenderFace* face = faces[f];
        for (int j = 0; j < 3; j++) {
            NodeRecord* corner = face->corner[j];
            if (corner->useCount == -1 && corner->index >= 0 && corner->index < gQuad8CentreCount &&
                gQuad8CentreNodes[corner->index] == corner) {
                face->vertexNormal[j] = gVertexNormals[corner->index];
                continue;
            }
            int record = recordFor(corner);
            face->vertexNormal[j] = record >= 0 ? gVertexNormals[record] : nullptr;
        }
    }
    for (int i = 0; i < touchedCount; i++)
        recordOfNode[touched[i]->index] = -1;
    freeBlock(touched);
}

RenderFace** buildElementFaceList(uint8_t noVertexNormals)
{
    gOrientationNoticeArmed = 1;
    freeRenderFaceLists();
    if (gSurfaceMeshCount <= 0 || gSurfaceMeshTable == nullptr)
        return nullptr;

    // Count pass.
    int faceCount = 0;
    int centreCount = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* part = gSurfaceMeshTable[m];
        if (!isPartTakingPart(part))
            continue;
        part->owningVolume = nullptr;
        for (int e = 0; e < part->elementCount; e++) {
            ElementRecord* element = part->elements[e];
            if (!isElementDrawn(element))
                continue;
            int n = facesPerElement(element->nodeCount);
            if (n == 0) {
                if (!gUnsupportedShapeShown) {
                    gUnsupportedShapeShown = 1;
                    showNotice("Unsupported shape of element.");
                }
                continue;
            }
            faceCount += n;
            if (element->nodeCount == 8)
                centreCount++;
        }
    }

    RenderFace** faces = nullptr;
    if (faceCount > 0) {
        faces = (RenderFace**)allocZeroedArray(faceCount, sizeof(RenderFace*));
        for (int f = 0; f < faceCount; f++)
            faces[f] = (RenderFace*)allocZeroedArray(1, sizeof(RenderFace));
    }
    allocCentreNodes(centreCount);

    if (noVertexNormals == 0) {
        resizeVertexNormalList(-1);
        resizeVertexNormalList(0);
        resizeVertexNormalList(centreCount);
        for (int i = 0; i < centreCount; i++)
            gVertexNormals[i] = newVertexNormalRecord();
        gVertexNormalCount = centreCount;
    }

    // Parts that bound a shown volume take the volume and its colour.
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (volume == nullptr || !isVolumeMeshShown(volume) || volume->commandCode == 902)
            continue;
        for (int s = 0; s < volume->surfaceCount; s++) {
            SurfaceMeshRecord* surface = volume->surfaces[s];
            if (surface == nullptr)
                continue;
            surface->owningVolume = volume;
            surface->colourIndex = volume->colourIndex;
        }
    }

    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->useCount = 0;

    // Face pass.
    int* recordOfNode = nullptr;
    if (noVertexNormals == 0 && gNodeCount > 0) {
        recordOfNode = (int*)allocZeroedArray(gNodeCount, sizeof(int));
        for (int i = 0; i < gNodeCount; i++)
            recordOfNode[i] = -1;
    }
    int next = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* part = gSurfaceMeshTable[m];
        if (!isPartTakingPart(part))
            continue;
        double orientation = isPartFaceOrientedOutward(part);
        int partStart = next;
        for (int e = 0; e < part->elementCount; e++) {
            ElementRecord* element = part->elements[e];
            if (!isElementDrawn(element) || facesPerElement(element->nodeCount) == 0)
                continue;
            int16_t made = 0;
            buildFacesOfElement(part, element, faces + next, &made, 0);
            for (int f = next; f < next + made; f++) {
                RenderFace* face = faces[f];
                if (orientation < 0.0) {
                    NodeRecord* corner = face->corner[0];
                    face->corner[0] = face->corner[1];
                    face->corner[1] = corner;
                    void* link = face->edgeLink[1];
                    face->edgeLink[1] = face->edgeLink[2];
                    face->edgeLink[2] = link;
                }
                face->partIndex = m;
            }
            next += made;
        }
        if (noVertexNormals == 0 && recordOfNode != nullptr)
            attachPartVertexNormals(part, faces + partStart, next - partStart, recordOfNode);
    }
    freeBlock(recordOfNode);

    gRenderFaceCount = next;
    computeFaceScreenBounds(faces, next);
    accumulateVertexNormals(faces, next, noVertexNormals == 0 ? 1 : 0, 1);
    if (noVertexNormals == 0)
        smoothNormalsAcrossParts(faces, next);
    return faces;
}

RenderFace** buildSelectedPartFaceList(int* outCount)
{
    *outCount = 0;
    int faceCount = 0;
    int centreCount = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* part = gSurfaceMeshTable[m];
        if (part == nullptr || !part->selected)
            continue;
        for (int e = 0; e < part->elementCount; e++) {
            ElementRecord* element = part->elements[e];
            if (element == nullptr)
                continue;
            faceCount += facesPerElement(element->nodeCount);
            if (element->nodeCount == 8)
                centreCount++;
        }
    }
    if (faceCount == 0)
        return nullptr;
    // The centre nodes of these faces live in a list of their own, so that the current
    // face list keeps its centre nodes; the previous call's list is freed here.
    for (int i = 0; i < gSelectedCentreCount; i++)
        freeBlock(gSelectedCentreNodes[i]);
    freeBlock(gSelectedCentreNodes);
    gSelectedCentreNodes = nullptr;
    gSelectedCentreCount = 0;
    NodeRecord** keptCentres = gQuad8CentreNodes;
    int keptCentreCount = gQuad8CentreCount;
    gQuad8CentreNodes = nullptr;
    allocCentreNodes(centreCount);
    RenderFace** faces = (RenderFace**)allocZeroedArray(faceCount, sizeof(RenderFace*));
    for (int f = 0; f < faceCount; f++)
        faces[f] = (RenderFace*)allocZeroedArray(1, sizeof(RenderFace));
    int next = 0;
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* part = gSurfaceMeshTable[m];
        if (part == nullptr || !part->selected)
            continue;
        part->owningVolume = nullptr;
        for (int e = 0; e < part->elementCount; e++) {
            ElementRecord* element = part->elements[e];
            if (element == nullptr || facesPerElement(element->nodeCount) == 0)
                continue;
            int16_t made = 0;
            buildFacesOfElement(part, element, faces + next, &made, 0);
            for (int f = next; f < next + made; f++)
                faces[f]->partIndex = m;
            next += made;
        }
    }
    gSelectedCentreNodes = gQuad8CentreNodes;
    gSelectedCentreCount = gQuad8CentreCount;
    gQuad8CentreNodes = keptCentres;
    gQuad8CentreCount = keptCentreCount;
    computeFaceScreenBounds(faces, next);
    *outCount = next;
    return faces;
}

void placeMidsideRenderPoints(RenderFace** faces, int count)
{
    for (int f = 0; f < count; f++)
        for (int j = 0; j < 3; j++)
            faces[f]->corner[j]->useCount = 1;
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->useCount = 0;
    for (int f = 0; f < count; f++)
        for (int j = 0; j < 3; j++) {
            NodeRecord* corner = faces[f]->corner[j];
            if (corner->useCount != 1)
                continue;
            quad8CentreWindowPoint(faces[f]->element, corner->screen);
            quad8CentrePoint(faces[f]->element, corner->pos);
            corner->useCount = 0;
        }
}

void quad8CentreValueRange(const ElementRecord* element, int first, int last, double* out)
{
    if (element == nullptr || element->nodeCount != 8)
        return;
    for (int slot = first; slot <= last; slot++) {
        double sum = 0.0;
        for (int k = 0; k < 8; k++) {
            const double* values = element->nodes[k]->valueArray;
            if (values != nullptr)
                sum += kQuad8CentreWeights[k] * values[slot];
        }
        out[slot - first] = sum;
    }
}
