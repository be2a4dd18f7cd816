// Program entry, start-up and shutdown of the application shell: the working folder and
// its log files, the window classes, the frame window of the module, the main loop and the
// orderly end; and the creation of the frame's child windows (title window, model view,
// auxiliary windows). Called by app/main.cpp, the start-up defaults and the documents.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "view/view_redraw.h" // gMainViewWindow, set by the model view's procedure on creation

extern void* gAppInstance;           // the instance token handed to runApplication
extern int16_t gScreenWidth;         // display width in pixels, read at start-up
extern int16_t gScreenHeight;        // display height in pixels
extern int16_t gFrameWidth;          // width given to the frame window (the screen width, then the preference)
extern int16_t gFrameHeight;         // height given to the frame window
extern int16_t gDisplayColourClass;  // 4: 24 bits per pixel or more; 2: 16 to 23; 1: below 16
extern uint8_t gHostByteOrder;       // 1: the machine is little-endian; model readers compare the file's order with it
extern char gTitlePrefix[64];        // caption prefix of the module; every caption is this prefix and a document title
extern uint8_t gKoreanTextMode;      // greenhouse Korean texts shown; set only in the greenhouse module
extern int16_t gViewDisplayMode;     // display mode code of the model view (10 in the greenhouse module)
extern WindowHandle gTitleWindow;    // the start-up title window; kNoWindow when none is open

// Window class names.
extern const char kTitleWindowClass[];    // "TitleWindow"
extern const char kOldTitleWindowClass[]; // "TitleWindow_OLD"
extern const char kMainWindowClass[];     // "MainWindow"
extern const char kAuxWindowClass[];      // "AuxWindow"
extern const char kAerialWindowClass[];   // "AerialWindow"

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
// The drawing area of the model view; while no view is open, the area the view will have
// when it opens (so a model read before its view still gets a view centred in it).
PlatRect getMainViewDrawArea();
// Creates and shows a topmost auxiliary window over the screen rectangle, owned by the
// main view, with scroll bars when asked.
WindowHandle createAuxWindow(const char* caption, PlatRect rect, int16_t scrollBars);
// The same as a disabled, transparent window without a frame; the flag changes nothing.
WindowHandle createDisabledAuxWindow(const char* caption, PlatRect rect, int16_t flag);
// The name of the command-line document when the line names a model file of the module
// (more than 6 characters, quotes dropped, the one extension "vnx" in any case, no other
// dot in the file name); copies the path into `path` and returns true, else false.
bool parseModelCommandLine(const char* commandLine, char* path, int capacity);
