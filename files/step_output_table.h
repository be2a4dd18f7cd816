// The step output table: which file (the model file or a stage file beside it) holds the
// stored results of each range of steps, with the structural and field copies kept in the
// result header, and the opening of a stage file by its entry index. Called by the result
// header reader and writer and by the result loaders.
#pragma once

#include <cstdint>

#include "shell/file_services.h"

const int kStepOutputEntryLimit = 100; // entries of every step output table

// One range of steps and the file holding its results.
struct StepOutputEntry {
    int16_t ownFile;          // 1: the range lies in the entry's own stage file; 0: in the model file
    int16_t firstStep;        // first step of the range
    int16_t lastStep;         // last step of the range; -1 marks an unused entry
    int16_t spareWord;        // carried through the stored form unchanged
    int16_t firstStageSerial; // serial id of the first step's stage (multi-stage models)
    int16_t lastStageSerial;  // serial id of the last step's stage
    int64_t restartOffset;    // offset of the restart block in the entry's file; 0 none yet
};

extern StepOutputEntry gStepOutputTable[kStepOutputEntryLimit];       // working table of the current subject
extern int16_t gStepOutputCount;                                      // entries in use
extern StepOutputEntry gStructStepOutputTable[kStepOutputEntryLimit]; // structural copy (stored first)
extern int16_t gStructStepOutputCount;                                // its entries in use
extern StepOutputEntry gFieldStepOutputTable[kStepOutputEntryLimit];  // field copy (stored second)
extern int16_t gFieldStepOutputCount;                                 // its entries in use
extern uint8_t gCoupledRun;                                           // the running solve is the coupled run of both subjects

// Copies between the working table and the copy of `family` (0 structural, else field):
// direction 0 installs the copy as the working table, 1 stores the working table into it.
void copyStepOutputTable(int16_t family, int direction);

// Empties all three tables.
void clearStepOutputTables();

// Reads the stored form (int16 count and ten int32 per entry, structural then field) and
// installs the copy of the current analysis family. False when a read failed or a count
// lies outside 0..100 (the tables are then emptied).
bool readStageFileTables(FileStream stream);

// Writes the stored form of the two copies. True when every write succeeded.
bool writeStageFileTables(FileStream stream);

// The stage file suffix of an entry: ".f%d" in a coupled run or a field family, else ".s%d".
void stageFileSuffix(int index, char* out);

// The name of the stage file of an entry (the model file's name cut at its first dot, plus
// the suffix); -1 gives the model file's name whole.
void stageFileName(int index, char* out);

// Opens the file of an entry into *stream: -1 the model file, else the stage file of that
// index in the model file's folder. True when open.
bool openStageFile(int index, FileStream* stream);
