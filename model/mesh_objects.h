// Mesh objects of the model database and what is derived from them: the surface and volume
// mesh records' operations and the model workspace, visibility predicates, use marks, the
// generators' work lists, normals, orientation of solids, property families, edge
// directions, division points of a mesh, point location in elements, plane shape
// functions, the ground depth and the display-size view of the model.
#pragma once

#include <cstdint>

#include "core/records.h"

// ==== Mesh objects =========================================================================

// Surface and volume mesh objects: their constructors and flag resets, freeing a record
// without harming the elements, edges and sets other objects share, the table edits
// that discard, commit and move records past a table's count (the one-level undo store
// of generations and deletions), the delete operations with their refusals, and the
// checks and rebuilds of a mesh's lists. Called by the generators and mesh editing, the
// model files, the importers, selection and the delete commands.
// 
// Design notes: the counted part of each table has no holes; slots from the count up to
// the capacity hold nothing or records of the last generation or deletion, which the
// next freeTrailing* call frees. Elements and edges may be listed by several meshes; a
// mesh owns its lists, never its nodes.

// ---- Creation and reset (model/mesh_objects.cpp) -----------------------------------------

SurfaceMeshRecord* newSurfaceMeshRecord(int16_t chainCount, int elementCount, int nodeCount,
                                        int edgeCount, int divisionCount);
SurfaceMeshRecord* newEmptySurfaceMesh();
VolumeMeshRecord* newVolumeMeshRecord();
void resetSurfaceMeshFlags(SurfaceMeshRecord* mesh, uint8_t keep);
void resetVolumeMeshFlags(VolumeMeshRecord* volume);

// ---- Freeing one record (no table change) ---------------------------------------------------

void freeSurfaceMeshRecord(SurfaceMeshRecord* mesh);
void freeVolumeMeshRecord(VolumeMeshRecord* volume);
// Removes the mesh from load sets, property layers, boundary sets and the water table and
// flags its unshared elements and edges, freeing nothing (surface intersection).
void unlinkSurfaceMesh(SurfaceMeshRecord* mesh);

// ---- Table edits ------------------------------------------------------------------------------

void freeTrailingSurfaceMeshes();
void freeTrailingVolumeMeshes();
void clearSurfaceSlotsPastCount();
void clearVolumeSlotsPastCount();
void commitTrailingSurfaceMeshes();
void commitTrailingVolumeMeshes();
void moveSurfaceMeshPastCount(int index);
void moveVolumeMeshPastCount(int index);
void deleteSurfaceMeshAt(int index);
void deleteVolumeMeshAt(int index);
// Grows the volume mesh table for slot `index` (step 1000), nulling the new slots.
void growVolumeMeshTable(int index);

// ---- Deletions with refusals (model/mesh_object_delete.cpp) ----------------------------------

void deleteUnkeptSurfaceMeshes();
void releaseUngroupedSurfaceMeshes();
void markWaterTableSurfaces();
// Moves the selected surface meshes past the count, refusing those used by a volume or
// named by a water table (one notice); 1 when the count changed.
int deleteUnusedSurfaceMeshes();
// Moves the selected volume meshes past the count; 1 when the count changed.
int deleteMarkedVolumeMeshes();
// The Delete commands on surface and volume meshes, behind the edit guard; 1 when
// something was deleted. `notify` 0 is the repeat of Edit > Redo.
int deleteSurfaceMeshCommand(int16_t notify);
int deleteVolumeMeshCommand(int16_t notify);

// ---- Checks and rebuilds of lists (model/mesh_object_lists.cpp) -------------------------------

void removeDuplicateVolumeNodes(VolumeMeshRecord* volume);
void collectMeshBoundingChains(SurfaceMeshRecord* mesh);
void dropEmptySurfacesOfVolume(VolumeMeshRecord* volume);
int dropEmptySurfaces();
int deleteEmptyVolumeMeshes();
bool removeCollapsedElements(SurfaceMeshRecord* mesh);
int compareMeshObjects(SurfaceMeshRecord* a, SurfaceMeshRecord* b);
int isSameOrDuplicateMesh(SurfaceMeshRecord* a, SurfaceMeshRecord* b);
int haveSameNodeSet(SurfaceMeshRecord* a, SurfaceMeshRecord* b);
void setNodeMarksFromMeshes(int on);
bool isHostOfAnchorElement(const ElementRecord* element, const ElementRecord* anchor);
void ignoreElementPoint(ElementRecord* element, double u, double v);
// After a volume generation: links each new surface that duplicates an earlier one and
// replaces it by that one everywhere, deleting the duplicate.
void assignSurfacesToVolumes();

