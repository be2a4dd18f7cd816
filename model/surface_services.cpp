// Surface modelling's hook after mesh deletions. Called by the mesh delete commands.
#include "model/mesh_objects.h"

void noteObjectDeletionStub(int16_t objectKind)
{
    (void)objectKind;
}
