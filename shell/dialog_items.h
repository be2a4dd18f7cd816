// Dialog item helpers: how every dialog, panel and tool window of the program writes and
// reads its controls (texts, numbers in the program's format, check boxes, radio
// buttons, combo choices, enabled and shown states, pictures), the field readers and
// range validators, the Return-key and released-button tests, and the label choice by
// interface language. Called from nearly every subsystem.
//
// Design notes: every writer that changes a control raises gQuietUpdate (shell/shell.h)
// just before its platform call and lowers it just after, so dialog and panel
// procedures ignore the notifications the change provokes. The flag is a plain byte: a
// helper used inside a region its caller made quiet ends that region early. A reader
// that fails leaves its destination untouched.
#pragma once

#include <cstdint>

#include "platform/message.h"
#include "platform/types.h"

// The empty-number marker: a real written as this value shows as an empty field.
const double kEmptyNumber = 1e99;

// The item text buffer callers read into: 254 characters and a terminating zero.
const int kDialogTextSize = 255;

// The notice of a typed number that cannot be taken (letters, nothing, out of range, too
// long) where the field has no notice of its own.
const char* const kInvalidNumberNotice = "Invalid numeric value.";

// Interface language codes of gUiLanguage.
const int16_t kLanguageEnglish = 0;
const int16_t kLanguageKorean = 1;
const int16_t kLanguageJapanese = 2;
const int16_t kLanguageChinese = 3;

extern int16_t gUiLanguage; // interface language code (kLanguage*); 0 English in every run

// ---- Writers (quiet unless noted) -------------------------------------------------------

// Sets the item text; the platform's success flag (1 / 0).
int setDialogItemText(WindowHandle dialog, int32_t item, const char* text);
// The same as setDialogItemText.
int setDialogItemLabel(WindowHandle dialog, int32_t item, const char* text);
// Sets an empty text.
int clearDialogItemText(WindowHandle dialog, int32_t item);
// Writes the value as a signed decimal integer.
int setDialogItemInt(WindowHandle dialog, int32_t item, int32_t value);
// Writes the value with "%g" and three-digit exponents; kEmptyNumber writes an empty text.
int setDialogItemNumber(WindowHandle dialog, int32_t item, double value);
// Cuts the value toward zero after `decimals` decimals, then writes it as above.
int setDialogItemNumberTruncated(WindowHandle dialog, int32_t item, double value,
                                 int16_t decimals);
// Sets the text of the interface language (English, Korean, Chinese, Japanese; any but
// English may be null and then falls back to English); another code changes nothing.
void setDialogItemTextByLanguage(WindowHandle dialog, int32_t item, const char* english,
                                 const char* korean, const char* chinese, const char* japanese);
// The same choice; the result of the text change, 0 when nothing was set.
int setDialogItemLabelByLanguage(WindowHandle dialog, int32_t item, const char* english,
                                 const char* korean, const char* chinese, const char* japanese);
// The text chosen by the language rule above; null for a code other than 0 to 3. Also
// used by the menu and combo box helpers.
const char* chooseTextByLanguage(const char* english, const char* korean, const char* chinese,
                                 const char* japanese);
// Check box on for a non-zero flag, off otherwise.
void setDialogCheckBox(WindowHandle dialog, int32_t item, int flag);
// Sets the check state 0 off, 1 on, 2 undetermined.
void setDialogCheckState(WindowHandle dialog, int32_t item, int16_t state);
// Turns on `onItem` and off the other radio buttons of first..last.
void setDialogRadioButton(WindowHandle dialog, int32_t firstItem, int32_t lastItem,
                          int32_t onItem);
// Selects the entry at the 1-based position of the combo box; 0 clears the selection.
void setDialogComboChoice(WindowHandle comboBox, int16_t position);
void disableDialogItem(WindowHandle dialog, int32_t item);
void disableDialogControl(WindowHandle dialog, int32_t item);
void enableDialogItem(WindowHandle dialog, int32_t item);
void enableDialogControl(WindowHandle dialog, int32_t item);
// Disables control 1; when no window then has the keyboard focus, gives it to the dialog.
// Not quiet.
void disableDialogOkButton(WindowHandle dialog);
void enableDialogOkButton(WindowHandle dialog); // not quiet
void showDialogItem(WindowHandle dialog, int32_t item); // not quiet
void hideDialogItem(WindowHandle dialog, int32_t item); // not quiet
// Masks the bitmap with the button-face brush and shows it in the static control; nothing
// without a bitmap. Not quiet.
void setDialogItemPicture(WindowHandle dialog, int32_t item, GdiHandle bitmap);
// Shows the bitmap unchanged in the static control and redraws it at once; nothing
// without a bitmap. Not quiet.
void setDialogItemBitmap(WindowHandle dialog, int32_t item, GdiHandle bitmap);
// Masks and shows again the bitmap the static control shows now. Not quiet.
void refreshDialogItemPicture(WindowHandle dialog, int32_t item);

// ---- Readers and validators -------------------------------------------------------------

// Copies the item text (at most 254 characters) into a kDialogTextSize buffer; true when
// it is not empty. Not quiet.
bool getDialogItemText(WindowHandle dialog, int32_t item, char* buffer);
// True and *value stored when the text is a whole signed decimal integer. A text longer
// than the read buffer (254 characters) is refused, never read cut.
bool getDialogItemInt(WindowHandle dialog, int32_t item, int32_t* value);
// True and *value stored when the text is not empty and reads strictly between -1e29 and
// 1e29 (a text without a leading number reads 0); a text longer than 254 characters is
// refused.
bool getDialogItemNumber(WindowHandle dialog, int32_t item, double* value);
// The reader of a finished entry: true and *value stored only when the whole text is one
// number strictly between -1e29 and 1e29 (no letters, nothing after the number, not
// empty, not longer than 254 characters). The fields that tell the user about a refused
// entry read with it.
bool getDialogItemWholeNumber(WindowHandle dialog, int32_t item, double* value);
// True when the check box is on or undetermined.
bool isDialogCheckBoxOn(WindowHandle dialog, int32_t item);
// An integer in low..high (both allowed) stored as 16 bits; false for a negative 16-bit
// item number, an unreadable field or a value out of range.
bool getDialogItemShortInRange(WindowHandle dialog, int32_t item, int16_t low, int16_t high,
                               int16_t* value);
// A real in low..high (both allowed); false as above.
bool getDialogItemNumberInRange(WindowHandle dialog, int32_t item, double low, double high,
                                double* value);
// Reads a 1-based row number into the 0-based *index, clamped to low..count-1 (the field
// is rewritten when clamped); false when unreadable or equal to the current index.
bool readDialogItemIndex(WindowHandle dialog, int32_t item, int32_t low, int32_t count,
                         int32_t* index);

// ---- Keys and buttons -------------------------------------------------------------------

// True while the Return key is held (tested under the quiet flag); the arguments are
// not used.
bool isReturnKeyDown(WindowHandle window, int32_t item, int flag);
// Takes one pending event; none pending: true. Otherwise copies its record into
// `message` and, when Return is held, sets *keyWord to 1 and returns true; else false.
bool pollEventForReturnKey(PlatMessage* message, int16_t* keyWord);
// 1 or 2 when a mouse press was released over control 1 or 2 of the dialog, else -1.
int findReleasedDialogButton(WindowHandle dialog);
// Always -1: the answer when no button was hit.
int noReleasedButton();

// ---- Compatibility no-ops ---------------------------------------------------------------
void noOpWindowCall3(WindowHandle window, int32_t value);
void noOpWindowCall4(WindowHandle window, int32_t value);
void noOpValueCall(intptr_t value);
