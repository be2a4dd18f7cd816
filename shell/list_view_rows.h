// Appending rows to a report list view. Called by the list dialogs of the program.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Inserts a text item (sub-item 0) at the end of the list view; its index, -1 on failure.
int32_t appendListViewItem(WindowHandle listView, const char* text);
