// Per-frame steps of the face pipeline: screen bounds, face and vertex normals in view
// space, culling, silhouette marks, the storage of the vertex normal lists and the merging
// of vertex normals across adjacent mesh parts. Called by the picture drivers in the order
// bounds, view normals, culling, silhouettes, sort, vertex normals, light levels.
#include "view/face_projection.h"

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "core/vector_math.h"
#include "model/mesh_objects.h"
#include "shell/drawing_port.h"
#include "view/view_redraw.h"
#include "view/gl_picture.h"
#include "view/render_settings.h"
#include "view/view_state.h"

// Bounds of one face over the model dimension from the chosen corner triple.
static void faceBounds(RenderFace* face, bool model)
{
    int n = modelAxisCount();
    for (int i = 0; i < n; i++) {
        double lo = 1e29, hi = -1e29;
        for (int j = 0; j < 3; j++) {
            double v = model ? face->corner[j]->pos[i] : face->corner[j]->screen[i];
            if (v < lo)
                lo = v;
            if (v > hi)
                hi = v;
        }
        face->screenMin[i] = lo;
        face->screenMax[i] = hi;
    }
}

void computeFaceScreenBounds(RenderFace** faces, int count)
{
    for (int f = 0; f < count; f++)
        faceBounds(faces[f], false);
}

void computeFaceModelBounds(RenderFace* face)
{
    faceBounds(face, true);
}

void turnTowardViewer(double* vector)
{
    if (vector[2] >= 0.0)
        return;
    int n = modelAxisCount();
    for (int i = 0; i < n; i++)
        vector[i] = -vector[i];
}

// Window positions have y growing down the screen; the plane normal is taken in view axes
// (y up) so that it agrees with a model normal rotated into view space.
static void windowPlaneNormal(const RenderFace* face, double out[3])
{
    double p[3][3];
    for (int j = 0; j < 3; j++) {
        p[j][0] = face->corner[j]->screen[0];
        p[j][1] = -face->corner[j]->screen[1];
        p[j][2] = face->corner[j]->screen[2];
    }
    planeNormal3Points(p[0], p[1], p[2], out);
}

void computeFaceViewNormals(RenderFace** faces, int count)
{
    bool planeRoad = gPerspectiveOn || gCameraViewOn;
    int n = modelAxisCount();
    for (int f = 0; f < count; f++) {
        RenderFace* face = faces[f];
        if (planeRoad) {
            windowPlaneNormal(face, face->viewNormal);
        } else {
            face->viewNormal[0] = face->viewNormal[1] = face->viewNormal[2] = 0.0;
            modelToViewAxes(face->modelNormal, face->viewNormal, n);
        }
    }
}

void computeFaceShadeNormals(RenderFace** faces, int count)
{
    for (int f = 0; f < count; f++) {
        RenderFace* face = faces[f];
        bool closed = face->onVolumeBoundary || face->onClosedSolid;
        if (gCameraViewOn || !closed || face->viewNormal[2] >= 0.0) {
            for (int i = 0; i < 3; i++)
                face->shadeNormal[i] = face->viewNormal[i];
            turnTowardViewer(face->shadeNormal);
        }
    }
}

void accumulateVertexNormals(RenderFace** faces, int count, uint8_t withRecords,
                             uint8_t fromModelCoordinates)
{
    for (int f = 0; f < count; f++) {
        RenderFace* face = faces[f];
        triangleNormalFromNodes(face->corner[0], face->corner[1], face->corner[2], face->modelNormal,
                                fromModelCoordinates);
    }
    if (!withRecords)
        return;
    for (int f = 0; f < count; f++)
        for (int j = 0; j < 3; j++) {
            VertexNormalRecord* record = faces[f]->vertexNormal[j];
            if (record == nullptr)
                return; // a list without records: nothing to average
            record->faceCount = 0;
            record->modelNormal[0] = record->modelNormal[1] = record->modelNormal[2] = 0.0;
        }
    for (int f = 0; f < count; f++)
        for (int j = 0; j < 3; j++) {
            VertexNormalRecord* record = faces[f]->vertexNormal[j];
            for (int i = 0; i < 3; i++)
                record->modelNormal[i] += faces[f]->modelNormal[i];
            record->faceCount++;
        }
    for (int f = 0; f < count; f++)
        for (int j = 0; j < 3; j++) {
            VertexNormalRecord* record = faces[f]->vertexNormal[j];
            if (record->faceCount == 0)
                continue;
            for (int i = 0; i < 3; i++)
                record->modelNormal[i] /= record->faceCount;
            normalizeVector(record->modelNormal);
            record->faceCount = 0;
        }
}

