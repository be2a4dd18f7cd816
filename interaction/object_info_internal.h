// What the files of the object information panels share among themselves: the templates,
// the renumbering of the tables, the number and name fields and the curve division changes
// of Curve Info. Private to interaction/.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "platform/types.h"

// The object kinds of the number fields.
enum InfoObjectKind {
    kInfoKindNode,
    kInfoKindCurve,
    kInfoKindPrimitive,
    kInfoKindSurfaceMesh,
    kInfoKindVolumeMesh,
    kInfoKindElement,
};

// Registers the six panel templates (a second call replaces them by themselves).
void registerObjectInfoTemplates();

// Table index = position, for each table.
void renumberNodeTable();
void renumberCurveTable();
void renumberPrimitiveTable();
void renumberSurfaceMeshTable();
void renumberVolumeMeshTable();
void renumberElementTable();

// The 0-based place of the element in gElementTable; -1 when it is not listed.
int32_t elementTableIndexOf(const ElementRecord* element);
// The 1-based number of a property set in its table; 0 when it is not listed.
int32_t propertySetNumber(const PropertySet* set);

// Control 1 of a panel: a whole number n gives the panel's object number n (its kind's
// notice and the current number back for a number out of range).
void applyInfoNumberField(WindowHandle panel, InfoObjectKind kind);
// A name field: the text becomes the object's name (an empty text clears it); 64 or more
// characters get the notice and are cut to 63.
void applyInfoNameField(WindowHandle panel, int32_t item, char* name);

// Curve Info's division count: the curve redivided into `count` elements with its weights;
// false when the curve is meshed (after the notice) or the divider is not in the program.
bool redivideInfoCurve(CurveRecord* curve, int16_t count);
// Count 0: the curve's divisions and line elements removed, the curve out of the load
// sets, unused nodes purged and the view redrawn; false for a meshed curve (notice).
bool removeInfoCurveDivisions(CurveRecord* curve);
