// Face painting with polygons: every face is filled as a stack of flat bands cut at the
// whole values of its corner values (light steps of shaded pictures, band positions of
// contour pictures); each band overpaints the part of the face at or above its level.
// Also the face-list painters (in array order, or by area subdivision with supersampling
// of line-element models), the overlay image drawn as line pixels and the grey banded
// triangle of the slope display.
#include "view/face_painting.h"

#include <cmath>
#include <cstdlib>

#include "core/defaults.h" // gGeometricKind, gAnalysisDimension
#include "core/memory.h"
#include "core/vector_math.h"
#include "platform/gdi.h"
#include "view/pixel_painters.h"
#include "view/view_pixel_capture.h"
#include "shell/drawing_port.h"
#include "view/area_subdivision.h"
#include "view/drawing_primitives.h"
#include "view/depth_cue.h"
#include "view/view_redraw.h"
#include "view/gl_picture.h"
#include "view/view_menu.h"
#include "view/shaded_pictures.h" // gOverlayPixels
#include "view/shaded_pictures_settings.h"

double gFaceListSpan = 0.0;               // written by computeFaceListSpan
uint8_t gBandLinesOn = 0;                 // cleared by every paintFacesInOrder
OffscreenBuffer gSupersampleBuffer = {0, 0, kNoWindow}; // exists only inside one supersampled picture

// ---- Banded triangles --------------------------------------------------------------------

// Who colours the bands of one triangle: a render face in a paint mode, or the grey
// levels of the slope display.
struct BandColouring {
    const RenderFace* face; // face whose colours are used; null for grey levels
    int16_t mode;           // paint mode of the face
    int16_t base;           // grey levels: level of band 0
    int16_t step;           // grey levels: levels per band
};

// The pen and brush of band `level`; the chosen palette index and RGB for the band lines.
static void selectBandColour(const BandColouring* how, int32_t level, int16_t* index, PlatColour* rgb)
{
    if (how->face) {
        selectFaceBandColour(how->face, (int16_t)level, index, rgb, how->mode);
        return;
    }
    int32_t m = how->base + how->step * level;
    m = m < 0 ? 0 : m > 10 ? 10 : m;
    if (gPaletteMode == 1) {
        selectGreyLevelPenBrush((int16_t)m);
        *index = (int16_t)m;
        return;
    }
    double g = 0.8 * m / 10.0 + 0.2;
    int32_t c = (int32_t)(255.0 * g);
    *rgb = platRgb(c, c, c);
    setCustomPenBrush(rgb);
}

// The point of edge (p, q) of N pixel steps at parameter t, rounded as the band cuts are.
static PlatPoint pointOnEdge(const int32_t p[2], const int32_t q[2], double t)
{
    int32_t dx = q[0] - p[0], dy = q[1] - p[1];
    int32_t n = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    double sx = 1.0, sy = 1.0;
    if (n >= 1) {
        sx = (double)dx / n;
        sy = (double)dy / n;
    }
    int32_t s = (int32_t)(n * t + 0.5);
    PlatPoint a;
    a.x = (int32_t)(p[0] + s * sx + 0.5);
    a.y = (int32_t)(p[1] + s * sy + 0.5);
    return a;
}

// Fills the triangle of pixel corners P (sorted so that u[0] <= u[1] <= u[2]) as bands
// cut at the whole values of u: the whole triangle in the colour of the lowest band, then
// the region at or above each higher whole level in that level's colour.
static void fillTriangleBands(const int32_t p[3][2], const double u[3], const BandColouring* how, bool bandLines)
{
    int16_t index = 0;
    PlatColour rgb = 0;
    int32_t low = (int32_t)u[0], high = (int32_t)u[2];
    PlatPoint polygon[4] = {{p[0][0], p[0][1]}, {p[1][0], p[1][1]}, {p[2][0], p[2][1]}, {0, 0}};
    selectBandColour(how, low, &index, &rgb);
    fillPortPolygon(polygon, 3);
    if (std::fabs(u[2] - u[0]) < gBandSpanTolerance)
        return;
    int32_t cornerX[3] = {p[0][0], p[1][0], p[2][0]};
    int32_t cornerY[3] = {p[0][1], p[1][1], p[2][1]};
    for (int32_t level = low + 1; level <= high; level++) {
        PlatPoint a = pointOnEdge(p[0], p[2], (level - u[0]) / (u[2] - u[0]));
        int32_t count;
        if (u[1] <= level) {
            if (std::fabs(u[2] - u[1]) <= gBandSpanTolerance)
                return;
            PlatPoint b = pointOnEdge(p[1], p[2], (level - u[1]) / (u[2] - u[1]));
            polygon[0] = a;
            polygon[1] = b;
            polygon[2] = {p[2][0], p[2][1]};
            count = 3;
        } else {
            PlatPoint b = pointOnEdge(p[0], p[1], (level - u[0]) / (u[1] - u[0]));
            polygon[0] = a;
            polygon[1] = b;
            polygon[2] = {p[1][0], p[1][1]};
            polygon[3] = {p[2][0], p[2][1]};
            count = 4;
        }
        selectBandColour(how, level, &index, &rgb);
        fillPortPolygon(polygon, count);
        if (bandLines)
            drawBandBoundaryLine(index, rgb, u[1], (int16_t)level, cornerX, cornerY, polygon);
    }
}

