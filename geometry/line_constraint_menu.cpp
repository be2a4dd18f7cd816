// The Line menu's handler: the item's position minus one is the line constraint. "No
// Contraint" makes the next lines from two picked points; the other constraints need the
// line-constraint tool window, which is not in the program, so their items stay greyed.
#include "geometry/drawing_modes.h"

#include "interaction/edit_mode.h"

void lineMenuCommand(int16_t position)
{
    int16_t constraint = (int16_t)(position - 1);
    if (!isLineMenuItemBuilt(position) || constraint == gLineConstraint)
        return;
    gEditMode = kEditModeDrawLine;
    gLineConstraint = constraint;
    gDrawPointCount = 2;
}

bool isLineMenuItemBuilt(int16_t position)
{
    return position == 1;
}
