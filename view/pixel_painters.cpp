// Per-pixel painting of the subdivision renderer. A pixel painter first asks which faces
// cover its pixel (collectFacesAtPixel), then colours the pixel: from the nearest opaque
// face (opaque painter), from the blended stack of translucent faces down to the first
// opaque one (translucent painter), or in the plain white and grey of the zone pictures.
// The faces carry the per-pixel depth, value and light level, so nothing is allocated.
#include "view/pixel_painters.h"

#include <cmath>

#include "core/defaults.h"   // gGeometricKind
#include "core/objects.h"    // gCoincidenceTolerance
#include "core/vector_math.h"  // triangleAreaCoords
#include "platform/gdi.h"
#include "view/view_pixel_capture.h"
#include "shell/drawing_port.h"
#include "shell/shell.h"
#include "view/drawing_primitives.h"
#include "view/depth_cue.h"
#include "view/view_redraw.h"
#include "view/face_painting.h"
#include "view/gl_picture.h"
#include "view/render_settings.h" // gInterpolateNormals
#include "view/shaded_pictures.h" // gOverlayPixels
#include "view/shaded_pictures_settings.h"

uint8_t gSurfaceCodeNoticeShown = 0;  // never cleared: the notice shows once per run
int16_t gPixelColourIndex = 0;        // colour index of the last shaded pixel
int16_t gTransparencyMinPercent = 30; // edge-on faces pass 30 percent
int16_t gTransparencyMaxPercent = 90; // face-on faces pass 90 percent
double gTransparencyExponent = 1.0;   // linear in the facing value

const int32_t kMaxSurfaceLevels = 1000; // layers the blending has room for

// ---- Colour codes ----------------------------------------------------------------------

int16_t faceColourCode(const RenderFace* face)
{
    if (face->element && face->element->colourCode != 0)
        return face->element->colourCode;
    if (face->part && face->part->colourCode != 0)
        return face->part->colourCode;
    return 32767;
}

int16_t faceColourIndex(const RenderFace* face)
{
    if (gColourByProperty && face->element)
        return face->element->volumeColourIndex;
    return face->part ? face->part->colourIndex : 0;
}

// Codes that end the list of faces at a pixel: opaque faces.
static bool isOpaqueCode(int16_t code)
{
    return code == 32759 || code == 32760 || code == 32762 || code == 32763 || code == 32766;
}

// ---- Faces at a pixel ------------------------------------------------------------------

static void swapFaces(RenderFace** faces, int32_t i, int32_t j)
{
    RenderFace* t = faces[i];
    faces[i] = faces[j];
    faces[j] = t;
}

// Depth, value and light of the face at the pixel when its triangle holds the pixel.
static bool locateFaceAtPixel(RenderFace* face, const double q[3])
{
    double w[3];
    if (!triangleAreaCoords(face->corner[0]->screen, face->corner[1]->screen, face->corner[2]->screen, q, w))
        return false;
    if (face->vertexNormal[0] && face->vertexNormal[1] && face->vertexNormal[2])
        interpolateFacePointShade(face, w);
    face->pixelDepth = 0.0;
    face->pixelValue = 0.0;
    for (int k = 0; k < 3; k++) {
        face->pixelDepth += face->corner[k]->screen[2] * w[k];
        face->pixelValue += face->cornerShade[k] * w[k];
    }
    return true;
}

// Shell sort by pixel depth, nearest (largest depth) first; equal depths are exchanged.
static void sortFacesNearestFirst(RenderFace** faces, int32_t n)
{
    for (int32_t gap = n / 2; gap > 0; gap /= 2)
        for (int32_t i = gap; i < n; i++)
            for (int32_t j = i - gap; j >= 0; j -= gap) {
                if (faces[j]->pixelDepth > faces[j + gap]->pixelDepth)
                    break;
                swapFaces(faces, j, j + gap);
            }
}

static bool shareCorner(const RenderFace* a, const RenderFace* b)
{
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            if (a->corner[i] == b->corner[j])
                return true;
    return false;
}

