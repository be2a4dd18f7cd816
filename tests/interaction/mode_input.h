// Input to an edit mode's step in the selection-mode tests, as the view would hand it on:
// queued messages taken, Shift held or let go, and a press with its moves and release
// polled by the mode's step.
#pragma once

#include <utility>
#include <vector>

#include "interaction/edit_mode.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/message.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

// Takes every queued input message, so that the key state follows it.
inline void takePendingInput()
{
    platHeadlessAdvanceClock(50);
    PlatMessage message;
    while (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove))
        platHeadlessAdvanceClock(20);
}

// Shift held down (or let go) for what follows.
inline void holdShift(bool down)
{
    if (down)
        platHeadlessKeyPress(kVkShift);
    else
        platHeadlessKeyRelease(kVkShift);
    takePendingInput();
}

// A press at the first view pixel, moves through the others and the release, all queued;
// the press is taken and the mode's step runs, polling the moves and the release.
inline void pressInView(const std::vector<std::pair<int32_t, int32_t>>& points)
{
    platHeadlessMouseMoveOn(gMainViewWindow, points[0].first, points[0].second);
    platHeadlessMousePress(kButtonLeft);
    gLastMessage.message = 0;
    for (int i = 0; i < 1000 && gLastMessage.message != kMsgLButtonDown; i++)
        pollEventsTrackCursor();
    for (size_t i = 1; i < points.size(); i++)
        platHeadlessMouseMoveOn(gMainViewWindow, points[i].first, points[i].second);
    platHeadlessMouseRelease(kButtonLeft);
    handleViewClickByMode();
    takePendingInput();
}
