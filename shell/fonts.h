// The text fonts of the views and panels: the fixed set made once at start-up, the font
// maker, one selector per font into the current drawing port, the choice by size code,
// the scaled label font, and the setters of the three dialog fonts. Called by the label
// drawing of every view, the palettes, the panels and the dialogs.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Weight kinds of createTextFont.
const int16_t kFontNormal = 1; // weight 400
const int16_t kFontBold = 2;   // weight 700

// The fonts of the set, in the order they are made.
enum TextFontId {
    kFontArial10, kFontArial12, kFontArial13, kFontArial14, kFontArial16, kFontArial18,
    kFontArialBold13, kFontArialBold15, kFontArialBold16, kFontArialBold18,
    kFontArial10Set2, kFontArialBold10Set2, kFontArial12Set2, kFontArialBold12Set2,
    kFontArial13Set2, kFontArialBold13Set2, kFontArial14Set2, kFontArialBold14Set2,
    kFontSymbol10, kFontSymbol12, kFontSymbol14, kFontSymbol16,
    kTextFontCount
};

extern GdiHandle gTextFonts[kTextFontCount]; // TextFontId; made by createTextFonts, never deleted
extern GdiHandle gScaledFont;                // the label font of the last selectScaledFont; 0 when none

// Makes the 22 fonts of the set; a second call does nothing.
void createTextFonts();
// One font of the face and height (pixels) with weight kind 1 normal or 2 bold; every
// other attribute fixed (not italic, ANSI, mapper-chosen width).
GdiHandle createTextFont(const char* face, int16_t height, int16_t weightKind);

// Selectors: select their font into gPortDC (the previous font is not deleted).
void selectFontArial10();
void selectFontArial12();
void selectFontArial13();
void selectFontArial13b();
void selectFontArial14();
void selectFontArial14b();
void selectFontArial14c();
void selectFontArial16();
void selectFontArial18();
void selectFontArial18b();
void selectFontArialBold13();
void selectFontArialBold15();
void selectFontArialBold16();
void selectFontArialBold18();
void selectFontArial10Set2();
void selectFontArialBold10();
void selectFontArial12Set2();
void selectFontArialBold12();
void selectFontArial13Set2();
void selectFontArialBold13Set2();
void selectFontArial14Set2();
void selectFontArialBold14();
void selectFontSymbol10();
void selectFontSymbol12();
void selectFontSymbol14();
void selectFontSymbol16();

// Selects a font by size code 9..12, bold flag and set; other codes select nothing.
void selectFontBySizeCode(int16_t sizeCode, int16_t bold, int16_t secondSet);
// Text kinds 1, 4 and 6: selects a new Arial of height size x 1.5 and deletes the scaled
// font of the previous call; other kinds change nothing.
void selectScaledFont(int16_t textKind, int16_t size);
// True for the six standard Arial fonts of the first set.
bool isStandardArialFont(GdiHandle font);

// Dialog fonts: the control gets gSansFont12; the title line (id 9999) gArialFont16; an
// item gArialFont14. Nothing when the control does not exist.
void setControlDialogFont(WindowHandle control);
void setDialogTitleLineFont(WindowHandle dialog);
void setDialogItemSmallFont(WindowHandle dialog, int16_t controlId);