// In translucent pictures a face lying on the face before it (same depth, shared corner)
// is blended once: it is dropped, or takes the last kept place when its code is 32760 or
// 32762.
static int32_t dropCoincidentLayers(RenderFace** faces, int32_t n)
{
    int32_t kept = 1;
    for (int32_t i = 1; i < n; i++) {
        RenderFace* before = faces[i - 1];
        RenderFace* face = faces[i];
        if (std::fabs(face->pixelDepth - before->pixelDepth) <= gCoincidenceTolerance && shareCorner(face, before)) {
            int16_t code = faceColourCode(face);
            if (code == 32760 || code == 32762)
                faces[kept - 1] = face;
            continue;
        }
        faces[kept++] = face;
    }
    return kept;
}

int32_t collectFacesAtPixel(int16_t x, int16_t y, RenderFace** faces, int32_t count, int16_t type)
{
    (void)type; // every pixel clip mode but "none" belongs to the section views
    double q[3] = {(double)x, (double)y, 0.0};
    int32_t n = 0;
    for (int32_t i = 0; i < count; i++)
        if (locateFaceAtPixel(faces[i], q))
            swapFaces(faces, n++, i);
    if (n == 0)
        return 0;
    sortFacesNearestFirst(faces, n);
    if (n >= 2 && faces[1]->subdivisionCode == 30000 && std::fabs(faces[0]->pixelDepth - faces[1]->pixelDepth) < 0.1)
        swapFaces(faces, 0, 1);
    for (int32_t i = 0; i < n; i++) {
        int16_t code = faceColourCode(faces[i]);
        if (!faces[i]->part || code == 32764 || code == 32765) {
            swapFaces(faces, 0, i);
            return 1;
        }
    }
    for (int32_t i = 0; i < n; i++)
        if (isOpaqueCode(faceColourCode(faces[i]))) {
            n = i + 1;
            break;
        }
    if (gTransparencyOn && n > 1)
        n = dropCoincidentLayers(faces, n);
    return n;
}

// ---- Shades and overlays -----------------------------------------------------------------

// The shade value of the face at the pixel (its light interpolated there when it has
// vertex normals).
static double faceShadeAtPixel(const RenderFace* face)
{
    return faceShadeValue(face);
}

// The overlay code of the shaded image under the pixel: gOverlayCode where the overlay
// image shows a line, 0 elsewhere and when the overlay is drawn as line pixels.
static int16_t overlayCodeAtPixel(int16_t x, int16_t y)
{
    if (!gOverlayPixels || gOverlayCode == 0 || isOverlayDrawnAsLines())
        return 0;
    int64_t at = pixelByteOffset(x, y);
    if (at < 0 || isBackgroundColour(gOverlayPixels + at))
        return 0;
    return gOverlayCode;
}

// The depth-cue factor of a face depth, handed to the colour rules.
static void setDepthCue(double depth)
{
    computeDepthCueFactor(depth);
    gDepthCueAmount = gDepthCueFactor;
}

int32_t ditherShadeLevel(int16_t x, int16_t y, int32_t level)
{
    static const uint8_t kDither2[4][2][2] = {
        {{0, 0}, {0, 0}}, {{1, 0}, {0, 0}}, {{1, 0}, {0, 1}}, {{1, 1}, {1, 0}}};
    // Cells in the order they are switched on: centre, top left, bottom right, bottom
    // left, top right, middle left, bottom middle, top middle ([row][column]).
    static const uint8_t kDither3Order[8][2] = {{1, 1}, {0, 0}, {2, 2}, {2, 0}, {0, 2}, {1, 0}, {2, 1}, {0, 1}};
    if (level < 0)
        level = 0;
    if (gShadeStepFactor == 4) {
        int col = x & 1, row = y & 1;
        return level / 4 + kDither2[level % 4][col][row];
    }
    if (gShadeStepFactor == 9) {
        int col = ((x % 3) + 3) % 3, row = ((y % 3) + 3) % 3, sub = level % 9;
        for (int i = 0; i < sub; i++)
            if (kDither3Order[i][0] == row && kDither3Order[i][1] == col)
                return level / 9 + 1;
        return level / 9;
    }
    return level;
}

