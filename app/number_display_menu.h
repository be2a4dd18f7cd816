// The number display items of the View menu (menu 404): item 12 "Show Number" / "Hide
// Number" and item 17 "Shut Invisible Node", put in front of the View menu's handler at
// start-up. Called by installServices.
#pragma once

// Puts the number display items in front of the View menu's handler (once).
void installNumberDisplayCommands();
