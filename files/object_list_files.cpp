// Object list files: writing the reservation of the listed kind through a temporary file
// copied into the file the user chose, and reading one back into the reservation. Called by
// the Object List View's "Save reservation list" and "Read reservation list" buttons.
#include "files/object_list_files.h"

#include <vector>

#include "core/edit_modes.h"
#include "core/tables.h"
#include "files/buffered_stream.h"
#include "files/file_kinds.h"
#include "interaction/object_list_view.h"
#include "platform/files.h"
#include "shell/file_services.h"
#include "shell/shell.h"
#include "shell/windows.h"

const char kTemporaryListName[] = "Vor__nex"; // the temporary file beside the chosen one
const int kNumbersPerLine = 10;               // numbers on one line of the file

void writeObjectListText(FILE* stream, int16_t kind)
{
    int32_t count = collectReservedNumbers(kind, nullptr);
    std::vector<int32_t> numbers((size_t)count + 1);
    collectReservedNumbers(kind, numbers.data());
    std::fprintf(stream, "%8d\n", (int)kFileKindObjectList);
    std::fprintf(stream, "%8d%8d\n", (int)kind, (int)count);
    for (int32_t i = 0; i < count; i++) {
        std::fprintf(stream, "%8d", (int)numbers[(size_t)i]);
        if ((i + 1) % kNumbersPerLine == 0)
            std::fputs("\n", stream);
    }
}

int16_t readObjectListText(FILE* stream)
{
    short kind = 0, count = 0;
    if (std::fscanf(stream, "%hd %hd", &kind, &count) != 2 || count < 0)
        return -1; // no kind and count to go by: a damaged file changes nothing
    if (kind < kObjectListKindCurves || kind > kObjectListKindVolumes) {
        char notice[80];
        std::snprintf(notice, sizeof notice, "The object type (%d) is invalid.", (int)kind);
        showNotice(notice);
        return 0;
    }
    clearReservationOfKind(kind);
    for (int i = 0; i < count; i++) {
        int number = 0;
        if (std::fscanf(stream, "%d", &number) != 1)
            break; // fewer numbers than announced: the end of the file ends the list
        reserveObjectByNumber(kind, number);
    }
    return kind;
}

// The kind the writer lists: that of the selection state, 0 (no numbers) in other modes.
static int16_t listedKind()
{
    if (gSelectionState >= kObjectListKindCurves && gSelectionState <= kObjectListKindVolumes)
        return gSelectionState;
    return 0;
}

void saveObjectListFile()
{
    gSaveOutputKind = 2;
    FileSpec lastOpened = gLastOpenedFileSpec; // the records opened below do not outlive this call
    FileSpec chosen = {};
    FileStream target = kNoFileStream;
    if (!openFileViaDialog(kFileKindObjectList, "untitled.txt", &chosen, &target))
        return; // cancelled
    FileSpec temporary = {};
    fileSpecInSameFolder(&chosen, kTemporaryListName, &temporary);
    if (FILE* text = openStdioFile(temporary.path, "w")) {
        writeObjectListText(text, listedKind());
        platCloseStdioFile(text);
    }
    FileStream source = kNoFileStream;
    if (openFileByPathRecord(&temporary, &source)) {
        copyFileContents(source, target);
        closeFileStream(source);
    }
    closeFileStream(target);
    deleteFileAndFreeSpec(&temporary);
    releaseFileSpec(&chosen);
    gLastOpenedFileSpec = lastOpened;
}

void readObjectListFile()
{
    FILE* stream = openTypedTextFile(kFileKindObjectList);
    if (!stream)
        return; // cancelled, or refused with the kind's notice
    int16_t kind = readObjectListText(stream);
    platCloseStdioFile(stream);
    if (kind > 0)
        showReadReservation(kind);
}
