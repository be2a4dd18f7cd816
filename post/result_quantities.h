// The result quantity catalogue: the ordered lists of scalar and vector result quantities
// the post-processing displays offer, each naming the stored result data item, the
// component within it and how a value is taken from it, built for the analysis type in
// force from what the output switches ask for or what the model file holds. Called by the
// result dialogs, the result item lists stored before a solve and the value loaders.
#pragma once

#include <cstdint>

const int kResultQuantityCapacity = 100; // entries of the catalogue

// Value codes of an entry.
const int16_t kQuantityNorm = 6000;          // the norm of the vector
const int16_t kQuantityFluidPressure = 6200; // the fluid pressure, per node
const int16_t kQuantityScalar = 7000;        // the component itself as a scalar

// One quantity of the catalogue.
struct ResultQuantityEntry {
    int16_t family;    // result data item holding the values (0..99); -1 ends a list
    int16_t component; // component within the item; -1 in the vector list: all principal directions
    int16_t code;      // 0..4 one value of a vector component, 6000 norm, 6200 fluid pressure, 7000 scalar
    const char* label; // the label shown and compared (a fixed text or a label read from the file)
};

extern ResultQuantityEntry gResultQuantityList[kResultQuantityCapacity]; // the catalogue
extern uint16_t gResultQuantityCount;   // entries in use
extern int16_t gResultItemBreakCount;   // group breaks counted while lists are built

// Rebuilds the scalar list for the analysis type of catalogueAnalysisType; availability
// from the stored results when `fromStoredData`, else from the output switches.
void buildResultItemList(bool fromStoredData);

// Rebuilds the vector list the same way.
void buildVectorItemList(bool fromStoredData);

// Whether result data item `item` is available: stored in the loaded step's directory
// (fromStoredData) or asked for by its output switch.
bool isResultItemAvailable(int16_t item, bool fromStoredData);

// Counts a group break when `count` is not 0.
void countNonZeroItem(const uint16_t& count);

// The analysis type the lists describe (the field type for the field subject of coupled
// results; 4 for the shell elements of a 3-D solid).
int16_t catalogueAnalysisType();

// Total stresses are listed: pore pressure acts, the effective-stress option is on and the
// model is plane strain or 3-D solid.
bool showsTotalStresses();

// Before the values of an entry are loaded: sets the bending-stress or membrane-force
// conversion of plate and shell entries, and sends the transverse shear forces to item 39.
void classifyPlateResultItem(const char* label, int16_t* family, int16_t* component);
