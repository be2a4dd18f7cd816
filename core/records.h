// The shared records of the model: nodes, key points, elements, curve segments, division
// points, mesh edges, surface and volume meshes, model layers, the table snapshot and the
// column tables of the result directories. Every subsystem includes this header; the
// constructors live in core/ (nodes.cpp, elements.cpp, curves.cpp, column_table.cpp).
//
// Design notes: every record is made zero-filled through the allocator (core/memory.h)
// and a field keeps the place the model files and the solver expect of it. Records only
// grow: fields are added, never renamed or removed.
#pragma once

#include <cstdint>

// Records owned by other subsystems, reached through pointers here.
struct PropertySet;           // material and element property set (attributes)
struct LoadSet;               // load set (attributes)
struct BoundaryConditionSet;  // structural boundary-condition set (attributes)
struct FieldConditionSet;     // field (heat, seepage, pore pressure) condition set
struct DynamicMotionSet;      // dynamic motion set
struct LocalAxisSet;          // local-axis set
struct ConnectivitySet;       // member connectivity set
struct PropertyLayer;         // property layer of a volume or plane model
struct NodeIncrementState;    // solver state of a node (solver)
struct ElementPointState;     // solver state at an element's integration points (solver)
struct RenderFace;            // face of the render face list (view)
struct Outline;               // ordered nodes and division points along curve chains
struct ElementRecord;
struct CurveRecord;
struct SurfaceMeshRecord;
struct VolumeMeshRecord;
struct DivisionPoint;

// ---------------------------------------------------------------------------------------
// Nodes and key points
// ---------------------------------------------------------------------------------------

// A 64-bit work word that its users read as one 64-bit, one 32-bit or two 16-bit values.
union WorkWord64 {
    int64_t word64;     // used whole
    int32_t word32;     // used as one 32-bit value
    int16_t word16[2];  // used as two 16-bit values
};

// A mesh node. Made by newNodeRecord (zero-filled); owned by gNodeTable, by the scratch
// slot gScratchNode, or by gFlaggedNodeList when made by newFlaggedNode.
struct NodeRecord {
    void* link;                                // first work link: replacing node after merges, source object of a derived node, display list links
    void* link2;                               // second work link of the same kind
    BoundaryConditionSet* boundarySet;         // boundary-condition set, null when none
    BoundaryConditionSet** stageBoundarySets;  // one boundary set per stage (multi-stage models), or null
    FieldConditionSet* fieldSet;               // set of the active field-condition table
    FieldConditionSet* initialFieldSet;        // set of the second field-condition table (initial conditions)
    FieldConditionSet** stageFieldSets;        // owned per-stage sets of the active field table, or null
    FieldConditionSet* porePressureSet;        // set of the third field-condition table (pore pressure)
    FieldConditionSet** stagePorePressureSets; // owned per-stage sets of the third field table, or null
    DynamicMotionSet* motionSet;               // dynamic motion set, null when none
    NodeIncrementState* incrementState;        // solver state of the node; generators park a third work link here
    void* solverWork;                          // first solver-core work record
    void* solverWork2;                         // second solver-core work record
    void* fieldRecord;                         // field-analysis record, owned by the solver core
    void* linkRecord;                          // DivisionPoint carrying a node made on an edge, or the matching node of a paired chain
    double pos[3];                             // position x, y, z (first gModelDimension used)
    double screen[3];                          // projected window x, y and depth; also work values of analysis control
    double dir[3];                             // accumulated direction: averaged normals, tangents, solver sums
    double resultValue;                        // value of the loaded result component at the node
    double smoothedValue;                      // accumulated display value of the result views
    double displayValue;                       // contour work value
    double storedValue;                        // value stored with the node in the model file after its coordinates
    double loadSum[2];                         // nodal load sums and deformed-position work
    double* valueArray;                        // per-node double array of the material and report code
    double tributary;                          // tributary length, area or volume of the node
    int32_t index;                             // index in gNodeTable, written on append and by renumbering
    int32_t number2;                           // second node number (renumbering, greenhouse generator; -1 none)
    int32_t firstEquation;                     // equation number of the node's first degree of freedom
    int32_t frameNumber;                       // node number of the frame-result tables
    int16_t useCount;                          // objects listing the node (0 unused, -1 only on bars); generators' mark
    int16_t mark2;                             // selection and pick mark
    int16_t mark3;                             // boundary-division mark of the planar mesher, region code
    int16_t dofCount;                          // degrees of freedom at the node
    int16_t layerMark;                         // property-layer mark
    uint8_t generalMark;                       // flag 1: general mark, cleared when read from a model file
    uint8_t workMark;                          // flag 2: work mark of displays, special elements, analysis control, mesher
    uint8_t displayMark;                       // flag 3: display mark of the renderers, selection, post-processing
    uint8_t destroyMark;                       // flag 4: toggled mark of the destruction code
    uint8_t mesherMark;                        // flag 5: mark of the planar mesher and the destruction code
    uint8_t destroyMark2;                      // flag 6: mark of the destruction code and analysis control
    uint8_t jointMark;                         // flag 7: joint-interface mark
    uint8_t excludeFromSearch;                 // flag 8: set to hide the node from findNodeAt
    uint8_t generatorMark;                     // flag 9: mark written by generators, read by selection and curve tools
    uint8_t generatorMark2;                    // flag 10: mark of the advancing-front generator
    uint8_t frameMark;                         // flag 11: mark of the frame diagrams and selection
    void* solverRecord;                        // per-node record of analysis control
    WorkWord64 tailWork;                       // work value of generators, mesh commands and the solver
};

