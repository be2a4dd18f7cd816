// The second eye of a stereo pair: the drawing matrix turned about the screen's vertical
// axis. Called by the stereo wireframe and stereo shaded pictures between saving and
// restoring the drawing matrix.
#pragma once

// Rebuilds gViewDrawMatrix from gViewRotation turned by 3.6 degrees about the vertical
// axis; gViewRotation is left unchanged.
void rotateDrawMatrixForStereo();
