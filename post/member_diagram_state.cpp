// The member-model kind set by the member numbering after a solve, and the predicate
// built on it.
#include "post/member_diagram_state.h"

#include "attributes/stages.h"

int16_t gMemberModelKind = 0; // none until a solve numbers the line members

bool modelHasMemberDiagrams()
{
    return gGeometricKind == 1 || gMemberModelKind != 0;
}
