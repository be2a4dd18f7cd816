// The region-boundary selection mode (edit mode 13): regions built from the shown curves are
// picked by click, box, typed number, Select All or double click, highlighted on the view in
// exclusive-or, and the surface mesh a selected region bounds can be deleted. Called by the
// edit-mode machine, the palette's number field, the Edit menu and the hover tracking.
#pragma once

#include <cstdint>

#include "model/regions.h"

extern RegionRecord* gHoverRegion; // region drawn with the hover highlight, or null

const int16_t kEditModeRegionBoundary = 13; // the region-boundary selection mode

void beginRegionBoundarySelectMode();
void endRegionBoundarySelectMode();
// A mouse press in the mode: box or click selection, then the double-click generate.
void handleRegionSelectClick();
void selectRegionBoundaryByNumber(int32_t n);
void selectAllRegions();
// Sets the mark, or inverts it with Shift held.
void toggleRegionMark(RegionRecord* region);
// The 1-based number of the only selected region into the palette's number field (0 else).
void updateSelectedRegionNumber();

// Picking by window point: the region whose outline holds the point (all five probe pixels)
// and is nearest, never one whose nested region holds it.
RegionRecord* pickRegionAtCursor();
RegionRecord* pickRegionAtPoint(const int32_t point[2], int32_t* index);
uint8_t regionContainsPoint(const RegionRecord* region, const int32_t point[2], double* depth);
uint8_t regionOutlineContainsPixel(const RegionRecord* region, const int32_t point[2], double* depth);
int16_t testOutlinePixel(int32_t x, int32_t y, double* depth);
// Box tests over the boundary display points against the rubber band.
uint8_t isRegionInsideBox(const RegionRecord* region);
uint8_t doesRegionTouchBox(const RegionRecord* region);
// Marks the region under the cursor and runs the Generate step of the running mesh command.
void generateForRegionAtCursor();

// Highlights in exclusive-or on the main view.
void drawSelectedRegions(uint8_t presentFirst);
void setHoverRegion(RegionRecord* region);
void drawRegionHighlight(const RegionRecord* region);
void buildRegionScreenOutline(const RegionRecord* region);
void appendCurveToScreenOutline(CurveRecord* chain, uint8_t forward);

// Deleting the surface mesh a selected region bounds (while a region-meshing command runs).
uint8_t deleteRegionMeshes();
uint8_t markRegionMeshForDeletion(const RegionRecord* region);
// Empties the region, join and joint tables without freeing (model reset).
void resetRegionTables();
// The Edit menu's Undo and Redo in the mode: they do nothing.
void undoRegionSelection();
void redoRegionSelection();
// Trace direction arrow of a join, drawn only while the mesh debug mode is on.
void drawJoinDirectionArrow(const CurveJoin* join, const double point[3], const double direction[3]);
