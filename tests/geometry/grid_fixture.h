// A main view over the drawing grid: an 800 x 600 view, the grid laid out over it at
// scale 1 and pitch 16 (50 x 37 steps), the front view, the grid shown with the XY plane
// on, and message boxes answered and logged.
#pragma once

#include <string>
#include <vector>

#include "geometry/grid.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "support/main_view_fixture.h"
#include "view/projection.h"
#include "view/view_state.h"

class GridViewTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(800, 600);
        gGridScale = gPrevGridScale = 1.0;
        gGridPitch = gPrevGridPitch = 16;
        gGridSubdivisions = 0;
        gGridSubdivisionOn = 0;
        gGridRangeDownward = 0;
        gGridThickInterval = 10;
        updateViewScaleTolerances();
        resetGridToView();
        resetViewToDefault();
        gGridShown = 1;
        gXyPlaneShown = 1;
        gYzPlaneShown = gZxPlaneShown = 0;
        g3dCursorOn = 0;
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    }

    // Texts of the message boxes shown since the start of the test.
    static std::vector<std::string> messageTexts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < platHeadlessModalCount(); i++) {
            PlatModalRecord record;
            if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
                texts.push_back(record.text);
        }
        return texts;
    }

    // The window pixel of a model point.
    static void pixelOf(double x, double y, double z, int32_t out[2])
    {
        double p[3] = {x, y, z};
        projectPointToWindow(p, out);
    }
};

#include "shell/message_pump.h"

// Presses the left button at view pixel (x, y), moves through the further points and
// releases, all queued; the press message is taken so that the mode step that runs next
// polls the moves and the release.
inline void queueViewDrag(const std::vector<std::pair<int32_t, int32_t>>& points)
{
    platHeadlessMouseMoveOn(gMainViewWindow, points[0].first, points[0].second);
    platHeadlessMousePress(kButtonLeft);
    gLastMessage.message = 0;
    for (int i = 0; i < 1000 && gLastMessage.message != kMsgLButtonDown; i++)
        pollEventsTrackCursor();
    for (size_t i = 1; i < points.size(); i++)
        platHeadlessMouseMoveOn(gMainViewWindow, points[i].first, points[i].second);
    platHeadlessMouseRelease(kButtonLeft);
}

// Rotates the view by the angles (degrees) about the view centre.
inline void rotateView(double a, double b, double c)
{
    gViewAngles[0] = a;
    gViewAngles[1] = b;
    gViewAngles[2] = c;
    anglesToRotationMatrix(gViewAngles, gViewRotation);
    applyZoom2dToViewMatrix();
}

// Zooms the view by `zoom` and pans it so that the model point lands on window pixel
// (400, 300).
inline void centreViewOn(double x, double y, double z, double zoom)
{
    gZoomFactor = zoom;
    updateZoomScale();
    applyZoom2dToViewMatrix();
    double p[3] = {x, y, z}, w[3];
    projectPointToWindowXYZ(p, w, 2);
    gPanOffsetSlot[0] += 400.0 - w[0];
    gPanOffsetSlot[1] += 300.0 - w[1];
}