// Palette index of a value-coloured pixel: shade dithered within the run of its colour.
static int16_t valuePaletteIndex(int16_t x, int16_t y, double shade, int32_t colour, bool bandRun)
{
    int32_t shades = (int32_t)gRampLevelCount * (gShadeStepFactor > 0 ? gShadeStepFactor : 1);
    if (shade < 0)
        shade = 0;
    if (shade > shades - 1)
        shade = shades - 1;
    int32_t step = ditherShadeLevel(x, y, (int32_t)shade);
    if (step > gRampLevelCount - 2)
        step = gRampLevelCount - 2;
    if (step < 0)
        step = 0;
    int32_t base = bandRun ? gFirstBandIndex : gShadeBaseIndex;
    return (int16_t)(colour * gRampLevelCount + step + base);
}

// ---- Painters ----------------------------------------------------------------------------

// Value colouring of the pixel from the first face of the list (contour pictures).
static void paintValueColouredPixel(int16_t x, int16_t y, const RenderFace* first)
{
    int16_t code = faceColourCode(first);
    double shade;
    int32_t colour;
    bool band = true;
    if (code == 32760 || code == 32764) {
        shade = faceShadeAtPixel(first);
        colour = faceColourIndex(first);
        band = false;
    } else if (code == 32762) {
        shade = gShadeStepCount; // full brightness
        colour = (int32_t)first->pixelValue;
    } else if (code == 32759 || code == 32763 || code == 32765 || code == 32766) {
        shade = faceShadeAtPixel(first);
        colour = (int32_t)first->pixelValue;
    } else {
        if (code != -32767 && !gSurfaceCodeNoticeShown) {
            gSurfaceCodeNoticeShown = 1;
            showNotice("Surface code not defined");
        }
        return;
    }
    if (gPaletteMode == 1) {
        setPortPixelByColourIndex(x, y, valuePaletteIndex(x, y, shade, colour, band));
        return;
    }
    double s = scaleShadeWithContrast(shade);
    setPortPixelByValue(x, y, s, 0.0, overlayCodeAtPixel(x, y), 0, (int16_t)(band ? colour + 1 : colour));
}

void paintOpaquePixel(int16_t x, int16_t y, RenderFace** faces, int32_t count, int16_t type)
{
    int32_t n = collectFacesAtPixel(x, y, faces, count, type);
    if (n == 0)
        return;
    const RenderFace* f = faces[n - 1];
    setDepthCue(f->pixelDepth);
    if (type != 0) {
        paintValueColouredPixel(x, y, faces[0]);
        return;
    }
    int16_t colour = faceColourIndex(f);
    if (!f->part)
        colour = 0;
    else if (colour < 20000 && gColourCodeModulus > 0)
        colour = (int16_t)(colour % gColourCodeModulus);
    gPixelColourIndex = colour;
    double shade = faceShadeAtPixel(f);
    if (gPaletteMode == 1) {
        setPortPixelByColourIndex(x, y, (int16_t)(int32_t)(shade + colour * gRampLevelCount + gShadeBaseIndex));
        return;
    }
    setPortPixelByValue(x, y, scaleShadeWithContrast(shade), 0.0, overlayCodeAtPixel(x, y), 0, colour);
}

double transparencyForNormal(double normalZ)
{
    double a = std::fabs(normalZ);
    if (a < 0.00001)
        return gTransparencyMinPercent / 100.0;
    return (gTransparencyMinPercent + std::pow(a, gTransparencyExponent) * (gTransparencyMaxPercent - gTransparencyMinPercent)) /
           100.0;
}

double faceTransparency(const RenderFace* face)
{
    double z = gInterpolateNormals == 1 ? face->shadeNormal[2] : face->viewNormal[2];
    return transparencyForNormal(z);
}

