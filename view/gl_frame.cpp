// The OpenGL frame of the main view and its matrices: the frame bracket with its read-back
// into the main view buffer, the view-centred model coordinates, the model-view and
// projection built from the view state, and the screen positions recomputed afterwards.
// Called by the OpenGL pictures and the shaded picture drivers on the user-interface thread.
#include "view/gl_picture.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "platform/bitmap.h"
#include "platform/gl.h"
#include "platform/window_dc.h"
#include "shell/shell.h"
#include "view/face_projection.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/shaded_pictures_settings.h"
#include "view/view_state.h"

// ============================== Globals ==============================
double gGlFieldOfView = 54.0;          // set by computeGlDepthRange
double gGlNear = 1.0;                  // set by computeGlDepthRange
double gGlFar = 1000.0;                // set by computeGlDepthRange
double gGlEyeOffset = 0.0;             // set by computeGlDepthRange
double gGlViewBoundsMin[3] = {0, 0, 0}; // set by computeGlDepthRange
double gGlViewBoundsMax[3] = {0, 0, 0}; // set by computeGlDepthRange
uint8_t* gGlShadowMask = nullptr;      // filled by the shadow mask of the greenhouse crops
int32_t gLastBitmapPixelCount = 0;     // written by compositeGlPixelsIntoBitmap

static uint8_t gCentreNodesShifted = 1;  // shiftQuad8CentreNodes: centre nodes held view-centred
static double gSavedGlModelView[16];     // matrices kept by saveGlFrameMatrices
static double gSavedGlProjection[16];
static double gSavedGlDrawSize[2];

const double kShadowFactor = 0.7;        // brightness of a shadowed pixel in the read-back
const double kMinNearDistance = 1.0;     // nearest near plane (pixels) of the perspective projection

// ============================== Frame bracket ==============================

bool beginGlFrame(bool clearDepth, bool whiteBackdrop)
{
    if (!gUseOpenGl || gOpenGlView)
        return false;
    glFrontFace(GL_CCW);
    glClear(clearDepth ? (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) : GL_COLOR_BUFFER_BIT);
    if (whiteBackdrop)
        paintGlWhiteBackdrop();
    centreModelCoordinates(true);
    setGlViewMatrices();
    glEnable(GL_DEPTH_TEST);
    gOpenGlView = 1;
    // The crop shadow mask of the greenhouse camera view is made by its own scene code; no
    // frame of the general model view has one.
    gGlShadowMask = nullptr;
    return true;
}

bool endGlFrame(float* image, int16_t mode)
{
    if (!gUseOpenGl || !gOpenGlView)
        return false;
    gOpenGlView = 0;
    if (mode == kGlFrameSwap) {
        platSwapWindowBuffers(gMainViewGlDc);
    } else if (mode == kGlFrameToBuffer || mode == kGlFrameToBufferShown) {
        if (image == nullptr)
            image = readGlBackBufferPixels();
        copyGlPixelsToBuffer(gMainViewBuffer, image, false);
        if (mode == kGlFrameToBufferShown)
            presentMainViewBuffer();
    }
    freeBlock(image);
    freeBlock(gGlShadowMask);
    gGlShadowMask = nullptr;
    centreModelCoordinates(false);
    if (!gInstantUpdateActive || gCameraViewOn) {
        setGlViewMatrices();
        updateScreenPositionsFromGl();
    }
    return true;
}

// A new float image of `perPixel` values per pixel read from the back buffer.
static float* readBackBuffer(uint32_t format, int perPixel)
{
    int32_t w = gViewPixelWidth > 0 ? gViewPixelWidth : 0;
    int32_t h = gViewPixelHeight > 0 ? gViewPixelHeight : 0;
    float* image = (float*)allocZeroedArray((int64_t)(w + 1) * (h + 1) * perPixel, sizeof(float));
    platGlReadBuffer(GL_BACK);
    if (w > 0 && h > 0)
        platGlReadPixels(0, 0, w, h, format, GL_FLOAT, image);
    return image;
}

