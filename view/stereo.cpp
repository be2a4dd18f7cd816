// The drawing matrix of a stereo pair's second eye: the view rotation turned by 3.6
// degrees about the screen's vertical axis, scaled like the main view.
#include "view/stereo.h"

#include <cmath>

#include "core/defaults.h"
#include "view/view_state.h"

void rotateDrawMatrixForStereo()
{
    double scale = gZoomFactor * gZoomBaseScale;
    double theta = 2.0 * 3.14159265358979323846 / 100.0;
    double turn[3][3] = {{std::cos(theta), 0.0, std::sin(theta)},
                         {0.0, 1.0, 0.0},
                         {-std::sin(theta), 0.0, std::cos(theta)}};
    double m[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            m[i][j] = 0.0;
            for (int k = 0; k < 3; k++)
                m[i][j] += gViewRotation[i][k] * turn[k][j];
        }
    int n = modelAxisCount();
    for (int i = 0; i < n; i++) {
        gViewDrawMatrix[i][0] = m[i][0] * scale;
        gViewDrawMatrix[i][1] = -m[i][1] * scale;
        gViewDrawMatrix[i][2] = m[i][2] * scale;
    }
}
