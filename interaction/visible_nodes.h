// The nodes visible on the screen: nodes of shown objects not covered, in front of them, by
// an element of a shown surface mesh. Called by the node number display.
#pragma once

// Sets the visible mark of every node that can be seen on the screen, clears the others.
void markNodesVisibleOnScreen();
