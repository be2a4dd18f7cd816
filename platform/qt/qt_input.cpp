// Keys and the cursor of the on-screen back-end: Qt's key codes as the layer's virtual
// keys, with the left and right modifiers told apart by the X key symbol, and the
// layer's current cursor shape shown over every window of the program. Called by the
// host windows (qt_window.cpp) and the back-end's polls (qt_screen.cpp).
#include <QCursor>
#include <QGuiApplication>
#include <Qt>

#include "platform/input.h"
#include "platform/queue_internal.h"
#include "platform/qt/qt_screen.h"

namespace {

// X key symbols of the right-hand modifiers (the left ones are the default).
const uint32_t kSymShiftRight = 0xFFE2;
const uint32_t kSymControlRight = 0xFFE4;
const uint32_t kSymAltRight = 0xFFEA;
const uint32_t kSymAltGr = 0xFE03;

struct KeyPair {
    int qtKey;        // Qt::Key
    int virtualKey;   // kVk*
};

// Keys other than letters, digits and function keys.
const KeyPair kKeyTable[] = {
    {Qt::Key_Backspace, kVkBack},       {Qt::Key_Tab, kVkTab},
    {Qt::Key_Backtab, kVkTab},          {Qt::Key_Return, kVkReturn},
    {Qt::Key_Enter, kVkReturn},         {Qt::Key_Pause, kVkPause},
    {Qt::Key_CapsLock, kVkCapital},     {Qt::Key_Escape, kVkEscape},
    {Qt::Key_Space, kVkSpace},          {Qt::Key_PageUp, kVkPrior},
    {Qt::Key_PageDown, kVkNext},        {Qt::Key_End, kVkEnd},
    {Qt::Key_Home, kVkHome},            {Qt::Key_Left, kVkLeft},
    {Qt::Key_Up, kVkUp},                {Qt::Key_Right, kVkRight},
    {Qt::Key_Down, kVkDown},            {Qt::Key_Insert, kVkInsert},
    {Qt::Key_Delete, kVkDelete},        {Qt::Key_NumLock, kVkNumLock},
    {Qt::Key_Semicolon, kVkOemSemicolon}, {Qt::Key_Colon, kVkOemSemicolon},
    {Qt::Key_Equal, kVkOemPlus},        {Qt::Key_Plus, kVkOemPlus},
    {Qt::Key_Comma, kVkOemComma},       {Qt::Key_Less, kVkOemComma},
    {Qt::Key_Minus, kVkOemMinus},       {Qt::Key_Underscore, kVkOemMinus},
    {Qt::Key_Period, kVkOemPeriod},     {Qt::Key_Greater, kVkOemPeriod},
    {Qt::Key_Slash, kVkOemSlash},       {Qt::Key_Question, kVkOemSlash},
    {Qt::Key_QuoteLeft, kVkOemTilde},   {Qt::Key_AsciiTilde, kVkOemTilde},
    {Qt::Key_BracketLeft, kVkOemOpenBracket}, {Qt::Key_BraceLeft, kVkOemOpenBracket},
    {Qt::Key_Backslash, kVkOemBackslash}, {Qt::Key_Bar, kVkOemBackslash},
    {Qt::Key_BracketRight, kVkOemCloseBracket}, {Qt::Key_BraceRight, kVkOemCloseBracket},
    {Qt::Key_Apostrophe, kVkOemQuote},  {Qt::Key_QuoteDbl, kVkOemQuote},
};

// Shifted digits of the US layout (Qt names the character, not the key).
const int kShiftedDigits[10] = {Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At,
                                Qt::Key_NumberSign, Qt::Key_Dollar, Qt::Key_Percent,
                                Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                Qt::Key_ParenLeft};

// Keys of the numeric keypad.
int keypadKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return kVkNumpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return kVkMultiply;
    case Qt::Key_Plus: return kVkAdd;
    case Qt::Key_Minus: return kVkSubtract;
    case Qt::Key_Period: return kVkDecimal;
    case Qt::Key_Slash: return kVkDivide;
    default: return 0;
    }
}

int gShownCursor = -1;            // layer shape shown, -1 before the first
bool gHeldKeys[256];              // keys pressed through the program's windows, not released
bool gCursorOverridden = false;   // Qt's override cursor is set by this file

} // namespace

// The layer's cursor is one global shape, as the program sets it; shapes that have no
// standard form on the desktop (the program's own cursors) show as the arrow.
void syncCursorShape()
{
    int shape = platGetCursor();
    if (shape == gShownCursor)
        return;
    gShownCursor = shape;
    Qt::CursorShape shown = Qt::ArrowCursor;
    if (shape == kCursorWait)
        shown = Qt::WaitCursor;
    else if (shape == kCursorCross)
        shown = Qt::CrossCursor;
    else if (shape == kCursorNone)
        shown = Qt::BlankCursor;
    if (!gCursorOverridden) {
        QGuiApplication::setOverrideCursor(QCursor(shown));
        gCursorOverridden = true;
    } else {
        QGuiApplication::changeOverrideCursor(QCursor(shown));
    }
}

void applyHostKey(int virtualKey, int down)
{
    if (virtualKey <= 0 || virtualKey > 255)
        return;
    gHeldKeys[virtualKey] = down != 0;
    applyKey(virtualKey, down);
}

// The program lost the keyboard (another program was activated, often by a key held
// here such as Alt): keys pressed here are released, so they do not stay down for good.
void releaseHeldKeys()
{
    for (int key = 1; key < 256; key++) {
        if (!gHeldKeys[key])
            continue;
        gHeldKeys[key] = false;
        applyKey(key, 0);
    }
}

void resetScreenInput()
{
    for (bool& held : gHeldKeys)
        held = false;
    if (gCursorOverridden)
        QGuiApplication::restoreOverrideCursor();
    gCursorOverridden = false;
    gShownCursor = -1;
}

int virtualKeyOfQtKey(int qtKey, uint32_t nativeKeySym, int keypad)
{
    if (qtKey == Qt::Key_Shift)
        return nativeKeySym == kSymShiftRight ? kVkRShift : kVkLShift;
    if (qtKey == Qt::Key_Control)
        return nativeKeySym == kSymControlRight ? kVkRControl : kVkLControl;
    if (qtKey == Qt::Key_Alt || qtKey == Qt::Key_AltGr)
        return nativeKeySym == kSymAltRight || nativeKeySym == kSymAltGr ||
                       qtKey == Qt::Key_AltGr
                   ? kVkRMenu
                   : kVkLMenu;
    if (keypad) {
        int key = keypadKey(qtKey);
        if (key)
            return key;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return kVkA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return kVk0 + (qtKey - Qt::Key_0);
    for (int digit = 0; digit < 10; digit++)
        if (kShiftedDigits[digit] == qtKey)
            return kVk0 + digit;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return kVkF1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : kKeyTable)
        if (pair.qtKey == qtKey)
            return pair.virtualKey;
    return 0;
}
