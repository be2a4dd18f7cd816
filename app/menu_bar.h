// The follow-up of the menu bar's building (shell/menu_building.cpp): the Divide menu
// filled from the division lists, the document routine that disables the module's menus,
// and the module's menus armed (disabled until a document opens). Installed as the shell's
// menu-bar slot at start-up.
#pragma once

// Arms the menus of the bar just built: the greenhouse module's (`greenhouse`) or those of
// every other module.
void armBuiltMenuBar(bool greenhouse);
