// ============================== View globals ==============================
// The words of the view folder that are nothing but storage: display options, pick state,
// render lists and preference values read by the pictures. Owner: each section names the
// code that changes its words; the declarations are in the view headers named there.
// Lifetime: the whole run; the model reset frees the lists through freeRenderFaceLists.
#include "view/gl_picture.h"
#include "view/view_state.h"
#include "view/view_menu.h"
#include "view/projection.h"
#include "view/view_redraw.h"
#include "view/shaded_pictures_settings.h"

// ---- Gl edge colour mode ---------------------------------------------------------------
// Storage of the OpenGL edge colour mode.
int16_t gGlEdgeColourMode = 1; // property colours

// ---- Hover marking option --------------------------------------------------------------
// The "&Mark Object Under Cursor" option; toggled by its View menu item, read by the
// hover pick and the menu states.
uint8_t gMarkObjectUnderCursor = 0; // off at start-up

// ---- Hover tip options -----------------------------------------------------------------
// The hover-information options; toggled by their menu items, read by the hover pick and
// the cursor-shape update.
uint8_t gShowObjectTip = 0;      // off at start-up
uint8_t gResultWindowTipsOn = 0; // off at start-up

// ---- Light source dialog ---------------------------------------------------------------
// Handle and kind of the light-source dialog; its opener sets them, its close clears the handle.
WindowHandle gLightSourceDialog = kNoWindow; // closed until a light-source command opens it
int16_t gLightSourceKind = 0;                // no kind until opened

// ---- Pick state ------------------------------------------------------------------------
// The pick state shared by the pick routines and the measuring passes.
PackedPoint gPickCursorPoint = 0;
int32_t gPickDistance = 5;
double gPickPointZ = 0.0;
double gPickedCurvePoint[3] = {0.0, 0.0, 0.0};
int16_t gSearchRangePixels = 5;

// ---- Render face globals ---------------------------------------------------------------
// The result face list: built by the section, clipping and result-surface displays and
// freed with the node work lists when a model is reset.
RenderFace** gResultFaceList = nullptr; // faces of the result-surface displays
int gResultFaceCount = 0;               // faces in use
int gResultFaceCapacity = 0;            // allocated slots

// ---- Render list globals ---------------------------------------------------------------
// The renderer's face, centre-node, vertex-normal and subdivision lists. Owner: the face
// list build fills them; the model reset frees them through freeRenderFaceLists.
RenderFace** gRenderFaces = nullptr;            // built by the face list build
int gRenderFaceCount = 0;                       // faces in use
void** gVisiblePartList = nullptr;              // built by the renderers
int gVisiblePartCount = 0;                      // records in use
NodeRecord** gQuad8CentreNodes = nullptr;       // built by the face list build
int gQuad8CentreCount = 0;                      // centre nodes in use
VertexNormalRecord** gVertexNormals = nullptr;  // built by the face list build with vertex normals
int gVertexNormalCount = 0;                     // records in use
int gVertexNormalCapacity = 0;                  // slots allocated
VertexNormalRecord** gCutVertexNormals = nullptr; // built by the cut and result pictures
int gCutVertexNormalCount = 0;                  // records in use
int gCutVertexNormalCapacity = 0;               // slots allocated
SurfaceMeshRecord** gSubdivisionParts = nullptr; // display subdivision parts
int gSubdivisionPartCount = 0;                  // parts in use
NodeRecord**& gRenderVertexTable = gQuad8CentreNodes;   // older name of the centre node list
int& gRenderVertexCount = gQuad8CentreCount;            // older name of its count
VertexNormalRecord**& gVertexNormalList = gVertexNormals; // older name of the vertex normal list
NodeRecord** gSectionNodeTable = nullptr;        // built by the section pictures
int gSectionNodeCount = 0;                       // records in use
NodeRecord** gExplodedNodeList = nullptr;        // built by the broken-mesh view
int gExplodedNodeCount = 0;                      // records in use
RenderListSlot gRenderListSlots[kRenderListSlotCount] = {}; // all empty at start

// ---- Shaded pictures settings ----------------------------------------------------------
// Storage of the Graphic menu switches and shading options read by the shaded pictures.
// Their meaning is in view/shaded_pictures_settings.h.
int16_t gHiddenSurfaceMethod = 0;   // area subdivision until the preferences say otherwise
int16_t gOverlayCode = 0;           // no overlay
uint8_t gDrawWithoutClear = 0;      // pictures clear the buffer
uint8_t gInstantUpdateOn = 0;       // full redraws during rotations off
uint8_t gInstantUpdateActive = 0;   // no drag in progress
uint8_t gKeepViewSnapshot = 0;      // no snapshot after every picture
uint8_t gTrussFrameRenderingOn = 0; // members drawn as lines
uint8_t gColourByProperty = 0;      // faces in their part's colour
uint8_t gShadowOn = 0;              // no shadow
uint8_t gHideLineElements = 0;      // overlays draw line elements
uint8_t gShadedImageUpdateOn = 1;   // shaded image updated after view changes
uint8_t gTransparencyUpdateOn = 1;  // transparent picture updated after view changes

// ---- Solver preferences ----------------------------------------------------------------
// Preference values of the Solver Preferences page read outside the preference code.
// Owner: the preferences; read from the preferences file and changed on their page.
int16_t gNodalConstraintMethod = kConstraintStaticCondensation; // until the preferences are read

// ---- Drawing grid state ----------------------------------------------------------------
// The grid box, the working origin and the plane switches; laid out by the grid's reset
// to the window and changed by the grid commands and the palette's toggle buttons.
GridRange gGridRange = {};                         // set by the grid's reset to the window
static double sWorkingOrigin[3] = {0.0, 0.0, 0.0}; // storage of the working origin
double* gGridOriginSlot = sWorkingOrigin;          // working origin, lives with the program
int16_t gGridPlaneFilter = 0;                      // 4 after a grid reset
int16_t gGridRangeDownward = 0; // set at start-up in the pre- and post-processor edition only
double gGridOffset[3] = {0.0, 0.0, 0.0}; // cleared by the view reset

double (&gGridMinimum)[3] = gGridRange.minimum;
double (&gGridMaximum)[3] = gGridRange.maximum;
double (&gGridPlanePosition)[3] = gGridRange.origin;
double (&gGridOrigin)[3] = sWorkingOrigin;
int16_t& gGridBelowXAxis = gGridRangeDownward;
int16_t& gGridState = gGridPlaneFilter;

uint8_t gGridShown = 0;    // off until a drawing mode or the user shows it
uint8_t gXyPlaneShown = 1; // XY plane on: clicks of the drawing modes land on it from the start
uint8_t gYzPlaneShown = 0; // YZ plane off
uint8_t gZxPlaneShown = 0; // ZX plane off
uint8_t g3dCursorOn = 0;   // off until button 30 turns it on
uint8_t gConstructionPlaneActive = 0; // the model's own frame at start-up

uint8_t& gThreeDCursorOn = g3dCursorOn;
uint8_t& gGridPlanesShown = gGridShown;
uint8_t& gGridPlaneXOn = gYzPlaneShown;
uint8_t& gGridPlaneYOn = gZxPlaneShown;
uint8_t& gGridPlaneZOn = gXyPlaneShown;
