// Projections of model points into the main view, the auxiliary and the aerial slots, the
// back-projections and the drawn-extent boxes. Integer pixels are truncated toward zero.
// Called several hundred times per picture: nothing here allocates.
#include "view/projection.h"

#include <GL/glu.h>

#include "core/defaults.h"
#include "view/gl_picture.h"
#include "view/view_state.h"

// The stored point as a true model point: the view centre added back while the stored
// coordinates are held relative to it; the coordinates beyond the model dimension are 0.
static void unshiftedPoint(const double point[3], double out[3])
{
    int n = modelAxisCount();
    out[0] = out[1] = out[2] = 0.0;
    for (int i = 0; i < n; i++)
        out[i] = gModelShiftedToCentre ? point[i] + gViewCentre[i] : point[i];
}

// gluProject of the point through the saved OpenGL matrices into window x, y (y counted
// upward) and z.
static void projectThroughGl(const double point[3], double window[3])
{
    double p[3];
    for (int i = 0; i < 3; i++)
        p[i] = gModelShiftedToCentre ? point[i] : point[i] - gViewCentre[i];
    GLint viewport[4] = {gGlViewport[0], gGlViewport[1], gGlViewport[2], gGlViewport[3]};
    window[0] = window[1] = window[2] = 0.0;
    gluProject(p[0], p[1], p[2], gGlModelView, gGlProjection, viewport, &window[0],
               &window[1], &window[2]);
}

// The model-dimension view components of a point about a centre under a drawing matrix
// (the transposed matrix applied to point - centre); a plane model has depth 0.
static void viewComponents(const double point[3], const double centre[3], const double m[3][3],
                           double view[3])
{
    int n = modelAxisCount();
    double d[3] = {0.0, 0.0, 0.0};
    for (int r = 0; r < n; r++)
        d[r] = point[r] - centre[r];
    view[0] = view[1] = view[2] = 0.0;
    for (int c = 0; c < n; c++)
        for (int r = 0; r < n; r++)
            view[c] += d[r] * m[r][c];
}

// The perspective divisor w = 1 - depth x factor (1 without perspective). Points at or
// behind the eye plane would flip or run off to infinity: they are kept just in front of it.
static double perspectiveDivisor(double depth, double factor)
{
    if (!gPerspectiveOn)
        return 1.0;
    double w = 1.0 - depth * factor;
    return w < 1e-6 ? 1e-6 : w;
}

void transformToViewSpace(const double point[3], double* out, int count)
{
    double view[3];
    viewComponents(point, gViewCentre, gViewDrawMatrix, view);
    double w = perspectiveDivisor(view[2], gPerspectiveFactor);
    for (int c = 0; c < count && c < 3; c++)
        out[c] = view[c] / w;
}

// Model point to view space on the matrix road (the construction plane's frame would be
// mapped here; plane input leaves points unchanged while no plane is active).
static void matrixRoadView(const double point[3], double* view, int count)
{
    double p[3];
    unshiftedPoint(point, p);
    transformToViewSpace(p, view, count);
}

void extendDrawnExtent(const double xy[2])
{
    for (int i = 0; i < 2; i++) {
        if (xy[i] < gDrawnExtent[i])
            gDrawnExtent[i] = truncatePixel(xy[i]);
        if (xy[i] > gDrawnExtent[i + 2])
            gDrawnExtent[i + 2] = truncatePixel(xy[i]);
    }
}

void extendAuxDrawnExtent(const double xy[2])
{
    if (gDrawTarget == 3)
        return;
    for (int i = 0; i < 2; i++) {
        if (xy[i] < gAuxDrawnExtent[i])
            gAuxDrawnExtent[i] = truncatePixel(xy[i]);
        if (xy[i] > gAuxDrawnExtent[i + 2])
            gAuxDrawnExtent[i + 2] = truncatePixel(xy[i]);
    }
}

void resetDrawnExtent()
{
    gDrawnExtent[0] = gDrawnExtent[1] = 2147483647;
    gDrawnExtent[2] = gDrawnExtent[3] = -2147483647;
}

// The main-view pixel of a point on the road in force, as doubles with the depth in
// pixel[2] (integer callers truncate). Returns the depth validity: the matrix road gives a
// depth only when asked for three components.
static void projectMain(const double point[3], double pixel[3], int count)
{
    if (isGlProjectionRoad()) {
        double window[3];
        projectThroughGl(point, window);
        pixel[0] = window[0];
        pixel[1] = gViewPixelHeight - window[1];
        pixel[2] = -window[2];
        return;
    }
    // The camera projection produces nothing while OpenGL is used; the matrix road stands in.
    double view[3] = {0.0, 0.0, pixel[2]};
    matrixRoadView(point, view, count);
    pixel[0] = view[0] + gPanOffsetSlot[0] + gWindowOrigin[0];
    pixel[1] = view[1] + gPanOffsetSlot[1] + gWindowOrigin[1];
    if (count == 3)
        pixel[2] = view[2];
}

