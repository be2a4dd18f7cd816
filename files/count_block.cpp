// The count block of slot 0: reading it (with the module check that refuses a file of
// another module), putting it into the model's settings and counts, and building and
// writing it at the end of a save. Called by the loading driver, its checks and the save
// sequence.
#include "files/count_block.h"

#include <cstring>

#include "core/defaults.h"
#include "core/tables.h"
#include "files/model_file.h"
#include "files/result_file.h"
#include "model/analysis_settings.h"
#include "model/destroyed_elements.h"
#include "shell/shell.h"

ModelCountBlock gModelCountBlock; // the count block last read or written (carried words included)
int gElementListCount = 0;        // entries of the element list read

const int32_t kFullCountBlockVersion = 51;  // first version storing 100 ints
const int32_t kModuleCheckVersion = 123;    // first version whose module must match
const int32_t kModulePartVersion = 60;      // first version with the module part at int 32
const int32_t kFieldInitialVersion = 49;    // first version storing field initial sets
const int32_t kElementOrderVersion = 57;    // first version storing the element order
const int32_t kCountBlockLayoutWritten = 10; // int 31 of every saved file

int countBlockWordCount(int32_t version)
{
    return version >= kFullCountBlockVersion ? kCountBlockWords : kCountBlockWordsShort;
}

bool readCountBlockWords(FileStream stream, int64_t offset, ModelCountBlock* block)
{
    std::memset(block, 0, sizeof *block);
    if (seekFileStreamTo(stream, offset) < 0)
        return false;
    return readFileStreamInts(stream, block->word, countBlockWordCount(gModelFileVersion));
}

// The refusal text of the running module.
static const char* moduleRefusalText()
{
    switch (gEditionCode) {
    case kEditionUnsaturatedFlow:
        return "Not a Quorvane data file!";
    case kEditionGeotechnical:
        return "Not a Pellagor data file!";
    case kEditionProcessorOnly:
        return "Not a Korvel data file!";
    default:
        return "Not a Tessaron data file!";
    }
}

bool checkCountBlockModule(const ModelCountBlock* block, int32_t version)
{
    if (version < kModuleCheckVersion || block->word[99] == gEditionCode)
        return true;
    showNotice(moduleRefusalText());
    return false;
}

// Moves the module part of files before version 60 (ints 31-49) to its current place
// (ints 32-49) and puts the block-header width of those files into int 31.
static void normaliseModulePart(ModelCountBlock* block, int32_t version)
{
    if (version >= kModulePartVersion)
        return;
    if (version >= kFullCountBlockVersion)
        std::memmove(&block->word[32], &block->word[31], sizeof(int32_t) * 18);
    block->word[31] = 4;
    if (version < kElementOrderVersion)
        block->word[30] = 0;
    if (version < kFieldInitialVersion)
        block->word[29] = 0;
}

// The analysis subjects from ints 0 and 1: the primary type is the structural one in the
// structure and fluid families, the field one otherwise; the other subject exists only in
// coupled files (version 45 and later).
static void applyAnalysisSubjects(const ModelCountBlock* block, int32_t version)
{
    gAnalysisType = (int16_t)block->word[0];
    gAnalysisFamily = analysisFamilyOfType(gAnalysisType);
    int16_t secondary = (int16_t)block->word[1];
    bool coupled = version >= 45 && analysisFamilyOfType(secondary) != -1;
    gCoupledAnalysis = coupled ? 1 : 0;
    if (gAnalysisFamily == kAnalysisFamilyStructure || gAnalysisFamily == kAnalysisFamilyFluid) {
        gStructAnalysisType = gAnalysisType;
        gFieldAnalysisType = coupled ? secondary : kNoAnalysisType;
        gCoupledSubject = kSubjectStructure;
    } else {
        gFieldAnalysisType = gAnalysisType;
        gStructAnalysisType = coupled ? secondary : kNoAnalysisType;
        gCoupledSubject = kSubjectField;
    }
}

void applyModelCountBlock(const ModelCountBlock* block, int32_t version)
{
    const int32_t* w = block->word;
    applyAnalysisSubjects(block, version);
    gNodeCount = w[2];
    gElementCount = w[3];
    gElementListCount = w[3] + w[4];
    gBoundaryConditionSetCount = (int16_t)w[5];
    gPropertySetCount = (int16_t)w[6];
    gFieldSetCount = (int16_t)w[10];
    gDynamicMotionSetCount = (int16_t)w[12];
    gPointCount = w[14];
    gCurveCount = w[15];
    gMaterialNonlinear = (int16_t)w[22];
    gGeometricNonlinear = (int16_t)w[23];
    gDynamicAnalysis = (int16_t)w[24];
    gTransientField = (int16_t)w[25];
    gGeotechOption = (int16_t)w[26];
    gMultiStageOn = gEditionCode == kEditionUnsaturatedFlow ? 0 : (int16_t)w[27];
    gParkedPropertySetCount = (int16_t)w[28];
    gInitialFieldSetCount = (int16_t)w[29];
    gResultBlockHeaderInts = (int16_t)w[31];
    gGeotechMode = (int16_t)w[54];
    gConsolidationSettlement = (int16_t)w[55];
    gNonlinearHeat = (int16_t)w[60];
    gDestructiveOption = (int16_t)w[63];
    if (gEditionCode == kEditionGeneral || gEditionCode == kEditionFluid)
        gViscoplasticOption = w[33] != 0 ? 1 : 0; // the module part's k+1
    gPorePressureSetCount = (int16_t)w[70];
    if (version >= kFullCountBlockVersion)
        gRealsStoredAsDouble = w[61] != 0;
    if (version <= 203) {
        if (gGeotechMode != kGeotechModeNormal) {
            gGeotechOption = 1;
            gGeotechMode = kGeotechModeDrainedUndrained;
        } else if (gGeotechOption != 0) {
            gGeotechMode = kGeotechModeSlopeStability;
        }
    }
    // Objects whose sections this program does not read yet start empty; their counts are
    // carried in gModelCountBlock only.
    gLoadSetCount = 0;
    gConnectivitySetCount = 0;
    gPrimitiveCount = 0;
    gSurfaceMeshCount = 0;
    gVolumeMeshCount = 0;
    gPropertyLayerCount = 0;
    gLocalAxisSetCount = 0;
}

