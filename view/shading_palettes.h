// Lighting and colour helpers of the shaded-primitive pictures that other pictures share:
// the primitive light level, the shaded unit hemisphere, the depth-cue range of spheres and
// the ramp palettes. Called by the primitive renderer, the member shading and the grid planes.
#pragma once

#include <cstdint>

// One vertex of the hemisphere tessellation (unit disc coordinates).
struct HemisphereVertex {
    double x; // x on the unit disc
    double y; // y on the unit disc
};

// One facet of the hemisphere tessellation.
struct HemisphereFacet {
    HemisphereVertex* vertex[3]; // corners
    double level;                // light level, 1 for the brightest facet
};

extern int16_t gPrimitiveTwoLights;          // non-zero: primitiveLightLevel uses two lights
extern HemisphereVertex** gHemisphereVertices; // vertex records of the tessellation
extern int gHemisphereVertexCount;           // entries of gHemisphereVertices
extern HemisphereFacet* gHemisphereFacets;   // facets of the tessellation
extern int gHemisphereFacetCount;            // entries of gHemisphereFacets
extern double gHemisphereMaxLevel;           // largest raw facet level
extern double gPrimitiveDepthMin;            // nearest-to-far depth-cue minimum of the spheres
extern double gPrimitiveDepthRange;          // depth-cue span of the spheres

// Response of one light (its frame rows; third row the direction) to a unit view-space
// normal; mode 1 one-light, mode 2 two-light.
double lightLevelForLight(const double normal[3], const double light[3][3], int mode);
// Light level of a unit view-space normal in the primitive light mode (not clamped).
double primitiveLightLevel(const double normal[3]);
// Builds the tessellation of the unit hemisphere with the given ring count and its levels.
void buildHemisphereFacets(int rings);
// Frees the tessellation; a second call frees nothing.
void freeHemisphereFacets();
// Depth-cue range over `count` sphere screen depths, or from a depth-sorted list.
void computeSphereDepthRange(const double* depths, int count);
void takeSphereDepthRangeSorted(const double* sortedDepths, int count);
// Palettes of 60-level ramps (grey, red, green, blue) and the red-blue grid palette; each
// sets the colour table entries and realises the palette in the main view.
void applyPrimitivePalette();
void applyFourRampPalette60();
void applyRedBlueGridPalette();
// Fills gFourRampTable256 (a 256-entry ramp table nothing else reads).
void buildFourRampTable256();
extern uint16_t gFourRampTable256[256][3]; // red, green, blue of the 256-entry ramp table
