// The Open dialog by file kind (filter, default extension, the file-must-exist flag), the
// record of the start-up folder, and the typed text files whose first item is the code of
// their kind. Called by the model file commands, the importers and every reader of an
// auxiliary text file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "shell/file_services.h"

// File kinds of the Open dialog. A typed text file begins with its type code, which is the
// kind of its dialog; the codes are stored in those files and keep their numbers.
const int16_t kFileKindModel = 1;              // model files (*.vnx)
const int16_t kFileKindAnimationFirst = 2;     // animation files (*.ani): kinds 2 to 5 ...
const int16_t kFileKindAnimationLast = 5;      // ... the last of them
const int16_t kFileKindViewData = 6;           // view data files (*.vie)
const int16_t kFileKindContourScale = 9;       // contour scales (text)
const int16_t kFileKindPicture = 10;           // pictures (*.bmp)
const int16_t kFileKindAnimationScript = 11;   // animation scripts
const int16_t kFileKindDynamicLoad = 14;       // transient dynamic loads
const int16_t kFileKindDynamicMotion = 15;     // dynamic motions
const int16_t kFileKindDynamicDamping = 16;    // dynamic damping
const int16_t kFileKindLoadingRate = 17;       // loading rates
const int16_t kFileKindConductivity = 18;      // water content (conductivity) functions
const int16_t kFileKindWaterContent = 19;      // water content tables
const int16_t kFileKindExternal = 20;          // external files
const int16_t kFileKindSlopeStability = 21;    // slope stability data (*.saf)
const int16_t kFileKindObjectNumbers = 22;     // object numbers
const int16_t kFileKindInsituStress = 23;      // in-situ stresses
const int16_t kFileKindPropertyData = 24;      // property data
const int16_t kFileKindPropertyLibrary = 25;   // property libraries (all files listed)
const int16_t kFileKindExternalProperty = 26;  // external property data
const int16_t kFileKindHeatBoundary = 27;      // heat boundary data
const int16_t kFileKindSeepageBoundary = 28;   // seepage boundary data
const int16_t kFileKindInitialSeepage = 29;    // initial seepage conditions
const int16_t kFileKindOutputSteps = 32;       // output time steps
const int16_t kFileKindMeshData = 33;          // mesh data
const int16_t kFileKindTerrain = 34;           // terrain contour data
const int16_t kFileKindAppendText = 41;        // appended solved data, text
const int16_t kFileKindAppendBinary = 42;      // appended solved data, binary
const int16_t kFileKindPropertyCurve = 43;     // property curves
const int16_t kFileKindTravelingLoad = 45;     // traveling load data
const int16_t kFileKindObjectList = 46;        // object lists
const int16_t kFileKindDxf = 70;               // CAD drawings (*.dxf); no type code
const int16_t kFileKindElementInsitu = 71;     // element in-situ stresses

extern FileSpec gLastDialogFileSpec; // record chosen in the Open dialog of kinds 1-5, 33, 34 and 70
extern FileSpec gStartupFolderSpec;  // the folder current at start-up (no separator at its end)
extern uint8_t gFileDialogActive;    // a save dialog that blocks Return in the tool fields is up

// Model files in the Open dialogs of the model: the general filter and that of the pre-
// and post-processor edition.
extern const char kOpenModelFilter[];
extern const char kOpenModelFilterPrePost[];

// The filter pairs and default extension of an Open dialog kind; null filter and extension
// for the kinds that list all files.
void openDialogKindFilter(int16_t kind, const char** filter, const char** extension);

// The platform's Open dialog run on a record (filter, flags and default extension set by
// the caller); the chosen path, title and offsets come back into it. True when chosen.
bool runOpenDialogOnSpec(FileSpec* spec);

// The Open dialog of a kind: copies the chosen file's name (no folder) into `name` (260
// bytes), opens the file into `stream` and, for kinds 1-5, 33, 34 and 70, keeps the record
// in gLastDialogFileSpec. False when cancelled or when the open failed.
bool showOpenDialogByKind(char* name, FileStream* stream, int16_t kind);

// Fills gStartupFolderSpec from the current folder.
void recordStartupFolder();

// Asks for a file of the kind, opens it as a text stream and checks its type code; the
// stream stands after the code. Null when cancelled or refused (with the kind's notice).
FILE* openTypedTextFile(int16_t kind);

// Asks for a file of the kind and opens it for binary reading; no type code, no notices.
FILE* openTypedBinaryFile(int16_t kind);
