// Message log shared by the window-system tests: a window procedure that records every
// message it receives before passing it to the default procedure.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

struct LoggedMessage {
    WindowHandle hwnd;    // receiving window
    uint32_t message;     // kMsg* id
    uintptr_t wParam;
    intptr_t lParam;
};

inline std::vector<LoggedMessage>& messageLog()
{
    static std::vector<LoggedMessage> log;
    return log;
}

inline intptr_t loggingProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                            intptr_t lParam)
{
    messageLog().push_back({window, message, wParam, lParam});
    return platDefWindowProc(window, message, wParam, lParam);
}

// Message ids received by the window (all windows for kNoWindow), in order.
inline std::vector<uint32_t> loggedIds(WindowHandle window = kNoWindow)
{
    std::vector<uint32_t> ids;
    for (const LoggedMessage& entry : messageLog())
        if (!window || entry.hwnd == window)
            ids.push_back(entry.message);
    return ids;
}

inline int countLogged(uint32_t message, WindowHandle window = kNoWindow)
{
    int count = 0;
    for (const LoggedMessage& entry : messageLog())
        if (entry.message == message && (!window || entry.hwnd == window))
            count++;
    return count;
}