// A key point at the end of curve segments. Owned by gPointTable or the scratch slot.
struct PointRecord {
    PointRecord* replacement; // point replacing this one after coincident points merge, or null
    double pos[3];            // position x, y, z (first gModelDimension used)
    int32_t useCount;         // 0 unused; 1 when a curve segment or primitive ends at it
    int32_t number;           // serial number given when points are written or merged (-1 none)
};

// ---------------------------------------------------------------------------------------
// Division points and edges
// ---------------------------------------------------------------------------------------

// A point of the edge sub-grid of a curve segment, an outline or an element.
struct DivisionPoint {
    NodeRecord* node;  // node at this point, null when none
    int64_t word;      // work word
    double pos[3];     // position
    double dir[3];     // direction (normal or tangent) at the point
    int64_t word2;     // second work word
};

// One triangle of an element's edge sub-grid.
struct SubTriangle {
    DivisionPoint* corner[3]; // the three division points, in element order
};

// An element edge of a surface mesh or of a running generator; meshes may share edges.
struct MeshEdge {
    NodeRecord* node1; // first node
    NodeRecord* node2; // second node
    uint8_t flag;      // generation: edge of fewer than two faces; freeing: not shared with another mesh
};

// ---------------------------------------------------------------------------------------
// Elements
// ---------------------------------------------------------------------------------------

// A record owned by an element together with its own array; freed with the element.
struct ElementOwnedRecord {
    void* array;   // owned array of the record
    int32_t count; // entries of the array (meaning set by the user)
};

// Element shape codes, from the element kind and its node count.
const uint8_t kShapeLine2 = 1;      // 2-node line
const uint8_t kShapeLine3 = 2;      // 3-node line
const uint8_t kShapeTri3 = 3;       // 3-node triangle
const uint8_t kShapeTri6 = 4;       // 6-node triangle
const uint8_t kShapeQuad4 = 5;      // 4-node quadrilateral
const uint8_t kShapeQuad8 = 6;      // 8-node quadrilateral
const uint8_t kShapeTet4 = 7;       // 4-node tetrahedron
const uint8_t kShapeTet10 = 8;      // 10-node tetrahedron
const uint8_t kShapeWedge6 = 9;     // 6-node wedge
const uint8_t kShapeWedge16 = 10;   // 16-node wedge
const uint8_t kShapeHex8 = 11;      // 8-node hexahedron
const uint8_t kShapeHex20 = 12;     // 20-node hexahedron
const uint8_t kShapeSolid12 = 19;   // 12-node solid
const uint8_t kShapeSolid15 = 20;   // 15-node wedge

// Element kinds passed to newElementRecord.
const int kElementKindSurface = 0;  // surface element (2 is the same)
const int kElementKindLine = 1;     // line element
const int kElementKindShell = 2;    // surface element of a shell model
const int kElementKindSolid = 3;    // solid element

