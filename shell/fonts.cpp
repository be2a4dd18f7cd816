// The text fonts: the set of 22 fonts made at start-up, their selectors into the current
// drawing port, the choice by size code, the scaled label font and the dialog font
// setters. Called by the label drawing, the palettes, the panels and the dialogs.
#include "shell/fonts.h"

#include <cstring>

#include "platform/gdi.h"
#include "platform/message.h"
#include "platform/window.h"
#include "shell/drawing_port.h"
#include "shell/frame_window.h"

// ============================== Globals ==============================
GdiHandle gTextFonts[kTextFontCount] = {}; // made by createTextFonts at frame creation
GdiHandle gScaledFont = 0;                 // made and replaced by selectScaledFont

namespace {

const int32_t kTitleLineId = 9999; // the title line control of every dialog template

// Face and height of each font of the set (all of normal weight: the bold faces get their
// boldness from the face name).
struct TextFontSpec {
    const char* face; // face name as asked for
    int16_t height;   // cell height in pixels
};

const TextFontSpec kTextFontSpecs[kTextFontCount] = {
    {"arial", 10},      {"arial", 12},      {"arial", 13},      {"arial", 14},
    {"arial", 16},      {"arial", 18},      {"arial bold", 13}, {"arial bold", 15},
    {"arial bold", 16}, {"arial bold", 18}, {"arial", 10},      {"arial bold", 10},
    {"arial", 12},      {"arial bold", 12}, {"arial", 13},      {"arial bold", 13},
    {"arial", 14},      {"arial bold", 14}, {"symbol", 10},     {"symbol", 12},
    {"symbol", 14},     {"symbol", 16},
};

// selectFontBySizeCode: per size code 9..12 the font for plain and bold in each set.
const int kSizeCodeFonts[4][4] = {
    // plain first, bold first, plain second, bold second
    {kFontArial13, kFontArialBold13, kFontArial10Set2, kFontArialBold10Set2},
    {kFontArial14, kFontArialBold15, kFontArial12Set2, kFontArialBold12Set2},
    {kFontArial16, kFontArialBold16, kFontArial13Set2, kFontArialBold13Set2},
    {kFontArial18, kFontArialBold18, kFontArial14Set2, kFontArialBold14Set2},
};

void selectTextFont(int id)
{
    platSelectObject(gPortDC, gTextFonts[id]);
}

// Sends a font to a window without an immediate redraw.
void sendFont(WindowHandle window, GdiHandle font)
{
    platSendMessage(window, kMsgSetFont, (uintptr_t)font, 0);
}

} // namespace

void createTextFonts()
{
    if (gTextFonts[0])
        return; // made once for the run
    for (int i = 0; i < kTextFontCount; i++)
        gTextFonts[i] = createTextFont(kTextFontSpecs[i].face, kTextFontSpecs[i].height, kFontNormal);
}

GdiHandle createTextFont(const char* face, int16_t height, int16_t weightKind)
{
    PlatFontSpec spec;
    memset(&spec, 0, sizeof spec);
    spec.height = height;
    spec.width = 0;
    spec.weight = weightKind == kFontBold ? kFontWeightBold : kFontWeightNormal;
    spec.charset = kCharsetAnsi;
    strncpy(spec.face, face ? face : "", sizeof spec.face - 1);
    return platCreateFont(&spec);
}

void selectFontArial10() { selectTextFont(kFontArial10); }
void selectFontArial12() { selectTextFont(kFontArial12); }
void selectFontArial13() { selectTextFont(kFontArial13); }
void selectFontArial13b() { selectTextFont(kFontArial13); }
void selectFontArial14() { selectTextFont(kFontArial14); }
void selectFontArial14b() { selectTextFont(kFontArial14); }
void selectFontArial14c() { selectTextFont(kFontArial14); }
void selectFontArial16() { selectTextFont(kFontArial16); }
void selectFontArial18() { selectTextFont(kFontArial18); }
void selectFontArial18b() { selectTextFont(kFontArial18); }
void selectFontArialBold13() { selectTextFont(kFontArialBold13); }
void selectFontArialBold15() { selectTextFont(kFontArialBold15); }
void selectFontArialBold16() { selectTextFont(kFontArialBold16); }
void selectFontArialBold18() { selectTextFont(kFontArialBold18); }
void selectFontArial10Set2() { selectTextFont(kFontArial10Set2); }
void selectFontArialBold10() { selectTextFont(kFontArialBold10Set2); }
void selectFontArial12Set2() { selectTextFont(kFontArial12Set2); }
void selectFontArialBold12() { selectTextFont(kFontArialBold12Set2); }
void selectFontArial13Set2() { selectTextFont(kFontArial13Set2); }
void selectFontArialBold13Set2() { selectTextFont(kFontArialBold13Set2); }
void selectFontArial14Set2() { selectTextFont(kFontArial14Set2); }
void selectFontArialBold14() { selectTextFont(kFontArialBold14Set2); }
void selectFontSymbol10() { selectTextFont(kFontSymbol10); }
void selectFontSymbol12() { selectTextFont(kFontSymbol12); }
void selectFontSymbol14() { selectTextFont(kFontSymbol14); }
void selectFontSymbol16() { selectTextFont(kFontSymbol16); }

void selectFontBySizeCode(int16_t sizeCode, int16_t bold, int16_t secondSet)
{
    if (sizeCode < 9 || sizeCode > 12)
        return;
    int column = (secondSet ? 2 : 0) + (bold ? 1 : 0);
    selectTextFont(kSizeCodeFonts[sizeCode - 9][column]);
}

// Only the label text kinds get a scaled font; the font it replaces is deleted only when
// it is the scaled font of an earlier call, never a font of the set or a dialog font.
void selectScaledFont(int16_t textKind, int16_t size)
{
    if (textKind != 1 && textKind != 4 && textKind != 6)
        return;
    int16_t height = (int16_t)(int32_t)(size * 1.5);
    GdiHandle font = createTextFont("arial", height, kFontNormal);
    GdiHandle previous = platSelectObject(gPortDC, font);
    if (gScaledFont && previous == gScaledFont)
        platDeleteObject(previous);
    else if (gScaledFont && gScaledFont != previous)
        platDeleteObject(gScaledFont); // no longer selected here: nothing else holds it
    gScaledFont = font;
}

bool isStandardArialFont(GdiHandle font)
{
    if (!font)
        return false;
    for (int i = kFontArial10; i <= kFontArial18; i++)
        if (gTextFonts[i] == font)
            return true;
    return false;
}

void setControlDialogFont(WindowHandle control)
{
    sendFont(control, gSansFont12);
}

void setDialogTitleLineFont(WindowHandle dialog)
{
    WindowHandle title = platGetDlgItem(dialog, kTitleLineId);
    if (title != kNoWindow)
        sendFont(title, gArialFont16);
}

void setDialogItemSmallFont(WindowHandle dialog, int16_t controlId)
{
    WindowHandle item = platGetDlgItem(dialog, controlId);
    if (item != kNoWindow)
        sendFont(item, gArialFont14);
}
