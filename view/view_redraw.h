// The redraw dispatcher of the main view: every picture is drawn through redrawModelView by
// road, picture kind and Graphic style; the wireframe picture and its GDI road, the view
// drawing brackets, the wireframe scene, the scroll bars, the model extents, and the render
// faces and lists with their lighting and release. One of the headers other folders
// include. Called by every handler that changes what the main view shows.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/view_codes.h"
#include "platform/types.h"
#include "shell/drawing_port.h"

extern WindowHandle gMainViewWindow; // the main model view window; kNoWindow while it does not exist
extern int16_t gGraphicStyle;        // Graphic style: 0 wireframe, 1 hidden removed, 2 shaded, 3 transparency, 4 outline, 5 broken mesh, 6 palette bitmap, 9 shaded primitives, 17 hidden with back faces
extern int16_t gSceneKind;           // 1 model scene, 3 model scene with member diagrams, 10 greenhouse scene

// Redraws the main view. road: a kRedraw* road of core/view_codes.h (any value not named
// there draws the current picture). refreshExtents (kRefreshExtents, kKeepExtents): the
// drawn extent is reset before drawing. rebuildFaces (kRebuildFaces, kKeepFaces): the
// picture is rebuilt from the model, else the kept faces are repainted. 0 without a main
// view window, else 1.
int redrawModelView(int16_t road, int16_t refreshExtents, int16_t rebuildFaces);
// The fallback picture: the wireframe (the depth-cued picture when that option is on).
void drawWireframeOrDepthCued();
// The overlays every picture draws over itself on the main view after drawing: the
// highlight of the selection in the selection modes.
void drawViewOverlays();
// The wireframe picture (picture kind 1) into the main view buffer; 0 without a main view.
int drawModelWireframe();

// ---- Redraw routines and assignment marks ---------------------------------------------------------

extern uint8_t gSkipLineElements;          // line elements on curves are not drawn over a picture
extern int32_t gShowPropertiesOnView;      // View > Show Assignment > Element Property
extern int32_t gShowBoundariesOnView;      // View > Show Assignment > Structural Boundary
extern int32_t gShowLoadsOnView;           // View > Show Assignment > Load Condition
extern int32_t gShowConnectivityOnView;    // View > Show Assignment > Element Connectivity
extern int32_t gShowWaterTableOnView;      // View > Show Assignment > Water Table
extern uint8_t gMarksShownProperty;        // the property marks are in the current picture
extern uint8_t gMarksShownBoundary;        // the boundary marks are in the current picture
extern uint8_t gMarksShownLoads;           // the load marks are in the current picture
extern uint8_t gMarksShownField;           // the field boundary or water table marks are in it
extern uint8_t gMarksShownConnectivity;    // the member joint marks are in it

// The assignment marks of the Show Assignment flags, drawn inside the wireframe scene.
void drawAssignmentOverlays();
// Redraws without the assignment marks when any are shown; the flags and the mode id are
// restored afterwards.
void redrawWithoutMarks();
// Redraws with the assignment marks when any Show Assignment flag is set.
void refreshMarkedView();
// The redraw after an edit of the model: the wireframe picture.
int redrawAfterEdit(uint8_t keepFactorisation);
// The key points in use marked (markers 4 and 5) on the main view window in selection blue.
void drawKeyPointMarks();
// Curves over a face picture in the layer passes, without clearing the buffer.
void drawCurvesAndPatchesLayer();
// The program's title at the top left of the picture when on (placed once at (10, 5)).
void drawBackgroundTitle(uint8_t on);
extern uint8_t gTitlePlaced;               // the title's corner has been placed
extern PlatRect gTitleRect;                // where the title was drawn (for the drag test)

// ---- Render faces -------------------------------------------------------------------------
// The triangle record of the render face lists, the per-node normal records, and the build
// of the render face list from the elements of the drawn mesh parts. Called by the picture
// drivers, the result views and the face orientation of the model database.

// Normal of one node of one drawn mesh part; allocated zero-filled one by one.
struct VertexNormalRecord {
    int16_t faceCount;     // faces summed into modelNormal while averaging (0 outside the averaging)
    double modelNormal[3]; // averaged unit normal in model coordinates
    double viewNormal[3];  // the normal in view space, turned toward the viewer
    double lightLevel;     // light level of the normal
};

