// The number of the one object selected in the current selection mode, shown in the
// palette's number field. Written by the selection routines, read by the coordinate panel.
#pragma once

extern double gTypedObjectNumber; // 1-based number of the one selected object; 0 for none or several
