// Stored results of a solved model: the result area behind the model data (result file
// header, the six step tables, extras, stage file tables, item list area), the step
// directories of 100 item offsets, the result blocks with their component ranges, and the
// current result value array through which every result view reads values. Read by the
// model loader, the step loaders and the result views; written by the save sequence and
// by the solvers.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "shell/file_services.h"

const int kResultItemSlots = 100;          // result data items of a step directory (0..99)
const int kResultHeaderInts = 100;         // ints of the result file header
const int kResultBlockHeaderMax = 10;      // ints of a result block header (current files)
const int kResultEndSlot = 99;             // directory entry holding the end of a step's data
const double kRangeUnsetMax = -1e29;       // maximum of a component that received no value
const double kRangeUnsetMin = 1e29;        // minimum of a component that received no value

// Result data items: the entries of a step directory. The numbers are stored (directory
// slots and the item lists of the result dialogs) and stay.
const int16_t kResultItemReaction = 0;            // reactions
const int16_t kResultItemDisplacement = 1;        // nodal displacements (velocities in fluid flow)
const int16_t kResultItemStress = 2;              // stresses, member forces, shell resultants, plate moments
const int16_t kResultItemStrain = 3;              // strains, plate curvatures
const int16_t kResultItemPrincipalStress = 4;     // principal stresses and moments
const int16_t kResultItemPrincipalStrain = 5;     // principal strains and curvatures
const int16_t kResultItemStressDirection = 6;     // principal stress directions
const int16_t kResultItemStrainDirection = 7;     // principal strain directions
const int16_t kResultItemEquivalentStress = 8;    // equivalent stress
const int16_t kResultItemYieldFactor = 9;         // yield factor
const int16_t kResultItemPlasticStrain = 10;      // effective plastic strain
const int16_t kResultItemEnergyError = 11;        // energy error value and ratio
const int16_t kResultItemVelocity = 12;           // nodal velocities of dynamic analyses
const int16_t kResultItemAcceleration = 13;       // nodal accelerations of dynamic analyses
const int16_t kResultItemBucklingFactors = 14;    // buckling load factors
const int16_t kResultItemBucklingModes = 15;      // buckling mode shapes
const int16_t kResultItemSkinStress = 17;         // skin stresses of plates and shells
const int16_t kResultItemSkinStrain = 18;         // skin strains of plates and shells
const int16_t kResultItemPorePressure = 22;       // pore and excess pore pressures
const int16_t kResultItemPreconsolidation = 23;   // pre-consolidation pressure of Cam-clay
const int16_t kResultItemVoidRatio = 24;          // void ratio of Cam-clay
const int16_t kResultItemTotalStress = 26;        // total stresses of effective-stress analyses
const int16_t kResultItemTotalPrincipal = 27;     // total principal stresses
const int16_t kResultItemPlasticStrainRate = 32;  // maximum plastic strain rate
const int16_t kResultItemDisplacementRate = 33;   // displacement increment rate
const int16_t kResultItemTransverseShear = 39;    // transverse shear forces of shells
const int16_t kResultItemFieldValue = 51;         // temperature or hydraulic head at the nodes
const int16_t kResultItemGradient = 52;           // field gradient
const int16_t kResultItemGradientNorm = 53;       // norm of the field gradient
const int16_t kResultItemFlux = 54;               // heat flux or seepage velocity
const int16_t kResultItemFluxNorm = 55;           // norm of the flux
const int16_t kResultItemFluxDirection = 56;      // flux direction
const int16_t kResultItemSeepageHead = 71;        // the seepage solvers' heads (as 51)
const int16_t kResultItemSeepageGradient = 72;    // ... gradients (as 52)
const int16_t kResultItemSeepageGradientNorm = 73; // ... gradient norms (as 53)
const int16_t kResultItemSeepageVelocity = 74;    // ... velocities (as 54)
const int16_t kResultItemSeepageVelocityNorm = 75; // ... velocity norms (as 55)
const int16_t kResultItemSeepageFlowDirection = 76; // ... flow directions (as 56)
const int16_t kResultItemElementPorePressure = 77; // pore pressures at the element nodes
const int16_t kResultItemElementGradient = 80;    // seepage gradient per element and component
const int16_t kResultItemSettlement = 81;         // consolidation settlement
const int16_t kResultItemConsolidationPressure = 82; // consolidation pore pressure of the nodes

// ---- Result file header state -----------------------------------------------------------