// One triangle of a render face list; allocated zero-filled one by one.
struct RenderFace {
    NodeRecord* corner[3];                 // corners in order (a corner may be an 8-node element's centre node)
    ElementRecord* element;                // element the triangle comes from
    SurfaceMeshRecord* part;               // mesh part of the element, or null
    void* edgeLink[3];                     // per edge (corner j to j+1): neighbouring triangle, later a shared-edge record
    VertexNormalRecord* vertexNormal[3];   // per corner, null when built without vertex normals
    double pixelDepth;                     // depth at the pixel being painted
    double pixelValue;                     // result value at that pixel
    double lightLevel;                     // light level for flat shading
    double modelNormal[3];                 // unit normal in model coordinates
    double viewNormal[3];                  // normal in view space; third component negative = facing away
    double shadeNormal[3];                 // normal used for light levels
    double screenMin[3];                   // smallest projected corner coordinate per axis
    double screenMax[3];                   // largest projected corner coordinate per axis
    double cornerValue[3];                 // result value at each corner
    double cornerShade[3];                 // shade value (or band position) at each corner
    int32_t partIndex;                     // index of the mesh part in gSurfaceMeshTable
    int32_t orientState;                   // face orientation: -1 degenerate, 0 not yet oriented, 1 oriented
    int16_t subdivisionCode;               // 10000, 20000 or 30000 for the display subdivisions, else 0
    uint8_t onVolumeBoundary;              // the part bounds a shown volume mesh
    uint8_t onClosedSolid;                 // belongs to a closed solid of another face builder
    uint8_t silhouetteEdge[3];             // per edge: drawn as an outline edge
};

extern RenderFace** gResultFaceList; // faces of the section, clipping and result-surface displays
extern int gResultFaceCount;         // faces in gResultFaceList
extern int gResultFaceCapacity;      // slots of gResultFaceList (grown by 5000)

extern RenderFace** gKeptFaceList; // second face array kept between pictures for quick repaints
extern int gKeptFaceCount;         // faces in gKeptFaceList

extern const double kQuad8CentreWeights[8];    // serendipity centre weights: -0.25 corners, 0.5 midsides
extern const double kFaceCentreWeights[4][8];  // centre weights of 3-, 4-, 6- and 8-node faces
extern uint8_t gUnsupportedShapeShown;         // "Unsupported shape of element." shown this run
extern uint8_t gOrientationNoticeArmed;        // set by each build: orientation notices may show once

// Builds the face list of the drawn mesh parts (run setElementDrawFlags first) and returns
// the new array, or null when there are no surface meshes; the count goes to
// gRenderFaceCount. The caller stores the array into gRenderFaces. noVertexNormals 0 also
// builds one vertex normal record per node of each drawn part and links the corners to them.
RenderFace** buildElementFaceList(uint8_t noVertexNormals);
// Fills faces[0..n-1] (already allocated) with the triangles of one element and returns n
// through outCount; part may be null. Links the faces of the element across their shared
// edges when linkEdges is set or an OpenGL frame is open.
void buildFacesOfElement(SurfaceMeshRecord* part, ElementRecord* element, RenderFace** faces,
                         int16_t* outCount, uint8_t linkEdges);
// The next centre node of gQuad8CentreNodes placed at the element's centre, or null for an
// element of fewer than 8 nodes.
NodeRecord* takeQuad8CentreNode(ElementRecord* element);
// Faces of every element of the selected surface meshes, with screen bounds only.
RenderFace** buildSelectedPartFaceList(int* outCount);
// Refreshes the window and model positions of the centre nodes used by the faces.
void placeMidsideRenderPoints(RenderFace** faces, int count);

// Weighted sums of an 8-node element's eight nodes with kQuad8CentreWeights (nothing for a
// null element or one without 8 nodes): the node normal triples (dir), and the slots
// first..last of the nodes' value arrays into out[0..last-first].
void quad8CentreNormal(const ElementRecord* element, double out[3]);
void quad8CentreValueRange(const ElementRecord* element, int first, int last, double* out);

// ---- Render lists -------------------------------------------------------------------------
// The current render list set (face list, centre nodes of 8-node faces, vertex normal
// records and display subdivision parts), the ten render list slots that park and restore
// whole sets around nested pictures, and the node lists made for drawing only. Built by
// the face list build; freed when a model is reset and when the pictures rebuild.

extern RenderFace** gRenderFaces;      // triangles of the shown meshes, owned by the list
extern int gRenderFaceCount;           // faces in use
extern void** gVisiblePartList;        // visible-part records of the renderer, owned by the list
extern int gVisiblePartCount;          // records in use

