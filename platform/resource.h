// The resource registry: bitmaps, icons and cursors the program asks for by id or name,
// registered in code with their size and their artwork (drawn in code or read from a BMP
// file). An id nobody registered gives 0; a registered one whose artwork is missing gives
// a plain placeholder of its size. Called by the shell's palettes, toolbars and dialogs.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A bitmap resource. `paint` draws the artwork into a zeroed image of the size; `file`
// names a BMP file instead. With neither (or a file that cannot be read) the bitmap is a
// placeholder.
struct PlatBitmapResource {
    int32_t id;                          // numeric id the program loads it by
    const char* name;                    // name, or null
    int32_t width, height;               // pixels
    const char* file;                    // BMP file path, or null
    int (*paint)(PlatImage* image);      // artwork in code (1 when drawn), or null
};

// An icon resource (32 x 32), drawn in code; without `paint` a placeholder.
struct PlatIconResource {
    int32_t id;                          // numeric id
    const char* name;                    // name, or null
    int (*paint)(PlatImage* image);      // artwork in code (1 when drawn), or null
};

// A cursor resource: the shape shown for it (a kCursor* shape of platform/input.h or its
// own id) and its hot spot.
struct PlatCursorResource {
    int32_t id;                          // numeric id
    const char* name;                    // name, or null
    int shape;                           // shape shown; 0: the cursor's own id
    int32_t hotX, hotY;                  // hot spot in the 32 x 32 cell
};

// Registration (a later entry with the same id replaces the earlier; the registry keeps
// the pointers, so the tables stay alive). Return 1, 0 for a null table.
int platRegisterBitmapResources(const PlatBitmapResource* table, int count);
int platRegisterIconResources(const PlatIconResource* table, int count);
int platRegisterCursorResources(const PlatCursorResource* table, int count);
void platClearResources();

// A new bitmap (the caller deletes it) of the resource; 0 when the id or name is unknown.
GdiHandle platLoadBitmap(int32_t id);
GdiHandle platLoadBitmapNamed(const char* name);
// Whether the bitmap loaded for the id is a placeholder (its artwork is missing).
int platIsBitmapResourceMissing(int32_t id);
// The icon id to give a static or a window class: the standard icons (32512-32516) and
// registered ones; 0 when unknown.
int platLoadIcon(int32_t id);
int platLoadIconNamed(const char* name);
// Draws an icon (standard or registered) into the rectangle; 1, 0 when unknown.
int platDrawIcon(DcHandle dc, const PlatRect* rect, int icon);
// The cursor shape to pass to platSetCursor: the standard shapes and registered cursors;
// 0 when unknown.
int platLoadCursor(int32_t id);
int platLoadCursorNamed(const char* name);

// Paints the plain placeholder (light grey, a dark frame and a cross) into an image.
void platPaintPlaceholder(PlatImage* image);
