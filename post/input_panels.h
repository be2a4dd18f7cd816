// The post-processing side of the tool palette's input panels: the panel pictures and
// their lettering, the entry of numbers typed into the palette fields, the values of the
// plane panels, the raising of the tool panels and the modifier-key options. The public
// header of post/ for the palettes, the coordinate panels and the keyboard.
#pragma once

#include <cstdint>

#include "platform/types.h"

// ---- input panel pictures ----------------------------------------------------------------
// The pictures of the palette's coordinate input panel: one frame picture per view frame
// (bitmaps 801-820, 800 blank) and the coordinate-reference pictures by palette layout
// (851-883), with the two defaults the panel falls back to. Loaded by the palette creation.

const int32_t kFramePictureBlank = 800;        // blank frame picture, the panel's default
const int32_t kFramePictureFirst = 801;        // drawing-plane frame picture; frames 801-820
const int32_t kFramePictureLast = 820;
const int32_t kReferencePictureFirst = 851;    // reference pictures 851-883
const int32_t kReferencePictureLast = 883;

extern GdiHandle gFramePictures[kFramePictureLast - kFramePictureFirst + 1];            // loaded frame pictures, by id - 801
extern GdiHandle gReferencePictures[kReferencePictureLast - kReferencePictureFirst + 1]; // loaded reference pictures, by id - 851
extern GdiHandle gDefaultFramePicture;      // frame picture shown while no frame is selected
extern GdiHandle gDefaultReferencePicture;  // reference picture shown while no frame is selected

// Registers and loads the frame and reference pictures once and sets the defaults for
// the palette layout in force (gExtendedToolPalette). Returns the number of pictures
// loaded.
int loadInputPanelPictures();
// The loaded picture of a bitmap id in 801-820 or 851-883; 0 otherwise.
GdiHandle inputPanelPicture(int32_t id);

// ---- input panel lettering ---------------------------------------------------------------
// The words of the coordinate panel's pictures: each title picture (801-820) shows its title
// ("Coordinates", "Node No.", ...) and each label picture the labels of the fields beside
// it, one per field row in the standard palette's strips (X, Y, Z; θx, θy, θz; ...), on one
// line in parentheses in the pre/post palette's. Called once by the panel's creation after
// the pictures are loaded.

// Letters every loaded picture of the panel and gives the panel a blank label to show
// while it has no fields. Returns the number of pictures lettered (0 after the first call).
int letterInputPanelPictures();

// The words of a picture id (801-820 titles, 851-883 labels, rows separated by '\n' in the
// vertical label strips); null for a blank or unknown id.
const char* inputPanelPictureWords(int id);

// ---- palette field entry -----------------------------------------------------------------
// Return in a number field of the tool palette's coordinate panel: the typed values are
// applied to what the panel's title picture names (the next point of a drawing, the grid
// origin, the object to select by number, the view angles, the zoom factor). Called by the
// keyboard hook after the fields are read.

// Selects object `number` of the current selection mode (nodes, curves, region boundaries,
// surface and volume meshes, elements), answering an invalid number with its own notice.
typedef void (*PaletteNumberSelection)(int32_t number);

// The selection modes' pick by typed number; null leaves those pictures without action.
void installPaletteNumberSelection(PaletteNumberSelection routine);

// Applies the values behind the panel's fields by the title picture shown; nothing while a
// file dialog is up or for the blank picture. A number is taken as the whole part of the
// value (limited to the 32-bit range, which no object number reaches).
void applyPaletteFieldEntry();

// The whole part of a typed number as an object number, held inside the 32-bit range.
int32_t typedObjectNumber(double value);

// ---- plane panel values ------------------------------------------------------------------
// The values the palette's coordinate panel shows and takes for the plane modes of the
// result views (parallel, orthogonal and clipping planes), the contour marking and the
// curve plot along a pierce line, with the settings that decide how they are shown.
// Written by those modes and by the panel's field entries; read by the panel.

extern uint8_t gParallelPlanesAlongAxis;  // the parallel planes run along a model axis (else radial)
extern int16_t gParallelPlaneAxis;        // their axis code: 0 x, 1 y, 2 z
extern double gParallelPlanePosition;     // position of the parallel planes along their axis
extern double gParallelPlaneRadius;       // radius of radial parallel planes
extern double gPierceLineRatios[2];       // the pierce line of the curve plot as two ratios
extern uint8_t gSlicePlaneSet;            // a slice plane is set for the clipping-plane mode
extern double gSlicePlanePosition;        // position of the slice plane
extern uint8_t gCrossPointInCoordinates;  // the orthogonal planes' cross point is given in coordinates (else ratios)
extern double gCrossPoint[3];             // the cross point in model coordinates
extern double gCrossPointRatios[3];       // the cross point as ratios of the model box
extern double gContourLevelValue;         // the contour level marked in mode 21

// ---- tool panel raise --------------------------------------------------------------------
// Raising the panel of the first panel slot over the result views. Called by the shell's
// routine that brings the tool windows up to date.

extern uint8_t gToolPanelRaised; // 1 once the first panel slot's panel was raised

// Sets gToolPanelRaised, refreshes the panel of the first slot and brings it to the front.
void raiseCurrentToolPanel();

// ---- modifier key options ----------------------------------------------------------------
// Display options the modifier keys switch over the model view: the value labels of the
// member diagrams (Shift, Caps Lock, Num Lock) and the three section-display options of
// the clipping, cross and parallel plane pictures (Ctrl). Set by the keyboard hook; read
// by the diagram and section pictures.

extern uint8_t gShowDiagramValues;          // the member diagrams show value labels
extern uint8_t gSectionDisplayOptions[3];   // the section pictures' options, toggled together