extern NodeRecord** gQuad8CentreNodes; // centre nodes of the 8-node faces of the face list
extern int gQuad8CentreCount;          // centre nodes in use
extern VertexNormalRecord** gVertexNormals; // per-node normal records of the drawn parts
extern int gVertexNormalCount;         // records in use
extern int gVertexNormalCapacity;      // slots of gVertexNormals (grown by 1000)
extern VertexNormalRecord** gCutVertexNormals; // normal records of the cut, contour and deformed faces
extern int gCutVertexNormalCount;      // records in use
extern int gCutVertexNormalCapacity;   // slots of gCutVertexNormals
extern SurfaceMeshRecord** gSubdivisionParts; // display subdivision parts of the face list
extern int gSubdivisionPartCount;      // parts in use

// Older names of the same lists, kept for the projection and reset code.
extern NodeRecord**& gRenderVertexTable;     // = gQuad8CentreNodes
extern int& gRenderVertexCount;              // = gQuad8CentreCount
extern VertexNormalRecord**& gVertexNormalList; // = gVertexNormals

// Node records made for drawing only, projected by the projection passes.
extern NodeRecord** gSectionNodeTable;  // nodes of the section, slice, iso-surface and surface-plot pictures
extern int gSectionNodeCount;           // records in use
extern NodeRecord** gExplodedNodeList;  // nodes of the parts of the broken-mesh view
extern int gExplodedNodeCount;          // records in use

// One parked render list set: the four arrays and their counts.
struct RenderListSlot {
    RenderFace** faces;              // face pointer array
    NodeRecord** centreNodes;        // centre nodes of 8-node faces
    VertexNormalRecord** normals;    // vertex normal records
    SurfaceMeshRecord** subdivisionParts; // display subdivision parts
    int faceCount;                   // faces
    int centreCount;                 // centre nodes
    int normalCount;                 // vertex normal records
    int normalCapacity;              // slots of the vertex normal array
    int subdivisionCount;            // subdivision parts
};

const int kRenderListSlotCount = 10; // slots 0..9; 6..9 park lists temporarily
extern RenderListSlot gRenderListSlots[kRenderListSlotCount]; // the parked and owned sets

// Render list slot operations.
const int16_t kSlotClear = 0;   // clear the slot (pointers null, counts 0)
const int16_t kSlotSave = 1;    // save the current set into the slot
const int16_t kSlotRestore = 2; // make the slot's set current; a temporary slot is cleared after
const int16_t kSlotPark = 3;    // park the current set in a free temporary slot (slot argument -1)
const int16_t kSlotTest = 4;    // the slot number when it holds the current face array
const int16_t kSlotClearAll = 5; // clear all ten slots

// Saves, restores, parks and tests render list sets; see the kSlot* operations. Gives the
// slot number for park and test, else -1; a slot of -1 does nothing except for park and
// clear-all.
int16_t renderListSlots(int16_t slot, int16_t operation);

// ---- Render list release ------------------------------------------------------------------
// Emptying the renderer's lists: the vertex normal list forgotten at start-up, and the
// visible-part, render-face, 8-node centre and result face lists freed with their records. Called by the
// face list build and the redraw, and by the model reset through core/services.h.

// Start-up: forgets the renderer's vertex normal list without freeing.
void forgetVertexNormalList();
// Frees the renderer's visible-part and render-face lists with their records, and the
// centre nodes of 8-node faces.
void freeRenderFaceLists();
// Frees the result face list of the section, clipping and result-surface displays with
// its records.
void freeResultFaceList();

// ---- Face lighting ------------------------------------------------------------------------
// Light levels of faces and vertex normal records from the light sources, the light range
// of the current picture, and the mapping of a level or normal to a shade value; with the
// helpers that interpolate inside a face. Called by the face painters and picture drivers.

extern double gLightLevelMin;     // lowest light level of the current picture
extern double gLightLevelMax;     // highest light level of the current picture
extern double gLightLevelRange;   // gLightLevelMax - gLightLevelMin
extern double gBandSpanTolerance; // a face whose value spread is below this is one band

