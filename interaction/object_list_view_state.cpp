// ============================== Object List View state ==============================
// Owner: the Object List View; set when the panel opens, cleared when it closes.
#include "interaction/object_list_view_state.h"

WindowHandle gObjectListViewWindow = kNoWindow; // closed
PlatRect gObjectListDrawRect = {0, 0, 0, 0};    // set when the panel lays out its list