void projectPointToWindow(const double point[3], int32_t out[2])
{
    double pixel[3] = {0.0, 0.0, 0.0};
    if (isGlProjectionRoad()) {
        double window[3];
        projectThroughGl(point, window);
        out[0] = truncatePixel(window[0]);
        out[1] = truncatePixel(gViewPixelHeight - window[1]);
    } else {
        projectMain(point, pixel, 2);
        out[0] = truncatePixel(pixel[0]);
        out[1] = truncatePixel(pixel[1]);
    }
    double xy[2] = {(double)out[0], (double)out[1]};
    extendDrawnExtent(xy);
}

void projectGridPointToWindow(const double point[3], int32_t out[2])
{
    projectPointToWindow(point, out);
}

void projectPointToWindowWithDepth(const double point[3], int32_t out[3])
{
    double pixel[3] = {0.0, 0.0, 0.0};
    projectMain(point, pixel, 3);
    out[0] = truncatePixel(pixel[0]);
    out[1] = truncatePixel(pixel[1]);
    out[2] = truncatePixel(pixel[2]);
    double xy[2] = {(double)out[0], (double)out[1]};
    extendDrawnExtent(xy);
}

void projectPointToWindowXYZ(const double point[3], double out[3], int count)
{
    projectMain(point, out, count);
    extendDrawnExtent(out);
}

void transformToAuxViewSpace(const double point[3], double out[3])
{
    double view[3];
    viewComponents(point, gAuxViewCentre, gAuxDrawMatrix, view);
    double w = perspectiveDivisor(view[2], 0.001);
    int n = modelAxisCount();
    for (int c = 0; c < n; c++)
        out[c] = view[c] / w;
}

void transformToAerialViewSpace(const double point[3], double out[3])
{
    double view[3];
    viewComponents(point, gAerialViewCentre, gAerialDrawMatrix, view);
    int n = modelAxisCount();
    for (int c = 0; c < n; c++)
        out[c] = view[c];
}

void projectPointToAuxWindow(const double point[3], int32_t out[2])
{
    double view[3] = {0.0, 0.0, 0.0};
    transformToAuxViewSpace(point, view);
    out[0] = truncatePixel(view[0] + gAuxPanOffset[0]);
    out[1] = truncatePixel(view[1] + gAuxPanOffset[1]);
    double xy[2] = {(double)out[0], (double)out[1]};
    extendAuxDrawnExtent(xy);
}

void projectPointToAuxView(const double point[3], double out[3])
{
    double view[3] = {0.0, 0.0, 0.0};
    transformToAuxViewSpace(point, view);
    out[0] = view[0] + gAuxPanOffset[0];
    out[1] = view[1] + gAuxPanOffset[1];
    out[2] = view[2];
    extendAuxDrawnExtent(out);
}

void projectPointToAerialWindow(const double point[3], int32_t out[2])
{
    double view[3] = {0.0, 0.0, 0.0};
    transformToAerialViewSpace(point, view);
    out[0] = truncatePixel(view[0] + gAerialPanOffset[0]);
    out[1] = truncatePixel(view[1] + gAerialPanOffset[1]);
}

void projectPointToAerialView(const double point[3], double out[3])
{
    double view[3] = {0.0, 0.0, 0.0};
    transformToAerialViewSpace(point, view);
    out[0] = view[0] + gAerialPanOffset[0];
    out[1] = view[1] + gAerialPanOffset[1];
    out[2] = view[2];
}

void perspectiveProjectPoint(const double point[3], double* out, const double centre[3], int count)
{
    double view[3];
    viewComponents(point, centre, gViewDrawMatrix, view);
    double w = perspectiveDivisor(view[2], 0.001);
    for (int c = 0; c < count && c < 3; c++)
        out[c] = view[c] / w;
}

// out[r] = (sum over view axes c of t_c x D[r][c]) / s^2 for the model-dimension rows.
static void viewToModelOffsets(const double t[3], double out[3])
{
    int n = modelAxisCount();
    double s2 = gZoomScale2d * gZoomScale2d;
    for (int r = 0; r < n; r++) {
        double sum = 0.0;
        for (int c = 0; c < n; c++)
            sum += t[c] * gViewDrawMatrix[r][c];
        out[r] = s2 != 0.0 ? sum / s2 : 0.0;
    }
}

void windowPixelToModelPoint(const double pixel[3], double out[3])
{
    double t[3] = {pixel[0] - gPanOffsetSlot[0], pixel[1] - gPanOffsetSlot[1], pixel[2]};
    viewToModelOffsets(t, out);
    if (gModelShiftedToCentre) {
        int n = modelAxisCount();
        for (int r = 0; r < n; r++)
            out[r] += gViewCentre[r];
    }
}

void windowToModelPoint(const double view[3], double out[3])
{
    viewToModelOffsets(view, out);
    int n = modelAxisCount();
    for (int r = 0; r < n; r++)
        out[r] += gViewCentre[r];
}

void pixelToModelPoint(const int32_t pixel[2], double out[3])
{
    double t[3] = {pixel[0] - gPanOffsetSlot[0], pixel[1] - gPanOffsetSlot[1], 0.0};
    windowToModelPoint(t, out);
}
