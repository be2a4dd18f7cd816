// View > Hide Objects: taking curves, surface primitives, surface meshes and volume meshes
// out of the picture without deleting them, and showing them again. The commands set the
// objects' shown flags, keep related objects consistent (a primitive's own edge curves,
// the surfaces of a volume, the bounding curves of a shown surface, interface meshes with
// the volumes beside them) and redraw. Called by the Hide Objects submenu and the
// volume-mesh selection mode.
#pragma once

#include <cstdint>

// The Hide Objects submenu's first four items.
void hideNoObjects();         // "None": every object is shown again, the filters go off
void hideSelectedObjects();   // "Selected Objects": selected objects with hiding enabled
void hideUnselectedObjects(); // "Unselected Objects": unselected objects with hiding enabled
void reverseHiddenObjects();  // "Reverse": hidden objects are shown, shown ones hidden

// Sets the shown flag of every interface mesh from the shown volume meshes that share its
// surfaces: a mesh on a volume's surface is shown when the volume beside it is shown, a
// mesh between two volumes when both are.
void showInterfacesOfShownVolumes();

// The Hide Objects submenu (menu 134): its handler and the test of the items it serves.
void handleHideObjectsMenu(int16_t menuNumber, int16_t position, uint8_t fromMenu);
bool isHideObjectsItemBuilt(int16_t position);
