// The switches and preferences of the face pipeline, with their start-up values.
#include "view/render_settings.h"

uint8_t gSkipInvisibleSurface = 0;   // off at start
uint8_t gSkipCompatibilityCheck = 0; // off at start: closed surfaces lose their back faces
uint8_t gShadeContrastOptimum = 0;   // range from the lights at start
uint8_t gInterpolateNormals = 0;     // grey-level interpolation at start
uint8_t gSmoothAcrossParts = 0;      // parts shaded apart at start
int16_t gSmoothingAngleDegrees = 15; // middle choice of the preference
uint8_t gWithShading = 1;            // contour pictures are shaded at start
uint8_t gSubdivideFacesForDisplay = 0; // faces drawn as they are
int16_t gContourElementFamily = 100; // decided by the analysis type
uint8_t gMemberSectionContourOn = 0; // off at start
double gCameraEyeDistance = 0.0;     // set by the camera view

double smoothingAngleCosine()
{
    switch (gSmoothingAngleDegrees) {
    case 10:
        return 0.98481;
    case 15:
        return 0.96593;
    case 20:
        return 0.93969;
    default:
        return 0.0;
    }
}
