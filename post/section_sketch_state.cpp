// The sketch-active test of the freeform section editor. Called by the palette, the
// coordinate panel, the palette commands and the redraw steps.
#include "post/result_views.h"

#include "shell/shell.h"
#include "view/view_redraw.h"

bool isSectionSketchActive()
{
    return gSectionSketchWindow != kNoWindow && gSectionSketchWindow == gMainViewWindow;
}
