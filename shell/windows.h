// The shell's window services that every subsystem calls, in one public header: window
// helpers and operations, modeless panels and their close routes, dialog items and the
// number rules of text fields, list view rows, the message pump and the cursor polls, key
// and mouse tests, the clock, the hover pick routines, the progress window and the main
// tool palette. The topics keep their own headers inside the shell.
#pragma once

#include "shell/clock_mouse.h"
#include "shell/cursor_tracking.h"
#include "shell/dialog_items.h"
#include "shell/hover_picking.h"
#include "shell/list_view_rows.h"
#include "shell/message_pump.h"
#include "shell/panel_routes.h"
#include "shell/panel_windows.h"
#include "shell/points_keys.h"
#include "shell/progress_window.h"
#include "shell/tool_palette_pictures.h"
#include "shell/tool_palettes.h"
#include "shell/value_validators.h"
#include "shell/window_helpers.h"
#include "shell/window_ops.h"
#include "shell/window_text.h"