float* readGlBackBufferPixels()
{
    return readBackBuffer(GL_RGB, 3);
}

float* readGlBackBufferDepth()
{
    return readBackBuffer(GL_DEPTH_COMPONENT, 1);
}

void copyGlPixelsToBuffer(OffscreenBuffer buffer, const float* image, bool force)
{
    compositeGlPixelsIntoBitmap(buffer, image, force);
}

// A colour channel of the read-back as a byte: value x 255 x factor, truncated.
static uint8_t channelByte(float value, double factor)
{
    double v = value * 255.0 * factor;
    if (v <= 0.0)
        return 0;
    return v >= 255.0 ? 255 : (uint8_t)v;
}

void compositeGlPixelsIntoBitmap(OffscreenBuffer buffer, const float* image, bool force)
{
    PlatBitmapDesc desc = {};
    if (image == nullptr || buffer.bitmap == 0 || !platGetBitmapDesc(buffer.bitmap, &desc) ||
        desc.bitsPixel < 24)
        return;
    int64_t byteCount = (int64_t)desc.widthBytes * desc.height * desc.planes;
    uint8_t* bytes = (uint8_t*)allocZeroedArray(byteCount, 1);
    platGetBitmapBits(buffer.bitmap, byteCount, bytes);
    int32_t bytesPerPixel = desc.bitsPixel / 8;
    int32_t rows = desc.height - 1; // the bitmap's last row and column are not written
    int32_t columns = desc.width - 1;
    gLastBitmapPixelCount = rows * desc.widthBytes / bytesPerPixel;
    int32_t n = gViewPixelHeight < rows ? gViewPixelHeight : rows;
    // The image rows hold gViewPixelWidth pixels: a wider bitmap is written only that far,
    // so that no row reads into the next one or past the image.
    if (columns > gViewPixelWidth)
        columns = gViewPixelWidth;
    for (int32_t i = 0; i < n; i++) {
        const float* source = image + (int64_t)i * gViewPixelWidth * 3;
        uint8_t* destination = bytes + (int64_t)(rows - 1 - i) * desc.widthBytes;
        for (int32_t column = 0; column < columns; column++) {
            double factor = 1.0;
            if (gGlShadowMask != nullptr && gGlShadowMask[(int64_t)i * gViewPixelWidth + column] != 0)
                factor = kShadowFactor;
            bool white = destination[0] == 255 && destination[1] == 255 && destination[2] == 255;
            if (force || white) {
                destination[2] = channelByte(source[0], factor);
                destination[1] = channelByte(source[1], factor);
                destination[0] = channelByte(source[2], factor);
            }
            source += 3;
            destination += bytesPerPixel;
        }
    }
    platSetBitmapBits(buffer.bitmap, byteCount, bytes);
    freeBlock(bytes);
}

void paintGlWhiteBackdrop()
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    // The colour buffer was cleared with the clear colour of the frame before; cleared
    // again in white, the first frame has no dark background where the quad misses.
    glClear(GL_COLOR_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
    glBegin(GL_QUADS);
    glVertex2d(0.0, 0.0);
    glVertex2d((double)gViewPixelWidth, 0.0);
    glVertex2d((double)gViewPixelWidth, (double)gViewPixelHeight);
    glVertex2d(0.0, (double)gViewPixelHeight);
    glEnd();
    glDepthMask(GL_TRUE);
    glPopMatrix();
}

// ============================== View-centred model ==============================

// Adds sign x gViewCentre to a stored point over the model dimension.
static void movePoint(double* point, double sign)
{
    int n = modelAxisCount();
    for (int i = 0; i < n; i++)
        point[i] += sign * gViewCentre[i];
}

// True when the node is a record of the node table (so it moves with the table).
static bool isTableNode(const NodeRecord* node)
{
    return node->index >= 0 && node->index < gNodeCount && gNodeTable[node->index] == node;
}

