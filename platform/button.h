// Button controls run by the layer: push and default push buttons, check boxes (plain,
// automatic, three-state), radio buttons (plain and automatic), group boxes and
// owner-drawn buttons. Called by the dialog manager, the message boxes and the program.
#pragma once

#include <cstdint>

// Button styles (kBs*; the kind is the low four bits, kBsTypeMask in window.h).
const uint32_t kBsPushButton = 0x0000;
const uint32_t kBsDefPushButton = 0x0001;
const uint32_t kBsCheckBox = 0x0002;
const uint32_t kBsAutoCheckBox = 0x0003;
const uint32_t kBsRadioButton = 0x0004;
const uint32_t kBs3State = 0x0005;
const uint32_t kBsAuto3State = 0x0006;
// kBsGroupBox = 0x0007 is in window.h (the hit test needs it)
const uint32_t kBsAutoRadioButton = 0x0009;
const uint32_t kBsOwnerDraw = 0x000B;
const uint32_t kBsLeftText = 0x0020;
const uint32_t kBsNotify = 0x4000;

// Button messages (kBm*).
const uint32_t kBmGetCheck = 0x00F0;
const uint32_t kBmSetCheck = 0x00F1;
const uint32_t kBmGetState = 0x00F2;
const uint32_t kBmSetState = 0x00F3;
const uint32_t kBmSetStyle = 0x00F4;
const uint32_t kBmClick = 0x00F5;

// Check states.
const int kBstUnchecked = 0;
const int kBstChecked = 1;
const int kBstIndeterminate = 2;
const int kBstPushed = 0x0004;   // bit of the get-state answer
const int kBstFocus = 0x0008;    // bit of the get-state answer

// Registers the button class; 1 / 0.
int registerButtonClasses();