// ---- One render face ---------------------------------------------------------------------

void paintRenderFace(RenderFace* face, int16_t mode)
{
    if (gDepthCuedOn) {
        int32_t sum = 0;
        for (int k = 0; k < 3; k++)
            sum = (int32_t)(sum + face->corner[k]->screen[2]);
        computeDepthCueFactor((double)(int32_t)(sum * 0.333333333));
        gDepthCueAmount = gDepthCueFactor;
    }
    if (mode == kPaintShadedBands && faceColourCode(face) == 32760) {
        int16_t index = 0;
        PlatColour rgb = 0;
        selectFaceBandColour(face, -1, &index, &rgb, mode);
        PlatPoint triangle[3];
        for (int k = 0; k < 3; k++)
            triangle[k] = {(int32_t)face->corner[k]->screen[0], (int32_t)face->corner[k]->screen[1]};
        fillPortPolygon(triangle, 3);
        return;
    }
    // Corners ascending by value; equal values keep their order.
    void* order[3] = {(void*)0, (void*)1, (void*)2};
    double u[3] = {face->cornerShade[0], face->cornerShade[1], face->cornerShade[2]};
    shellSortByKey(order, u, 3);
    int32_t p[3][2];
    for (int k = 0; k < 3; k++) {
        const NodeRecord* corner = face->corner[(intptr_t)order[k]];
        p[k][0] = (int32_t)corner->screen[0];
        p[k][1] = (int32_t)corner->screen[1];
    }
    BandColouring how = {face, mode, 0, 0};
    fillTriangleBands(p, u, &how, mode == kPaintBands && gBandLinesOn);
}

void selectFaceBandColour(const RenderFace* face, int16_t level, int16_t* outIndex, PlatColour* outRgb,
                          int16_t mode)
{
    if (gPaletteMode == 1 && mode != kPaintPlain) {
        int32_t index;
        if (mode == kPaintShaded) {
            int32_t colour = face->part ? faceColourIndex(face) : 0;
            if (colour < 20000 && gColourCodeModulus > 0)
                colour %= gColourCodeModulus;
            index = level + colour * gRampLevelCount + gShadeBaseIndex;
        } else {
            index = (level + 1) * gRampLevelCount + gFirstBandIndex - 1;
        }
        *outIndex = (int16_t)index;
        selectSlotPenBrush((int16_t)index);
        return;
    }
    ShadeColour c = {0, 0, 0, 0};
    if (mode == kPaintShaded) {
        int16_t colour = face->part ? faceColourIndex(face) : 0;
        shadeTableEntryColour(colour, scaleShadeWithContrast(level), 0.0, &c);
    } else if (mode == kPaintBands) {
        shadeTableEntryColour((int16_t)(level + 1), 1.0, 0.0, &c);
    } else if (mode == kPaintShadedBands) {
        faceColourForCode((int16_t)(level + 1), scaleShadeWithContrast(face->lightLevel), 0.0, 0, 0, &c);
    } else {
        int g = face->pixelValue > 0 ? 180 : 255;
        shadeColourByLevelTinted(g, g, g, 1.0, 0.0, 0, 0, &c);
    }
    *outRgb = platRgb(c.red, c.green, c.blue);
    setCustomPenBrush(outRgb);
}

// One pixel of a band line, in the band's colour, inside the drawing rectangle.
static void setBandLinePixel(int32_t x, int32_t y, int16_t paletteIndex, PlatColour rgb)
{
    if (gPaletteMode == 1)
        setPortPixelByColourIndex((int16_t)x, (int16_t)y, paletteIndex);
    else
        setPortPixelClipped((int16_t)x, (int16_t)y, rgb);
}

// The pixels from (x0, y0) to (x1, y1), stepping along the larger axis.
static void drawBandLinePixels(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int16_t paletteIndex, PlatColour rgb)
{
    int32_t dx = x1 - x0, dy = y1 - y0;
    int32_t n = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    if (n == 0) {
        setBandLinePixel(x0, y0, paletteIndex, rgb);
        return;
    }
    for (int32_t i = 0; i <= n; i++)
        setBandLinePixel(x0 + (int32_t)std::lround((double)dx * i / n), y0 + (int32_t)std::lround((double)dy * i / n),
                         paletteIndex, rgb);
}