// Moves the centre nodes of 8-node faces that are not also model nodes.
static void moveCentreNodes(double sign)
{
    for (int i = 0; i < gQuad8CentreCount; i++) {
        NodeRecord* node = gQuad8CentreNodes[i];
        if (node != nullptr && !isTableNode(node))
            movePoint(node->pos, sign);
    }
}

// Moves every stored coordinate of the model by sign x gViewCentre.
static void moveModelCoordinates(double sign)
{
    for (int i = 0; i < gNodeCount; i++)
        if (gNodeTable[i] != nullptr)
            movePoint(gNodeTable[i]->pos, sign);
    moveCentreNodes(sign);
    for (int i = 0; i < gPointCount; i++)
        if (gPointTable[i] != nullptr)
            movePoint(gPointTable[i]->pos, sign);
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
            for (int k = 0; segment->points != nullptr && k < segment->pointCount; k++)
                movePoint(segment->points[k], sign);
    for (int p = 0; p < gPrimitiveCount; p++) {
        CurveRecord* primitive = gPrimitiveTable[p];
        for (int k = 0; primitive != nullptr && primitive->points != nullptr && k < primitive->pointCount; k++)
            movePoint(primitive->points[k], sign);
    }
}

void centreModelCoordinates(bool on)
{
    if ((gModelShiftedToCentre != 0) == on)
        return;
    gModelShiftedToCentre = on ? 1 : 0;
    moveModelCoordinates(on ? -1.0 : 1.0);
}

void shiftQuad8CentreNodes(bool on)
{
    if ((gCentreNodesShifted != 0) == on)
        return;
    gCentreNodesShifted = on ? 1 : 0;
    moveCentreNodes(on ? -1.0 : 1.0);
}

// ============================== Matrices ==============================

void setGlViewMatrices()
{
    if (!gGlContextWanted || !gGlContextReady)
        return;
    if (gPerspectiveOn || gCameraViewOn)
        computeGlDepthRange();
    buildGlModelView();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLoadMatrixd(gGlModelView);
    setGlProjection();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (int i = 0; i < 4; i++)
        gGlViewport[i] = viewport[i];
}

void buildGlModelView()
{
    int n = modelAxisCount();
    for (int r = 0; r < n; r++)
        for (int c = 0; c < n; c++)
            gGlModelView[4 * r + c] = c == 1 ? -gViewDrawMatrix[r][c] : gViewDrawMatrix[r][c];
    double px = gPanOffsetSlot[0], py = gPanOffsetSlot[1];
    double w = gViewPixelWidth, h = gViewPixelHeight;
    if (gPerspectiveOn || gCameraViewOn) {
        gGlModelView[12] = px - w / 2.0;
        gGlModelView[13] = h / 2.0 - py;
        gGlModelView[14] = gGlEyeOffset;
    } else {
        // Depth stays as it was: 0 after a view reset, else the last perspective value.
        gGlModelView[12] = px;
        gGlModelView[13] = h - py;
    }
}

void extendViewBounds(const double point[3], double boundsMin[3], double boundsMax[3])
{
    int n = modelAxisCount();
    for (int c = 0; c < n; c++) {
        double s = 0.0;
        for (int r = 0; r < n; r++)
            s += gViewDrawMatrix[r][c] * (gModelShiftedToCentre ? point[r] : point[r] - gViewCentre[r]);
        if (c < 2)
            s += gPanOffsetSlot[c];
        if (s < boundsMin[c])
            boundsMin[c] = s;
        if (s > boundsMax[c])
            boundsMax[c] = s;
    }
}

// Widens the view bounds by the nodes and points of every curve segment.
static void extendBoundsByCurves()
{
    for (int c = 0; c < gCurveCount; c++)
        for (const CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next) {
            for (int k = 0; segment->nodes != nullptr && k < segment->nodeCount; k++)
                if (segment->nodes[k] != nullptr)
                    extendViewBounds(segment->nodes[k]->pos, gGlViewBoundsMin, gGlViewBoundsMax);
            for (int k = 0; segment->points != nullptr && k < segment->pointCount; k++)
                extendViewBounds(segment->points[k], gGlViewBoundsMin, gGlViewBoundsMax);
        }
}

