// The services a lower folder asks of a higher one. A folder may call only the folders
// below it (scripts/check-folders.py holds the order); where it needs something that a
// higher folder owns (a redraw, a notice, a default kept elsewhere), it calls one of the
// slots below, which the owner fills in installServices (app/services.cpp) at start-up.
// A slot that is not filled does nothing and gives back the neutral value named with it.
#pragma once

#include <cstdint>

// ---- Asked by core/ and model/ -------------------------------------------------------------

// ---- Asked by the application shell's services (shell/) -----------------------------------

// ---- Asked by view/ and interaction/ -------------------------------------------------------

// ---- Asked by files/, geometry/, mesh/, attributes/, solver/, post/ and the rest -----------

// Fills every slot above with its owner's routine; called first thing at start-up (and by
// the test programs before their cases).
void installServices();
