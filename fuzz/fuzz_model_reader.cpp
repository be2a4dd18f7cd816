// Fuzz target of the model file reader: each input is written to a scratch file and opened
// through the checks and the loading driver on a fresh model; whatever the bytes, the
// reader must refuse them with a notice or read them, without crashing, reading outside
// its buffers or leaking. Built with libFuzzer (TESSARON_FUZZ) or the replay driver.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/tables.h"
#include "files/model_file.h"
#include "files/section_elements.h"
#include "model/curves.h"
#include "model/sets.h"
#include "model/mesh_objects.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "view/view_state.h"

namespace {

std::string gScratchPath;   // the file each input is written to (one per process)
FileHandle gScratch = kNoFile; // the scratch file, open for the whole run

// Removes the scratch file when the process ends.
void removeScratchFile()
{
    platCloseFile(gScratch);
    platDeleteFile(gScratchPath.c_str());
}

// Once per process: the headless platform answering every box with O.K., the record
// sizes, the layers and the model workspace of an empty 3-D model.
void startOnce()
{
    if (!gScratchPath.empty())
        return;
    platStartup(kBackendHeadless);
    platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    setRecordSizes();
    initLayers();
    allocModelWorkspace();
    gModelDimension = 3;
    gEditionCode = kEditionGeneral;
    gNoticesMuted = 1; // the notices are not looked at; muted they leave no record behind
    const char* home = std::getenv("TESSARON_HOME");
    gScratchPath = std::string(home && home[0] ? home : "/tmp") + "/fuzz_model_reader_" +
                   std::to_string((long)getpid()) + ".vnx";
    std::atexit(removeScratchFile);
}

// Frees every record of a set table up to its count.
void freeSetRecords(void** table, int16_t* count)
{
    for (int i = 0; table && i < *count; i++) {
        freeBlock(table[i]);
        table[i] = nullptr;
    }
    *count = 0;
}

// Frees what a load made: curves (with their line elements), the element list, nodes, key
// points and the counted set records.
void clearLoadedModel()
{
    gCurveCount = 0;
    freeTrailingCurveRecords();
    freeElementTableRecords();
    for (int i = 0; i < gNodeCount; i++) {
        freeBlock(gNodeTable[i]);
        gNodeTable[i] = nullptr;
    }
    gNodeCount = 0;
    for (int i = 0; i < gPointCount; i++) {
        freeBlock(gPointTable[i]);
        gPointTable[i] = nullptr;
    }
    gPointCount = 0;
    freeSetRecords((void**)gBoundaryConditionSetTable, &gBoundaryConditionSetCount);
    freeSetRecords((void**)gPropertySetTable, &gPropertySetCount);
    freeSetRecords((void**)gParkedPropertySetTable, &gParkedPropertySetCount);
    freeSetRecords((void**)gFieldSetTable, &gFieldSetCount);
    freeSetRecords((void**)gInitialFieldSetTable, &gInitialFieldSetCount);
    freeSetRecords((void**)gPorePressureSetTable, &gPorePressureSetCount);
    for (int i = 0; i < gDynamicMotionSetCount; i++) {
        freeBlock(gDynamicMotionSetTable[i]->stepTimes);
        freeBlock(gDynamicMotionSetTable[i]->stepValues);
    }
    freeSetRecords((void**)gDynamicMotionSetTable, &gDynamicMotionSetCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    startOnce();
    // One scratch file stays open for the whole run; each input replaces its contents.
    if (gScratch == kNoFile)
        gScratch = platOpenFile(gScratchPath.c_str(), kFileRead | kFileWrite, kShareNone, kCreateAlways);
    if (gScratch == kNoFile)
        return 0;
    FileHandle scratch = gScratch;
    uint32_t written = 0;
    platSeekFile(scratch, 0, kSeekBegin, nullptr);
    if (size > 0 && (!platWriteFile(scratch, data, (uint32_t)size, &written) || written != size))
        return 0;
    platSetEndOfFile(scratch);
    resetModelFormatState();
    gModelFile = scratch;
    loadModelFile();
    gModelFile = kNoFileStream;
    clearLoadedModel();
    return 0;
}
