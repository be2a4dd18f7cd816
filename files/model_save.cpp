// The save sequence of the model file: placeholders for the header and the directory, slot
// 0 (count block placeholder, dates, title, stored reals, units), the numbering pass and
// every section the program writes in slot order, then the header, the directory and the
// count block written directly over their placeholders. Called by the model file commands
// (save, save as, before a solve) with gModelFile open on the work file.
#include <cstring>

#include "core/defaults.h"
#include "core/tables.h"
#include "files/count_block.h"
#include "files/element_collection.h"
#include "files/model_file.h"
#include "files/result_file.h"
#include "files/section_conditions.h"
#include "files/section_curves.h"
#include "files/section_elements.h"
#include "files/section_nodes.h"
#include "model/sets.h"
#include "platform/crt.h"

// Gives every record of the model tables its position as its index field: the sections
// store these positions in place of pointers.
static void numberObjectTables()
{
    for (int i = 0; i < gPointCount; i++)
        gPointTable[i]->number = i;
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->index = i;
    for (int i = 0; i < gBoundaryConditionSetCount; i++)
        gBoundaryConditionSetTable[i]->tableIndex = (int16_t)i;
    for (int i = 0; i < gPropertySetCount; i++)
        gPropertySetTable[i]->setNumber = (int16_t)i;
    for (int i = 0; i < gParkedPropertySetCount; i++)
        gParkedPropertySetTable[i]->setNumber = (int16_t)i;
    for (int i = 0; i < gFieldSetCount; i++)
        gFieldSetTable[i]->tableIndex = (int16_t)i;
    for (int i = 0; i < gInitialFieldSetCount; i++)
        gInitialFieldSetTable[i]->tableIndex = (int16_t)i;
    for (int i = 0; i < gPorePressureSetCount; i++)
        gPorePressureSetTable[i]->tableIndex = (int16_t)i;
    for (int i = 0; i < gElementCount; i++)
        gElementTable[i]->number = i;
    for (int i = 0; i < gDynamicMotionSetCount; i++)
        gDynamicMotionSetTable[i]->tableIndex = (int16_t)i;
}

// Slot 0 after the count block placeholder: creation and change times (8 raw bytes each),
// the 255 title bytes, the one stored real and the six unit words.
static void writeSlotZeroTail()
{
    gModelChangedTime = platTime();
    if (gModelCreatedTime == 0)
        gModelCreatedTime = gModelChangedTime;
    writeBufferedChunked(&gModelCreatedTime, 8);
    writeBufferedChunked(&gModelChangedTime, 8);
    gModelTitle[kModelTitleBytes] = 0;
    writeBufferedChunked(gModelTitle, kModelTitleBytes);
    writeBufferedChunked(&gGravityFactor, sizeof(double));
    const int16_t units[6] = {gUnits.unitsUsed, gUnits.force, gUnits.length, gUnits.time, gUnits.temperature, 0};
    writeBufferedChunked(units, sizeof units); // the sixth short is a spare 0
}

// Records `slot` at the logical position and runs its writer.
static void writeSlot(int slot, void (*writer)())
{
    recordSectionOffset(&gSectionDirectory[slot]);
    if (writer)
        writer();
}

void writeModelMainSections(bool collect)
{
    // The element section numbers every element of the model, the line elements of the
    // curves and the elements of the meshes included; the table is put back after the save.
    if (collect)
        collectAllModelElements();
    int32_t zeros[kModelHeaderInts] = {0};
    if (gLoadedStepIndex == 0)
        writeBufferedChunked(zeros, sizeof zeros);
    writeSectionDirectoryPlaceholder(gSectionDirectory, gDirectorySlotCount);
    recordSectionOffset(&gSectionDirectory[kSlotCountBlock]);
    ModelCountBlock placeholder;
    std::memset(&placeholder, 0, sizeof placeholder);
    writeBufferedChunked(placeholder.word, sizeof placeholder.word);
    writeSlotZeroTail();
    numberObjectTables();
    writeSlot(kSlotNodes, writeNodeSection);
    if (gElementCount > 0)
        writeSlot(kSlotElements, writeElementSection);
    else
        gSectionDirectory[kSlotElements] = 0;
    if (gLoadedStepIndex == 0) {
        writeSlot(kSlotBoundarySets, writeBoundarySetSection);
        writeSlot(kSlotMotionSets, writeDynamicMotionSetSection);
    }
    writeSlot(kSlotSeepageValues, nullptr); // recorded always; no seepage values are kept
    writeSlot(kSlotKeyPoints, writeKeyPointSection);
    writeSlot(kSlotCurves, writeCurveSection);
    writeSlot(kSlotStages, nullptr);        // recorded always; stages follow only in staged models
}

bool writeModelFile(bool collect)
{
    gLoadedStepIndex = 0;
    resetSectionDirectorySize();
    std::memset(gSectionDirectory, 0, sizeof gSectionDirectory);
    beginBufferedWrite(0);
    writeModelMainSections(collect);
    recordSectionOffset(&gSectionDirectory[gModelEndSlot]);
    flushFileWriteBuffer(gFileBufferFill);
    freeFileBuffer();
    bool written = !gFileWriteFailed;
    seekFileStreamTo(gModelFile, 0);
    written = writeModelFileHeader() && written;
    written = writeModelCountBlock() && written;
    restoreCollectedElements();
    return written && !gFileWriteFailed;
}
