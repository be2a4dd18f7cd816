// The modeless edit note: a small box beside the model view that announces what an edit
// of a solved model did, in place of the edit questions when the user chose to be
// notified only. It closes on the next command or mouse press in a panel, the frame or
// the view, or a press on the note itself. Called by the edit questions and the
// property assignment commands.
#include "core/services.h"
#include "platform/dialog.h"
#include "platform/message.h"
#include "platform/window.h"
#include "shell/clock_mouse.h"
#include "shell/message_dialogs.h"
#include "shell/notices.h"
#include "shell/shell.h"
#include "shell/window_handles.h"

WindowHandle gEditNoteWindow = kNoWindow; // at most one note exists at a time

intptr_t editNoteDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                            intptr_t lParam)
{
    (void)dialog;
    (void)wParam;
    (void)lParam;
    if (gQuietUpdate)
        return 0;
    if (message == kMsgLButtonDown || message == kMsgRButtonDown) {
        closeEditNote();
        return 1;
    }
    return 0;
}

// Moves the note to the point and shows it without taking the activation away from the
// panel the user works in (a panel field losing the focus would close the note at once).
static void showNoteAt(WindowHandle note, PlatPoint point)
{
    moveWindowTo(note, (int16_t)point.x, (int16_t)point.y, 0);
    platShowWindow(note, kSwShowNa);
    platInvalidateRect(note, nullptr, 0);
    platUpdateWindow(note);
}

// The bottom-right rule of the panels, applied to the note.
static void placeNoteAtBottomRight(WindowHandle note)
{
    PlatPoint point;
    getPlacementPoint(note, &gPlaceBottomRight, &point);
    showNoteAt(note, point);
}

// Makes the note from its template and fills its lines; kNoWindow when it cannot be made.
static WindowHandle createEditNote(int16_t noteId, const char* line1, const char* line2)
{
    ensureMessageDialogTemplates();
    WindowHandle note = platCreateDialog(noteId, mainViewWindow(), editNoteDialogProc, 0);
    if (note == kNoWindow)
        return kNoWindow;
    gEditNoteWindow = note;
    setDialogItemText(note, 4, line1 ? line1 : "");
    if (line2)
        setDialogItemText(note, 5, line2);
    return note;
}

void openEditNote(int16_t noteId, const char* line1, const char* line2)
{
    if (gEditNoteWindow != kNoWindow)
        return;
    suspendHoverInfo();
    WindowHandle note = createEditNote(noteId, line1, line2);
    if (note == kNoWindow) {
        resumeHoverInfo();
        return;
    }
    placeNoteAtBottomRight(note);
    setItemLargeBoldFont(note, 9999);
}

// The preference-driven and row records are not rules here: their contents are used as
// a literal point.
void openPlacedEditNote(const char* line1, const char* line2, const PanelPlacement* placement)
{
    if (gEditNoteWindow != kNoWindow)
        return;
    suspendHoverInfo();
    WindowHandle note = createEditNote(kPlacedEditNoteDialog, line1, line2);
    if (note == kNoWindow) {
        resumeHoverInfo();
        return;
    }
    PlatPoint point = {0, 0};
    if (placement == &gPlacePreferred || placement == &gPanelRowPoint)
        point = PlatPoint{placement->x, placement->y};
    else
        getPlacementPoint(note, placement, &point);
    showNoteAt(note, point);
    placeNoteAtBottomRight(note);
    setItemLargeBoldFont(note, 4);
    setItemLargeBoldFont(note, 5);
}

void placeEditNoteBelowPanel(const char* line1, const char* line2)
{
    PlatRect panel;
    getWindowBounds(&panel, gPropertyPanel);
    PanelPlacement corner = {(int16_t)panel.right, (int16_t)panel.bottom};
    openPlacedEditNote(line1, line2, &corner);
    if (gEditNoteWindow == kNoWindow)
        return;
    PlatRect note;
    getWindowBounds(&note, gEditNoteWindow);
    moveWindowTo(gEditNoteWindow, (int16_t)(panel.right - (note.right - note.left)),
                 (int16_t)(panel.bottom + 2), 0);
}

void closeEditNote()
{
    if (gEditNoteWindow != kNoWindow) {
        gQuietUpdate = 1;
        platDestroyWindow(gEditNoteWindow);
        gEditNoteWindow = kNoWindow;
        gQuietUpdate = 0;
        resumeHoverInfo();
    }
}

// Forgetting the handle keeps everything that closes or addresses the note away from it
// while the user is waited for.
void waitForMouseClickSilently()
{
    WindowHandle note = gEditNoteWindow;
    gEditNoteWindow = kNoWindow;
    while (!isMouseButtonDown()) {
    }
    gEditNoteWindow = note;
}
