// Services of surface modelling that the mesh objects call.
#pragma once

#include <cstdint>

// Called after a mesh object was deleted (2 surface mesh, 3 volume mesh); surface
// modelling keeps nothing that a deletion must update, so it does nothing.
void noteObjectDeletionStub(int16_t objectKind);