void drawBandBoundaryLine(int16_t paletteIndex, PlatColour rgb, double middleValue, int16_t level,
                          const int32_t cornerX[3], const int32_t cornerY[3], const PlatPoint* polygon)
{
    // The band's lower border: the cut from A to B, then from the top corner down to A.
    if (middleValue <= level)
        drawBandLinePixels(polygon[0].x, polygon[0].y, polygon[1].x, polygon[1].y, paletteIndex, rgb);
    else
        setBandLinePixel(polygon[1].x, polygon[1].y, paletteIndex, rgb);
    drawBandLinePixels(cornerX[2], cornerY[2], polygon[0].x, polygon[0].y, paletteIndex, rgb);
}

// ---- Face lists ------------------------------------------------------------------------

void paintFacesInOrder(OffscreenBuffer* buffer, RenderFace** faces, int32_t count, int16_t mode)
{
    gBandLinesOn = 0;
    beginViewDrawing(buffer, !gDrawWithoutClear);
    for (int32_t i = 0; i < count; i++)
        paintRenderFace(faces[i], mode);
    endViewDrawing(*buffer);
}

void paintSavedFacesFlat()
{
    double shininess = gShininess;
    gShininess = 0.0;
    for (int32_t i = 0; i < gKeptFaceCount; i++)
        paintRenderFace(gKeptFaceList[i], kPaintBands);
    gShininess = shininess;
}

void computeFaceListSpan(RenderFace** faces, int32_t count)
{
    gFaceListSpan = 0.0;
    if (count <= 0)
        return;
    for (int axis = 0; axis < gModelDimension && axis < 3; axis++) {
        double low = 1e29, high = -1e29;
        for (int32_t i = 0; i < count; i++) {
            if (faces[i]->screenMin[axis] < low)
                low = faces[i]->screenMin[axis];
            if (faces[i]->screenMax[axis] > high)
                high = faces[i]->screenMax[axis];
        }
        if (high - low > gFaceListSpan)
            gFaceListSpan = high - low;
    }
}

// Multiplies (k > 0) or divides (k < 0 means 1/|k|) the window positions of the corners,
// each node once, and the x and y bounds of the faces.
static void scaleFaceGeometry(RenderFace** faces, int32_t count, double factor)
{
    for (int32_t i = 0; i < count; i++)
        for (int k = 0; k < 3; k++)
            faces[i]->corner[k]->workMark = 0;
    int axes = gModelDimension < 3 ? gModelDimension : 3;
    for (int32_t i = 0; i < count; i++) {
        RenderFace* face = faces[i];
        for (int k = 0; k < 3; k++) {
            NodeRecord* node = face->corner[k];
            if (node->workMark)
                continue;
            for (int a = 0; a < axes; a++)
                node->screen[a] *= factor;
            node->workMark = 1;
        }
        for (int a = 0; a < 2; a++) {
            face->screenMin[a] *= factor;
            face->screenMax[a] *= factor;
        }
    }
    for (int32_t i = 0; i < count; i++)
        for (int k = 0; k < 3; k++)
            faces[i]->corner[k]->workMark = 0;
}

void scaleFaceListGeometry(RenderFace** faces, int32_t count, int16_t k)
{
    if (k > 0)
        scaleFaceGeometry(faces, count, (double)k);
}

void unscaleFaceListGeometry(RenderFace** faces, int32_t count, int16_t k)
{
    if (k > 0)
        scaleFaceGeometry(faces, count, 1.0 / k);
}

bool isOverlayDrawnAsLines()
{
    return (gOverlayCode == 1 || gOverlayCode == 5) && gAnalysisDimension == 2;
}

void drawOverlayImageLines(int16_t x0, int16_t x1, int16_t y0, int16_t y1)
{
    if (!gOverlayPixels || !isOverlayDrawnAsLines())
        return;
    for (int32_t x = x0; x < x1; x++)
        for (int32_t y = y0; y < y1; y++) {
            int64_t at = pixelByteOffset(x, y);
            if (at < 0 || isBackgroundColour(gOverlayPixels + at))
                continue;
            if (gPaletteMode == 1)
                setPortPixelByColourIndex((int16_t)x, (int16_t)y, 1);
            else
                setPortPixelClipped((int16_t)x, (int16_t)y, platRgb(0, 0, 0)); // fixed colour 15, black
        }
}