void computeGlDepthRange()
{
    double w = gViewPixelWidth, h = gViewPixelHeight;
    if (gCurveCount <= 0) {
        for (int i = 0; i < 3; i++)
            gGlViewBoundsMin[i] = 0.0;
        gGlViewBoundsMax[0] = w;
        gGlViewBoundsMax[1] = h;
        gGlViewBoundsMax[2] = w;
    } else {
        for (int i = 0; i < 3; i++) {
            gGlViewBoundsMin[i] = 1e29;
            gGlViewBoundsMax[i] = -1e29;
        }
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
            for (int k = 0; mesh != nullptr && k < mesh->nodeCount; k++)
                extendViewBounds(mesh->nodes[k]->pos, gGlViewBoundsMin, gGlViewBoundsMax);
        }
        extendBoundsByCurves();
        for (int p = 0; p < gPointCount; p++)
            if (gPointTable[p] != nullptr)
                extendViewBounds(gPointTable[p]->pos, gGlViewBoundsMin, gGlViewBoundsMax);
        // A plane model has no depth column: its box is flat.
        for (int i = modelAxisCount(); i < 3; i++)
            gGlViewBoundsMin[i] = gGlViewBoundsMax[i] = 0.0;
    }
    double halfHeight = (gGlViewBoundsMax[1] - gGlViewBoundsMin[1]) / 2.0;
    double depth = gGlViewBoundsMax[2] - gGlViewBoundsMin[2];
    double t = std::tan(gGlViewAngle * M_PI / 360.0);
    if (gCameraViewOn) {
        gGlNear = halfHeight / t * 0.5;
        gGlFar = gGlNear + depth * 1.5;
        gGlEyeOffset = -gGlNear;
    } else {
        gGlNear = halfHeight / t;
        gGlFar = gGlNear + depth * 1.5;
        gGlEyeOffset = -gGlViewBoundsMax[2] - gGlNear;
    }
    // A model without height (a line seen edge-on) would put the near plane on the eye,
    // where the projection degenerates and nothing is drawn.
    if (gGlNear < kMinNearDistance) {
        gGlEyeOffset -= kMinNearDistance - gGlNear;
        gGlFar += kMinNearDistance - gGlNear;
        gGlNear = kMinNearDistance;
    }
    if (gGlFar <= gGlNear)
        gGlFar = gGlNear + 1.0;
    gGlFieldOfView = std::atan((gViewPixelHeight / 2.0) / gGlNear) * 180.0 / M_PI;
}

void setGlProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (gPerspectiveOn || gCameraViewOn)
        gluPerspective(gGlFieldOfView, gGlAspect, gGlNear, gGlFar);
    else
        glOrtho(0.0, (double)gViewPixelWidth, 0.0, (double)gViewPixelHeight, -2000.0, 3000.0);
    glGetDoublev(GL_PROJECTION_MATRIX, gGlProjection);
}

void setGlPixelOrtho()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, (double)gViewPixelWidth, 0.0, (double)gViewPixelHeight, -1000.0, 1000.0);
}

// ============================== Screen positions ==============================

bool pictureNeedsFaceBounds()
{
    return gRenderFaces != nullptr && gRenderFaceCount > 0 &&
           (gPictureKind == kPictureContour || gPictureKind == kPictureIsoSurface || gPictureKind == kPictureSurfacePlot);
}

// Projects a node's stored position into its screen position with the depth.
static void projectNodeScreen(NodeRecord* node)
{
    projectPointToWindowXYZ(node->pos, node->screen, 3);
}

