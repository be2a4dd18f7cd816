// The current screen preferences with their defaults; the preference file and the
// Preferences sheet overwrite them.
#include "view/screen_preferences.h"

ScreenPreferences gScreenColours = {3, 1, 1, 1}; // 1024x768, remembered size, white background, dialogs top right