// ---- The model workspace and its purges (model/workspace.cpp, purge.cpp) -----------------

// Start-up: makes the tables, scratch records, built-in sets and work vectors of the model.
void allocModelWorkspace();
// Closing a document: frees every object of the model and empties the tables.
void freeModelContents();
// Frees every load set (with its per-target arrays, corner points and transient table) and
// nulls the table's slots.
void freeLoadSetTable();
// Frees every dynamic motion set (with the times and values of its history) and nulls the
// table's slots.
void freeMotionSetTable();

// Removal of every key point no curve or primitive ends at.
void purgeUnusedPoints();
// Frees every node that no volume mesh, surface mesh or curve segment lists, keeping the
// others in order, and shrinks the node table by a step when the count allows.
void purgeUnusedNodes();
// Takes curves left with one node, or nodes without elements, or elements without
// nodes, out of the meshes' bounding lists, the element table and the curve table.
void dropDegenerateCurves();
// After a failed or cancelled generation or before a save: frees the meshes left past
// the counts, then purges unused curves, nodes and key points.
void discardFailedMeshObjects();

// ==== Predicates =========================================================================

// Visibility and activity predicates: whether a curve, surface primitive, surface mesh
// or volume mesh is shown and active under the layer, hide-mode and stage rules, the
// node-marking pass built on them, and the small node degree-of-freedom tests of
// equation numbering, the dynamic solvers and the spring symbols. Asked by drawing,
// picking, box selection, the generators and the solver instead of reading flags.

// Layer drawing passes held in gLayerDrawPass.
const int16_t kLayerPassAll = 2;     // every layer that is not hidden (the default)
const int16_t kLayerPassShown = 1;   // the shown layers only
const int16_t kLayerPassDimmed = -1; // the dimmed layers only

// Layer states.
const int16_t kLayerShown = 1;   // layer shown
const int16_t kLayerDimmed = -1; // layer dimmed

// Kinds of a dynamic motion set that act as masses or dashpots rather than motions.
const int16_t kMotionNodalDashpot = 4;        // "Nodal Dashpot"
const int16_t kMotionNodalMass = 5;           // "Nodal Mass"
const int16_t kMotionNodalMassDirectional = 6;// "Nodal Mass (Directional)"

bool isLayerVisible(const LayerRecord* layer);
bool isCurveShown(const CurveRecord* curve);
bool isCurveVisibleActive(const CurveRecord* curve);
bool isMeshObjectShown(const SurfaceMeshRecord* mesh);
bool isSurfaceMeshShown(const SurfaceMeshRecord* mesh);
bool isVolumeObjectShown(const VolumeMeshRecord* volume);
bool isVolumeMeshShown(const VolumeMeshRecord* volume);

bool isNodeBoundaryFree(const NodeRecord* node, int16_t dof);
bool isNodeDisplacementDof(const NodeRecord* node, int16_t dof);
bool isNodeSpringDof(const NodeRecord* node, int16_t dof);
bool isNodeMotionDof(const NodeRecord* node, int16_t dof);
bool isLocalDirectionSet(const BoundaryConditionSet* set, int16_t method);
bool isSolidShapeElement(const ElementRecord* element);

// Marks through their use counts (1, else 0) the nodes of the shown surface meshes,
// shown active curves and shown volume meshes.
void markNodesOfShownMeshes();

// ==== Use marks ==========================================================================

// Derived marks of the model objects and curve chain measures: node and key-point use
// counts, the curves' in-use and active flags, the surface meshes' used-by-a-volume
// flags, the nodes' display marks, marks set along one chain, chain lengths and the
// curve owning a line element. Nothing keeps these marks up to date: every user
// recomputes the ones it reads right before use. Called by the purges of core/, the
// mesh objects, drawing, selection, modelling, meshing and the attribute subsystems.

