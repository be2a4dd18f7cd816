// The result face list: built by the section, clipping and result-surface displays and
// freed with the node work lists when a model is reset.
#include "view/render_faces.h"

RenderFace** gResultFaceList = nullptr; // faces of the result-surface displays
int gResultFaceCount = 0;               // faces in use
int gResultFaceCapacity = 0;            // allocated slots
