// Project set-up state read by the model database: a node's degree-of-freedom count and
// the analysis type after meshing. Called by the visibility and degree-of-freedom tests,
// the property families and the volume finisher.
#include "attributes/project_setup.h"

#include "core/tables.h"
#include "core/defaults.h"

int nodeDofCount(const NodeRecord* node)
{
    if (gAnalysisFamily == kAnalysisFamilyFluid)
        return gAnalysisDimension;
    int count = node->dofCount - (node->destroyMark2 ? 1 : 0);
    return count < 0 ? 0 : count;
}

// The volume type that a plane type becomes, or the type itself.
static int16_t volumeTypeOf(int16_t type)
{
    switch (type) {
    case 0:
    case 1:
    case 2:
        return 5; // plane stress, plane strain, axisymmetric -> 3-D solid
    case 10:
    case 11:
        return 12; // plane and axisymmetric heat -> volume heat
    case 13:
    case 14:
        return 15; // plane and axisymmetric seepage -> volume seepage
    default:
        return type;
    }
}

void refreshAnalysisTypeAfterMeshing()
{
    if (gGeometricKind != kGeometricKindPlane)
        return;
    bool volumeElements = false;
    for (int v = 0; v < gVolumeMeshCount && !volumeElements; v++)
        volumeElements = gVolumeMeshTable[v]->elementCount > 0;
    if (!volumeElements)
        return;
    int16_t type = volumeTypeOf(gAnalysisType);
    if (type == gAnalysisType)
        return;
    gAnalysisType = type;
    gGeometricKind = kGeometricKindVolume;
    gAnalysisDimension = 3;
}