extern int32_t gResultHeaderReserved0;      // header int 0, written back unchanged (0 after a save)
extern int32_t gResultHeaderFormat;         // header int 1, 1
extern int32_t gStoredItemSlotCount;        // header int 3: 100, or 0 when the file has no results
extern int32_t gStoredResultListCounts[6];  // stored item list lengths: scalar main, shell, field; vector main, shell, field
extern int32_t gStoredResultListBytes;      // byte size of the stored item list area with its reserve
extern int32_t gDeformationItem;            // result data item of the nodal displacements
extern int32_t gStageTableNested;           // the stage table carries one nested step table per stage
extern int32_t gGeotechResultSlots[3];      // header ints 21..23 of the geotechnical edition (-1 empty)
extern int32_t gGeotechFrameResultItem;     // header int 28 of the geotechnical edition (-1 none)
extern int64_t gResultDataEnd;              // file position after the last result block written
extern int64_t gResultItemListOffset;       // where the stored item lists begin
extern int64_t gResultDataStart;            // where the result data (first step directory) begin
extern int64_t gResultHeaderPos;            // position of the header being written (end of model data)
extern int64_t gResultWritePos;             // where the next step of a running solve is written
extern int64_t gResultAppendPos;            // end of the last step written
extern int64_t gResultItemOffsets[kResultItemSlots];       // directory of the step loaded last
extern int64_t gResultItemOffsetsBackup[kResultItemSlots]; // kept by stashResultItemOffsets
extern int16_t gLastLoadStepIndex;          // last used row of the load-step table
extern uint8_t gSeveralLoadStepsKept;       // a nonlinear model keeps more than one load step
extern int16_t gAdaptiveStepIndex;          // current row of the adaptive step table
extern int16_t gDynamicStepIndex;           // current row of the dynamic step table
extern int16_t gTransientStepIndex;         // current row of the transient step table
extern int16_t gLoadCaseIndex;              // current row of the load-case table
extern int16_t gCurrentStageRow;          // current stage of the stage table
extern int16_t gCurrentStepInStage;         // current row of the current stage's nested table
extern double gStrengthReductionFactor;     // extras real 0: strength reduction factor of a failure search
extern int32_t gFirstYieldStep;             // extras int 0: step of first yield
extern int32_t gFailureStep;                // extras int 1: step of failure

// ---- Result file header and step tables (reading) ----------------------------------------

// Reads the result header at `endOfModel` and everything up to the stored item lists into
// the globals above, leaving the stream at gResultDataStart. True when the header carries
// the magic and every table was read; a file without results empties the six tables,
// clears gStoredItemSlotCount and gSolutionStamp and returns false.
bool readResultFileHeader(FileStream stream, int64_t endOfModel, int32_t* header);

// Reads one stored step table (with one nested table per row when `nested`); false on a
// failed read (the table is then emptied).
bool readColumnTable(FileStream stream, ColumnTable* table, bool nested);

// Reads one step directory into gResultItemOffsets at `position` (negative: where the
// stream stands). False at once when gStoredItemSlotCount is 0, or when the read fails.
bool readResultItemOffsets(FileStream stream, int64_t position);

// True when 0 <= item <= 99 and the item has an offset in gResultItemOffsets; else false
// with "Invalid data item number" or "Invalid data pointer in output." (each once per run).
bool checkResultItemNumber(int item);

// 2 when the first stored step directory of the analysis family holds a result item
// (items 14, 15 and 99 do not count), else 1.
int16_t storedResultStateOfFamily(int16_t family);

// ---- Result file header and step tables (writing) ----------------------------------------

// Writes the 100 header ints at gResultHeaderPos, the six step tables, the extras block
// and the two stage file tables into `stream`; leaves the stream behind them. True when
// every write succeeded.
bool writeResultFileHeader(FileStream stream);

// Writes one step table in its stored form; true when every write succeeded.
bool writeColumnTable(FileStream stream, const ColumnTable* table, bool nested);

// Writes the 100 entries of gResultItemOffsets as 64-bit values at `position`.
bool writeResultItemOffsetsAt(FileStream stream, int64_t position);

// Writes the item list area of gStoredResultListBytes bytes (zero-filled: the reserve of
// lists not written). True on success.
bool writeResultLabelBlock(FileStream stream);

// Before a solve: writes the header block at gResultHeaderPos with the current tables,
// then the label area, and sets gResultWritePos and gResultDataStart behind them.
bool prepareResultFileForSolve(FileStream stream);

// After a solve: writes the header block again with the filled tables.
bool rewriteResultFileHeader(FileStream stream);

// Copies the 100 offsets to the backup and clears them; restoreResultItemOffsets puts
// them back.
void stashResultItemOffsets();
void restoreResultItemOffsets();

// Starts a stored step at gResultWritePos: clears gResultItemOffsets and writes them as the
// step's directory placeholder; the items follow at the stream's position.
bool beginResultStep(FileStream stream);

