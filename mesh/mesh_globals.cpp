// ============================== Mesh globals ==============================
// The words of the mesh folder that are nothing but storage: the state and settings of the
// mesh commands, their tool windows, the kernels they run, the extrusion targets and the
// move, rotate and resize values. Owner: each section names the code that changes its
// words; the declarations are in the mesh headers named there. Lifetime: the whole run; an
// outline slot lives for one command.
#include "mesh/extrude_targets.h"
#include "mesh/mesh_command_state.h"
#include "mesh/mesh_menu.h"

// ==== Mapped and swept commands (mesh/mesh_command_state.h; read by the outline operations)

Outline* gEdgeOutlines[kEdgeOutlineCount] = {}; // empty between commands
double gOffsetDistance = 0.0;                   // set by the command's tool window
int16_t gSweepDivisionCount = 0;                // none until a swept command ran

// ==== Surface mesh settings (the command windows; read by region meshing) ==================

uint8_t gAutoMeshAlgorithm = 1;     // advancing front by default
int16_t gMeshElementShape = 2;      // quadrilaterals by default
uint8_t gAutoMeshKeepDivisions = 0; // automatic curve division on by default
int16_t gAutoMeshFailReason = 0;    // no failure yet
uint8_t gShowMeshProgress = 0;      // set per run

// ==== Tool windows (set by the openers, cleared by their clean-ups) ========================

WindowHandle gFourEdgeSurfWindow = kNoWindow;       // opened by the 4 Edge Surf command
WindowHandle gThreeEdgeSurfWindow = kNoWindow;      // opened by the 3 Edge Surf command
WindowHandle gAutoMeshWindow = kNoWindow;           // opened by the Auto Mesh commands
WindowHandle gMeshCommandWindow = kNoWindow;        // no mesh command at start-up
WindowHandle gAutoMeshPrimitiveWindow = kNoWindow;  // no Auto Mesh(Primitive) window at start

// ==== Meshing kernels (installed at start-up by the generators) ============================

SurfaceMeshKernel gRunTransfiniteMapping = nullptr;     // installed by the mapped meshers
SurfaceMeshKernel gRunTriangularMapping = nullptr;      // installed by the mapped meshers
SurfaceMeshKernel gRunPlanarMeshGenerator = nullptr;    // installed by the automatic mesher
SurfaceMeshKernel gTriangulateSelectedRegion = nullptr; // installed by the triangulator

// ==== Extrusion targets (Extr To Primitive; read by the projection onto primitives) =======

CurveRecord* gTargetPrimitiveList[kTargetListCapacity] = {}; // bounding primitives of Extr To Primitive
int16_t gTargetPrimitiveCount = 0;                           // entries of gTargetPrimitiveList in use

// ==== Move, rotate and resize values (those modes and the coordinate panel) ===============

double gMoveDistance[3] = {0.0, 0.0, 0.0}; // no move
double gObjectAngles[3] = {0.0, 0.0, 0.0}; // no rotation
double gObjectScales[3] = {1.0, 1.0, 1.0}; // unscaled
