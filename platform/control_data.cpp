// The control-data slot of window records: one place where a control window gets its
// zero-filled state at creation. Called by the control window procedures.
#include <cstdlib>

#include "platform/window_internal.h"

void* attachControlData(WindowHandle window, uint32_t size, void (*release)(void* data))
{
    PlatWindow* record = findWindowRecord(window);
    if (!record)
        return nullptr;
    void* state = calloc(1, size);
    if (!state)
        return nullptr;
    record->controlData = state;
    record->releaseControlData = release;
    return state;
}

void releaseControlDataOf(WindowHandle window)
{
    PlatWindow* record = findWindowRecord(window);
    if (!record || !record->controlData)
        return;
    void* state = record->controlData;
    record->controlData = nullptr;
    if (record->releaseControlData)
        record->releaseControlData(state);
    else
        free(state);
}
