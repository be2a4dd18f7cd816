// Item lists shared by list boxes and combo boxes, private to platform/: strings with an
// item data word and a selected flag, kept in order, with insertion, deletion and the
// prefix and exact searches the select-string and find-string messages make.
#pragma once

#include <cstdint>

struct PlatListItem {
    char* text;          // item text (malloc), never null
    uintptr_t data;      // the program's item data word
    int selected;        // selected in a multiple-selection list
};

struct PlatItemList {
    PlatListItem* items; // items in display order (malloc)
    int count;           // items used
    int capacity;        // items allocated
};

// Inserts a copy of `text` at `index` (-1 or past the end: appends). Returns the index,
// -1 when memory ran out.
int insertListItem(PlatItemList* list, int index, const char* text);
// Removes the item; returns the count left, -1 for a bad index.
int deleteListItem(PlatItemList* list, int index);
// Frees every item (the list itself stays usable).
void clearListItems(PlatItemList* list);
// First item after `start` (-1: from the first), wrapping round, whose text begins with
// `text` (`exact`: equals it), ignoring case. Returns its index or -1.
int findListItem(const PlatItemList* list, int start, const char* text, int exact);
// Copies an item's text into `buffer` (unbounded, as the get-text messages do); returns
// its length, -1 for a bad index.
int copyListItemText(const PlatItemList* list, int index, char* buffer);