// A finite element. Made by newElementRecord; owned by the table or list that made it.
struct ElementRecord {
    NodeRecord** nodes;                  // nodeCount node pointers in local order
    PropertySet* propertySet;            // property set, null until assigned
    PropertySet* otherPropertySet;       // set of the other analysis subject of a coupled model
    PropertySet** stagePropertySets;     // gStageCount sets (multi-stage models), or null
    PropertySet** otherStagePropertySets;// the other subject's per-stage sets (coupled multi-stage), or null
    void* connectivitySet;               // member connectivity set; for an anchor (type 20) its owned anchor block
    FieldConditionSet* fieldSet;         // set of the active field-condition table
    FieldConditionSet* initialFieldSet;  // set of the second field-condition table
    FieldConditionSet** stageFieldSets;  // per-stage field conditions, or null
    LocalAxisSet* localAxisSet;          // local-axis set, null when none
    ElementPointState* pointState;       // solver state at the integration points
    void* solverWork;                    // first solver-core work record
    void* solverWork2;                   // second solver-core work record
    void* section;                       // first frame member section record
    void* section2;                      // second frame member section record
    ElementOwnedRecord* ownedRecord;     // record with an owned array, freed with the element
    void* workPtr;                       // work pointer of mapped meshing, boundaries, special elements, diagrams
    int32_t number;                      // index in gElementTable at the last numbering
    int32_t frameNumber;                 // element number of the frame-result tables
    int64_t workWord[2];                 // work words of the outside-solver writers
    int64_t indexWord;                   // -1 when made
    int64_t sectionWork;                 // frame member and destruction work value
    int64_t solverValue;                 // solver core and stress recovery value
    SubTriangle* subTriangles;           // edge sub-grid as triangles (subTriangleCount entries)
    double* nodeValues;                  // one value per node (results, contour values)
    double taperPositions[2];            // fractions of a tapered member at the element's two ends (0 when not tapered)
    double* multiStepValues;             // per-node values of the multi-step views, null when made
    void* analysisArray;                 // array of analysis control, boundaries and stress recovery
    void* destroyWork;                   // work pointer of the destruction code
    int16_t subTriangleCount;            // entries of subTriangles (0 none)
    int16_t displayWord;                 // display word of the display settings
    int16_t orientSign;                  // orientation sign, +1 or -1
    int16_t renderWord;                  // first renderer word
    int16_t renderWord2;                 // second renderer word
    uint8_t nodeCount;                   // number of nodes
    uint8_t shapeCode;                   // kShape* code from kind and node count
    uint8_t fileByte;                    // stored with the element in the model file
    uint8_t resultMark[3];               // result display marks; the last two 0 when made
    uint8_t selected;                    // the element is selected
    uint8_t wasSelected;                 // the selection before the last click, box or typed number
    uint8_t mark;                        // general work mark
    uint8_t displayMark;                 // display mark (selection, rendering, boundaries)
    uint8_t frameMark;                   // first frame-diagram mark
    uint8_t frameMark2;                  // second frame-diagram mark
    uint8_t eduMark;                     // mark of the educational displays
    uint8_t contourMark;                 // contour display mark
    uint8_t dofMark;                     // degree-of-freedom count mark
    uint8_t removalMark;                 // set while removeElementsOfObjects runs; mesher and solver mark
    uint8_t destroyMark;                 // mark of the destruction code
    uint8_t materialMark;                // mark of the material models
    int16_t shownFlag;                   // renderer: element shown in the current picture (with drawFlag)
    int16_t colourCode;                  // renderer: colour code of the element's faces (32760 own colour ...)
    int16_t volumeColourIndex;           // renderer: 0 none, property set index + 1, or 20000 + layer pair
    uint8_t drawFlag;                    // renderer: element produces faces (with shownFlag)
};

// ---------------------------------------------------------------------------------------
// Curves and model layers
// ---------------------------------------------------------------------------------------

// A model layer: objects belong to one; a layer is shown (1), dimmed (-1) or hidden (0).
struct LayerRecord {
    int16_t index; // position in the layer list, renumbered before a save
    int16_t state; // 1 shown, -1 dimmed, 0 hidden
};

