// The one shape of the program's modal dialog procedures: a dialog is filled by a routine
// of the subsystem that owns it, every command goes to that subsystem's handler, and the
// handler's non-zero end code ends the dialog. Each procedure is a DialogProcedureRow and
// a one-line procedure that runs it. Also the spin controls of the panels and the routes
// by which the shared panel procedure hands thumb drags, spin steps and mouse presses to
// the panel that owns them. Called by the dialog owners and the panel procedure.
#pragma once

#include <cstdint>

#include "platform/types.h"

// ---- The common shape ----------------------------------------------------------------------

// Particulars of a procedure (kDialogProc* bits of DialogProcedureRow::flags).
const uint16_t kDialogProcFillFlag = 0x0001;      // commands arriving while it fills are taken and dropped
const uint16_t kDialogProcRaised = 0x0002;        // brought to the top of the stacking order on opening
const uint16_t kDialogProcClearHandle = 0x0004;   // the handle global is cleared when the dialog ends
const uint16_t kDialogProcNoTitleFont = 0x0008;   // the title line keeps the dialog font
const uint16_t kDialogProcFillAfterFont = 0x0010; // the fill runs after the title line got its font
const uint16_t kDialogProcIgnoreListEdit = 0x0020; // commands from gListEditControl are not handled
const uint16_t kDialogProcEndWithOk = 0x0040;     // any non-zero end code ends the dialog with 1

// A fill routine (the dialog), a command handler (the dialog and the command word, whose
// low half is the control id and high half the notification code; returns the end code,
// 0 keeps the dialog open), and a three-phase routine (the dialog and a step: -1 fills,
// -2 runs after the end, any other value is a command and returns the end code).
typedef void (*DialogFillRoutine)(WindowHandle dialog);
typedef int16_t (*DialogCommandHandler)(WindowHandle dialog, uintptr_t commandWord);
typedef int16_t (*DialogStepRoutine)(WindowHandle dialog, int32_t step);
// Messages the shape does not take (paint, mouse, notifications): sets *handled and returns
// the answer when the procedure takes the message.
typedef intptr_t (*DialogOtherMessage)(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                       intptr_t lParam, bool* handled);

// One procedure of the table. Zero fields are absent parts.
struct DialogProcedureRow {
    const char* name;              // the procedure's name (for the log and the tests)
    uint16_t flags;                // kDialogProc* bits
    WindowHandle* handle;          // the owner's handle global, or null
    DialogFillRoutine fill;        // fill routine, or null
    DialogCommandHandler command;  // command handler, or null (then every command is dropped)
    DialogStepRoutine steps;       // three-phase routine in place of fill and command, or null
    void (*afterEnd)(intptr_t endCode); // run after the dialog ended with the code, or null
    DialogOtherMessage other;      // further messages, or null
    uint8_t filling;               // the fill flag: raised while the fill routine runs
};

// Runs the common shape for one message of the procedure of `row`: nothing is handled
// while gQuietUpdate is set; the init message keeps the handle, raises the fill flag,
// fills, gives the title line its font and lowers the flag; a command goes to the handler
// unless the fill flag is up, and a non-zero end code ends the dialog. Returns the
// procedure's answer.
intptr_t runDialogProcedure(DialogProcedureRow* row, WindowHandle dialog, uint32_t message,
                            uintptr_t wParam, intptr_t lParam);

// The edit control of the list cell edited in place, or kNoWindow.
extern WindowHandle gListEditControl;

// ---- Spin controls ---------------------------------------------------------------------------

const int32_t kSpinControlId = 6;         // control id of every spin control a panel attaches
const int kSpinControlSlotCount = 28;     // panels that carry a spin control

// Makes a spin control (range 1 to 1000, position 1, decimal) on the right edge of the
// edit control `item` of the dialog; it does not change its partner's text. Returns it, or
// kNoWindow when the item is missing.
WindowHandle attachSpinControl(WindowHandle dialog, int32_t item);
// True when the child of the dialog at the client point is control `item`.
bool isDialogItemAtPoint(WindowHandle dialog, PlatPoint point, int32_t item);

// ---- Routes of the shared panel procedure ------------------------------------------------------

// A panel's routines: a thumb drag on one of its sliders (1 to 3, 0 for another control),
// a step of its spin control (true up), a mouse press at a client point.
typedef void (*PanelScrollRoutine)(WindowHandle panel, WindowHandle control, int slider);
typedef void (*SpinStepRoutine)(bool up);
typedef void (*PanelPressRoutine)(WindowHandle panel, PlatPoint point);

// The panel in the first slot routes thumb drags to `routine` while *panelGlobal is that
// panel; registered by the panel's owner (a repeated registration replaces the routine).
// Rows are tried in registration order. Returns 1, or 0 when the table is full.
int addPanelScrollRoute(const WindowHandle* panelGlobal, PanelScrollRoutine routine);
// The same for the panel in the second slot (run after the first and the object list).
int addSecondPanelScrollRoute(const WindowHandle* panelGlobal, PanelScrollRoutine routine);
// A spin control slot: the global that holds a panel's spin control and its step routine.
int addSpinControlRoute(const WindowHandle* spinGlobal, SpinStepRoutine routine);
// A panel that takes mouse presses.
int addPanelPressRoute(const WindowHandle* panelGlobal, PanelPressRoutine routine);
// The three shared sliders of the open panel (slider 1 is the panel trackbar); kNoWindow
// when absent.
extern WindowHandle gPanelSliders[3];
// The routine that the Object List View's preview zoom follows, or null.
extern void (*gObjectListPreviewZoom)(WindowHandle control);

// Routes a scroll of `control` with the scroll code: only the thumb drag (code 5) is
// routed, first by the panel of the first slot, then to the Object List View's preview,
// then by the panel of the second slot.
void routePanelScroll(WindowHandle control, int scrollCode);
// Routes a step of the spin control to the first slot that holds it; nothing when none.
void routeSpinButtonStep(WindowHandle spin, bool up);
// Routes a press at a client point of the panel to the first route of that panel.
void routePanelMousePress(WindowHandle panel, PlatPoint point);
