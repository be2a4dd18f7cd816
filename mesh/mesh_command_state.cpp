// ============================== Mesh command state ==============================
// Globals of the mapped and swept mesh commands read by the outline operations. Owner:
// the mesh commands; an outline slot lives for one command.
#include "mesh/mesh_command_state.h"

Outline* gEdgeOutlines[kEdgeOutlineCount] = {}; // empty between commands
double gOffsetDistance = 0.0;                    // set by the command's tool window
int16_t gSweepDivisionCount = 0;                 // none until a swept command ran
uint8_t gAutoMeshAlgorithm = 1;               // advancing front by default
int16_t gMeshElementShape = 2;                // quadrilaterals by default
uint8_t gAutoMeshKeepDivisions = 0;           // automatic curve division on by default
int16_t gAutoMeshFailReason = 0;              // no failure yet
uint8_t gShowMeshProgress = 0;                // set per run
WindowHandle gFourEdgeSurfWindow = kNoWindow;  // opened by the 4 Edge Surf command
WindowHandle gThreeEdgeSurfWindow = kNoWindow; // opened by the 3 Edge Surf command
WindowHandle gAutoMeshWindow = kNoWindow;      // opened by the Auto Mesh commands
SurfaceMeshKernel gRunTransfiniteMapping = nullptr;     // installed by the mapped meshers
SurfaceMeshKernel gRunTriangularMapping = nullptr;      // installed by the mapped meshers
SurfaceMeshKernel gRunPlanarMeshGenerator = nullptr;    // installed by the automatic mesher
SurfaceMeshKernel gTriangulateSelectedRegion = nullptr; // installed by the triangulator
