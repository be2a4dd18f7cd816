// The Mesh menu's handler: the results question for a new mesh, the command of the item,
// then the leftovers of failed or cancelled generations discarded. Of the mesh commands
// only Carve Mesh is in the program; the others (auto meshing, the edge-mapped, extrude,
// revolve, twist, translate and volume commands, intersection, operation, deformation and
// the submenus) are left out of isMeshMenuItemBuilt, so the menu states grey them.
#include "mesh/mesh_menu.h"

#include "core/services.h"
#include "model/curves.h"
#include "mesh/mesh_carving.h"
#include "model/mesh_objects.h"
#include "shell/menus.h"

uint8_t gIdentifyExistingNodes = 1; // on from start-up

const int16_t kMeshMenu = 503;               // the Mesh menu's number
const int16_t kItemCarveMesh = 25;           // "Carve Mesh"
const int16_t kItemIdentifyExistingNodes = 31; // "Identify Existing Nodes"

bool isMeshMenuItemBuilt(int16_t position)
{
    return position == kItemCarveMesh || position == kItemIdentifyExistingNodes;
}

void startMeshMenuCommand(int16_t position)
{
    if (!confirmEditDiscardingResults(kEditGeometry, "Generating a new mesh", 0))
        return;
    switch (position) {
    case kItemCarveMesh:
        openMeshCarvingCommand();
        break;
    case kItemIdentifyExistingNodes:
        gIdentifyExistingNodes = gIdentifyExistingNodes ? 0 : 1;
        checkMenuItemAt(getMenuHandle(kMeshMenu), kItemIdentifyExistingNodes, gIdentifyExistingNodes);
        break;
    default:
        break; // separators, submenus and commands not in the program
    }
    freeTrailingVolumeMeshes();
    freeTrailingSurfaceMeshes();
    freeTrailingCurveRecords();
}
