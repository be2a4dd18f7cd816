// Window classes: registering, looking up and unregistering the classes windows are
// created from. Called by the shell's start-up, by the controls and by window.cpp.
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/window_internal.h"

// ================================ Globals ================================

PlatClassRecord* gClassTable = nullptr;   // registered classes (realloc'd); layer lifetime
int gClassCount = 0;                      // entries used in gClassTable
static int gClassCapacity = 0;            // entries allocated in gClassTable

// ================================ Lookup ================================

// Index of the class with the name (ignoring case), or -1.
int findClassIndex(const char* name)
{
    if (!name)
        return -1;
    for (int i = 0; i < gClassCount; i++)
        if (gClassTable[i].name[0] && strcasecmp(gClassTable[i].name, name) == 0)
            return i;
    return -1;
}

const PlatClassRecord* findClassRecord(const char* name)
{
    int index = findClassIndex(name);
    return index < 0 ? nullptr : &gClassTable[index];
}

// Registers a class; an existing name keeps its first registration and returns its id
// (index + 1). Returns 0 for a missing or over-long name or a missing procedure.
int platRegisterClass(const PlatWindowClass* windowClass)
{
    if (!windowClass || !windowClass->name || !windowClass->name[0] || !windowClass->procedure)
        return 0;
    if (strlen(windowClass->name) >= sizeof(gClassTable[0].name))
        return 0;
    int existing = findClassIndex(windowClass->name);
    if (existing >= 0)
        return existing + 1;
    int index = -1;
    for (int i = 0; i < gClassCount; i++)
        if (!gClassTable[i].name[0]) {
            index = i;
            break;
        }
    if (index < 0) {
        if (gClassCount == gClassCapacity) {
            int capacity = gClassCapacity ? gClassCapacity * 2 : 32;
            void* grown = realloc(gClassTable, sizeof(PlatClassRecord) * capacity);
            if (!grown)
                return 0;
            gClassTable = (PlatClassRecord*)grown;
            gClassCapacity = capacity;
        }
        index = gClassCount++;
    }
    PlatClassRecord* record = &gClassTable[index];
    memset(record, 0, sizeof(*record));
    strcpy(record->name, windowClass->name);
    record->procedure = windowClass->procedure;
    record->style = windowClass->style;
    record->background = windowClass->background;
    record->largeIcon = windowClass->largeIcon;
    record->smallIcon = windowClass->smallIcon;
    record->classExtraBytes = windowClass->classExtraBytes < 0 ? 0 : windowClass->classExtraBytes;
    record->windowExtraBytes = windowClass->windowExtraBytes < 0 ? 0 : windowClass->windowExtraBytes;
    return index + 1;
}

// Unregisters a class no window uses; 1, or 0 when unknown or still in use.
int platUnregisterClass(const char* name)
{
    int index = findClassIndex(name);
    if (index < 0 || gClassTable[index].useCount > 0)
        return 0;
    gClassTable[index].name[0] = '\0';
    return 1;
}

int platGetClassInfo(const char* name, PlatWindowClass* out)
{
    const PlatClassRecord* record = findClassRecord(name);
    if (!record || !out)
        return 0;
    out->name = record->name;
    out->procedure = record->procedure;
    out->style = record->style;
    out->background = record->background;
    out->largeIcon = record->largeIcon;
    out->smallIcon = record->smallIcon;
    out->classExtraBytes = record->classExtraBytes;
    out->windowExtraBytes = record->windowExtraBytes;
    return 1;
}

const PlatClassRecord* classOfWindow(const PlatWindow* record)
{
    if (!record || record->classIndex < 0 || record->classIndex >= gClassCount)
        return nullptr;
    return &gClassTable[record->classIndex];
}

int isClassNamed(const PlatWindow* record, const char* name)
{
    const PlatClassRecord* windowClass = classOfWindow(record);
    return windowClass && strcasecmp(windowClass->name, name) == 0;
}

int platGetClassBackground(WindowHandle window)
{
    const PlatClassRecord* windowClass = classOfWindow(findWindowRecord(window));
    return windowClass ? windowClass->background : kBrushNone;
}

// Colour of a stock brush index; 0 for brushes that paint nothing.
int platGetBrushColour(int brush, uint32_t* colour)
{
    uint32_t value = 0;
    switch (brush) {
    case kBrushWhite: value = 0xFFFFFF; break;
    case kBrushLightGrey: value = 0xC0C0C0; break;
    case kBrushGrey: value = 0x808080; break;
    case kBrushDarkGrey: value = 0x404040; break;
    case kBrushBlack: value = 0x000000; break;
    case kBrushButtonFace: value = 0xF0F0F0; break;
    default: return 0;
    }
    if (colour)
        *colour = value;
    return 1;
}

// Frees the class table (shutdown).
void releaseAllClasses()
{
    free(gClassTable);
    gClassTable = nullptr;
    gClassCount = 0;
    gClassCapacity = 0;
}