double layerAttenuation(const RenderFace* previous, const RenderFace* face, double previousShade)
{
    double k = 1.0;
    if (gGeometricKind == kGeometricKindVolume && gFaceListSpan > 0.000001)
        k = 1.0 - 0.5 * std::fabs((previous->pixelDepth - face->pixelDepth) / gFaceListSpan);
    return (1.0 - previousShade) * k;
}

// The colour index a translucent layer is blended in; value colouring gives band colours
// (band + 1) for the result codes.
static int16_t layerColour(const RenderFace* face, int16_t type, int16_t inFront)
{
    int16_t code = faceColourCode(face);
    if (type == 0) {
        int16_t colour = face->part ? faceColourIndex(face) : 0;
        if (colour < 20000 && gColourCodeModulus > 0)
            colour = (int16_t)(colour % gColourCodeModulus);
        return colour;
    }
    if (code == 32760 || code == 32764)
        return faceColourIndex(face);
    if (code == 32761)
        return 0;
    if (code == 32759 || (code >= 32762 && code <= 32766))
        return (int16_t)((int32_t)face->pixelValue + 1);
    return inFront;
}

void paintTranslucentPixel(int16_t x, int16_t y, RenderFace** faces, int32_t count, int16_t type)
{
    int32_t n = collectFacesAtPixel(x, y, faces, count, type);
    if (n == 0)
        return;
    if (n >= kMaxSurfaceLevels) {
        showNotice("Number of surface levels exceeds the allowable limit");
        n = kMaxSurfaceLevels - 1; // the layers behind the room of the blending are left out
    }
    static double shade[kMaxSurfaceLevels];
    static double weight[kMaxSurfaceLevels];
    double sum = 0.0;
    for (int32_t i = 0; i < n; i++) {
        const RenderFace* f = faces[i];
        shade[i] = type != 0 ? scaleShadeWithContrast(f->lightLevel) : scaleShadeWithContrast(faceShadeAtPixel(f));
        double t = faceColourCode(f) == 32761 ? faceTransparency(f) : 0.0;
        if (i == 0)
            weight[i] = 1.0 - t;
        else
            weight[i] = (1.0 - sum) * layerAttenuation(faces[i - 1], f, shade[i - 1]) * (1.0 - t);
        sum += weight[i];
    }
    double rest = 1.0 - sum;
    double rgb[3] = {0.0, 0.0, 0.0};
    int16_t colour = 0;
    for (int32_t i = 0; i < n; i++) {
        setDepthCue(faces[i]->pixelDepth);
        colour = layerColour(faces[i], type, colour);
        ShadeColour c;
        faceColourForCode(colour, shade[i], 0.0, 0, 0, &c);
        rgb[0] += c.red * weight[i];
        rgb[1] += c.green * weight[i];
        rgb[2] += c.blue * weight[i];
    }
    int channel[3];
    for (int k = 0; k < 3; k++) {
        double v = rgb[k] + rest * 255.0;
        channel[k] = v < 0 ? 0 : v > 255 ? 255 : (int)v;
    }
    setPortPixelClipped(x, y, platRgb(channel[0], channel[1], channel[2]));
}

void paintZonePixel(int16_t x, int16_t y, RenderFace** faces, int32_t count, int16_t type)
{
    int32_t n = collectFacesAtPixel(x, y, faces, count, type);
    if (n == 0)
        return;
    const RenderFace* f = faces[n - 1];
    ShadeColour c;
    if (gColourByProperty) {
        int r = 255, g = 255, b = 255;
        if (f->pixelValue > 0) {
            r = 150;
            g = 150;
            b = 255;
        }
        double level = f->lightLevel * 0.8 + 0.2; // lit zones never fall to black
        shadeColourByLevelTinted(r, g, b, level > 1.0 ? 1.0 : level, 0.0, 0, 0, &c);
    } else {
        int grey = f->pixelValue > 0 ? 100 : 255;
        if (gDepthCuedOn) {
            setDepthCue(f->pixelDepth);
            grey = (int)(grey * (1.0 - gDepthCueFactor));
        }
        c.red = c.green = c.blue = (uint8_t)grey;
    }
    setPortPixelClipped(x, y, platRgb(c.red, c.green, c.blue));
}
