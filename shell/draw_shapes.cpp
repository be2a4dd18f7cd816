// Lines, rectangles, polygons and ellipses on the current drawing port, and the small
// rectangle helpers of the single-port toolbox. Called by every drawing subsystem.
#include "shell/drawing_port.h"

#include "shell/drawing_pens.h"

// ---- Lines ----------------------------------------------------------------------------------

void movePortPen(int32_t x, int32_t y)
{
    platMoveTo(gPortDC, x, y, nullptr);
}

void movePortPenToPoint(PackedPoint point)
{
    platMoveTo(gPortDC, packedPointX(point), packedPointY(point), nullptr);
}

void drawPortLineTo(int32_t x, int32_t y)
{
    platLineTo(gPortDC, x, y);
}

void drawPortLineToPoint(PackedPoint point)
{
    platLineTo(gPortDC, packedPointX(point), packedPointY(point));
}

// ---- Rectangles -----------------------------------------------------------------------------

// The outline runs through the corners with the right and bottom edges one pixel inside,
// so it covers exactly the pixels a fill of the same rectangle covers at its border.
void framePortRect(PlatRect rect)
{
    platMoveTo(gPortDC, rect.left, rect.top, nullptr);
    platLineTo(gPortDC, rect.right - 1, rect.top);
    platLineTo(gPortDC, rect.right - 1, rect.bottom - 1);
    platLineTo(gPortDC, rect.left, rect.bottom - 1);
    platLineTo(gPortDC, rect.left, rect.top);
}

void fillPortRect(PlatRect rect)
{
    platFillRect(gPortDC, &rect, gPortBrush);
}

// Paints an area one pixel wider and higher than the rectangle in a stock brush.
static void paintInclusiveRect(PlatRect rect, int stockBrush)
{
    PlatRect area = {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
    platFillRect(gPortDC, &area, platGetStockObject(stockBrush));
}

void whitenPortRect(PlatRect rect)
{
    paintInclusiveRect(rect, kStockWhiteBrush);
}

void clearPortRectToBackground(PlatRect rect)
{
    paintInclusiveRect(rect, isWhiteBackground() ? kStockWhiteBrush : kStockBlackBrush);
}

void setRectShorts(PlatRect* rect, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    rect->left = (int16_t)left;
    rect->top = (int16_t)top;
    rect->right = (int16_t)right;
    rect->bottom = (int16_t)bottom;
}

void offsetRectShorts(PlatRect* rect, int16_t dx, int16_t dy)
{
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
}

void inflateRectBy(PlatRect* rect, int16_t dx, int16_t dy)
{
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
}

bool isPointInRectExclusive(PackedPoint point, PlatRect rect)
{
    int32_t x = packedPointX(point);
    int32_t y = packedPointY(point);
    return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
}

PlatRect unionRects(PlatRect a, PlatRect b)
{
    PlatRect u;
    u.left = a.left < b.left ? a.left : b.left;
    u.top = a.top < b.top ? a.top : b.top;
    u.right = a.right > b.right ? a.right : b.right;
    u.bottom = a.bottom > b.bottom ? a.bottom : b.bottom;
    return u;
}

bool rectsEqual(PlatRect a, PlatRect b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void noOpRectCall(const void*) {}

void noOpRectCall2(const void*) {}

void noOpWindowCall1(WindowHandle, int16_t) {}

void noOpWindowCall2(WindowHandle, int16_t) {}

WindowHandle passHandleThrough(WindowHandle window)
{
    return window;
}

// ---- Polygons and ellipses ----------------------------------------------------------------

void fillPortPolygon(const PlatPoint* points, int32_t count)
{
    int16_t n = (int16_t)count;
    if (n <= 0)
        return;
    platSelectObject(gPortDC, gPortBrush);
    platSelectObject(gPortDC, gPortPen);
    int previousRule = platSetPolyFillMode(gPortDC, kFillWinding);
    platPolygon(gPortDC, points, n);
    platSetPolyFillMode(gPortDC, previousRule);
}

void fillPortPolygonAlternate(const PlatPoint* points, int16_t count)
{
    if (count <= 0)
        return;
    platSelectObject(gPortDC, gPortBrush);
    int previousRule = platSetPolyFillMode(gPortDC, kFillAlternate);
    platPolygon(gPortDC, points, count);
    platSetPolyFillMode(gPortDC, previousRule);
}

void drawPortPolygonOutline(const PlatPoint* points, int32_t count)
{
    if (count <= 0)
        return;
    platPolyline(gPortDC, points, count);
    platMoveTo(gPortDC, points[count - 1].x, points[count - 1].y, nullptr);
    platLineTo(gPortDC, points[0].x, points[0].y);
}

void drawPortEllipse(PlatRect rect)
{
    platSelectObject(gPortDC, platGetStockObject(kStockNullBrush));
    platEllipse(gPortDC, rect.left, rect.top, rect.right, rect.bottom);
}

void fillPortEllipse(PlatRect rect)
{
    platSelectObject(gPortDC, gPortBrush);
    platEllipse(gPortDC, rect.left, rect.top, rect.right, rect.bottom);
}
