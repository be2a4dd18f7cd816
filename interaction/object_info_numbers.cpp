// The number and name fields of the object information panels: an object given another
// number moves to that place of its table (the objects in between shift by one), a name
// typed into a panel becomes the object's name; and the division count of Curve Info.
// Called by the panels' control handlers (object_info_panels.cpp).
#include "interaction/object_info.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/services.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/object_info_internal.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "shell/shell.h"
#include "shell/windows.h"
#include "view/view_redraw.h"

// ==== Renumbering ===========================================================================

// Moves table[from] to table[to], shifting the entries in between by one toward `from`.
template <typename Record>
static void moveTableEntry(Record** table, int32_t from, int32_t to)
{
    Record* moving = table[from];
    if (from < to)
        for (int32_t i = from; i < to; i++)
            table[i] = table[i + 1];
    else
        for (int32_t i = from; i > to; i--)
            table[i] = table[i - 1];
    table[to] = moving;
}

// The 0-based place of the record in the table; -1 when absent.
template <typename Record>
static int32_t findTableEntry(Record* const* table, int32_t count, const Record* record)
{
    for (int32_t i = 0; i < count; i++)
        if (table[i] == record)
            return i;
    return -1;
}

// Moves a record to place `index` of its table, the table renumbered before and after.
template <typename Record>
static void moveRecordToNumber(Record** table, int32_t count, Record* record, int32_t index,
                               void (*renumber)())
{
    renumber();
    int32_t from = findTableEntry(table, count, record);
    if (from < 0 || index < 0 || index >= count)
        return;
    moveTableEntry(table, from, index);
    renumber();
}

void moveNodeToNumber(NodeRecord* node, int32_t index)
{
    moveRecordToNumber(gNodeTable, gNodeCount, node, index, renumberNodeTable);
}

void moveCurveToNumber(CurveRecord* curve, int32_t index)
{
    moveRecordToNumber(gCurveTable, gCurveCount, curve, index, renumberCurveTable);
}

void movePrimitiveToNumber(CurveRecord* primitive, int32_t index)
{
    moveRecordToNumber(gPrimitiveTable, (int32_t)gPrimitiveCount, primitive, index, renumberPrimitiveTable);
}

void moveSurfaceMeshToNumber(SurfaceMeshRecord* surfaceMesh, int32_t index)
{
    moveRecordToNumber(gSurfaceMeshTable, gSurfaceMeshCount, surfaceMesh, index, renumberSurfaceMeshTable);
}

void moveVolumeMeshToNumber(VolumeMeshRecord* volumeMesh, int32_t index)
{
    moveRecordToNumber(gVolumeMeshTable, gVolumeMeshCount, volumeMesh, index, renumberVolumeMeshTable);
}

void moveElementToNumber(ElementRecord* element, int32_t index)
{
    moveRecordToNumber(gElementTable, gElementCount, element, index, renumberElementTable);
}

int32_t propertySetNumber(const PropertySet* set)
{
    return findTableEntry(gPropertySetTable, (int32_t)gPropertySetCount, set) + 1;
}

// ==== Number fields =========================================================================

// What a number field needs of its kind: the table count, the object's place and the notice.
struct InfoNumberKind {
    int32_t count;      // objects of the kind
    int32_t current;    // 0-based place of the panel's object; -1 when it is not listed
    const char* notice; // the refusal of a number out of range
};

static InfoNumberKind describeNumberKind(InfoObjectKind kind)
{
    switch (kind) {
    case kInfoKindNode:
        return {gNodeCount, findTableEntry(gNodeTable, gNodeCount, gInfoNode), "Invalid node number!"};
    case kInfoKindCurve:
        return {gCurveCount, findTableEntry(gCurveTable, gCurveCount, gInfoCurve), "Invalid curve number!"};
    case kInfoKindPrimitive:
        return {gPrimitiveCount, findTableEntry(gPrimitiveTable, (int32_t)gPrimitiveCount, gInfoPrimitive),
                "Invalid primitive number!"};
    case kInfoKindSurfaceMesh:
        return {gSurfaceMeshCount, findTableEntry(gSurfaceMeshTable, gSurfaceMeshCount, gInfoSurfaceMesh),
                "Invalid surface number!"};
    case kInfoKindVolumeMesh:
        return {gVolumeMeshCount, findTableEntry(gVolumeMeshTable, gVolumeMeshCount, gInfoVolumeMesh),
                "Invalid volume number!"};
    case kInfoKindElement:
    default:
        return {gElementCount, elementTableIndexOf(gInfoElement), "Invalid element number!"};
    }
}

