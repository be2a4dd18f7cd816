// The three light sources of the shaded pictures and the lighting formula: the settings in
// force, the light frames derived from their directions and the response of a normal.
// Read by every face shading the program draws itself; set by the preferences and panels.
#pragma once

#include <cstdint>

// Settings of the three lights (the record kept in the preferences and the model file).
struct LightSettings {
    double reserved[3];      // one slot per light, copied with the record, never read
    int16_t on[3];           // non-zero: the light is on
    int16_t relativeToView;  // directions kept in the view frame (set) or the model frame
    int16_t intensity[3];    // 0..10, tenths of full strength
    int16_t padding;         // keeps the directions 8-byte aligned
    double direction[3][3];  // direction of each light (x, y, z; y down the screen)
};

extern LightSettings gLightSettings;  // the lights in force
extern double gLightFrames[3][3][3];  // per light rows r0, r1, r2 (r2 the light axis)
extern int16_t gReflectionFormula;    // 0 linear, 1 (or 2) with a highlight
extern double gShininess;             // highlight exponent of the nonlinear formula (1..10)

// Orthonormal frame whose third row is (x, -y, sqrt(max(z, 0))) for a light direction.
void lightFrameFromDirection(const double direction[3], double frame[3][3]);
// gLightFrames from three consecutive directions.
void rebuildLightFrames(const double directions[3][3]);
// Response of one light frame to a unit normal.
double lightResponse(const double normal[3], const double frame[3][3]);
// Sum over the lights that are on of response x intensity x 0.1.
double sumLightIntensity(const double normal[3], LightSettings lights);
// Writes the default lights into the record and rebuilds the frames from them.
void setDefaultLights(LightSettings* record);
// Copies the flags, intensities, reserved slots and the model dimension's direction components.
void copyLightSettings(const LightSettings* source, LightSettings* target);