// Light level of a unit view-space normal under the light settings in force.
double lightLevelOfNormal(const double normal[3]);
// lightLevel of each record and the light range of the picture.
void computeFaceLightLevels(VertexNormalRecord** records, int count);
// Levels of both vertex normal lists; updates only gBandSpanTolerance.
void computeCutFaceLightLevels();
// lightLevel of each face from its shadeNormal; updates only gBandSpanTolerance.
void computeShadeNormalLightLevels(RenderFace** faces, int count);
// Highest and lowest level the enabled lights can give (ceiling >= 0, floor <= 0).
double lightLevelCeiling();
double lightLevelFloor();
// Shade value 0 .. gShadeStepCount - 3 of a level within the picture's light range.
double shadeFromLightLevel(double level);
double shadeValueFromNormal(const double normal[3]);
// Shade value of a face, a vertex normal record, or a point value (a normal or a level).
double faceShadeValue(const RenderFace* face);
double vertexShadeValue(const VertexNormalRecord* record);
double pointShadeValue(const double* value);
// Sets the face's shadeNormal (normal interpolation) or lightLevel at the point given by
// three corner weights.
void interpolateFacePointShade(RenderFace* face, const double weights[3]);
// cornerValue of the three corners from the nodes' display values.
void storeFaceCornerResultValues(RenderFace* face);
// The element's natural coordinates of the point with area coordinates a (a[2] written
// back); returns the face's element.
ElementRecord* naturalCoordinatesInFace(RenderFace* face, double a[3], double out[2]);
// -1 when p lies outside triangle abc in the view plane, else 1 when p is not deeper
// than the triangle at that point, 0 otherwise.
int isPointBehindTriangle(const double a[3], const double b[3], const double c[3], const double p[3]);

// ---- View drawing -------------------------------------------------------------------------
// The brackets every picture of the main view is drawn between: by the drawing target the
// picture goes straight to the window, into an offscreen buffer that is then copied to the
// window, into a buffer the caller keeps (capture), or nowhere (the printer is the port).
// Called by every picture routine of the view and the result displays.

// Opens the picture: the window or the buffer becomes the port, cleared when asked.
void beginViewDrawing(OffscreenBuffer* buffer, bool clear);
// Closes it: the window bracket ends, or the buffer is copied to the main view and the
// cursor marks are renewed; nothing while printing, capturing or inside an OpenGL frame.
void endViewDrawing(OffscreenBuffer buffer);
// Closes it without copying the buffer (after OpenGL pictures and self-shown buffers);
// the cursor marks are renewed under the buffered target.
void endViewDrawingNoCopy();
// Switches between direct drawing (target 0) and buffered drawing (target 1).
void toggleOffscreenDrawing();
// The quick redraw after a zoom or pan step: the last picture stretched into the view
// buffer and presented, the screen positions of the nodes in use (and of the corners of
// the kept contour faces) refreshed, and the overlays drawn (without line elements while a
// member diagram is shown).
void quickRedrawAfterZoom();
// Called by drawing code of other views after view drawing; does nothing.
void unusedViewStub();

// ---- Wireframe scene ----------------------------------------------------------------------
// The model in wireframe: the scene of the wireframe picture with its curves (by geometry or
// by their nodes) and the edges of the shown surface meshes. Called between the view
// drawing brackets by the wireframe picture.

extern uint8_t gHideUnmeshedCurves; // View option: bare curves are not drawn

// The wireframe scene of the model scenes (kinds 1 and 3); nothing for other scenes.
void drawWireframeScene();
// Every curve of the table in the foreground pen.
void drawAllCurves();
// One curve chain by what it carries; skipMeshEdges leaves out curves made from mesh edges.
void drawCurveChain(CurveRecord* curve, uint8_t skipMeshEdges);
// A segment's geometry through the display points (a point curve: nothing to join).
void drawCurveGeometry(const CurveRecord* segment);
// One polyline through the nodes of all the chain's segments.
void drawCurveByNodes(const CurveRecord* curve);
// Every edge of every shown surface mesh in the current pen.
void drawMeshPartsByProperty();
// The edges of one surface mesh.
void drawPartEdges(const SurfaceMeshRecord* mesh);
extern uint8_t gShowControlPoints;     // View option: control points and construction lines of bare curves
extern uint8_t gShowNodesOnCurve;      // View option: the nodes on curves marked over every picture
extern uint8_t gWireBackgroundTitleOn; // the title is written into the wireframe background
extern CurveRecord* gUnclosedCurve;    // curve marked by the closed-volume check, or null
// Every segment's geometry.
void drawCurveChainGeometry(const CurveRecord* curve);
// Marker 4 at the end and control points, then the construction lines.
void drawCurveControlPoints(const CurveRecord* segment);
void drawCurveConstruction(const CurveRecord* segment);
// Marker 2 at the chain's own end points on segments from `segment` on (line models).
void drawChainEndMarkers(const CurveRecord* chain, const CurveRecord* segment);
// Each element of the segment by its class (not while line elements are skipped).
void drawCurveLineElements(const CurveRecord* curve);
// Every curve's line elements over a picture in the foreground pen and brush.
void drawLineElementsOverPicture();
// Marker 2 at the nodes of the curves without line elements, into the view buffer.
void drawNodesOnCurves();
// The unclosed curve in red with its table number, on the main view window.
void drawUnclosedCurveMark();
const int16_t kMenuCurveDisplayOption = 193; // View > Curve Display Option
// View > Curve Display Option (menu 193): 1 control points, 2 meshed curves, 3 nodes on
// curves, 4 Apply Hidden Removal.
void handleCurveDisplayMenu(int16_t menuNumber, int16_t position, uint8_t fromMenu);
extern uint8_t gApplyHiddenRemoval; // hidden-line pictures remove hidden lines (on at start)
// A screen arc of radius r pixels about (cx, cy) from one angle to another (radians,
// counter-clockwise on screen), in the current port pen.
void drawScreenArc(int16_t radius, double fromAngle, double toAngle, const int32_t centre[2]);

