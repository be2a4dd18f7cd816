// Storage of the move, rotate and resize mesh values.
#include "mesh/mesh_transform_values.h"

double gMoveDistance[3] = {0.0, 0.0, 0.0}; // no move
double gObjectAngles[3] = {0.0, 0.0, 0.0}; // no rotation
double gObjectScales[3] = {1.0, 1.0, 1.0}; // unscaled
