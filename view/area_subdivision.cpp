// Recursive screen-area subdivision of the render faces down to pixels. Each visited
// rectangle gets its own array of the faces that overlap it, in the caller's order, so the
// per-pixel lists stay short; the pixel painters of the post-processing views paint.
#include "view/area_subdivision.h"

#include "core/memory.h"
#include "view/pixel_painters.h"
#include "view/gl_picture.h"

// A bound truncated toward zero to a whole pixel and then to 16 bits; values beyond the
// 32-bit range are held at its ends first.
static int16_t truncateBound(double v)
{
    if (v > 2147483647.0)
        v = 2147483647.0;
    else if (v < -2147483648.0)
        v = -2147483648.0;
    return (int16_t)(int32_t)v;
}

bool faceOverlapsRect(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const RenderFace* face)
{
    int16_t minX = truncateBound(face->screenMin[0]);
    int16_t minY = truncateBound(face->screenMin[1]);
    int16_t maxX = truncateBound(face->screenMax[0]);
    int16_t maxY = truncateBound(face->screenMax[1]);
    if (x1 < minX || y1 < minY || maxX < x0 || maxY < y0)
        return false;
    return true;
}

// One pixel: the opaque or translucent painter for the shaded and contour modes, the zone
// painter for the plain modes.
static void paintSubdividedPixel(int16_t x, int16_t y, RenderFace** faces, int32_t count, int16_t mode)
{
    if (mode >= 0 && mode <= 2) {
        if (gTransparencyOn)
            paintTranslucentPixel(x, y, faces, count, mode);
        else
            paintOpaquePixel(x, y, faces, count, mode);
    } else {
        paintZonePixel(x, y, faces, count, mode);
    }
}

void hiddenSurfaceBySubdivision(int16_t x0, int16_t y0, int16_t x1, int16_t y1, RenderFace** faces,
                                int32_t count, int16_t mode)
{
    // The overlap test is repeated while filling instead of being stored in the faces, so
    // the part index of the faces survives the painting.
    int32_t overlapping = 0;
    for (int32_t i = 0; i < count; i++)
        if (faceOverlapsRect(x0, y0, x1, y1, faces[i]))
            overlapping++;
    if (overlapping == 0)
        return;
    RenderFace** inside = (RenderFace**)allocZeroedArray(overlapping, sizeof(RenderFace*));
    int32_t n = 0;
    for (int32_t i = 0; i < count && n < overlapping; i++)
        if (faceOverlapsRect(x0, y0, x1, y1, faces[i]))
            inside[n++] = faces[i];
    int16_t xm = (int16_t)((x0 + x1 - 1) / 2);
    int16_t xp = (int16_t)((x0 + x1 + 1) / 2);
    int16_t ym = (int16_t)((y0 + y1 - 1) / 2);
    int16_t yp = (int16_t)((y0 + y1 + 1) / 2);
    if (x0 < x1 && y0 < y1) {
        hiddenSurfaceBySubdivision(x0, y0, xm, ym, inside, n, mode);
        hiddenSurfaceBySubdivision(xp, y0, x1, ym, inside, n, mode);
        hiddenSurfaceBySubdivision(x0, yp, xm, y1, inside, n, mode);
        hiddenSurfaceBySubdivision(xp, yp, x1, y1, inside, n, mode);
    } else if (x0 == x1 && y0 < y1) {
        hiddenSurfaceBySubdivision(x0, y0, x1, ym, inside, n, mode);
        hiddenSurfaceBySubdivision(x0, yp, x1, y1, inside, n, mode);
    } else if (x0 < x1 && y0 == y1) {
        hiddenSurfaceBySubdivision(x0, y0, xm, y1, inside, n, mode);
        hiddenSurfaceBySubdivision(xp, y0, x1, y1, inside, n, mode);
    } else {
        paintSubdividedPixel(x0, y0, inside, n, mode);
    }
    freeBlock(inside);
}
