// Static controls run by the layer: text (left, centred, right), pictures from bitmaps
// set by the program, icons, frames and rectangles used as placeholders, and statics
// that report clicks. Called by the dialog manager, the message boxes and the program.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Static styles (kSs*; the kind is the low five bits). kSsNotify is in window.h.
const uint32_t kSsLeft = 0x0000;
const uint32_t kSsCentre = 0x0001;
const uint32_t kSsRight = 0x0002;
const uint32_t kSsIcon = 0x0003;
const uint32_t kSsBlackRect = 0x0004;
const uint32_t kSsGrayRect = 0x0005;
const uint32_t kSsWhiteRect = 0x0006;
const uint32_t kSsBlackFrame = 0x0007;
const uint32_t kSsGrayFrame = 0x0008;
const uint32_t kSsWhiteFrame = 0x0009;
const uint32_t kSsSimple = 0x000B;
const uint32_t kSsLeftNoWordWrap = 0x000C;
const uint32_t kSsBitmap = 0x000E;
const uint32_t kSsEtchedHorz = 0x0010;
const uint32_t kSsEtchedVert = 0x0011;
const uint32_t kSsEtchedFrame = 0x0012;
const uint32_t kSsTypeMask = 0x001F;
const uint32_t kSsCentreImage = 0x0200;
const uint32_t kSsSunken = 0x1000;

// Static messages (kStm*) and image kinds.
const uint32_t kStmSetIcon = 0x0170;
const uint32_t kStmGetIcon = 0x0171;
const uint32_t kStmSetImage = 0x0172;
const uint32_t kStmGetImage = 0x0173;
const int kImageBitmap = 0;
const int kImageIcon = 1;

// Icons a static can show by id (the standard ones the boxes use).
const int kIconHand = 32513;          // error
const int kIconQuestion = 32514;
const int kIconExclamation = 32515;   // warning
const int kIconAsterisk = 32516;      // information

// Registers the static class; 1 / 0.
int registerStaticClasses();
// Draws one of the standard icons (kIcon*) in code into the rectangle of `dc`; 1 / 0.
int platDrawStandardIcon(DcHandle dc, const PlatRect* rect, int icon);