const int kCurveNameLength = 64;     // bytes of a curve or mesh name, zero byte included
const int kCurveGeometryCount = 14;  // geometry values of a curve segment
const double kCurveUnset = 0.0;      // value of geometry entries not given

// Indices into CurveRecord::geometry.
const int kGeomNormal = 0;        // 0-2: plane normal of arcs, circles and ellipses
const int kGeomStartTangent = 3;  // 3-5: start tangent of splines
const int kGeomEndTangent = 6;    // 6-8: end tangent of splines
const int kGeomSweptAngle = 9;    // swept angle in radians (2 pi for a full circle)
const int kGeomRadius = 10;       // first radius
const int kGeomRadius2 = 11;      // second radius
const int kGeomLength = 12;       // the segment's length
const int kGeomChainLength = 13;  // length of the chain before the segment

// A curve segment; a curve is a chain of segments linked by next. Surface primitives use
// the same record in gPrimitiveTable. Made by newCurveRecord.
struct CurveRecord {
    char name[kCurveNameLength];               // segment name, empty when made
    PointRecord* startPoint;                   // start key point
    PointRecord* endPoint;                     // end key point
    DivisionPoint** divisionPoints;            // divisionCount points of the edge sub-grid
    NodeRecord** nodes;                        // nodeCount nodes in order along the segment
    ElementRecord** elements;                  // elementCount line elements
    ElementRecord** extraElements;             // extraElementCount further elements
    BoundaryConditionSet* boundarySet;         // boundary-condition set, null when none
    BoundaryConditionSet** stageBoundarySets;  // per-stage boundary sets, or null
    FieldConditionSet* fieldSet;               // set of the active field-condition table
    FieldConditionSet* initialFieldSet;        // set of the second field-condition table
    FieldConditionSet** stageFieldSets;        // owned per-stage field sets, or null
    FieldConditionSet* porePressureSet;        // set of the third field-condition table
    void* stageData;                           // per-stage data of the stage code
    LocalAxisSet* localAxisSet;                // local-axis set
    DynamicMotionSet* motionSet;               // dynamic motion set
    CurveRecord* next;                         // next segment of the chain, null at the end
    CurveRecord* paired;                       // matching segment of a paired chain, or null
    void* link;                                // link of the region, intersection and surface code
    CurveRecord** boundingCurves;              // primitives: their bounding curves
    void* displayPtr;                          // display settings record
    LayerRecord* layer;                        // current layer when layers are on, else the base layer
    PropertySet* attachedSets[2];              // up to two attached property sets (2-D analyses)
    void* boundaryWork;                        // work pointer of boundaries and the greenhouse code
    int32_t number;                            // segment number given when curves are written
    int32_t externalNumber;                    // number of imports, exports, frame results, greenhouse
    int16_t type;                              // curve type code (1 line, 10-14 arcs, 31 spline, 36 polyline...)
    int16_t nodeCount;                         // entries of nodes
    int16_t elementCount;                      // entries of elements
    int32_t selectionOrder;                    // order in which the user selected the curve (the collectors sort by it)
    int16_t boundingCount;                     // primitives: bounding curves; curves: count of curve modelling
    int16_t pointCount;                        // entries of points
    int16_t netSize;                           // primitives: control-net size; curves: work number, partner number on read
    int16_t netSize2;                          // primitives: second control-net size
    int16_t divisionCount;                     // entries of divisionPoints
    int16_t importWord;                        // word of the drawing importer
    uint8_t extraElementCount;                 // entries of extraElements
    uint8_t degree;                            // spline degree, gDefaultSplineDegree when made
    uint8_t degree2;                           // primitives: second degree
    double scale[2];                           // two scale factors, 1.0 when made
    double (*points)[3];                       // pointCount shape points (control points, centre first for arcs)
    double geometry[kCurveGeometryCount];      // kGeom* values
    uint8_t selected;                          // the segment is selected
    uint8_t mark;                              // work mark of mesh editing, surface modelling, regions
    uint8_t active;                            // 1 when made: active flag kept by updateCurveActiveFlags
    uint8_t visible;                           // 1 when made: cleared by the Hide commands
    uint8_t viewFlag;                          // 1 when made: stored with the view state
    uint8_t hideEnabled;                       // 1 when made: hiding enabled (View > Hide Objects), stored with the view state
    uint8_t stageDisplay;                      // 1 when made: shown at the current stage (the stage window's display mode)
    uint8_t scratch;                           // 1 when made: scratch flag of refresh, carving, selection, boundaries
    uint8_t keep;                              // 1 when made: stored in the model file; freed by the purge with inUse clear
    uint8_t inUse;                             // set by markCurvesUsedByMeshes; the second keep flag
    uint8_t selectMark;                        // mark of selection, the model files and the importers
    uint8_t attachedFlags[2];                  // flag bytes of the two attached property sets
    uint8_t editMark;                          // mark of mesh editing and the frame diagrams, 0 when made
    uint8_t frameMark;                         // frame-diagram mark
    int8_t primitiveEdgeMark;                  // -1 on the edge curves a surface primitive made for itself
};