void updateVertexNormalsInViewFor(RenderFace** faces, int faceCount, VertexNormalRecord** records,
                                  int recordCount)
{
    int n = modelAxisCount();
    if (gPerspectiveOn || gCameraViewOn) {
        for (int r = 0; r < recordCount; r++)
            for (int i = 0; i < 3; i++)
                records[r]->viewNormal[i] = 0.0;
        for (int f = 0; f < faceCount; f++) {
            RenderFace* face = faces[f];
            if (face->vertexNormal[0] == nullptr)
                continue;
            for (int j = 0; j < 3; j++)
                for (int i = 0; i < 3; i++)
                    face->vertexNormal[j]->viewNormal[i] += face->viewNormal[i];
        }
        for (int r = 0; r < recordCount; r++) {
            normalizeVector(records[r]->viewNormal);
            turnTowardViewer(records[r]->viewNormal);
        }
        return;
    }
    for (int r = 0; r < recordCount; r++) {
        VertexNormalRecord* record = records[r];
        record->viewNormal[0] = record->viewNormal[1] = record->viewNormal[2] = 0.0;
        modelToViewAxes(record->modelNormal, record->viewNormal, n);
        turnTowardViewer(record->viewNormal);
    }
}

void updateVertexNormalsInView()
{
    updateVertexNormalsInViewFor(gRenderFaces, gRenderFaceCount, gVertexNormals, gVertexNormalCount);
}

void updateCutVertexNormalsInView()
{
    int n = modelAxisCount();
    for (int r = 0; r < gCutVertexNormalCount; r++) {
        VertexNormalRecord* record = gCutVertexNormals[r];
        record->viewNormal[0] = record->viewNormal[1] = record->viewNormal[2] = 0.0;
        modelToViewAxes(record->modelNormal, record->viewNormal, n);
        turnTowardViewer(record->viewNormal);
    }
}

void storeFaceCornerValues(RenderFace** faces, int count)
{
    for (int f = 0; f < count; f++)
        for (int j = 0; j < 3; j++) {
            const VertexNormalRecord* record = faces[f]->vertexNormal[j];
            if (record != nullptr)
                faces[f]->cornerShade[j] = vertexShadeValue(record);
        }
}

bool isFaceVisible(const RenderFace* face)
{
    if (face->screenMin[0] > (double)gDrawRect.right || face->screenMax[0] < (double)gDrawRect.left ||
        face->screenMin[1] > (double)gDrawRect.bottom || face->screenMax[1] < (double)gDrawRect.top)
        return false;
    if (gTransparencyOn)
        return true;
    if (gCameraViewOn)
        return face->screenMin[2] <= -gCameraEyeDistance;
    if (gPerspectiveOn || gSkipCompatibilityCheck)
        return true;
    if ((face->onVolumeBoundary || face->onClosedSolid) && face->viewNormal[2] < 0.0)
        return false;
    return true;
}

RenderFace** keepVisibleFaces(RenderFace** faces, int count, int* outCount)
{
    int kept = 0;
    for (int f = 0; f < count; f++)
        if (isFaceVisible(faces[f]))
            kept++;
    *outCount = kept;
    if (kept == 0)
        return nullptr;
    RenderFace** visible = (RenderFace**)allocZeroedArray(kept, sizeof(RenderFace*));
    int next = 0;
    for (int f = 0; f < count; f++)
        if (isFaceVisible(faces[f]))
            visible[next++] = faces[f];
    return visible;
}

// True when two view normal depth components count as facing the same way.
static bool faceSameWay(double a, double b)
{
    return (a >= 0.0 && b >= 0.0) || (a <= 0.0 && b <= 0.0);
}

void markSilhouetteEdges(RenderFace** faces, int count)
{
    for (int f = 0; f < count; f++) {
        RenderFace* face = faces[f];
        for (int j = 0; j < 3; j++) {
            const RenderFace* neighbour = (const RenderFace*)face->edgeLink[j];
            face->silhouetteEdge[j] =
                (neighbour == nullptr || !faceSameWay(face->viewNormal[2], neighbour->viewNormal[2])) ? 1 : 0;
        }
    }
}

// Storage of one vertex normal list (see resizeVertexNormalList).
static void resizeNormalList(VertexNormalRecord*** list, int* count, int* capacity, int n)
{
    if (n < 0) {
        if (*list != nullptr) {
            for (int i = 0; i < *count; i++)
                freeBlock((*list)[i]);
            freeBlock(*list);
        }
        *list = nullptr;
        *count = 0;
        *capacity = 0;
        return;
    }
    if (n == 0) {
        freeBlock(*list); // an earlier array without records of its own
        *capacity = 1000;
        *list = (VertexNormalRecord**)allocZeroedArray(*capacity, sizeof(VertexNormalRecord*));
        return;
    }
    if (n + 1000 >= *capacity) {
        int grown = *capacity;
        while (grown <= n + 1000)
            grown += 1000;
        *list = (VertexNormalRecord**)reallocArray(*list, grown, sizeof(VertexNormalRecord*));
        for (int i = *capacity; i < grown; i++)
            (*list)[i] = nullptr;
        *capacity = grown;
    }
}