extern uint8_t gShowMeshedCurves; // view option "Show Meshed Curves": 1 makes every curve chain active

// ---- Lengths and owners (model/curve_length.cpp) ----------------------------------------

// Length of a chain: the polyline through the nodes of its segments in order; a chain
// without nodes has length 0.
double curveLength(const CurveRecord* chain);

// The curve whose line-element list holds `element`: the chain's first segment, or with
// `segmentItself` set the segment itself; null when no curve holds it.
CurveRecord* findCurveOfElement(const ElementRecord* element, uint8_t segmentItself);

// True when the two segments share an end key point, as records or within 1e-6.
bool curvesShareEndPoint(const CurveRecord* a, const CurveRecord* b);

// ---- Node use counts (model/use_marks.cpp) -----------------------------------------------

void countNodeUses();
void countNodeMeshUses();
void countNodeUsage(int16_t includeCurves);

// ---- Key-point use counts -----------------------------------------------------------------

void markPointsInUse();
void markCurveChainEnds(CurveRecord* chain);
void setCurveKeyPointUseCounts(CurveRecord* chain, int16_t value);

// ---- Node marks along one chain ------------------------------------------------------------

void setCurveNodeMarks(CurveRecord* chain, int16_t value);
void setCurveNodeFlagBytes(CurveRecord* chain, uint8_t value);
void setCurveEndMarks(CurveRecord* segment, int16_t value);
void incrementCurveEndMarks(CurveRecord* segment);
void decrementCurveEndMarks(CurveRecord* segment);

// ---- Curves used by meshes and active flags ---------------------------------------------------

void markCurvesUsedByMeshes();
void markWorkCurvesUsedByMeshes();
void markCurvesUsedByStageMeshes();
void markCurvesUsedByMeshesOrEmbedded();
void markSurfaceMeshesUsedByVolumes();
void updateCurveActiveFlags();
void refreshAllCurves();

// ==== Work lists =========================================================================

// The generators' work lists and the mesh finisher: how a mesh generator sets up its
// lists, appends its surface or volume mesh record, hands the lists to the finisher that
// turns them into the mesh, and how Edit > Undo and Redo take a generation (or a mesh
// deletion) back and forth through the records left past a table's count. Also the
// curve-chain counts the generators size their lists by and the odd-division warning.
// Called by every mesh generator, mesh editing, the importers and the Edit menu.
// 
// Design notes: a run is set-up (counts set, prepareGeneratorLists or append*) -> the
// generator fills the lists -> sub-grids -> finisher. The finisher hands the lists to
// the mesh (which owns them from then on) and leaves the work lists empty.

// ---- Work lists of a generation (model/work_lists.cpp) -----------------------------------

extern int32_t* gGeneratedNodeNumbers;           // one number per flagged node; freed by the finisher
extern DivisionPoint** gGeneratorDivisionPoints; // division points of the elements' sub-grids
extern int gGeneratorDivisionPointCount;         // entries of gGeneratorDivisionPoints
extern NodeRecord** gVolumeNodeList;             // nodes of the volume being made
extern int gVolumeNodeCount;                     // entries of gVolumeNodeList
extern int16_t gVolumeSurfaceCount;              // surface meshes bounding the volume being made
extern int gCurrentSurfaceMeshIndex;             // table slot of the surface mesh being made
extern int gCurrentVolumeMeshIndex;              // table slot of the volume mesh being made
extern uint16_t gSavedSurfaceMeshCount;          // surface mesh count when the command started
extern uint16_t gSavedVolumeMeshCount;           // volume mesh count when the command started
extern int gSavedCurveCount;                     // curve count when the command started
extern int16_t gGeneratorElementNodeCount;       // node count of the elements being made

const int16_t kMeshCarvingCommand = -218;        // command code of Mesh Carving

// Sizes and allocates the work lists from the counts the generator set; in a surface
// generation it also appends the surface mesh record.
void prepareGeneratorLists();
// Appends a new surface mesh at the table's count (the count rises at once) bounded by
// the chains of the curve work list.
void appendSurfaceMesh();
// A new face element of `nodeCount` nodes with room made in the generated element list;
// the caller stores it.
ElementRecord* newGeneratedElement(int nodeCount);
// Appends a new volume mesh at the table's count and allocates the volume work lists.
void appendVolumeMesh();

