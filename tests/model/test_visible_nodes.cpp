// Nodes visible on the screen: a node behind an element of a shown surface mesh is hidden,
// one in front of it or on the element itself stays visible, one used by nothing is hidden.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "interaction/visible_nodes.h"
#include "model/mesh_objects.h"
#include "platform/platform.h"
#include "view/view_state.h"
#include "model_fixture.h"

namespace {

TEST(VisibleNodes, NodesBehindShownFacesAreHidden)
{
    platStartup(kBackendHeadless);
    setRecordSizes();
    allocModelWorkspace();
    gModelDimension = 3;
    gZoomScale2d = 1.0;
    applyZoom2dToViewMatrix();
    gPanOffsetSlot[0] = 0.0;
    gPanOffsetSlot[1] = 200.0;
    NodeRecord* a = fixture::addNode(0, 0, 0);
    NodeRecord* b = fixture::addNode(100, 0, 0);
    NodeRecord* c = fixture::addNode(0, 100, 0);
    fixture::addSurfaceMesh({fixture::makeFace({a, b, c})});
    NodeRecord* behind = fixture::addNode(10, 10, -5);
    NodeRecord* front = fixture::addNode(20, 20, 5);
    NodeRecord* loose = fixture::addNode(300, 300, 0);
    // The two off-face nodes are used by a line between them.
    fixture::addLineChain({behind, front});
    markNodesVisibleOnScreen();
    EXPECT_EQ(behind->displayMark, 0);
    EXPECT_EQ(front->displayMark, 1);
    EXPECT_EQ(a->displayMark, 1); // on the face itself
    EXPECT_EQ(loose->displayMark, 0);
    platShutdown();
}

} // namespace
