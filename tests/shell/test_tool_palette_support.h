// A frame for the palette tests: a top-level window standing in for the program's frame
// that records the commands it receives and answers the palette's tooltip requests as
// the frame does. Used by the palette, tip and coordinate panel tests.
#pragma once

#include <vector>

#include "../support/headless_fixture.h"
#include "platform/message.h"
#include "platform/tooltip.h"
#include "shell/shell.h"
#include "app/tool_tips.h"

namespace palette_test {

struct ReceivedCommand {
    int id;    // control or button id
    int code;  // notification code
};

inline std::vector<ReceivedCommand>& receivedCommands()
{
    static std::vector<ReceivedCommand> commands;
    return commands;
}

inline intptr_t testFrameProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                              intptr_t lParam)
{
    if (message == kMsgCommand) {
        receivedCommands().push_back({platLowWord((intptr_t)wParam), platHighWord((intptr_t)wParam)});
        return 0;
    }
    if (message == kMsgNotify) {
        PlatNmTtDispInfo* record = (PlatNmTtDispInfo*)lParam;
        if (record && record->header.code == kTtnGetDispInfo)
            getToolTipText(record);
        return 0;
    }
    return platDefWindowProc(window, message, wParam, lParam);
}

// Makes the stand-in frame (1024 x 768 at the screen's origin) and stores it in
// gFrameWindow.
inline WindowHandle createTestFrame()
{
    PlatWindowClass windowClass = {"PaletteTestFrame", testFrameProc, 0, kBrushButtonFace, 0, 0, 0, 0};
    platRegisterClass(&windowClass);
    gFrameWindow = platCreateWindow(0, "PaletteTestFrame", "Tessaron :  ",
                                    kWsOverlappedWindow | kWsVisible | kWsClipChildren, 0, 0,
                                    1024, 768, kNoWindow, 0, nullptr);
    return gFrameWindow;
}

} // namespace palette_test
