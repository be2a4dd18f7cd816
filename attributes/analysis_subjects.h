// The two subjects of a project: the structural and the field analysis type chosen in the
// project set-up, the subject of a coupled model being edited, the transient field option,
// and the predicates over them. Read by the documents' subject switch, the menus and the
// model files; written by the project set-up and the model readers.
#pragma once

#include <cstdint>

const int16_t kNoAnalysisType = -1;          // a subject without an analysis type
const int16_t kAnalysisFamilyHeat = 2;       // heat family of gAnalysisFamily
const int16_t kAnalysisFamilySeepage = 3;    // seepage family of gAnalysisFamily
const int16_t kSubjectStructure = 0;         // gCoupledSubject: the structure is edited
const int16_t kSubjectField = 1;             // gCoupledSubject: the heat or seepage field is edited

extern int16_t gStructAnalysisType; // structural analysis type (0..9, 22, 51, 52); -1 none
extern int16_t gFieldAnalysisType;  // field analysis type (10..15, 21); -1 none
extern int16_t gCoupledSubject;     // subject being edited in a coupled model: kSubject*
extern int16_t gTransientField;     // option: transient heat or seepage analysis

// The family of an analysis type code: 0 for 0..9 and 22, 2 for 10..12 and 21, 3 for
// 13..15, 4 for 51 and 52, -1 for anything else.
int16_t analysisFamilyOfType(int16_t type);

// A field type is set and the transient option is on.
bool isTransientField();

// The field type is a seepage type (13, 14, 15).
bool isFieldTypeSeepage();
