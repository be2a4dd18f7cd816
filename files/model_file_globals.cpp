// Format state of the model file being read or written: version, directory, record short
// counts, the header values carried from one open to the next save, and the model's dates,
// title and stored reals (the gravity factor and the units are the unit settings' own
// globals, read and written here). Set by the header and count-block readers, reset by
// resetModelFormatState, read by every section reader and writer.
#include "files/model_file.h"

// ==== Header and directory ===================================================================

int32_t gModelFileVersion = kModelFormatVersion; // version of the file read; 231 after a save
int64_t gSectionDirectory[kSectionSlotLimit];    // absolute section offsets; 0 not written
int32_t gDirectorySlotCount = kSectionSlotLimit; // slots of the directory
int32_t gModelEndSlot = kSectionSlotLimit - 1;   // slot holding the end of model data
int32_t gResultEndSlot = kSectionSlotLimit - 1;  // last result item offset index
int32_t gNodeShortCount = 5;                     // int16 values at the head of a stored node
int32_t gElementShortCount = 11;                 // int16 values at the head of a stored element
int32_t gCurveShortCount = 18;                   // values at the head of a stored curve segment
int32_t gSurfaceMeshShortCount = 17;             // values at the head of a stored surface mesh
int32_t gVolumeMeshShortCount = 10;              // values at the head of a stored volume mesh
int32_t gCreatorRelease = -1;                    // release x 100 of the first saving program; -1 new
uint8_t gHeaderCarriedFlag = 0;                  // header int 13 carried to the next save
int64_t gModelFileSize = 0;                      // size of the model file when checked
int64_t gModelDataEnd = 0;                       // end of model data (start of stored results)

// ==== Slot 0 beside the count block ==========================================================

int64_t gModelCreatedTime = 0;                   // creation time (seconds since 1970)
int64_t gModelChangedTime = 0;                   // time of the last save
char gModelTitle[kModelTitleBytes + 1];          // model title, zero-terminated
