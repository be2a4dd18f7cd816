// Appending a text row to a report list view. Called by the list dialogs.
#include "shell/list_view_rows.h"

#include "platform/list_view.h"
#include "platform/message.h"

// The row goes after the last one: its index is the present item count.
int32_t appendListViewItem(WindowHandle listView, const char* text)
{
    PlatListViewItem item = {};
    item.mask = kLvifText;
    item.item = (int32_t)platSendMessage(listView, kLvmGetItemCount, 0, 0);
    item.subItem = 0;
    item.text = const_cast<char*>(text ? text : "");
    return (int32_t)platSendMessage(listView, kLvmInsertItem, 0, (intptr_t)&item);
}
