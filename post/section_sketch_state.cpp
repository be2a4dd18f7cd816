// The sketch-active test of the freeform section editor. Called by the palette, the
// coordinate panel, the palette commands and the redraw steps.
#include "post/section_sketch_state.h"

#include "post/result_window_handles.h"
#include "view/view_redraw.h"

bool isSectionSketchActive()
{
    return gSectionSketchWindow != kNoWindow && gSectionSketchWindow == gMainViewWindow;
}
