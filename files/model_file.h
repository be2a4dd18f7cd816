// The model file (.vnx) as a whole: the header, the section directory, the format state of
// the file being read or written, the loading driver and the save sequence. Called by the
// model file commands (open, save, save as, the work file), the result readers and
// writers, and the section readers and writers of files/section_*.
#pragma once

#include <cstdint>

#include "files/buffered_stream.h"
#include "view/units.h" // gGravityFactor and gUnits, stored in slot 0

// gLoadedStepIndex (0, or the adaptive step whose model copy is re-read) is declared with
// the stored results in files/result_file.h.

// ---- Format constants ---------------------------------------------------------------------

const int32_t kModelFileMagic = (int32_t)0xff439eb2; // int 0 of the header (-12345678)
const int32_t kModelFormatVersion = 231;             // version written; highest version read
const int kModelHeaderInts = 30;                     // ints of the header
const int kSectionSlotLimit = 100;                   // slots of the section directory
const int kModelTitleBytes = 255;                    // raw bytes of the stored title
const int kStoredRealLimit = 30;                     // most stored reals taken from slot 0
const uint8_t kMachineByteOrderCode = 1;             // byte-order code of this machine in pre-magic files

// Directory slots read or written by the code of this folder.
const int kSlotCountBlock = 0;        // count block, dates, title, reals, units
const int kSlotNodes = 1;             // node section
const int kSlotElements = 2;          // element section
const int kSlotBoundarySets = 3;      // boundary-condition sets
const int kSlotPropertySets = 4;      // property sets and property layers
const int kSlotConnectivitySets = 6;  // member connectivity sets
const int kSlotNodalLoads = 7;        // nodal load vectors
const int kSlotSeepageValues = 8;     // seepage nodal values
const int kSlotInSituData = 9;        // in-situ stress data
const int kSlotAnalysisSettings = 10; // analysis settings
const int kSlotKeyPoints = 11;        // key points
const int kSlotCurves = 12;           // curves
const int kSlotPrimitives = 13;       // surface primitives
const int kSlotSurfaceMeshes = 14;    // surface meshes
const int kSlotVolumeMeshes = 15;     // volume meshes
const int kSlotLoadSets = 16;         // load sets
const int kSlotFieldSets = 17;        // field condition sets
const int kSlotViewState = 18;        // view state, custom views, layers
const int kSlotConstructionPlanes = 19; // construction planes and load-input defaults
const int kSlotSettingsReals = 20;    // model settings reals
const int kSlotOutputSwitches = 21;   // output item switches
const int kSlotDynamicSettings = 22;  // dynamic analysis settings
const int kSlotMotionSets = 23;       // dynamic motion sets
const int kSlotStages = 25;           // stages
const int kSlotTimeSteps = 26;        // time-step control
const int kSlotEmbeddedBars = 27;     // embedded bars, then anchor links
const int kSlotLocalAxes = 30;        // local axis sets
const int kSlotInSituSettings = 31;   // in-situ stress settings
const int kSlotLights = 32;           // light sources / display settings

// ---- Format state of the file being read or written ---------------------------------------

extern int32_t gModelFileVersion;         // format version of the file read (231 after a save)
extern int64_t gSectionDirectory[kSectionSlotLimit]; // absolute offset of each slot's section; 0 not written
extern int32_t gDirectorySlotCount;       // slots of the directory (100; 30 in versions 25-30)
extern int32_t gModelEndSlot;             // slot holding the end of model data (slot count - 1)
extern int32_t gResultEndSlot;            // index of the last result item offset (slot count - 1)
extern int32_t gNodeShortCount;           // int16 values at the head of a stored node (5 written)
extern int32_t gElementShortCount;        // int16 values at the head of a stored element (11 written)
extern int32_t gCurveShortCount;          // values at the head of a stored curve segment (18 written)
extern int32_t gSurfaceMeshShortCount;    // values at the head of a stored surface mesh (17 written)
extern int32_t gVolumeMeshShortCount;     // values at the head of a stored volume mesh (10 written)
extern int32_t gCreatorRelease;           // release x 100 of the program that first saved the model; -1 new
extern uint8_t gHeaderCarriedFlag;        // header int 13, carried from the file read to the next save
extern int64_t gModelFileSize;            // size of the model file when it was checked (bytes)
extern int64_t gModelDataEnd;             // end of model data: where stored results begin
extern int64_t gModelCreatedTime;         // creation time of the model (seconds, raw 8 bytes)
extern int64_t gModelChangedTime;         // time of the last save (seconds, raw 8 bytes)
extern char gModelTitle[kModelTitleBytes + 1]; // model title (zero-terminated; 255 bytes stored)

// ---- Header and directory ----------------------------------------------------------------

// Puts the format state back to that of a model never read: version 231, 100 slots with
// end slots 99, an empty directory, the written record short counts, a new creator.
void resetModelFormatState();

// Sets the slot count to 100 and both end slots to 99.
void resetSectionDirectorySize();

// Decides the byte order and header form of gModelFile and reads the header and the
// directory. False when the first read fails or a pre-magic file claims a version above 24.
bool detectModelFileFormat();

// Reads the 30-int header (not while a step copy is re-read) and the directory at the
// current file position of gModelFile; an end-of-model-data entry of 0 becomes the file size.
void readModelFileHeader();

// Reads n directory entries of the file's width (int64 from version 214, else sign-extended
// ints) from `stream` into `entries`; at most 100 are read. True when the read succeeded.
bool readSectionOffsets(FileStream stream, int64_t* entries, int n);

// Writes the 30-int header (when gLoadedStepIndex is 0) and the directory at the current
// position of gModelFile, unbuffered. True when every byte was written.
bool writeModelFileHeader();

// Writes n (at most 100) 8-byte entries of `table` at the current position of `stream`,
// unbuffered. True when written.
bool writeSectionOffsets(FileStream stream, const int64_t* table, int n);

// The same n entries through the buffered stream (a placeholder before the sections).
void writeSectionDirectoryPlaceholder(const int64_t* table, int n);

// ---- Loading -------------------------------------------------------------------------------

// Checks the open gModelFile without touching the model in memory: format, version gate,
// module of the file, directory and record counts against the file's size, and a dry scan
// of the node, element and boundary-set sections. On a refusal shows one notice and returns
// false. The open command runs it before it clears the current model; loadModelFile runs it
// again before it reads.
bool checkModelFile();

// The whole load of the open gModelFile into the model tables (which the caller has
// cleared). It runs checkModelFile first: when that refuses the file, nothing in memory
// has changed. True when the model was read; on false one notice was shown.
bool loadModelFile();

// Reads a file of the current bands (31-60, 100-126, 200-231). True on success.
bool readModelSections();

// Slot 0 and the object sections. True on success.
bool readModelMainSections();

// ---- Saving -------------------------------------------------------------------------------

// Writes the whole model into gModelFile (opened by the caller on the work file) from
// position 0. `collect` is kept for the callers that rebuild the element list first.
// True when every byte reached the file; false after a write failure (the caller then
// keeps the previous model file and reports it).
bool writeModelFile(bool collect);

// Writes everything from the header placeholder up to the last section without a slot,
// through the buffered stream that the caller began.
void writeModelMainSections(bool collect);