// Ends the step: its end goes into gResultAppendPos and entry 99, the directory is written
// again, row `row` of `table` (when not null) takes the step's position and the table's
// stored count grows; the next step starts at the end.
bool finishResultStep(FileStream stream, ColumnTable* table, int row);

// Step rows of one solve over the steps first..last: a row for the first, the last and
// every `interval`-th step when `thin`, each row's time accumulated from `timeStep`.
void rebuildResultStepRows(ColumnTable* table, int first, int last, int interval, bool thin, double timeStep);

// ---- Result blocks (writing) --------------------------------------------------------------

// Writes the 10-int block header at the stream's position.
bool writeResultBlockHeader(FileStream stream, int32_t components, int32_t entries, int32_t perEntry, int32_t kind);

// rewrite 0: resets `components` range pairs to (-1e29, +1e29) and writes them, remembering
// where; rewrite 1: writes the current pairs at the remembered place and returns to the
// position the stream had.
bool writeComponentRanges(FileStream stream, int32_t components, int rewrite);

// Widens pair k of the component ranges by x.
void updateComponentRange(int k, double x);

// Writes n values of the current result value array (8 or 4 bytes by gResultsAsDouble).
bool writeResultValueArray(FileStream stream, int n);

// One whole result block of item `item` at the stream's position: records the position in
// gResultItemOffsets[item], writes header, ranges (tracked over the values) and values, and
// sets gResultDataEnd. The values are the first components x entries x perEntry (or x 1
// for per-degree-of-freedom storage, perEntry 2000) of the current array.
bool writeResultItem(FileStream stream, int item, int32_t components, int32_t entries, int32_t perEntry, int32_t kind);

// Makes room for n range pairs (the array only grows); frees them; forgets them at start-up.
void reserveComponentRanges(int n);
void freeComponentRanges();
void forgetComponentRanges();

// ---- Result blocks (reading) and the current result value array ----------------------------

extern int32_t gResultBlockHeaderInts;      // ints of a stored block header: 10 from version 60, else 4
extern double* gComponentRanges;            // (max, min) pairs of the last block header read or written
extern int gComponentRangeCapacity;         // pairs allocated
extern int16_t gCurrentResultItem;          // item loaded last
extern int64_t gResultReadPosition;         // file position of the first value read
extern int32_t gValuesPerComponent;         // values of one component in the last block
extern int16_t gLoadedComponentFirst;       // first component loaded
extern int16_t gLoadedComponentCode;        // component code of the last load
extern int16_t gResultItemLayout;           // 1 per node, 2 per element, 3 per element node
extern int32_t gLoadedStepIndex;            // step whose directory is in gResultItemOffsets; 0 while a model is read

// The value at `index` of the array in use, widened to double.
double getResultValue(int index);
// Stores `value` at `index` (as a float when floats are in use).
void setResultValue(int index, double value);
// 8 when doubles are in use, 4 for floats; also stored through `size`.
int16_t getResultValueSize(int16_t* size);
// Changes the sign of the first n values.
void negateResultValues(int n);
// Reads n values at the stream's position into the array in use; 0 on success.
int readResultValueArray(FileStream stream, int n);
// Seeks to `position`, reads the block header and its range pairs, sets gResultsAsDouble;
// returns the position where the values begin, -1 when the header cannot be read or
// describes more than the file holds.
int64_t readResultBlockHeader(FileStream stream, int64_t position, int32_t* header);

// Loads `count` components of item from `first` (-1: all) of the loaded step into the
// value array, transformed by `code`; the number of values through `valueCount`.
bool loadResultComponents(int16_t item, int16_t first, int16_t count, int16_t code, int* valueCount);
// Loads the first n values of an item.
bool loadResultDataItem(int16_t item, int n);

// The stage file holding `step`: -1 the model file, -999 none, else the stage file index.
int findStageFileOfStep(int step);
// Opens the file holding `step` into *stream; false when no file holds it.
bool openStepResultFile(int step, FileStream* stream);
// As openStepResultFile, but only when the file differs from *currentIndex.
bool openStageFileOfStep(int step, FileStream* stream, int* currentIndex);

// Result layout of an item of files without block headers.
void setResultItemLayout(int16_t item);

// Loads item 51, 52, 77 or 80 of the step being written by the running solve from the
// work file (gWorkFileSpec); true when read.
bool loadWorkFileResultItem(int16_t item);

extern double* gResultWorkVectors;          // three doubles per node or element (codes 8100, 8200)
extern int gResultWorkVectorCapacity;       // vectors allocated

// Once-only flag of the two component notices; cleared when the model settings are reset.
extern uint8_t gComponentNoticeShown;