// ---------------------------------------------------------------------------------------
// Surface and volume meshes
// ---------------------------------------------------------------------------------------

// A surface mesh object. Owned by gSurfaceMeshTable (or a generator past the count).
struct SurfaceMeshRecord {
    char name[kCurveNameLength];               // mesh name, empty when made
    VolumeMeshRecord* owningVolume;            // volume listing this surface (render and section passes)
    SurfaceMeshRecord* duplicateOf;            // earlier mesh this one duplicates (work link)
    SurfaceMeshRecord* paired;                 // second surface of an interface volume
    NodeRecord** nodes;                        // nodeCount distinct nodes
    ElementRecord** elements;                  // elementCount face elements
    ElementRecord** replacementElements;       // replacementCount elements of surface intersection
    MeshEdge** edges;                          // edgeCount distinct edges
    CurveRecord** boundingChains;              // chainCount first segments of bounding chains
    LayerRecord* displayLayer;                 // layer the visibility test reads
    LayerRecord* layer;                        // layer the mesh belongs to
    FieldConditionSet* fieldSet;               // active field-condition set
    FieldConditionSet* initialFieldSet;        // set exchanged by the first swap
    FieldConditionSet** stageFieldSets;        // per-stage field sets, or null
    FieldConditionSet* porePressureSet;        // set exchanged by the second swap
    FieldConditionSet** stagePorePressureSets; // per-stage third field sets, or null
    BoundaryConditionSet* boundarySet;         // boundary-condition set
    BoundaryConditionSet** stageBoundarySets;  // per-stage boundary sets, or null
    LocalAxisSet* localAxisSet;                // local-axis set
    DivisionPoint** divisionPoints;            // divisionCount distinct division points
    PropertySet* meshSets[2];                  // two mesh property sets
    void* workPtr;                             // parked pointer of one operation, never stored
    int32_t nodeCount;                         // entries of nodes
    int32_t elementCount;                      // entries of elements
    int32_t edgeCount;                         // entries of edges
    int32_t divisionCount;                     // entries of divisionPoints
    int32_t replacementCount;                  // entries of replacementElements
    int32_t screenBox[4];                      // largest x, largest y, smallest x, smallest y in pixels
    int16_t chainCount;                        // entries of boundingChains
    int16_t workIndex;                         // table index at save; work mark of carving and results
    int16_t colourIndex;                       // display colour index as a model part
    int16_t partCode;                          // part code of the mesh in a volume or clipped model
    int16_t commandCode;                       // command code of the generator that made it
    int16_t tableIndex;                        // index written before saving
    int16_t sideListIndex;                     // position in a side list of the stage or duplication code
    int16_t propertyIndex;                     // property set index while drawn by property (-1 none)
    uint8_t selected;                          // the mesh is selected
    uint8_t savedSelected;                     // work copy of the selection flag
    uint8_t visible;                           // 1 after resetSurfaceMeshFlags; cleared by Hide
    uint8_t hideEnabled;                       // 1 after resetSurfaceMeshFlags: hiding enabled (View > Hide Objects)
    uint8_t stageDisplay;                      // shown at the current stage
    uint8_t viewFlag;                          // display flag of the view-state section
    uint8_t usedByVolume;                      // listed by a volume mesh
    uint8_t patchProjection;                   // lies on a curved patch
    uint8_t keep;                              // 1 standing alone; 0 only the boundary of a volume
    uint8_t objectListMark;                    // mark of the object list view
    uint8_t hoverMark;                         // pre-selection mark
    uint8_t pickMark;                          // pick mark
    uint8_t waterTableMark;                    // named by the water table; selection work mark
    uint8_t sideFlags[2];                      // one per mesh property set
    int16_t drawnFlag;                         // renderer: 1 drawn, 0 not, -1 while a shared surface is hidden
    int16_t colourCode;                        // renderer: colour code of the part's faces
    uint8_t colourCodeFixed;                   // renderer: the part keeps code 32760 in a result colouring
};

