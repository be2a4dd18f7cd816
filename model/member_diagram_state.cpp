// The member-model kind set by the member numbering after a solve, and the predicate
// built on it.
#include "model/mesh_objects.h"

#include "core/defaults.h"

int16_t gMemberModelKind = 0; // none until a solve numbers the line members

bool modelHasMemberDiagrams()
{
    return gGeometricKind == kGeometricKindLine || gMemberModelKind != 0;
}
