// The window routine table shared by the press, paint and close dispatch of the shell.
// Private to app/window_dispatch.cpp, app/click_dispatch.cpp and app/paint_dispatch.cpp.
#pragma once

#include "app/window_dispatch.h"

// The routines of one window kept in an owner's handle global.
struct WindowRoutes {
    const WindowHandle* handleGlobal; // the owner's handle global (kNoWindow while closed)
    int pressKind;                    // kPressDirect or kPressInToolPanel
    WindowRoutine press;              // press routine; null: nothing
    WindowRoutine paint;              // repaint routine; null: nothing
    WindowRoutine close;              // close routine; null: nothing
    WindowRoutine afterPress;         // follow-up of a model-view press while it is the first tool panel
};

// The entry whose handle global holds `window` (a non-null handle), null when none.
const WindowRoutes* findWindowRoutes(WindowHandle window);

// The model view's repaint: the finished picture is copied again from the view buffer (the
// cursor marks are taken off first, so none is left behind under the copy).
void paintMainView(WindowHandle window);
