// The light sources in force, their frames and the lighting formula that every face
// shading drawn by the program itself reads (face pictures, cut faces, member shading).
#include "view/view_menu.h"

#include <cmath>

#include "core/defaults.h"
#include "core/vector_math.h"

LightSettings gLightSettings = {};   // set from the preferences at start-up
double gLightFrames[3][3][3] = {};   // rebuilt whenever the directions in force change
int16_t gReflectionFormula = 1;      // with highlight by default
double gShininess = 3.0;             // default highlight exponent

// Frame of a light: r2 = (x, -y, sqrt(z)), r0 and r1 complete it. A direction with y = 0
// and z <= 0 has no frame; it is left zero so that the light gives no response.
void lightFrameFromDirection(const double direction[3], double frame[3][3])
{
    double a = direction[0];
    double b = -direction[1];
    double c = safeSqrt(direction[2] > 0.0 ? direction[2] : 0.0);
    double e = safeSqrt(b * b + c * c);
    if (e <= 0.0) {
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                frame[i][j] = 0.0;
        return;
    }
    frame[0][0] = e;
    frame[0][1] = -a * b / e;
    frame[0][2] = -a * c / e;
    frame[1][0] = 0.0;
    frame[1][1] = c / e;
    frame[1][2] = -b / e;
    frame[2][0] = a;
    frame[2][1] = b;
    frame[2][2] = c;
}

void rebuildLightFrames(const double directions[3][3])
{
    for (int i = 0; i < 3; i++)
        lightFrameFromDirection(directions[i], gLightFrames[i]);
}

// The diffuse term is the normal's component along the light axis; the nonlinear formula
// adds a highlight from the reflected light weighted by the angle to the light.
double lightResponse(const double normal[3], const double frame[3][3])
{
    double q[3];
    for (int i = 0; i < 3; i++)
        q[i] = frame[i][0] * normal[0] + frame[i][1] * normal[1] + frame[i][2] * normal[2];
    double a = q[2];
    double r[3] = {2.0 * a * q[0], 2.0 * a * q[1], 2.0 * a * a - 1.0};
    double s = r[0] * frame[2][0] + r[1] * frame[2][1] + r[2] * frame[2][2];
    if (gReflectionFormula == 0)
        return a < 0.0 ? 0.0 : a;
    double theta = safeAcos(a);
    double k = 0.33521 * std::exp(theta / 2.0) + 0.26479;
    double h = s > 0.0 ? std::pow(s, gShininess) : 0.0;
    return a + k * h;
}

double sumLightIntensity(const double normal[3], LightSettings lights)
{
    double sum = 0.0;
    for (int i = 0; i < 3; i++)
        if (lights.on[i] != 0)
            sum += lightResponse(normal, gLightFrames[i]) * lights.intensity[i] * 0.1;
    return sum;
}

void setDefaultLights(LightSettings* record)
{
    static const double kDirections[3][3] = {{0.4, 0.5, 0.5099}, {-0.5, 0.1, 0.8653}, {0.6, -0.4, 0.4472}};
    static const int16_t kOn[3] = {1, 1, 0};
    static const int16_t kIntensity[3] = {10, 5, 5};
    for (int i = 0; i < 3; i++) {
        record->on[i] = kOn[i];
        record->intensity[i] = kIntensity[i];
        for (int k = 0; k < 3; k++)
            record->direction[i][k] = kDirections[i][k];
    }
    record->relativeToView = 0;
    rebuildLightFrames(record->direction);
}

void copyLightSettings(const LightSettings* source, LightSettings* target)
{
    int n = modelAxisCount();
    for (int i = 0; i < 3; i++) {
        target->on[i] = source->on[i];
        target->reserved[i] = source->reserved[i];
        target->intensity[i] = source->intensity[i];
        for (int k = 0; k < n; k++)
            target->direction[i][k] = source->direction[i][k];
    }
    target->relativeToView = source->relativeToView;
}
