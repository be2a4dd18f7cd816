// The Screen page of the preferences: default window resolution, remembering the window
// size, the view background (white or black) and where modeless dialogs go. Read by the
// drawing port's background-dependent drawing and by the frame's sizing.
#pragma once

#include <cstdint>

// The screen preference record (8 bytes, four 16-bit values, stored in the preference file).
struct ScreenPreferences {
    int16_t resolution;       // default window size: 1 640x480, 2 800x600, 3 1024x768, 4 1280x1024, 5 1536x1152, 6 screen
    int16_t rememberSize;     // 1: remember the last window size
    int16_t whiteBackground;  // 1: white view background with black foreground; 0: black with white
    int16_t dialogsTopRight;  // 1: modeless dialogs at the right top of the main window; 0: outside it
};

extern ScreenPreferences gScreenColours; // the current screen preferences (defaults 3, 1, 1, 1)
