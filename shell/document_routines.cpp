// The routine slots of the File commands: each reader, writer, set-up dialog and clean-up
// that the documents run is installed here by the subsystem that owns it, and run by
// slot. Called by the documents, the menu building and the owners at start-up.
#include "shell/document_state.h"

static DocumentRoutine gDocumentRoutines[kDocumentRoutineCount] = {}; // installed by the owners; null: nothing happens

void setDocumentRoutine(DocumentRoutineSlot slot, DocumentRoutine routine)
{
    if (slot >= 0 && slot < kDocumentRoutineCount)
        gDocumentRoutines[slot] = routine;
}

// Runs the routine of a slot; false when the slot is empty or the routine reports failure.
bool runDocumentRoutine(DocumentRoutineSlot slot)
{
    DocumentRoutine routine = gDocumentRoutines[slot];
    return routine ? routine() : false;
}

bool hasDocumentRoutine(DocumentRoutineSlot slot)
{
    return slot >= 0 && slot < kDocumentRoutineCount && gDocumentRoutines[slot] != nullptr;
}
