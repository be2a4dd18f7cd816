// The pen selectors of the drawing port: each selects one of the fixed pens into the port
// and writes the colour index and line width that the OpenGL path draws with, so a figure
// gets the same colour and width on either path. Called by the drawing subsystems.
#include "shell/drawing_port.h"

#include "shell/drawing_pens.h"
#include "shell/screen_preferences.h"

namespace {

const int16_t kKeep = -1; // leave gColourIndex or gLineWidth as it is

// Selects the pen and writes the index and the width unless they are kKeep.
void selectPenWith(int penId, int16_t colourIndex, int16_t lineWidth)
{
    platSelectObject(gPortDC, gFixedPens[penId]);
    if (colourIndex != kKeep)
        gColourIndex = colourIndex;
    if (lineWidth != kKeep)
        gLineWidth = lineWidth;
}

// The contrast pens: black (index 15) on a white background, white (10) on a black one.
void selectContrastPenOfWidth(int blackPen, int whitePen, int16_t width)
{
    if (isWhiteBackground())
        selectPenWith(blackPen, 15, width);
    else
        selectPenWith(whitePen, 10, width);
}

} // namespace

bool isWhiteBackground()
{
    return gScreenColours.whiteBackground != 0;
}

void selectPlainBlackPen() { selectPenWith(kPenBlack1, kKeep, kKeep); }
void selectPlainBlackPenB() { selectPenWith(kPenBlack1, kKeep, kKeep); }
void selectContrastPen() { selectContrastPenOfWidth(kPenBlack1, kPenWhite1, 1); }
void selectContrastPen2() { selectContrastPenOfWidth(kPenBlack2, kPenWhite2, 2); }
void selectContrastPen3() { selectContrastPenOfWidth(kPenBlack3, kPenWhite3, 3); }
void selectThickPen20() { selectPenWith(kPenDarkRed2, 20, 2); }
void selectThickPen40() { selectPenWith(kPenDarkGreen2, 40, 2); }
void selectThickPen40Bright() { selectPenWith(kPenGreen2, 40, 2); }
void selectThickPen30() { selectPenWith(kPenBlue2, 30, 2); }
void selectThickPen32() { selectPenWith(kPenSelectionBlue2, 32, 2); }
void selectThickPen54() { selectPenWith(kPenPurple2, 54, 2); }
void selectThickPen23() { selectPenWith(kPenSalmon2, 23, 2); }
void selectWidePen23() { selectPenWith(kPenSalmon3, 23, 3); }
void selectThickPen12() { selectPenWith(kPenGrey2, 12, 2); }
void selectWidePen100() { selectPenWith(kPenThickPurple3, 100, 3); }
void selectWidePinkPen() { selectPenWith(kPenPink3, kKeep, kKeep); }

void selectWideGreyPenByBackground()
{
    selectPenWith(isWhiteBackground() ? kPenGrey239w3 : kPenGrey63w3, kKeep, kKeep);
}

void selectGreyPenByBackground()
{
    selectPenWith(isWhiteBackground() ? kPenGrey223w3 : kPenGrey127Second1, kKeep, kKeep);
}
