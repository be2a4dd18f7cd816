// The selected object's number shown in the palette field. Written by the selection
// routines of the edit modes; read by the coordinate panel.
#include "interaction/typed_object_number.h"

double gTypedObjectNumber = 0; // no object selected at start-up