// Segments of a chain (0 for none).
int countChainSegments(const CurveRecord* chain);
// Distinct nodes along a chain: a joint node shared by consecutive segments counts once.
int countChainNodes(const CurveRecord* chain);
// Line elements along a chain.
int countChainElements(const CurveRecord* chain);

// ---- Finishers, undo and redo (model/mesh_finisher.cpp) -------------------------------------

// The surface finisher: each flagged node once, the work lists handed to the mesh at
// gCurrentSurfaceMeshIndex, its flags reset with the keep flag `keep`.
void compactFlaggedNodes(uint8_t keep);
// The volume finisher on the volume at gCurrentVolumeMeshIndex.
void finishVolumeMeshRecord();
// Undo of a surface (or line-model curve) generation: the counts go back to the saved
// ones, leaving the new records past them.
void discardMeshesByMode();
void undoVolumeGeneration();
// Redo of a generation, and undo of a deletion: the counts rise over the records past them.
void refreshMeshViewAfterEdit();
void redoVolumeGeneration();
// Warns once when a seed chain of a quadratic generation has an odd number of divisions.
void warnOddSeedDivisions(int16_t elementKind);

// ==== Normals ============================================================================

// Unit normals of triangles and surface elements, on the nodes' model positions or on
// their projected screen positions, and averaged normals of a mesh node over the surface
// elements that meet there. Called by meshing, rendering, loads, local axes, boundary
// conditions and the curve tangents.

// Normal of the triangle of three consecutive points (nine doubles), right-hand rule.
void triangleUnitNormal(const double* points, double* normal);
void triangleScreenNormal(NodeRecord* const* nodes, double* normal);
bool isScreenTriangleNonNegative(NodeRecord* const* nodes);

// Normal at local node `localIndex` (the node count for the element centre) from the
// shape-function derivatives of 3-, 4-, 6- and 8-node faces. False when the normal is
// too short to normalise; the unnormalised vector is then left in `normal`.
bool elementNormalAtNode(const ElementRecord* element, int16_t localIndex, double* normal);
bool elementScreenNormalAtNode(const ElementRecord* element, int16_t localIndex, double* normal);

// Triangle normal by the best of its three edge cross products; zero when degenerate.
// useModel non-zero takes the model positions, zero the screen positions.
void triangleNormalFromNodes(const NodeRecord* a, const NodeRecord* b, const NodeRecord* c,
                             double* normal, uint8_t useModel);
void triangleNormalFromPointBlocks(const DivisionPoint* a, const DivisionPoint* b,
                                   const DivisionPoint* c, double* normal);

void elementCornerNormal(const ElementRecord* element, double* normal);
void elementCentreNormal(const ElementRecord* element, double* normal);
void elementScreenCentreNormal(const ElementRecord* element, double* normal);

// Normal at a node averaged over the elements containing it (of the mesh, or of every
// surface mesh when mesh is null), each oriented like the first; with an element given,
// that element's centre normal. Overwrites the use counts of the visited elements' nodes
// and the elements' orientation signs.
void averageNodeNormal(const SurfaceMeshRecord* mesh, const ElementRecord* element,
                       NodeRecord* node, double* normal);
// The same without the whole-model snapshot; returns the length of the sum before it
// was normalised.
double nodeNormalOnMesh(const SurfaceMeshRecord* mesh, const ElementRecord* element,
                        NodeRecord* node, double* normal);
bool orientElementAroundNode(ElementRecord* element, const NodeRecord* node, uint8_t seed);

// Adds the element's node normals (or the one at `node`) to sum, turned toward its
// dominant component, counting each contribution.
void accumulateElementNodeNormals(const ElementRecord* element, const NodeRecord* node,
                                  double* sum, int16_t* count);

// ==== Orientation ========================================================================

// Consistent orientation of solid elements: made right- or left-handed. Called by the
// Edit menu's Element Orientation items, the model file reader and the mesh finisher.

const uint8_t kRightHand = 1; // opposite nodes on the side the first face's normal points to
const uint8_t kLeftHand = 0;  // opposite nodes on the other side

