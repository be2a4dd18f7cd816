// The property set of an element at the current stage or at any stage, the edited set,
// its automatic assignment to the elements of new meshes, and the assignment of the
// edited set to one element. Read by every subsystem that classifies elements; written
// by the property panel, the assignment commands and the mesh finishers.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/services.h"

// The object kinds of the automatic assignment (kAutoAssign*) are in core/services.h.

extern PropertySet* gEditedPropertySet;  // the set the property panel edits and assigns, or null
extern int16_t gAutoAssignFrameElements;  // preference: new line elements get the edited set
extern int16_t gAutoAssignSurfaceElements;// preference: elements of new surface meshes get it
extern int16_t gAutoAssignVolumeElements; // preference: elements of new volume meshes get it
extern uint8_t gStagedAssignmentOverride; // 1: an assignment at a stage also overwrites later stages

// The element's set at the current stage: the default slot outside staged models; with
// no current stage the edited set when some stage holds it, else the last stage's set
// found; with a current stage the element's entry at it. Null for no element.
PropertySet* getObjectPropertySet(const ElementRecord* element);
// The element's set regardless of the current stage (the no-stage rule above).
PropertySet* getObjectPropertyAnyStage(const ElementRecord* element);
// True when an edited set exists and new elements of the kind get it automatically.
bool isAutoPropertyAssignmentOn(int16_t objectKind);
// Puts the edited set on the element: the default slot and, in staged models, the
// entries from the current stage on (every entry with no current stage).
void assignPropertySetToObject(ElementRecord* element);
