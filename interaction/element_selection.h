// The element selection modes: line elements of the curves (edit mode 16), elements of
// the surface meshes (17) and of the volume meshes (18), told apart by gElementPickKind.
// Elements are marked by a click, a rubber-band box or a typed number and drawn in the
// highlight pen; the palette's two fields show the only selected element's number within
// its kind and its element table number. Called by the edit-mode machine, the palette's
// number fields and the number steps.
#pragma once

#include <cstdint>

#include "core/records.h"

// Enters the element selection mode that fits the model's geometric kind (17 for plane
// and shell models, 16 for line models, 18 for volume models).
void enterElementSelectMode();

// Set-up of modes 16-18: the element number fields, every mark cleared, the mesh screen
// boxes, the selection state by the pick kind, and the element index words renumbered
// from the element table (-1 for an element that is not in it).
void beginElementSelectMode();
// One press in the view: a box when the mouse is dragged, else the element under the
// cursor. A plain press starts a new selection (the old one kept in wasSelected), Shift
// toggles. In a line model a click on a curve without elements gives a notice.
void clickElementSelectMode();
// End of the modes: no edit mode, the selection saved and cleared, its highlight erased.
void endElementSelectMode();

// Selects by a typed number: entered in the palette's second field (gEnteredFieldIndex
// above 0), below 1 or beyond the count of the mode's objects, n is an element table
// number (0 does nothing, any other invalid number gives "Invalid element number!");
// otherwise the n-th element of the kind.
void selectElementByNumber(int32_t n);

// The selection saved before the last clearing, back on every element.
void restoreElementSelection();

// The other half of a quadratic edge made of two line elements (or null), and its
// selection.
ElementRecord* findQuadraticEdgePartner(const ElementRecord* element);
ElementRecord* selectQuadraticEdgePartner(const ElementRecord* element);

// The two palette numbers of one element (0 and -1 when it is not of the current kind).
void setPickedElementNumber(const ElementRecord* element);
// The number of objects of the current element mode: the line elements of the first
// segment of every curve (16), the elements of every surface mesh (17) or volume mesh (18).
int32_t countElementsOfMode();