void orientAllVolumesRightHand();
void orientAllVolumesLeftHand();
void orientAllVolumeElements(uint8_t handedness);
void orientVolumeRightHand(VolumeMeshRecord* volume);
void orientVolumeLeftHand(VolumeMeshRecord* volume);
void orientVolumeElements(VolumeMeshRecord* volume, uint8_t handedness);

void orientTetra4(ElementRecord* element, uint8_t handedness);
void orientTetra10(ElementRecord* element, uint8_t handedness);
void orientHexa8(ElementRecord* element, uint8_t handedness);
void orientHexa20(ElementRecord* element, uint8_t handedness);
void orientWedge6(ElementRecord* element, uint8_t handedness);
void orientWedge15(ElementRecord* element, uint8_t handedness);

// Node positions counted from 1.
void swapElementNodes(ElementRecord* element, int16_t first, int16_t second);
void reverseNodesAfterFirst(ElementRecord* element);

// ==== Property family ====================================================================

// Property-family predicates: whether an element, a curve or a property set belongs to
// a family (continuum, volume, line, frame, interface, slip, embedded, anchor, cut-off,
// spring and the rest), from the element type code of its property set, with the
// edition and line-model rules on top. Every subsystem that treats elements differently
// by what they are asks these instead of reading a set's element type code.

// Element type codes of a property set tested here.
const int16_t kTypePlaneStress = 0;        // "Plane stress"
const int16_t kTypeShell = 4;              // "Shell"
const int16_t kTypeSurfaceInterface = 16;  // "Surface Interface"
const int16_t kTypeSlipBar = 17;           // "Slip bar"
const int16_t kTypeEmbeddedBar = 18;       // "Embedded bar"
const int16_t kTypeEmbeddedFrame = 19;     // "Embedded frame"
const int16_t kTypeAnchor = 20;            // "Anchor"
const int16_t kTypeAxisymShell = 22;       // "Axisymmetric shell"
const int16_t kTypeLineInterface = 25;     // "Line Interface"
const int16_t kTypeSpring = 27;            // "Spring"
const int16_t kTypeImpermeable = 29;       // "Impermeable"
const int16_t kTypeSlipFrame = 34;         // "Slip frame"
const int16_t kTypeJointInterface = 35;    // "Joint Interface"
const int16_t kTypeBeamInterface = 36;     // "Beam Interface"
const int16_t kTypeHertzSpring = 37;       // "Hertz Spring"

// Material model codes of the tapered frame models.
const int16_t kMaterialTaperedLinear = 25;    // "Linear elastic(Tapered)"
const int16_t kMaterialTaperedNonlinear = 26; // "Nonlinear elastic(Tapered)"

// ---- Set predicates: a missing set gives false ---------------------------------------------

bool isContinuumSet(const PropertySet* set);
bool isVolumeFamilySet(const PropertySet* set);
bool isLineFamilySet(const PropertySet* set);
bool isShellSet(const PropertySet* set);
bool isLineElementSet(const PropertySet* set);
bool isLineElementSetSigned(const PropertySet* set);
bool isFrameSet(const PropertySet* set);
bool isFrame3dSet(const PropertySet* set);
bool isTaperedSectionSet(const PropertySet* set);
bool isJointInterfaceSet(const PropertySet* set);
bool isBeamInterfaceSet(const PropertySet* set);
bool isAxisymShellSet(const PropertySet* set);
bool isInterfaceSet(const PropertySet* set);
bool isLineInterfaceSetOnly(const PropertySet* set);
bool isSurfaceInterfaceSet(const PropertySet* set);
bool isSlipElementSet(const PropertySet* set);
bool isEmbeddedSet(const PropertySet* set);
bool testAnchorSet(const PropertySet* set);
bool isCutoffSet(const PropertySet* set);
bool isImpermeableSet(const PropertySet* set);
bool isSpringSet(const PropertySet* set);
bool isHertzSpringSet(const PropertySet* set);
bool isStructuralMemberSet(const PropertySet* set);
bool isContinuumSetForOption(const PropertySet* set);

// A bare element type code: cut-offs in the geotechnical edition, the embedded, spring
// and impermeable codes elsewhere.
bool isSpecialLineTypeCode(int16_t code);

// ---- Object predicates: the set at the current stage (atCurrentStage non-zero) or at any
// stage; a missing element or set gives false. The starred ones answer false in a
// line-element model (geometric kind 1) without looking the set up.

