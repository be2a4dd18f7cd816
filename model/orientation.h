// Consistent orientation of faces and solid elements: degenerate triangles of a face
// list marked and their neighbours turned to run shared edges in opposite directions;
// solid elements made right- or left-handed. Called by the result-surface displays, the
// Edit menu's Element Orientation items, the model file reader and the mesh finisher.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "view/render_faces.h"

const uint8_t kRightHand = 1; // opposite nodes on the side the first face's normal points to
const uint8_t kLeftHand = 0;  // opposite nodes on the other side

// Faces start..end-1 of gResultFaceList: states set (-1 degenerate, 1 oriented) and
// corner orders turned so that neighbours run their shared edges oppositely.
void orientRenderFacesConsistently(int start, int end);
int walkFaceOrientation(int from, int end, RenderFace* face);
void reverseFaceCorners(RenderFace* face);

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
