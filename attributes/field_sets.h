// The field condition set record (heat, seepage and pore-pressure conditions) and the
// built-in empty set that nodes without a field condition receive before a solve. The
// three set tables live with the model tables in core/tables.h.
#pragma once

#include <cstdint>

const int16_t kFieldKindEmpty = 999; // kind of the built-in empty set only

struct FieldConditionTimeSeries; // time steps of a transient field set

struct FieldConditionSet {
    char name[64];                        // set name ("H%d%c" or "NoName")
    double values[4];                     // the set's values, by kind
    int16_t tableIndex;                   // position in its table at the last numbering (-1 none)
    int16_t kind;                         // 1..6 position in the panel's kind list; 999 in gDefaultFieldSet
    int16_t valueMode;                    // pore-pressure form: 1 incremental, 0 absolute
    FieldConditionTimeSeries* timeSeries; // time series of a transient set, or null
    uint8_t inUseMark;                    // scratch mark of compaction
    uint8_t editWithoutAsking;            // may be changed without the "assigned" question
    uint8_t reversed;                     // "Reverse direction" / "Head prescribed in pressure."
    uint8_t exportMark;                   // scratch mark of the outside-solver writers
};

extern FieldConditionSet* gDefaultFieldSet; // the built-in empty set (kind 999), made with the workspace