bool isContinuumElementProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isShellElementProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isLineElementProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isFrameElement(const ElementRecord* element, uint8_t atCurrentStage);
bool isTaperedSectionElement(const ElementRecord* element);
bool isJointInterfaceProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isBeamInterfaceElement(const ElementRecord* element, uint8_t atCurrentStage);
bool isAxisymShellProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isSpringProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isHertzSpringProp(const ElementRecord* element, uint8_t atCurrentStage);
bool isInterfaceProp(const ElementRecord* element, uint8_t atCurrentStage);        // *
bool isLineInterfaceProp(const ElementRecord* element, uint8_t atCurrentStage);    // *
bool isSlipElementProp(const ElementRecord* element, uint8_t atCurrentStage);      // *
bool isSpecialLineElement(const ElementRecord* element, uint8_t atCurrentStage);   // *
bool isEmbeddedProp(const ElementRecord* element, uint8_t atCurrentStage);         // *
bool isEmbeddedBarElement(const ElementRecord* element, uint8_t atCurrentStage);   // *
bool isEmbeddedFrameElement(const ElementRecord* element, uint8_t atCurrentStage); // *
bool testAnchorProperty(const ElementRecord* element, uint8_t atCurrentStage);     // *
bool isCutoffElement(const ElementRecord* element, uint8_t atCurrentStage);        // *
bool isImpermeableElement(const ElementRecord* element, uint8_t atCurrentStage);   // *
// True when no own set is found or it is the built-in default set (*).
bool hasNoOwnPropertySet(const ElementRecord* element, uint8_t atCurrentStage);
// True when unassigned as above or a cut-off or impermeable set (*).
bool isCutoffOrUnassigned(const ElementRecord* element, uint8_t atCurrentStage);
bool isStructuralLineElement(const ElementRecord* element, uint8_t atCurrentStage);
bool isInterfaceOrSlipElement(const ElementRecord* element, uint8_t atCurrentStage);
bool isStructuralMemberProp(const ElementRecord* element, uint8_t atCurrentStage);

// ---- Curves and nodes ---------------------------------------------------------------------------

// The any-stage set of a segment's first line element; none without line elements.
PropertySet* propertyOfCurve(const CurveRecord* segment);
bool isBeamInterfaceCurve(const CurveRecord* segment);
bool isJointInterfaceCurve(const CurveRecord* segment);
// Joint-interface mark 1 on the first node of every joint-interface curve, 0 elsewhere.
void markJointInterfaceNodes();
// A line element at the current stage held by a shown, active curve.
bool isLineMemberOnCurve(const ElementRecord* element);
// isLineMemberOnCurve, limited to the picked members when diagrams show on them only.
bool isShownLineMember(const ElementRecord* element);

// ==== Mesh edge direction ================================================================

// The direction in which a surface mesh's elements run an edge: used by the curve local
// axes to turn the in-plane normal of a boundary curve consistently.

// +1 when the first element of the mesh (each element's node ring in order) having the
// edge runs it from a to b, -1 when it runs it from b to a, 0 when no element has it.
// With a left node the edge is (left, current or right), else (current, right).
double edgeDirectionInMesh(const SurfaceMeshRecord* mesh, const NodeRecord* left,
                           const NodeRecord* right, const NodeRecord* current);

// ==== Triangle node list =================================================================

// The division points of a surface mesh: the distinct corners of its elements'
// sub-triangles, collected after a generation. Called by the automatic surface
// generators and the meshing of imported faces.

// Replaces the mesh's division point list (allocated anew; the caller owns the old one)
// by the distinct sub-triangle corners of its elements in order of first appearance.
void buildMeshTriangleNodeList(SurfaceMeshRecord* mesh);

// ==== Surface services ===================================================================

// Services of surface modelling that the mesh objects call.

// Called after a mesh object was deleted (2 surface mesh, 3 volume mesh); surface
// modelling keeps nothing that a deletion must update, so it does nothing.
void noteObjectDeletionStub(int16_t objectKind);

// ==== Display size =======================================================================

// The result display's view of the model: the two Hide modes that leave only surface or
// only line elements in view, and the switch to the large-model display after meshes
// were added or removed.

