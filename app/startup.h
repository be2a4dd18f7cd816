// Program entry, start-up and shutdown of the application shell: the working folder and
// its log files, the window classes, the frame window of the module, the main loop and the
// orderly end; and the creation of the frame's child windows (title window, model view,
// auxiliary windows). Called by app/main.cpp, the start-up defaults and the documents.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "shell/shell.h"


// The program: working folder and logs, classes, frame, command-line document, the loop
// until the quit message, then the orderly shutdown. `commandLine` is the raw document
// argument (may be null or empty). Returns the exit code carried by the quit message.
int runApplication(void* instance, void* previousInstance, const char* commandLine,
                   int showCommand);
// Registers the six window classes of the program; once, before any window exists.
// Returns the number registered.
int registerWindowClasses();
// The frame's creation-time initialisation of the program state (menu bar, tables, pens,
// defaults); run by the frame procedure on its creation.
void initApplicationState();
// Clips the frame size to the Screen preference's size code and resizes the frame.
void limitFrameSizeByPreference();
// Creates the start-up title window centred in the frame (shifted 50 pixels right).
void createTitleWindow();
// Creates the model view window with the caption inside the frame.
void createMainViewWindow(const char* caption);
// Creates and shows a topmost auxiliary window over the screen rectangle, owned by the
// main view, with scroll bars when asked.
WindowHandle createAuxWindow(const char* caption, PlatRect rect, int16_t scrollBars);
// The same as a disabled, transparent window without a frame; the flag changes nothing.
WindowHandle createDisabledAuxWindow(const char* caption, PlatRect rect, int16_t flag);

// Creates the main view window with the title and sets the scroll steps to (10, 10).
void openMainViewWindow(const char* title);
// Creates and shows a topmost auxiliary window over the screen rectangle.
WindowHandle openAuxWindow(const char* title, PlatRect rect, int16_t scrollBars);
// Creates a disabled, transparent auxiliary window over the screen rectangle.
WindowHandle openDisabledAuxWindow(const char* title, PlatRect rect);