// A volume mesh object. Owned by gVolumeMeshTable (or a generator past the count).
struct VolumeMeshRecord {
    char name[kCurveNameLength];               // mesh name, empty when made
    VolumeMeshRecord* linkedVolume;            // volume whose elements the result displays use instead
    NodeRecord** nodes;                        // nodeCount nodes
    ElementRecord** elements;                  // elementCount solid elements
    SurfaceMeshRecord** surfaces;              // surfaceCount bounding surface meshes
    FieldConditionSet* fieldSet;               // active field-condition set
    FieldConditionSet* initialFieldSet;        // set exchanged by the first swap
    FieldConditionSet** stageFieldSets;        // per-stage field sets, or null
    FieldConditionSet* porePressureSet;        // set exchanged by the second swap
    FieldConditionSet** stagePorePressureSets; // per-stage third field sets, or null
    LocalAxisSet* localAxisSet;                // local-axis set
    LayerRecord* layer;                        // layer of the volume, read by the visibility test
    void* workPtr;                             // parked pointer while sets are edited
    double axes[3][3];                         // axes, row by row; identity when finished
    int32_t nodeCount;                         // entries of nodes
    int32_t elementCount;                      // entries of elements
    int32_t screenBox[4];                      // union of its surfaces' screen boxes
    int16_t surfaceCount;                      // entries of surfaces
    int16_t tableIndex;                        // index written before saving
    int16_t sideListIndex;                     // position in a side list
    int16_t workMark;                          // stage assignment and interface mark
    int16_t partCode;                          // part code, 0 when finished
    int16_t commandCode;                       // command code of the generator (902 interface volume)
    uint8_t selected;                          // selected; also the delete mark
    uint8_t wasSelected;                       // the selection before the last click, box or typed number
    uint8_t operationMark;                     // work mark of carving and mesh operations
    uint8_t visible;                           // 1 after resetVolumeMeshFlags; cleared by Hide
    uint8_t hideEnabled;                       // 1 after resetVolumeMeshFlags: hiding enabled (View > Hide Objects)
    int16_t bodyShown;                         // Hide Objects scratch: the volume was shown when the command began
    uint8_t stageDisplay;                      // shown at the current stage
    uint8_t viewFlag;                          // display flag of the view-state section
    uint8_t objectListMark;                    // mark of the object list view
    uint8_t savedStageDisplay;                 // stage display flag parked by the selection modes
    int16_t colourIndex;                       // display colour index of the volume, copied to its surfaces
};

// ---------------------------------------------------------------------------------------
// Table snapshot
// ---------------------------------------------------------------------------------------