const int kLargeModelElements = 100000; // element count above which the large-model display is used

extern uint8_t gHideExceptSurfaceElements; // Hide menu "Except Surface Elements" is on
extern uint8_t gHideExceptLineElements;    // Hide menu "Except Line Elements" is on
extern uint8_t gLargeModelDisplay;         // the result display uses its large-model setting

// Counts the elements of all surface and volume meshes; above kLargeModelElements the
// large-model display goes on, at or below it off. Returns the count (0 for none).
int adjustDisplayForModelSize(int16_t grown);

// ==== Member diagram state ===============================================================

// Whether member diagrams can exist in the model: line-element models and models whose
// solve found line members. Read by the curve axes, the grid display and the frame
// result views.

extern int16_t gMemberModelKind; // line members of a non-line model: 0 none, 22 axisymmetric shell members, 6 or 7 line members, or a frame member type code

// True for a line-element model (geometric kind 1) or when gMemberModelKind is not 0.
bool modelHasMemberDiagrams();

// ==== Element location ===================================================================

// Point location in elements: whether a point lies in a plane or solid element and its
// natural coordinates there, on the affine map of the sub-triangle or tetrahedron that
// holds it. Locators read the nodes' screen positions (isPointInElement the model
// positions). Called by the solver, attributes, mesh editing and the result views.

struct ElementRecord;

const int kMaxSolidTetrahedra = 40; // tetrahedra of the largest split (20-node hexahedron)

// One tetrahedron of a solid element's split.
struct SolidTetrahedron {
    double corner[4][3];  // corner coordinates (node screen positions or midpoints)
    double natural[4][3]; // natural coordinates of the corners
};

uint8_t locatePointByElementType(const ElementRecord* element, const double* p, double* out,
                                 uint8_t allowNearest);
uint8_t locatePointInElement(const ElementRecord* element, const double* p, double* out);
uint8_t locatePointInShape(const double points[][3], int16_t n, const double* p, double* out);
uint8_t locatePointInSolid(const ElementRecord* element, const double* p, double* out,
                           uint8_t allowNearest);
void splitSolidIntoTetrahedra(const ElementRecord* element, SolidTetrahedron* out,
                              int16_t* count);
uint8_t isPointInElement(ElementRecord* element, const double* p, double* out);
uint8_t locateCursorInElement(const ElementRecord* element, double* out);
uint8_t isPointInConvexPolygon(const double points[][3], int16_t n, const double* p);

// ==== Shape functions ====================================================================

// Shape functions of the plane element families (3-, 4-, 6- and 8-node faces) with their
// first derivatives in natural coordinates. Called by the element normals of the model
// database and, later, by the element kernels, stress recovery and the result views.

// A point in natural coordinates; plane families read xi and eta only.
struct NaturalPoint {
    double xi;   // first natural coordinate
    double eta;  // second natural coordinate
    double zeta; // third natural coordinate (solid families)
};

const int kShapeRowSlots = 20; // node slots of one shape row

// One evaluation: slot i (doubles 4i .. 4i+3) holds N, dN/dxi, dN/deta, dN/dzeta of node i.
struct ShapeRow {
    double value[4 * kShapeRowSlots]; // slots of four doubles, one per node
};

extern int16_t gUseBubbleFunctions; // 1 adds the bubble function behind the nodes of plane families

// The plane family of nodeCount nodes (3, 4, 6 or 8) with plane kind 0; mode 1 writes
// values only, any other mode values and first derivatives. Other counts write nothing.
void evalPlaneShapeFunctions(int16_t nodeCount, const NaturalPoint* point, int16_t mode,
                             ShapeRow* row);

// Family evaluators: kind is the plane kind (4, shell, always writes derivatives).
void evalTri3ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row);
void evalQuad4ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row);
void evalTri6ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row);
void evalQuad8ShapeFunctions(int16_t kind, int16_t mode, const NaturalPoint* point, ShapeRow* row);

// ==== Ground depth =======================================================================

// The depth of a point below the top of the model at its plan position. Asked by the
// consolidation load set-up for every node of every analysis element.

// Depth of p below the model's top surface at p's plan position (model/polygon_ground_depth.cpp).
double depthBelowGroundSurface(const double* p);
