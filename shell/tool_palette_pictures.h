// Bitmap ids of the palette's picture strips and view-tool placeholders, and their
// registration with the resource registry. Used by the palette creation.
#pragma once

#include <cstdint>

const int32_t kStripStandardNormal = 100;   // buttons 1-33, 34, 36, 37: normal pictures
const int32_t kStripStandardDisabled = 101; // the same buttons: disabled pictures
const int32_t kStripStandardPressed = 102;  // the same buttons: pressed pictures
const int32_t kStripFile = 103;             // New, Open, Save (57-59)
const int32_t kStripGridNormal = 104;       // extended layout: buttons 28-33
const int32_t kStripGridPressed = 105;      // extended layout: 28-33 disabled and pressed
const int32_t kStripView = 112;             // extended layout: 34-37 and 40-56
const int32_t kTrackballPlaceholder = 39038; // trackball window without a model view
const int32_t kZoomDialPlaceholder = 39039;  // zoom-dial window without a model view

// Registers the strips and placeholders (a later registration of the same ids with real
// artwork replaces them).
void registerToolPalettePictures();
