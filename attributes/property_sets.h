// The element property set record as far as the model's core code reads it: name,
// element type, material model, section shape, numbering and marks. The property
// subsystem adds its parameter slots, curves and section data to the same record.
#pragma once

#include <cstdint>

#include "core/records.h"

const int16_t kElementTypeDefault = -1;     // type code of the built-in default set
const int16_t kElementTypeFromAnalysis = 80;// take the current analysis type

struct PropertySet {
    char name[64];              // set name ("P%d%c")
    PropertySet* annexedSet;    // partner set of a slip bar or slip frame set
    uint8_t colour[4];          // red, green, blue and a zero byte
    int16_t setNumber;          // position in gPropertySetTable, renumbered before saving; ids of built-in sets
    int16_t parameterCount;     // parameter rows of the set
    int16_t elementType;        // element type code 0..37, 80 = analysis type, -1 default set
    int16_t materialModel;      // material model code
    int16_t sectionSource;      // 0 shape dimensions, 1 library section, 2 sketch
    int16_t sectionShape;       // frame section shape code, -1 none
    uint8_t keepMark;           // scratch mark of condensing: 0 = remove
    uint8_t scratchMark;        // scratch mark of list operations
    uint8_t editWithoutAsking;  // may be changed without the "assigned" question
    uint8_t isotropic;          // 1 isotropic, 0 orthotropic constants
    uint8_t hasWetValues;       // the wet values are in force
    int32_t builtInId;          // id of a built-in set (10001-10004 for the seepage interfaces), else 0
};

// The element's property set regardless of stage: its own slot, or in a multi-stage
// model the last non-empty per-stage entry.
PropertySet* getElementPropertyAnyStage(const ElementRecord* element);

const int kSeepageInterfaceSetCount = 4; // built-in seepage interface sets

extern PropertySet* gDefaultPropertySet;                              // built-in set of element type -1
extern PropertySet* gSeepageInterfaceSets[kSeepageInterfaceSetCount]; // built-in interface sets, types 30-33
extern PropertySet* gSpareBuiltInPropertySet;                         // the sixth built-in set