// ---- View scroll bars ---------------------------------------------------------------------
// Scroll bars of the model view and the picture windows: the bars follow the box of
// everything drawn in the last picture together with the visible drawing area, and a
// scroll moves the picture (for the model view: its pan offset) and redraws it. Called by
// the redraw of the model view and the view windows' scroll messages.

extern int32_t gMainViewLineSteps[2]; // pixels per line step of the model view's bars (x, y)

// Sets both bars of the window from its picture extent and its drawing area.
void updateViewScrollBars(WindowHandle window);
// The picture's extent along the axis (0 x, 1 y) in window pixels.
void getScrollExtent(WindowHandle window, int axis, int32_t* minimum, int32_t* maximum);
// Set the bar's range, page (the drawing area's width or height) and position, each value
// taken as a signed 16-bit pixel; only for the model view and the educational picture
// windows.
void setHorizontalScrollBar(WindowHandle window, int32_t minimum, int32_t maximum, int32_t position);
void setVerticalScrollBar(WindowHandle window, int32_t minimum, int32_t maximum, int32_t position);
// The new position of a scroll request (kSb* code of the message, thumb position); true
// when it differs from the bar's current position.
bool computeScrollPosition(WindowHandle window, int axis, int request, int32_t thumb, int16_t* position);
// Moves the window's picture to the bar position and redraws it.
void applyScrollPosition(WindowHandle window, int axis, int32_t position);

// ---- Model extents ------------------------------------------------------------------------
// Model extents (over nodes and key points, over shown objects, over meshes), the view
// centre derived from them, and the passes that project whole node lists into the nodes'
// window positions before a picture or a pick. Called by the redraw, the view commands and
// the picking code.

extern double gModelExtentMin[3];   // lower corner of the model extents (model units)
extern double gModelExtentMax[3];   // upper corner of the model extents
extern double gCentredExtentMin[3]; // model extents minus the view centre (OpenGL depth range)
extern double gCentredExtentMax[3]; // upper corner of the same
extern double gAerialExtentMin[3];  // box of the shown objects (aerial view)
extern double gAerialExtentMax[3];  // upper corner of the same
extern double gObjectBoxCentre[3];  // middle of the clip-box extents

// Projects every node of the model, then updates the depth-cue range over all nodes.
void projectAllNodes();
// Projects only the nodes the next picture or pick can use (render-face corners, curve
// nodes, the objects the current selection mode highlights) and leaves their marks clear.
void markVisibleNodes();
// Projects every record of the render-vertex, section-node and exploded-part lists.
void projectRenderVertices();
void projectAuxNodeList();
void projectExplodedMeshNodes();

// Extents over every node and key point (the grid area for an empty model).
void computeModelExtents();
// computeModelExtents, then the view centre to their middle.
void updateModelExtentCentre();
// Extents over the nodes only.
void computeNodeExtents();
// Extents over the nodes of the selected volume meshes (volume models) or surface meshes.
void computeMeshExtents();
// Extents enclosing the selection for the clip box, and their middle.
void computeClipObjectExtents();
// Box of the shown objects and its middle, the aerial view's centre.
void computeAerialViewCentre();
// Middle and largest side of the box of the shown objects.
void computeShownObjectBox(double centre[3], double* size);
// Sets the coincidence tolerance to 1e-5 x the largest side of the model extents; returns it.
double setToleranceFromExtents();
// True while OpenGL is used and its context is ready.
bool isOpenGlDrawingActive();
// True while an educational window shows the model view (the stress recovery windows) or
// the Adaptive Process window is open: the zoom then scales the auxiliary slot.
bool isEducationalViewActive();
