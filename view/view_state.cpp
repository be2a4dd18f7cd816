// The view state of the main view and its two further slots, the rotation helpers, the
// drawing-matrix builders, the default view and the saved view of the educational windows.
// Called by the projections, the view commands, the redraw and the educational windows.
#include "view/view_state.h"


#include <cmath>
#include <cstring>

#include "core/defaults.h"
#include "core/vector_math.h"
#include "platform/gl.h"
#include "shell/drawing_port.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/projection.h"
#include "view/view_redraw.h"

double gViewRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
double gViewDrawMatrix[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
double gViewCentre[3] = {0.0, 0.0, 0.0};
double gZoomFactor = 1.0;
double gLastZoomFactor = 1.0;
double gZoomBaseScale = 16.0;
double gZoomScale2d = 1.0;
int16_t gWindowOrigin[2] = {0, 0};
uint8_t gPerspectiveOn = 0;
double gPerspectiveFactor = 0.001;
uint8_t gCameraViewOn = 0;
uint8_t gModelShiftedToCentre = 0;
double gPrinterScale = 1.0;
int16_t gWindowCentre[2] = {0, 0};
int32_t gDrawnExtent[4] = {2147483647, 2147483647, -2147483647, -2147483647};

double gAuxRotation[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
double gAuxDrawMatrix[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
double gAuxViewCentre[3] = {0.0, 0.0, 0.0};
double gAuxPanOffset[2] = {0.0, 0.0};
double gZoomScale3d = 1.0;
int32_t gAuxDrawnExtent[4] = {2147483647, 2147483647, -2147483647, -2147483647};

double gAerialDrawMatrix[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
double gAerialScale = 1.0;
double gAerialViewCentre[3] = {0.0, 0.0, 0.0};
double gAerialPanOffset[2] = {0.0, 0.0};

double gSavedViewAngles[3] = {0.0, 0.0, 0.0};
double gSavedZoomFactor = 1.0;
double gInputPoint[3] = {0.0, 0.0, 0.0};
double gInputDelta[3] = {0.0, 0.0, 0.0};
double gInputPlanePoint[3] = {0.0, 0.0, 0.0};

int32_t truncatePixel(double value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return (int32_t)value;
}

void axisRotationMatrix(double angle, int axis, double out[3][3])
{
    double c = cos(angle);
    double s = sin(angle);
    if (axis == 0) {
        double m[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
        memcpy(out, m, sizeof(m));
    } else if (axis == 1) {
        double m[3][3] = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
        memcpy(out, m, sizeof(m));
    } else if (axis == 2) {
        double m[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
        memcpy(out, m, sizeof(m));
    }
}

// out = a x b over all three rows and columns (out may not alias a or b).
static void productFull(const double a[3][3], const double b[3][3], double out[3][3])
{
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

// out = a x b over the model-dimension rows and columns; the rest of out is left alone.
static void productLimited(const double a[3][3], const double b[3][3], double out[3][3])
{
    int n = modelAxisCount();
    double result[3][3];
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            double sum = 0.0;
            for (int k = 0; k < n; k++)
                sum += a[i][k] * b[k][j];
            result[i][j] = sum;
        }
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            out[i][j] = result[i][j];
}

void anglesToRotationMatrix(const double angles[3], double out[3][3])
{
    double rx[3][3], ry[3][3], rz[3][3], rxy[3][3];
    axisRotationMatrix(angles[0] * kViewDegreesToRadians, 0, rx);
    axisRotationMatrix(angles[1] * kViewDegreesToRadians, 1, ry);
    axisRotationMatrix(angles[2] * kViewDegreesToRadians, 2, rz);
    productFull(rx, ry, rxy);
    productFull(rxy, rz, out);
}

void roundAnglesToTenthDegree(double angles[3])
{
    for (int i = 0; i < 3; i++) {
        int16_t tenths = (int16_t)truncatePixel(angles[i] * 10.0);
        angles[i] = tenths / 10.0;
    }
}

void rotationToViewAngles(double m[3][3], double angles[3])
{
    const double twoPi = 2.0 * 3.14159265358979323846;
    double work[3][3], turned[3][3], axis[3][3];
    memcpy(work, m, sizeof(work));

    // Third angle: turn the first row into the x-z plane.
    double v0 = work[0][0], v1 = work[0][1];
    double a = safeSqrt(v0 * v0 + v1 * v1);
    double t = 0.0;
    if (a >= 1e-6) {
        t = safeAcos(v0 / a);
        if (v1 < 0.0)
            t = twoPi - t;
    }
    angles[2] = t * kViewRadiansToDegrees;
    axisRotationMatrix(-t, 2, axis);
    productFull(work, axis, turned);
    memcpy(work, turned, sizeof(work));

    // Second angle: the first row onto the x axis.
    double p = safeAcos(work[0][0]);
    if (work[0][2] > 0.0)
        p = twoPi - p;
    angles[1] = p * kViewRadiansToDegrees;
    axisRotationMatrix(-p, 1, axis);
    productFull(work, axis, turned);
    memcpy(work, turned, sizeof(work));

    // First angle from the second row.
    double q = safeAcos(work[1][1]);
    if (work[1][2] < 0.0)
        q = twoPi - q;
    angles[0] = q * kViewRadiansToDegrees;

    roundAnglesToTenthDegree(angles);
    anglesToRotationMatrix(angles, m);
}

void multiplyMatrix3ByMatrix(const double a[3][3], double b[3][3])
{
    productLimited(a, b, b);
}

void multiplyMatrix3InPlace(const double b[3][3], double a[3][3])
{
    productLimited(a, b, a);
}

void premultiplyMatrix3(double a[3][3], const double b[3][3])
{
    double out[3][3];
    productFull(b, a, out);
    memcpy(a, out, sizeof(out));
}

void dotWithMatrixRow3(const double m[3][3], const double v[3], double* out)
{
    *out = v[0] * m[2][0] + v[1] * m[2][1] + v[2] * m[2][2];
}

// out[c] = sum over model axes r of v_r x m[r][c] for c below count.
static void modelToAxes(const double m[3][3], const double v[3], double* out, int count)
{
    int n = modelAxisCount();
    for (int c = 0; c < count && c < 3; c++) {
        double sum = 0.0;
        for (int r = 0; r < n; r++)
            sum += v[r] * m[r][c];
        out[c] = sum;
    }
}

void modelToViewAxes(const double v[3], double* out, int count)
{
    modelToAxes(gViewRotation, v, out, count);
}

void modelToAuxViewAxes(const double v[3], double* out, int count)
{
    modelToAxes(gAuxRotation, v, out, count);
}

void rotateViewVectorToModel(double v[3])
{
    int n = modelAxisCount();
    double out[3] = {v[0], v[1], v[2]};
    for (int r = 0; r < n; r++) {
        double sum = 0.0;
        for (int c = 0; c < n; c++)
            sum += gViewRotation[r][c] * v[c];
        out[r] = sum;
    }
    for (int r = 0; r < n; r++)
        v[r] = out[r];
}

// D[r] = (R[r][0] s, -R[r][1] s, R[r][2] s) for the model-dimension rows.
static void scaleRotationIntoDrawMatrix(const double rotation[3][3], double scale,
                                        double draw[3][3])
{
    int n = modelAxisCount();
    for (int r = 0; r < n; r++) {
        draw[r][0] = rotation[r][0] * scale;
        draw[r][1] = -rotation[r][1] * scale;
        draw[r][2] = rotation[r][2] * scale;
    }
}

// The inverse of scaleRotationIntoDrawMatrix.
static void recoverRotation(const double draw[3][3], double scale, double rotation[3][3])
{
    if (scale == 0.0)
        return;
    int n = modelAxisCount();
    for (int r = 0; r < n; r++) {
        rotation[r][0] = draw[r][0] / scale;
        rotation[r][1] = -draw[r][1] / scale;
        rotation[r][2] = draw[r][2] / scale;
    }
}

void applyZoom2dToViewMatrix()
{
    scaleRotationIntoDrawMatrix(gViewRotation, gZoomScale2d, gViewDrawMatrix);
}

void applyZoom3dToViewMatrix()
{
    double scale = gZoomScale3d;
    if (gDrawTarget == 3)
        scale *= gPrinterScale;
    scaleRotationIntoDrawMatrix(gAuxRotation, scale, gAuxDrawMatrix);
}

void applyAerialScaleToMatrix()
{
    scaleRotationIntoDrawMatrix(gViewRotation, gAerialScale, gAerialDrawMatrix);
}

void recoverRotationFromDrawMatrix()
{
    recoverRotation(gViewDrawMatrix, gZoomScale2d, gViewRotation);
}

void recoverAuxRotation()
{
    recoverRotation(gAuxDrawMatrix, gZoomScale3d, gAuxRotation);
}

void recoverRotationFromAerialMatrix()
{
    recoverRotation(gAerialDrawMatrix, gAerialScale, gViewRotation);
}

void setDrawMatrixToProduct(const double a[3][3], const double b[3][3])
{
    productLimited(b, a, gViewDrawMatrix);
}

void setAerialMatrixToProduct(const double a[3][3], const double b[3][3])
{
    productLimited(b, a, gAerialDrawMatrix);
}

// Copies the model-dimension rows and columns of from into to.
static void copyLimited(const double from[3][3], double to[3][3])
{
    int n = modelAxisCount();
    for (int r = 0; r < n; r++)
        for (int c = 0; c < n; c++)
            to[r][c] = from[r][c];
}

void saveDrawingMatrix(double out[3][3])
{
    copyLimited(gViewDrawMatrix, out);
}

void restoreDrawingMatrix(const double saved[3][3])
{
    copyLimited(saved, gViewDrawMatrix);
}

void saveAerialMatrix(double out[3][3])
{
    copyLimited(gAerialDrawMatrix, out);
}

void restoreAerialMatrix(const double saved[3][3])
{
    copyLimited(saved, gAerialDrawMatrix);
}

void restoreViewRotation(const double saved[3][3])
{
    copyLimited(saved, gViewRotation);
}

void saveViewSnapshot()
{
    int n = modelAxisCount();
    for (int i = 0; i < n; i++)
        gSavedViewAngles[i] = gViewAngles[i];
    gSavedZoomFactor = gZoomFactor;
    gZoomScale3d = gZoomScale2d;
    copyLimited(gViewRotation, gAuxRotation);
}

void restoreViewSnapshot()
{
    int n = modelAxisCount();
    for (int i = 0; i < n; i++)
        gViewAngles[i] = gSavedViewAngles[i];
    gZoomFactor = gSavedZoomFactor;
}

void updateZoomScale()
{
    if (isEducationalViewActive())
        gZoomScale3d = gZoomFactor * gZoomBaseScale;
    else
        gZoomScale2d = gZoomFactor * gZoomBaseScale;
    gLastZoomFactor = gZoomFactor;
}

void keepCentreOnScreen()
{
    if (gGraphicStyle == kStylePrimitives)
        return;
    int32_t before[2], after[2];
    double oldCentre[3] = {gViewCentre[0], gViewCentre[1], gViewCentre[2]};
    projectPointToWindow(gViewCentre, before);
    updateModelExtentCentre();
    projectPointToWindow(oldCentre, after);
    gPanOffsetSlot[0] += before[0] - after[0];
    gPanOffsetSlot[1] += before[1] - after[1];
}

void zoomAboutViewCentre(double f)
{
    if (f == 0.0)
        return;
    int32_t before[2], after[2];
    projectPointToWindow(gViewCentre, before);
    gZoomScale2d = gZoomScale2d / f;
    applyZoom2dToViewMatrix();
    double oldCentre[3] = {gViewCentre[0], gViewCentre[1], gViewCentre[2]};
    updateModelExtentCentre();
    projectPointToWindow(oldCentre, after);
    gPanOffsetSlot[0] += before[0] - after[0];
    gPanOffsetSlot[1] += before[1] - after[1];
}

void resetViewToDefault()
{
    PlatRect draw = getMainViewDrawArea();
    if (gMainViewWindow != kNoWindow)
        gDrawRect = draw;
    int32_t area[4] = {draw.left, draw.top, draw.right, draw.bottom};
    for (int i = 0; i < 3; i++) {
        gInputPoint[i] = 0.0;
        gInputDelta[i] = 0.0;
        gInputPlanePoint[i] = 0.0;
        gGridOffset[i] = 0.0;
        gGridOrigin[i] = 0.0;
        gViewAngles[i] = 0.0;
        gViewCentre[i] = 0.0;
    }
    resetGlMatrices();
    gZoomFactor = 1.0;
    gPerspectiveFactor = 0.001;
    updateZoomScale();
    anglesToRotationMatrix(gViewAngles, gViewRotation);
    applyZoom2dToViewMatrix();
    gWindowCentre[0] = (int16_t)truncatePixel((area[0] + area[2]) * 0.5);
    gWindowCentre[1] = (int16_t)truncatePixel((area[1] + area[3]) * 0.5);
    gPanOffsetSlot[0] = gWindowCentre[0] - (gGridMaximum[0] - gGridMinimum[0]) * gZoomBaseScale * 0.5;
    if (!gGridBelowXAxis)
        gPanOffsetSlot[1] = gWindowCentre[1] + (gGridMaximum[1] - gGridMinimum[1]) * gZoomBaseScale * 0.5;
    else
        gPanOffsetSlot[1] = gWindowCentre[1] - (gGridMaximum[2] - gGridMinimum[2]) * gZoomBaseScale * 0.5;
    keepCentreOnScreen();
    if (gGlContextWanted && platGetCurrentGlContext() != 0)
        setGlPixelOrtho(); // GL calls need a current context
    gGridState = 4;
}

void resetGlMatrices()
{
    // Only for the OpenGL context: the flag and the saved model-view go back together with
    // the loaded projection and model-view matrices (the context layer owns them).
    if (!gGlContextWanted)
        return;
    resetGlViewMatrices();
}
