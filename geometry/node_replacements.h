// Resolving merged nodes in the curves: after nodes were merged, every curve segment's
// node list, end points, division points and line elements are moved onto the nodes that
// replace them. Called by the curve clean-up of the model database and by node merging.
#pragma once

// For every segment of every curve chain: node-list entries, division points and line
// element nodes whose node has a replacement (its first link) take the replacement; key
// points and point-array end points that sat on a replaced end node (within 1e-5) move
// to the replacement's position. Repeated consecutive nodes are then dropped from each
// node list, and line elements whose two nodes became one are freed.
void applyNodeReplacements();
