// Switches and preferences that steer the face pipeline of the shaded pictures: culling,
// smoothing, shading contrast and normal interpolation, display subdivision and the
// element families of contour pictures. Set by the Graphic menu, the Rendering
// preferences and the contour dialogs; read by the face list build and the painters.
#pragma once

#include <cstdint>

extern uint8_t gSkipInvisibleSurface;   // Graphic menu "Skip Invisible Surface"
extern uint8_t gSkipCompatibilityCheck; // Graphic menu: draw back faces of closed surfaces
extern uint8_t gShadeContrastOptimum;   // Rendering preference "Optimum" contrast: range from the faces
extern uint8_t gInterpolateNormals;     // 1: interpolate surface normals; else grey levels
extern uint8_t gSmoothAcrossParts;      // smooth shading grades between adjacent surfaces
extern int16_t gSmoothingAngleDegrees;  // the smoothing angle of that preference: 10, 15 or 20
extern uint8_t gWithShading;            // contour pictures shaded by light ("With Shading"; on at start)
extern uint8_t gSubdivideFacesForDisplay; // subdivide faces for display (no subdivision is built yet)
extern int16_t gContourElementFamily;   // contour elements: 5 solid, 4 shell, 90 member section, 100 by analysis
extern uint8_t gMemberSectionContourOn; // member section contour is on
extern double gCameraEyeDistance;       // eye distance of the camera view (depth units)

// Cosine of the smoothing angle: 0.98481, 0.96593 or 0.93969 for 10, 15 or 20 degrees, else 0.
double smoothingAngleCosine();