static void moveInfoObject(InfoObjectKind kind, int32_t index)
{
    switch (kind) {
    case kInfoKindNode: moveNodeToNumber(gInfoNode, index); break;
    case kInfoKindCurve: moveCurveToNumber(gInfoCurve, index); break;
    case kInfoKindPrimitive: movePrimitiveToNumber(gInfoPrimitive, index); break;
    case kInfoKindSurfaceMesh: moveSurfaceMeshToNumber(gInfoSurfaceMesh, index); break;
    case kInfoKindVolumeMesh: moveVolumeMeshToNumber(gInfoVolumeMesh, index); break;
    case kInfoKindElement: moveElementToNumber(gInfoElement, index); break;
    }
}

void applyInfoNumberField(WindowHandle panel, InfoObjectKind kind)
{
    int32_t n = 0;
    if (!getDialogItemInt(panel, 1, &n))
        return; // a partial or non-numeric text: typing goes on
    InfoNumberKind info = describeNumberKind(kind);
    if (n < 1 || n > info.count) {
        if (kind == kInfoKindElement) {
            if (gElementNumberNoticeShown)
                return; // shown once a run; the typed text stays
            gElementNumberNoticeShown = 1;
        }
        showNotice(info.notice);
        setDialogItemInt(panel, 1, info.current + 1);
        return;
    }
    if (info.current < 0 || n - 1 == info.current)
        return; // the number it has: nothing moves
    moveInfoObject(kind, n - 1);
    gTypedObjectNumber = n;
    redrawInputPanelValues();
    gDocumentModified = 1;
    gUndoAvailable = 1;
}

// ==== Name fields ===========================================================================

void applyInfoNameField(WindowHandle panel, int32_t item, char* name)
{
    char text[kDialogTextSize];
    text[0] = '\0';
    if (!getDialogItemText(panel, item, text))
        text[0] = '\0';
    if (strlen(text) >= (size_t)kCurveNameLength) {
        char notice[80];
        snprintf(notice, sizeof notice, "The name should not exceed %d characters.", kCurveNameLength);
        showNotice(notice);
        text[kCurveNameLength - 1] = '\0';
    }
    memcpy(name, text, strlen(text) + 1); // at most 63 characters and the zero byte
    gDocumentModified = 1;
    // The Object List View rewrites the object's line when it is open; that view is not
    // in the program yet, so nothing else shows names.
}

// ==== Curve Info divisions ==================================================================

static const char kMeshedCurveNotice[] = "Meshed curve(s) could not be redivided.";

// A curve a mesh uses keeps its divisions, except in line models.
static bool refuseMeshedCurve(CurveRecord* curve)
{
    markCurvesUsedByMeshes();
    if (!curve->inUse || gGeometricKind == kGeometricKindLine)
        return false;
    showNotice(kMeshedCurveNotice);
    return true;
}

bool redivideInfoCurve(CurveRecord* curve, int16_t count)
{
    if (curve == nullptr || count <= 0 || refuseMeshedCurve(curve) || gRedivideCurveSlot == nullptr)
        return false;
    if (!gRedivideCurveSlot(curve, count))
        return false;
    gDocumentModified = 1; // the divider drew the new divisions
    return true;
}

bool removeInfoCurveDivisions(CurveRecord* curve)
{
    if (curve == nullptr || refuseMeshedCurve(curve) || gClearCurveDivisionsSlot == nullptr)
        return false;
    gClearCurveDivisionsSlot(curve);
    removeCurveFromLoadSets(curve);
    purgeUnusedNodes();
    gDocumentModified = 1;
    redrawModelView(kRedrawCurrent, kKeepExtents, kRebuildFaces);
    return true;
}