bool readModelCountBlock()
{
    ModelCountBlock block;
    std::memset(&block, 0, sizeof block);
    readModelInts(gModelFile, block.word, countBlockWordCount(gModelFileVersion));
    if (!checkCountBlockModule(&block, gModelFileVersion))
        return false;
    normaliseModulePart(&block, gModelFileVersion);
    if (gModelFileVersion < 103 && (block.word[50] < 0 || block.word[50] > 1))
        block.word[50] = 0;
    gModelCountBlock = block;
    applyModelCountBlock(&block, gModelFileVersion);
    return true;
}

// Where each int of the older 30-int block goes in the current layout (-1: not kept).
static const int kOldCountBlockMap[kCountBlockWordsShort] = {
    0, -1, -1, 2, 3, 4, -1, 5, 6, 7, 8, 9, 10, -1, -1,
    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, -1, 24, 27, -1,
};

void mapOldCountBlock(const int32_t* old, ModelCountBlock* block)
{
    std::memset(block, 0, sizeof *block);
    for (int i = 0; i < kCountBlockWordsShort; i++)
        if (kOldCountBlockMap[i] >= 0)
            block->word[kOldCountBlockMap[i]] = old[i];
    block->word[1] = -1; // no second subject in these files
    block->word[31] = 4;
}

bool readModelCountBlockOld()
{
    int32_t old[kCountBlockWordsShort];
    std::memset(old, 0, sizeof old);
    readModelInts(gModelFile, old, kCountBlockWordsShort);
    ModelCountBlock block;
    mapOldCountBlock(old, &block);
    gModelCountBlock = block;
    applyModelCountBlock(&block, gModelFileVersion);
    return true;
}

void buildModelCountBlock(ModelCountBlock* block)
{
    int32_t* w = block->word;
    bool structural = gAnalysisFamily == kAnalysisFamilyStructure || gAnalysisFamily == kAnalysisFamilyFluid;
    w[0] = structural ? gStructAnalysisType : gFieldAnalysisType;
    w[1] = structural ? gFieldAnalysisType : gStructAnalysisType;
    if (w[0] == kNoAnalysisType)
        w[0] = gAnalysisType; // a model whose subjects were never set keeps its one type
    w[2] = gNodeCount;
    w[3] = gElementCount;
    w[4] = 0; // the element list written holds exactly the elements
    w[5] = gBoundaryConditionSetCount;
    w[6] = gPropertySetCount;
    w[7] = gLoadSetCount;
    w[9] = gConnectivitySetCount;
    w[10] = gFieldSetCount;
    w[11] = 0;
    w[12] = gDynamicMotionSetCount;
    w[14] = gPointCount;
    w[15] = gCurveCount;
    w[16] = gPrimitiveCount;
    w[17] = gSurfaceMeshCount;
    w[18] = gVolumeMeshCount;
    w[22] = gMaterialNonlinear;
    w[23] = gGeometricNonlinear;
    w[24] = gDynamicAnalysis;
    w[25] = gTransientField;
    w[26] = gGeotechOption;
    w[27] = gMultiStageOn;
    w[28] = gParkedPropertySetCount;
    w[29] = gInitialFieldSetCount;
    w[31] = kCountBlockLayoutWritten;
    w[50] = 1; // one stored real: the gravitational acceleration
    w[54] = gGeotechMode;
    w[55] = gConsolidationSettlement;
    w[59] = gPropertyLayerCount;
    w[60] = gNonlinearHeat;
    w[61] = 1; // the writer stores every real as a double
    w[63] = gDestructiveOption;
    w[68] = gLocalAxisSetCount;
    w[70] = gPorePressureSetCount;
    for (int i = 71; i < 99; i++)
        w[i] = 0;
    if (gEditionCode == kEditionGeneral || gEditionCode == kEditionFluid)
        w[33] = gViscoplasticOption; // the module part's k+1
    w[99] = gEditionCode;
    if (gEditionCode != kEditionGeneral && gEditionCode != kEditionFluid && gEditionCode != kEditionUnsaturatedFlow &&
        gEditionCode != kEditionGeotechnical && gEditionCode != kEditionProcessorOnly)
        std::memset(&w[32], 0, sizeof(int32_t) * 18);
}

bool writeModelCountBlock()
{
    buildModelCountBlock(&gModelCountBlock);
    seekFileStreamTo(gModelFile, gSectionDirectory[kSlotCountBlock]);
    return writeFileBytes(gModelFile, gModelCountBlock.word, sizeof gModelCountBlock.word) == 0;
}
