// The remesh settings of surface-mesh intersection and their start-up values. Called by
// the start-up defaults and the windows that edit the settings.
#include "mesh/remesh_settings.h"

double gIntersectionPrecision = kDefaultIntersectionPrecision;
double gIntersectionToleranceRatio = kDefaultIntersectionPrecision;
double gMeshDensityFactor = 0.8;
uint8_t gAwareSharpBends = 0;
double gSharpBendAngle = 45.0;
uint8_t gExtendRemeshRegion = 1;
uint8_t gSavedExtendRemeshRegion = 1;

void resetRemeshSettings()
{
    setIntersectionPrecision(kDefaultIntersectionPrecision);
    gMeshDensityFactor = 0.8;
    gAwareSharpBends = 0;
    gSharpBendAngle = 45.0;
    gExtendRemeshRegion = 1;
    gSavedExtendRemeshRegion = 1;
}

void setIntersectionPrecision(double value)
{
    gIntersectionPrecision = value;
    gIntersectionToleranceRatio = value;
}