// Calls visit on every node of every surface mesh and of every curve segment.
static void forEachMeshAndCurveNode(void (*visit)(NodeRecord*))
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
        for (int k = 0; mesh != nullptr && k < mesh->nodeCount; k++)
            visit(mesh->nodes[k]);
    }
    for (int c = 0; c < gCurveCount; c++)
        for (CurveRecord* segment = gCurveTable[c]; segment != nullptr; segment = segment->next)
            for (int k = 0; segment->nodes != nullptr && k < segment->nodeCount; k++)
                if (segment->nodes[k] != nullptr)
                    visit(segment->nodes[k]);
}

static void markNodeDrawn(NodeRecord* node)
{
    node->displayMark = 1;
}

void updateScreenPositionsFromGl()
{
    forEachMeshAndCurveNode(projectNodeScreen);
    if (!pictureNeedsFaceBounds())
        return;
    // The corners that are no mesh or curve node (centre nodes of 8-node faces and nodes
    // of the section pictures) are projected once each.
    for (int f = 0; f < gRenderFaceCount; f++)
        for (int j = 0; j < 3; j++)
            gRenderFaces[f]->corner[j]->displayMark = 0;
    forEachMeshAndCurveNode(markNodeDrawn);
    for (int f = 0; f < gRenderFaceCount; f++)
        for (int j = 0; j < 3; j++) {
            NodeRecord* corner = gRenderFaces[f]->corner[j];
            if (corner->displayMark)
                continue;
            corner->displayMark = 1;
            projectNodeScreen(corner);
        }
    computeFaceScreenBounds(gRenderFaces, gRenderFaceCount);
}

void projectPointThroughGl(const double point[3], double out[3])
{
    double p[3] = {0.0, 0.0, 0.0};
    int n = modelAxisCount();
    for (int i = 0; i < n; i++)
        p[i] = gModelShiftedToCentre ? point[i] : point[i] - gViewCentre[i];
    GLint viewport[4] = {gGlViewport[0], gGlViewport[1], gGlViewport[2], gGlViewport[3]};
    out[0] = out[1] = out[2] = 0.0;
    gluProject(p[0], p[1], p[2], gGlModelView, gGlProjection, viewport, &out[0], &out[1], &out[2]);
    out[1] = gViewPixelHeight - out[1];
}

bool saveGlFrameMatrices()
{
    std::memcpy(gSavedGlModelView, gGlModelView, sizeof gSavedGlModelView);
    std::memcpy(gSavedGlProjection, gGlProjection, sizeof gSavedGlProjection);
    gSavedGlDrawSize[0] = gViewPixelWidth;
    gSavedGlDrawSize[1] = gViewPixelHeight;
    return false;
}

// ============================== Further operations ==============================

void loadGlAngleModelView()
{
    if (!gGlContextWanted || gMainViewWindow == kNoWindow)
        return;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(gPanOffsetSlot[0], gViewPixelHeight - gPanOffsetSlot[1], 0.0);
    glRotated(gViewAngles[2], 0.0, 0.0, 1.0);
    glRotated(gViewAngles[1], 0.0, 1.0, 0.0);
    glRotated(gViewAngles[0], 1.0, 0.0, 0.0);
    glScaled(gZoomScale2d, gZoomScale2d, gZoomScale2d);
}

void moveGlEyeDepth(bool nearer)
{
    gGlModelView[14] += nearer ? 100.0 : -100.0;
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(gGlModelView);
    setGlProjection();
}

void logGlModelViewMatrix()
{
    double matrix[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, matrix);
    writeMatrixToLog("OldView Transform Matrix", matrix);
}

void writeMatrixToLog(const char* title, const double matrix[16])
{
    if (gLogFile == nullptr)
        return;
    fprintf(gLogFile, "%s\n", title);
    for (int i = 0; i < 4; i++)
        fprintf(gLogFile, "%12.4f %12.4f %12.4f %12.4f\n", matrix[i], matrix[i + 4], matrix[i + 8],
                matrix[i + 12]);
}
