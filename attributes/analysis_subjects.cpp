// The structural and field analysis types of the project, the subject of a coupled model
// being edited, and the predicates over them. Read by the documents, the menus and the
// model files; written by the project set-up and the model readers.
#include "attributes/analysis_subjects.h"

int16_t gStructAnalysisType = 0;               // plane stress until a set-up or a model says otherwise
int16_t gFieldAnalysisType = kNoAnalysisType;  // no field analysis until one is chosen
int16_t gCoupledSubject = kSubjectStructure;   // the structure is edited first
int16_t gTransientField = 0;                   // steady field analysis

int16_t analysisFamilyOfType(int16_t type)
{
    if ((type >= 0 && type <= 9) || type == 22)
        return 0;
    if ((type >= 10 && type <= 12) || type == 21)
        return kAnalysisFamilyHeat;
    if (type >= 13 && type <= 15)
        return kAnalysisFamilySeepage;
    if (type == 51 || type == 52)
        return 4;
    return -1;
}

bool isTransientField()
{
    return gFieldAnalysisType != kNoAnalysisType && gTransientField != 0;
}

bool isFieldTypeSeepage()
{
    return gFieldAnalysisType >= 13 && gFieldAnalysisType <= 15;
}
