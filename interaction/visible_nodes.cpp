// The nodes visible on the screen: nodes of shown objects not covered, in front of them, by
// an element of a shown surface mesh. Called by the node number display.
#include "interaction/visible_nodes.h"

#include "core/tables.h"
#include "shell/drawing_port.h"
#include "interaction/selection_state.h"
#include "model/mesh_objects.h"
#include "view/view_redraw.h"

// True when the element lists the node.
static bool elementHasNode(const ElementRecord* element, const NodeRecord* node)
{
    for (int k = 0; k < element->nodeCount; k++)
        if (element->nodes[k] == node)
            return true;
    return false;
}

void markNodesVisibleOnScreen()
{
    setWaitCursor();
    projectAllNodes();
    countNodeUsage(1);
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->displayMark = gNodeTable[i]->useCount != 0 ? 1 : 0;
    for (int i = 0; i < gNodeCount; i++) {
        NodeRecord* node = gNodeTable[i];
        if (!node->displayMark)
            continue;
        int32_t point[2] = {(int32_t)node->screen[0], (int32_t)node->screen[1]};
        for (int m = 0; m < gSurfaceMeshCount && node->displayMark; m++) {
            const SurfaceMeshRecord* mesh = gSurfaceMeshTable[m];
            if (!isSurfaceMeshShown(mesh))
                continue;
            for (int e = 0; e < mesh->elementCount; e++) {
                const ElementRecord* element = mesh->elements[e];
                if (elementHasNode(element, node))
                    continue;
                double depth = node->screen[2];
                int triangle = 0;
                double model[3];
                if (screenPointInElement(point, element, &depth, &triangle, model)) {
                    node->displayMark = 0;
                    break;
                }
            }
        }
    }
    setArrowCursor();
}
