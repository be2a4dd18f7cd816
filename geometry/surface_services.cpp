// Surface modelling's hook after mesh deletions. Called by the mesh delete commands.
#include "geometry/surface_services.h"

void noteObjectDeletionStub(int16_t objectKind)
{
    (void)objectKind;
}
