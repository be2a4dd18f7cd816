// ============================== Solver preferences ==============================
// Preference values of the Solver Preferences page read outside the preference code.
// Owner: the preferences; read from the preferences file and changed on their page.
#include "view/solver_preferences.h"

int16_t gNodalConstraintMethod = kConstraintStaticCondensation; // until the preferences are read
