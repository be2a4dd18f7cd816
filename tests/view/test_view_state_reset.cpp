// The OpenGL matrix reset of the default view and the aerial-window cursor predicate.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "model/mesh_objects.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/gl_picture.h"
#include "view/view_redraw.h"
#include "view/view_state.h"

namespace {

TEST(ViewStateResetTest, GlMatricesResetOnlyWhenTheContextIsWanted)
{
    for (uint8_t wanted : {0, 1}) {
        SCOPED_TRACE(wanted ? "context wanted" : "no context wanted");
        gGlContextWanted = wanted;
        gModelShiftedToCentre = 1;
        for (int i = 0; i < 16; i++)
            gGlModelView[i] = 2.0 + i;
        resetGlMatrices();
        EXPECT_EQ(gModelShiftedToCentre, wanted ? 0 : 1);
        for (int i = 0; i < 16; i++)
            EXPECT_EQ(gGlModelView[i], wanted ? (i % 5 == 0 ? 1.0 : 0.0) : 2.0 + i) << "element " << i;
    }
}

TEST(ViewStateResetTest, DefaultViewClearsTheShiftWithTheWantedContext)
{
    setRecordSizes();
    allocModelWorkspace();
    gModelDimension = 3;
    gGlContextWanted = 1;
    gModelShiftedToCentre = 1;
    gInputPoint[0] = 4.0;
    resetViewToDefault();
    EXPECT_EQ(gModelShiftedToCentre, 0);
    EXPECT_EQ(gInputPoint[0], 0.0);
    EXPECT_EQ(gZoomFactor, 1.0);
}

TEST(ViewStateResetTest, CursorOverAerialWindowOnlyWhenItIsOpenAndUnderTheCursor)
{
    WindowHandle aerial = (WindowHandle)7, other = (WindowHandle)9;
    struct Case {
        WindowHandle aerialWindow, hover;
        bool over;
    } cases[] = {
        {kNoWindow, kNoWindow, false}, // closed, nothing under the cursor
        {aerial, aerial, true},
        {aerial, other, false},
        {aerial, kNoWindow, false},
    };
    for (const Case& c : cases) {
        gAerialWindow = c.aerialWindow;
        gHoverWindow = c.hover;
        EXPECT_EQ(isCursorOverAerialWindow(), c.over);
    }
    gAerialWindow = kNoWindow;
    gHoverWindow = kNoWindow;
}

} // namespace