void resizeVertexNormalList(int n)
{
    resizeNormalList(&gVertexNormals, &gVertexNormalCount, &gVertexNormalCapacity, n);
}

void resizeCutVertexNormalList(int n)
{
    resizeNormalList(&gCutVertexNormals, &gCutVertexNormalCount, &gCutVertexNormalCapacity, n);
}

// Marks the part's nodes with the work mark value.
static void markPartNodes(const SurfaceMeshRecord* part, uint8_t value)
{
    for (int k = 0; k < part->nodeCount; k++)
        if (part->nodes[k] != nullptr)
            part->nodes[k]->workMark = value;
}

int relativePartOrientation(const SurfaceMeshRecord* partA, const SurfaceMeshRecord* partB)
{
    const NodeRecord* q = nullptr;
    const NodeRecord* p = nullptr;
    for (int e = 0; e < partB->elementCount && q == nullptr; e++) {
        const ElementRecord* element = partB->elements[e];
        int n = element->nodeCount;
        for (int k = 0; k < n; k++) {
            const NodeRecord* a = element->nodes[k];
            const NodeRecord* b = element->nodes[(k + 1) % n];
            if (a->workMark != 0 && b->workMark != 0) {
                q = a;
                p = b;
                break;
            }
        }
    }
    if (q == nullptr)
        return 0;
    for (int e = 0; e < partA->elementCount; e++) {
        const ElementRecord* element = partA->elements[e];
        int n = element->nodeCount;
        for (int k = 0; k < n; k++) {
            const NodeRecord* a = element->nodes[k];
            const NodeRecord* b = element->nodes[(k + 1) % n];
            if (a == q && b == p)
                return -1;
            if (a == p && b == q)
                return 1;
        }
    }
    return 0;
}

// The faces of the list that belong to the part, starting at `start`: their count.
static int partFaceRun(RenderFace** faces, int count, int start, const SurfaceMeshRecord* part)
{
    int end = start;
    while (end < count && faces[end]->part == part)
        end++;
    return end - start;
}

void smoothNormalsAcrossParts(RenderFace** faces, int count)
{
    if (!gSmoothAcrossParts || count <= 0)
        return;
    double t = smoothingAngleCosine();
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->workMark = 0;
    int start = 0;
    while (start < count) {
        SurfaceMeshRecord* part = faces[start]->part;
        int run = partFaceRun(faces, count, start, part);
        if (part == nullptr) {
            start += run > 0 ? run : 1;
            continue;
        }
        markPartNodes(part, 1);
        for (int f = start; f < start + run; f++)
            for (int j = 0; j < 3; j++)
                if (faces[f]->vertexNormal[j] != nullptr)
                    for (int i = 0; i < 3; i++)
                        faces[f]->corner[j]->dir[i] = faces[f]->vertexNormal[j]->modelNormal[i];
        const SurfaceMeshRecord* other = nullptr;
        int r = 0;
        for (int f = start + run; f < count; f++) {
            RenderFace* face = faces[f];
            if (face->part != other) {
                other = face->part;
                r = other != nullptr ? relativePartOrientation(part, other) : 0;
            }
            if (r == 0)
                continue;
            for (int j = 0; j < 3; j++) {
                NodeRecord* node = face->corner[j];
                VertexNormalRecord* record = face->vertexNormal[j];
                if (node->workMark != 1 || record == nullptr)
                    continue;
                double d = dotProduct(node->dir, record->modelNormal);
                if (!((r == 1 && d >= t) || (r == -1 && d <= -t)))
                    continue;
                node->workMark = 2;
                double m[3];
                for (int i = 0; i < 3; i++)
                    m[i] = r == 1 ? node->dir[i] + record->modelNormal[i] : node->dir[i] - record->modelNormal[i];
                normalizeVector(m);
                for (int i = 0; i < 3; i++) {
                    node->dir[i] = m[i];
                    record->modelNormal[i] = r == 1 ? m[i] : -m[i];
                }
            }
        }
        for (int f = start; f < start + run; f++)
            for (int j = 0; j < 3; j++) {
                NodeRecord* node = faces[f]->corner[j];
                if (node->workMark == 2) {
                    if (faces[f]->vertexNormal[j] != nullptr)
                        for (int i = 0; i < 3; i++)
                            faces[f]->vertexNormal[j]->modelNormal[i] = node->dir[i];
                    node->workMark = 1;
                }
            }
        markPartNodes(part, 0);
        start += run;
    }
}

void refreshKeptFaceBounds()
{
    computeFaceScreenBounds(gKeptFaceList, gKeptFaceCount);
}
