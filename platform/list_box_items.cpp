// Item lists of list boxes and combo boxes: ordered strings with data words and selected
// flags, and the case-insensitive searches of the select-string and find-string messages.
// Called by list_box.cpp and combo_box.cpp.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/list_box_items.h"

// Makes room for one more item; 1 / 0 when memory ran out.
static int growItemList(PlatItemList* list)
{
    if (list->count < list->capacity)
        return 1;
    int capacity = list->capacity ? list->capacity * 2 : 16;
    PlatListItem* items = (PlatListItem*)realloc(list->items, sizeof(PlatListItem) * capacity);
    if (!items)
        return 0;
    list->items = items;
    list->capacity = capacity;
    return 1;
}

int insertListItem(PlatItemList* list, int index, const char* text)
{
    if (!growItemList(list))
        return -1;
    char* copy = strdup(text ? text : "");
    if (!copy)
        return -1;
    if (index < 0 || index > list->count)
        index = list->count;
    memmove(list->items + index + 1, list->items + index,
            sizeof(PlatListItem) * (size_t)(list->count - index));
    list->items[index].text = copy;
    list->items[index].data = 0;
    list->items[index].selected = 0;
    list->count++;
    return index;
}

int deleteListItem(PlatItemList* list, int index)
{
    if (index < 0 || index >= list->count)
        return -1;
    free(list->items[index].text);
    memmove(list->items + index, list->items + index + 1,
            sizeof(PlatListItem) * (size_t)(list->count - index - 1));
    list->count--;
    return list->count;
}

void clearListItems(PlatItemList* list)
{
    for (int i = 0; i < list->count; i++)
        free(list->items[i].text);
    free(list->items);
    list->items = nullptr;
    list->count = list->capacity = 0;
}

// Whether `item` begins with (or, exact, equals) `text`, ignoring ASCII case.
static int matchesItem(const char* item, const char* text, int exact)
{
    size_t length = strlen(text);
    for (size_t i = 0; i < length; i++)
        if (tolower((unsigned char)item[i]) != tolower((unsigned char)text[i]))
            return 0;
    return exact ? item[length] == '\0' : 1;
}

int findListItem(const PlatItemList* list, int start, const char* text, int exact)
{
    if (!text || list->count == 0)
        return -1;
    if (start < -1 || start >= list->count)
        start = -1;
    for (int step = 1; step <= list->count; step++) {
        int index = (start + step) % list->count;
        if (matchesItem(list->items[index].text, text, exact))
            return index;
    }
    return -1;
}

int copyListItemText(const PlatItemList* list, int index, char* buffer)
{
    if (index < 0 || index >= list->count)
        return -1;
    int length = (int)strlen(list->items[index].text);
    if (buffer)
        memcpy(buffer, list->items[index].text, (size_t)length + 1);
    return length;
}
