// OpenGL colours of the colour indices of the pen selectors.
#include "view/gl_picture.h"

#include <GL/gl.h>

#include "core/tables.h"
#include "model/sets.h"

uint8_t gTransparencyOn = 0;
float gCustomGlColour[3] = {0.0f, 0.0f, 0.0f};

// The fixed OpenGL colours of the colour index table.
struct GlColourRow {
    int16_t code;  // colour index
    float rgb[3];  // OpenGL channels 0..1
};

static const GlColourRow kGlColours[] = {
    {10, {1, 1, 1}},           {11, {0.75f, 0.75f, 0.75f}}, {12, {0.5f, 0.5f, 0.5f}},
    {13, {0.875f, 0.875f, 0.875f}}, {14, {0.25f, 0.25f, 0.25f}}, {15, {0, 0, 0}},
    {16, {0.75f, 0.75f, 0.75f}}, {17, {0.25f, 0.25f, 0.25f}}, {18, {0.9f, 0.9f, 0.86f}},
    {20, {1, 0, 0}},           {21, {1, 0.2f, 0.2f}},       {22, {1, 0.625f, 0.625f}},
    {23, {1, 0.35f, 0.35f}},   {24, {1, 0.875f, 0.875f}},   {25, {1, 0.75f, 0.875f}},
    {30, {0, 0, 1}},           {31, {0.625f, 0.625f, 1}},   {32, {0.25f, 0.25f, 1}},
    {33, {0.875f, 0.875f, 1}}, {34, {0.5f, 0.5f, 1}},       {35, {0.25f, 1, 1}},
    {36, {0.75f, 0.875f, 0.875f}}, {37, {0.4286f, 0.75f, 0.75f}}, {40, {0, 1, 0}},
    {41, {0.5625f, 1, 0.5625f}}, {42, {0, 0.7f, 0.7f}},     {51, {0.625f, 0.625f, 0.25f}},
    {52, {1, 1, 0}},           {53, {1, 1, 0.75f}},         {54, {0.75f, 0, 0.75f}},
    {55, {1, 0, 1}},           {100, {1, 0, 1}},
};

bool glColourOfCode(int16_t code, float rgb[3])
{
    if (code == 1000) {
        for (int i = 0; i < 3; i++)
            rgb[i] = gCustomGlColour[i];
        return true;
    }
    if (code >= 10000) {
        int n = code - 10000;
        if (n >= gPropertySetCount || gPropertySetTable[n] == nullptr)
            return false;
        for (int i = 0; i < 3; i++)
            rgb[i] = gPropertySetTable[n]->colour[i] / 255.0f;
        return true;
    }
    for (const GlColourRow& row : kGlColours)
        if (row.code == code) {
            for (int i = 0; i < 3; i++)
                rgb[i] = row.rgb[i];
            return true;
        }
    return false;
}

bool setGlColourFromCode(int16_t code)
{
    if (!gOpenGlView)
        return false;
    float rgb[3];
    if (!glColourOfCode(code, rgb))
        return false;
    glColor4f(rgb[0], rgb[1], rgb[2], gTransparencyOn ? 0.6f : 1.0f);
    return true;
}

void setGlLineWidth(int16_t width)
{
    if (gOpenGlView)
        glLineWidth((float)(width > 0 ? width : 1));
}
