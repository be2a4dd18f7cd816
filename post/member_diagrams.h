// Member diagram values of the frame results: the frame numbering of truss and frame
// members, the frame result block of a stored step (node sums and local end forces), the
// description of the current diagram kind and the value of that diagram at a ratio of a
// member's length. Read by the Diagram Info panel and the selection modes that decide
// between Diagram Info and the object information panels.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "shell/file_services.h"

// ---- Diagram display settings ---------------------------------------------------------------

extern uint8_t gShowDiagramValueAtCursor; // "Display the diagram value at the cursor position"
extern uint8_t gShowMemberForceSquare;    // "Display the square representing member forces"
extern uint8_t gAreaFilledDiagram;        // diagrams drawn in the area filled style
extern uint8_t gDiagramsOnSelectedOnly;   // "Show the diagrams on the selected members only"

// ---- Current diagram kind ---------------------------------------------------------------------

// Diagram classes of describeDiagramKind.
const int16_t kDiagramClassNone = -1;         // no Diagram menu is current
const int16_t kDiagramClassAxialValue = 0;    // axial force value texts
const int16_t kDiagramClassForce = 1;         // axial or shear force diagram
const int16_t kDiagramClassMoment = 2;        // bending or torsional moment diagram
const int16_t kDiagramClassReaction = 3;      // reaction arrows
const int16_t kDiagramClassDisplacement = 4;  // deformed shape
const int16_t kDiagramClassBond = 6;          // bond stress of slip members
const int16_t kDiagramClassShellForce = 7;    // axisymmetric shell member force
const int16_t kDiagramClassShellMoment = 8;   // axisymmetric shell member moment

extern int16_t gMemberDiagramKind;        // class (kDiagramClass*) of the current diagram kind; 4 displacement
extern const char* gMemberDiagramTitle;   // title of the current diagram kind, e.g. "Axial Force Diagram"
extern int16_t gMemberDiagramComponent;   // end-force component (0..5) of a force or moment kind, -1 none

// Describes diagram kind `kind` of the current Diagram menu (gDiagramMenuNumber): the title
// into gMemberDiagramTitle and the end-force component into gMemberDiagramComponent;
// returns the class. A kind past the menu's kind items gives class 0 and keeps the title;
// no Diagram menu gives -1.
int16_t describeDiagramKind(int16_t kind);
// Describes the current (topmost shown) kind into gMemberDiagramKind and the globals above;
// -1 when no kind is shown.
int16_t describeCurrentDiagramKind();

// True when results exist, a diagram kind is shown and the model has members to draw.
bool shouldDrawMemberDiagrams();

// ---- Frame results ----------------------------------------------------------------------------

const int kFrameResultSlot = 20;     // step directory entry of the frame result block
const int kEndForceValues = 12;      // end-force slots per member: 6 at each end
const int kFrameNodeValueSlots = 6;  // node-sum slots per frame node

extern double* gFrameEndForces;      // 12 per frame member: components 0..5 at the first node, then at the second
extern double* gFrameNodeValues;     // 6 per frame node: end-force sums in global components
extern double* gFrameNodeDisplacements; // 3 per node of the node table (displacement diagram), null when none
extern int32_t gFrameMemberCount;    // members numbered by numberFrameElementsAndNodes
extern int32_t gFrameNodeCount;      // nodes of those members
extern int16_t gNodeValueCount;      // values used per node or member end: 2, 3 or 6 by the analysis type

// Numbers every analysis element that is a truss or frame at the current stage 0, 1, ...
// (others -1) into its frameNumber, and every node of those members in node-table order;
// sets the two counts and gNodeValueCount.
void numberFrameElementsAndNodes();

// Reads the frame result block at `position` of `stream` (node sums, then per member the
// first and the second end), after numbering the members. False, with the arrays emptied,
// when the file ends before the block does or a value cannot be read.
bool readFrameResultBlock(FileStream stream, int64_t position);

// Loads the member results of the viewed step: the frame result block and the nodal
// displacements of the step whose directory is loaded. False when the step has no frame
// results (the arrays are then empty).
bool loadMemberResultsForStep();

// Frees the frame result arrays and clears the counts.
void freeFrameResults();

// The current member diagram's value(s) at `ratio` of the element's length: three doubles,
// the displacement components for the displacement diagram, else the value in the first.
// False (values 0) for an element without a property set or that is no truss or frame, for
// an element without frame results, and when no force, moment or displacement kind is current.
bool evalMemberDiagramAt(const ElementRecord* element, double ratio, double values[3]);