// Where every model table is and how full it is: pointers and numbers only, no record
// is copied. Taken before an operation that puts other tables in the model's place.
struct ModelSnapshot {
    NodeRecord** nodeTable;                          // gNodeTable
    ElementRecord** elementTable;                    // gElementTable
    PointRecord** pointTable;                        // gPointTable
    CurveRecord** curveTable;                        // gCurveTable
    CurveRecord** primitiveTable;                    // gPrimitiveTable
    SurfaceMeshRecord** surfaceMeshTable;            // gSurfaceMeshTable
    VolumeMeshRecord** volumeMeshTable;              // gVolumeMeshTable
    PropertySet** propertySetTable;                  // gPropertySetTable
    PropertySet** parkedPropertySetTable;            // gParkedPropertySetTable
    BoundaryConditionSet** boundaryConditionSetTable;// gBoundaryConditionSetTable
    LoadSet** loadSetTable;                          // gLoadSetTable
    DynamicMotionSet** dynamicMotionSetTable;        // gDynamicMotionSetTable
    FieldConditionSet** fieldSetTable;               // gFieldSetTable
    FieldConditionSet** initialFieldSetTable;        // gInitialFieldSetTable
    FieldConditionSet** porePressureSetTable;        // gPorePressureSetTable
    LocalAxisSet** localAxisSetTable;                // gLocalAxisSetTable
    ConnectivitySet** connectivitySetTable;          // gConnectivitySetTable
    PropertyLayer** propertyLayerTable;              // gPropertyLayerTable
    int32_t nodeCount;                               // gNodeCount
    int32_t elementCount;                            // gElementCount
    int32_t curveCount;                              // gCurveCount
    int32_t surfaceMeshCount;                        // gSurfaceMeshCount
    int32_t volumeMeshCount;                         // gVolumeMeshCount
    int32_t primitiveCount;                          // gPrimitiveCount (16-bit in the model)
    int32_t pointCount;                              // gPointCount
    int32_t propertySetCount;                        // gPropertySetCount (16-bit)
    int32_t parkedPropertySetCount;                  // gParkedPropertySetCount (16-bit)
    int32_t propertyLayerCount;                      // gPropertyLayerCount (16-bit)
    int32_t boundaryConditionSetCount;               // gBoundaryConditionSetCount (16-bit)
    int32_t loadSetCount;                            // gLoadSetCount (16-bit)
    int32_t dynamicMotionSetCount;                   // gDynamicMotionSetCount (16-bit)
    int32_t fieldSetCount;                           // gFieldSetCount (16-bit)
    int32_t initialFieldSetCount;                    // gInitialFieldSetCount (16-bit)
    int32_t porePressureSetCount;                    // gPorePressureSetCount (16-bit)
    int32_t localAxisSetCount;                       // gLocalAxisSetCount (16-bit)
    int32_t connectivitySetCount;                    // gConnectivitySetCount (16-bit)
    int32_t elementNodeCount;                        // gElementNodeCount
    int32_t dofCount;                                // gDofCount
    int32_t nodeCapacity;                            // gNodeCapacity
    int32_t pointCapacity;                           // gPointCapacity
    int32_t curveCapacity;                           // gCurveCapacity
    int32_t primitiveCapacity;                       // gPrimitiveCapacity
    int32_t surfaceMeshCapacity;                     // gSurfaceMeshCapacity
    int32_t connectivitySetCapacity;                 // gConnectivitySetCapacity
    int32_t propertyLayerCapacity;                   // gPropertyLayerCapacity
    int32_t volumeMeshCapacity;                      // gVolumeMeshCapacity
    int32_t boundaryConditionSetCapacity;            // gBoundaryConditionSetCapacity
    int32_t propertySetCapacity;                     // gPropertySetCapacity
    int32_t parkedPropertySetCapacity;               // gParkedPropertySetCapacity
    int32_t loadSetCapacity;                         // gLoadSetCapacity
    int32_t dynamicMotionSetCapacity;                // gDynamicMotionSetCapacity
    int32_t fieldSetCapacity;                        // gFieldSetCapacity
    int32_t initialFieldSetCapacity;                 // gInitialFieldSetCapacity
    int32_t porePressureSetCapacity;                 // gPorePressureSetCapacity
    int32_t localAxisSetCapacity;                    // gLocalAxisSetCapacity
};

// ---------------------------------------------------------------------------------------
// Column tables
// ---------------------------------------------------------------------------------------

// Rows held as parallel columns, with an optional nested table per row. The result
// directories: one row per stored step, giving where its results lie and its factor.
struct ColumnTable {
    int64_t* offsets;      // file offset of the step's results (negative: not stored)
    int32_t rowCount;      // rows allocated in every column
    int32_t storedCount;   // rows filled; for a nested table the steps of its stage
    int32_t* stepNumbers;  // step number
    double* times;         // time of the step
    double* increments;    // time or load increment
    double* loadFactors;   // load factor of the step
    int16_t* flags;        // per-step flag
    ColumnTable* nested;   // rowCount nested tables, or null
};
