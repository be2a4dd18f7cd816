// The one place where the slots of core/services.h are filled: each slot gets the routine
// of the folder that owns the service.
#include "core/services.h"

void installServices()
{
    // ---- Owned by the application shell's services (shell/) ----

    // ---- Owned by view/ and interaction/ ----

    // ---- Owned by files/, geometry/, mesh/, attributes/, solver/, post/ and the rest ----

    // ---- Owned by start-up, dispatch and window procedures (app/) ----
}