bool copyPixelIfNotBackground(int16_t x, int16_t y, int16_t x2, int16_t y2)
{
    PlatColour c = platGetPixel(gPortDC, x, y) & 0x00FFFFFF;
    PlatColour background = isWhiteBackground() ? platRgb(255, 255, 255) : platRgb(0, 0, 0);
    if (c == background)
        return false;
    platSetPixel(gPortDC, x2, y2, c);
    return true;
}

// ---- Area subdivision and supersampling -----------------------------------------------

void shrinkSupersampledBitmap()
{
    PlatRect area = getWindowDrawArea(gMainViewWindow);
    prepareOffscreenBuffer(&gMainViewBuffer, &area, true);
    DcHandle remembered = gPortDC;
    setPortToBuffer(gMainViewBuffer);
    PlatRect bounds = getBufferBounds(gMainViewBuffer);
    clipPortToRect(bounds);
    clearPortRectToBackground(bounds);
    PlatRect big = getBufferBounds(gSupersampleBuffer);
    int mode = platSetStretchBltMode(gPortDC, kStretchHalftone);
    platStretchBlt(gPortDC, 0, 0, bounds.right, bounds.bottom, gSupersampleBuffer.memoryDc, 0, 0, big.right,
                   big.bottom, kRopSrcCopy);
    platSetStretchBltMode(gPortDC, mode);
    gPortDC = remembered;
    endViewDrawing(gMainViewBuffer);
}

// The supersampled road: the faces painted k times larger into a buffer of their own, then
// averaged down into the main view buffer.
static void renderFacesSupersampled(RenderFace** faces, int32_t count, int16_t mode, int16_t k)
{
    PlatRect normal = getWindowDrawArea(gMainViewWindow);
    PlatRect big = {normal.left * k, normal.top * k, (normal.right + 1) * k - 1, (normal.bottom + 1) * k - 1};
    gDrawRect = big;
    scaleFaceListGeometry(faces, count, k);
    createOffscreenBuffer(&gSupersampleBuffer, gMainViewWindow, big);
    DcHandle remembered = gPortDC;
    setPortToBuffer(gSupersampleBuffer);
    clipPortToRect(big);
    whitenPortRect(big);
    hiddenSurfaceBySubdivision((int16_t)big.left, (int16_t)big.top, (int16_t)big.right, (int16_t)big.bottom, faces,
                               count, mode);
    gDrawRect = normal;
    shrinkSupersampledBitmap();
    freeOffscreenBuffer(&gSupersampleBuffer);
    unscaleFaceListGeometry(faces, count, k);
    gPortDC = remembered;
}

void renderFacesToBitmap(OffscreenBuffer* buffer, RenderFace** faces, int16_t mode)
{
    int32_t count = gRenderFaceCount;
    if (gSupersampleFactor > 1 && gGeometricKind == kGeometricKindLine && gMainViewWindow != kNoWindow) {
        renderFacesSupersampled(faces, count, mode, gSupersampleFactor);
        return;
    }
    beginViewDrawing(buffer, !gDrawWithoutClear);
    PlatRect r = gDrawRect;
    hiddenSurfaceBySubdivision((int16_t)r.left, (int16_t)r.top, (int16_t)r.right, (int16_t)r.bottom, faces, count,
                               mode);
    if (!gTransparencyOn)
        drawOverlayImageLines((int16_t)r.left, (int16_t)r.right, (int16_t)r.top, (int16_t)r.bottom);
    endViewDrawing(*buffer);
}

// ---- Grey banded triangles of the slope display ----------------------------------------

void sortTriangleCornersByValue(int32_t* points, double* values, int16_t count)
{
    for (int16_t i = 1; i < count; i++) {
        double v = values[i];
        int32_t px = points[2 * i], py = points[2 * i + 1];
        int16_t j = i - 1;
        while (j >= 0 && values[j] > v) {
            values[j + 1] = values[j];
            points[2 * (j + 1)] = points[2 * j];
            points[2 * (j + 1) + 1] = points[2 * j + 1];
            j--;
        }
        values[j + 1] = v;
        points[2 * (j + 1)] = px;
        points[2 * (j + 1) + 1] = py;
    }
}

void paintTriangleInLevelBands(const int32_t points[6], const double values[3], int16_t base, int16_t step)
{
    int32_t sortedPoints[6];
    double u[3] = {values[0], values[1], values[2]};
    for (int i = 0; i < 6; i++)
        sortedPoints[i] = points[i];
    sortTriangleCornersByValue(sortedPoints, u, 3);
    int32_t p[3][2] = {{sortedPoints[0], sortedPoints[1]}, {sortedPoints[2], sortedPoints[3]}, {sortedPoints[4], sortedPoints[5]}};
    BandColouring how = {nullptr, 0, base, step};
    fillTriangleBands(p, u, &how, false);
}
