// The dialog item helpers: the number rules as tables (writing with "%g" and three-digit
// exponents, the empty marker, whole-integer and bounded-real reads), the readers and
// range validators on real fields of a dialog, combo choices, check states, language
// labels, and the quiet-update flag keeping programmatic changes away from handlers.
#include <cstring>
#include <string>

#include "interaction/edit_mode.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/message.h"
#include "shell/dialog_items.h"
#include "app/panel_procedure.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "shell/value_validators.h"
#include "support/headless_fixture.h"

namespace {

// ---- The number rules -------------------------------------------------------------------

TEST(ValueRules, RealsAreWrittenWithGAndThreeExponentDigits)
{
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {1e6, "1e+006"},         {0.1, "0.1"},   {123456789.0, "1.23457e+008"},
        {2.5e-7, "2.5e-007"},    {1e99, ""},     {-3.5, "-3.5"},
        {0.0, "0"},              {100000.0, "100000"}, {1e-5, "1e-005"},
        {1e100, "1e+100"},       {-1e99, "-1e+099"},
    };
    for (const Case& c : cases) {
        char text[64] = "junk";
        formatDialogNumber(c.value, text, (int)sizeof text);
        EXPECT_STREQ(c.text, text) << c.value;
    }
}

TEST(ValueRules, IntegersMustBeWholeSignedDecimals)
{
    struct Case { const char* text; bool ok; int32_t value; };
    const Case cases[] = {
        {"12", true, 12},        {"  -7", true, -7},     {"12 ", false, 0},
        {"+5", false, 0},        {"", false, 0},         {"1.5", false, 0},
        {"abc", false, 0},       {"-", false, 0},        {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"0", true, 0},        {"1e3", false, 0},
    };
    for (const Case& c : cases) {
        int32_t value = 555; // a failed read must leave it alone
        EXPECT_EQ(c.ok, parseDialogInt(c.text, &value)) << "'" << c.text << "'";
        EXPECT_EQ(c.ok ? c.value : 555, value) << "'" << c.text << "'";
    }
}

TEST(ValueRules, RealsReadOnlyStrictlyInsideTheLimit)
{
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"12abc", true, 12.0},   {"abc", true, 0.0},     {"", false, 0.0},
        {"1e29", false, 0.0},    {"-1e29", false, 0.0},  {"9.9e28", true, 9.9e28},
        {"-9.9e28", true, -9.9e28}, {" 3.5", true, 3.5}, {"-2.5e-3", true, -2.5e-3},
        {"1e99", false, 0.0},    {".5", true, 0.5},      {"1,5", true, 1.0},
    };
    for (const Case& c : cases) {
        double value = 7.25;
        EXPECT_EQ(c.ok, parseDialogReal(c.text, &value)) << "'" << c.text << "'";
        EXPECT_EQ(c.ok ? c.value : 7.25, value) << "'" << c.text << "'";
    }
}

// A finished entry must be one number and nothing else: what the lenient rule reads as
// its leading number (or 0) is refused here.
TEST(ValueRules, AFinishedEntryIsOneNumberAndNothingElse)
{
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"12abc", false, 0.0},   {"abc", false, 0.0},     {"", false, 0.0},
        {"  ", false, 0.0},      {"1e29", false, 0.0},    {"9.9e28", true, 9.9e28},
        {" -2.5e-3 ", true, -2.5e-3}, {".5", true, 0.5},  {"1,5", false, 0.0},
        {"1e308999", false, 0.0}, {"-1e308999", false, 0.0}, {"1e3 x", false, 0.0},
        {"0x10", false, 0.0},    {"inf", false, 0.0},     {"nan", false, 0.0},
        {"-", false, 0.0},       {"1e", false, 0.0},      {"+4", true, 4.0},
    };
    for (const Case& c : cases) {
        double value = 7.25;
        EXPECT_EQ(c.ok, parseDialogRealWhole(c.text, &value)) << "'" << c.text << "'";
        EXPECT_EQ(c.ok ? c.value : 7.25, value) << "'" << c.text << "'";
    }
}

TEST(ValueRules, TruncationCutsTowardZero)
{
    struct Case { double value; int16_t decimals; const char* text; };
    const Case cases[] = {
        {3.14159, 2, "3.14"}, {-2.718, 2, "-2.71"}, {1e99, 2, ""},
        {9.99, 0, "9"},       {-0.05, 1, "-0"},     {1234.5678, 1, "1234.5"},
    };
    for (const Case& c : cases) {
        char text[64];
        formatDialogNumber(truncateToDecimals(c.value, c.decimals), text, (int)sizeof text);
        EXPECT_STREQ(c.text, text) << c.value;
    }
}

// ---- Fields of a real dialog ------------------------------------------------------------

const int32_t kFieldsTemplate = 9100;
const int32_t kNumberField = 10, kIntField = 11, kCheck = 12, kRadioA = 13, kRadioB = 14,
              kRadioC = 15, kCombo = 16, kLabel = 17;

const PlatDialogItem kFieldItems[] = {
    {kClassEdit, kNumberField, "", kWsTabStop, 0, 0, 0, 0},
    {kClassEdit, kIntField, "", kWsTabStop, 0, 0, 0, 0},
    {kClassButton, kCheck, "Check", kBsAuto3State | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, kRadioA, "A", kBsAutoRadioButton | kWsGroup, 0, 0, 0, 0},
    {kClassButton, kRadioB, "B", kBsAutoRadioButton, 0, 0, 0, 0},
    {kClassButton, kRadioC, "C", kBsAutoRadioButton, 0, 0, 0, 0},
    {kClassComboBox, kCombo, "", kCbsDropDownList | kWsTabStop, 0, 0, 0, 0},
    {kClassStatic, kLabel, "label", 0, 0, 0, 0, 0},
    {kClassButton, 1, "O.K.", kBsDefPushButton | kWsTabStop, 0, 0, 0, 0},
    {kClassButton, 2, "Cancel", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
};
const PlatDialogTemplate kFieldsDialog = {
    kFieldsTemplate, kWsCaption | kDsModalFrame | kWsVisible, "Fields", nullptr, 8, 0, 0,
    kFieldItems, (int)(sizeof kFieldItems / sizeof kFieldItems[0])};

int gCommandsSeen = 0; // commands that reached the test handler

void countCommand(WindowHandle, int16_t, int16_t)
{
    gCommandsSeen++;
}

class DialogItemsTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        platRegisterDialogTemplate(&kFieldsDialog);
        gUiLanguage = kLanguageEnglish;
        gQuietUpdate = 0;
        gCommandsSeen = 0;
        gCurrentToolPanel = openPanelDialog(kFieldsTemplate, "Fields", &gPlaceScreenTopLeft);
        dialog_ = gCurrentToolPanel;
        ASSERT_NE(kNoWindow, dialog_);
    }
    void TearDown() override
    {
        addToolWindowRoute(&gCurrentToolPanel, nullptr);
        destroyWindowQuietly(gCurrentToolPanel);
        gCurrentToolPanel = kNoWindow;
        HeadlessTest::TearDown();
    }
    std::string textOf(int32_t item)
    {
        char text[kDialogTextSize] = "";
        getDialogItemText(dialog_, item, text);
        return text;
    }
    WindowHandle dialog_ = kNoWindow; // the open fields panel
};

TEST_F(DialogItemsTest, NumbersWrittenAndReadBackThroughTheField)
{
    setDialogItemNumber(dialog_, kNumberField, 1e6);
    EXPECT_EQ("1e+006", textOf(kNumberField));
    double value = 0.0;
    ASSERT_TRUE(getDialogItemNumber(dialog_, kNumberField, &value));
    EXPECT_EQ(1e6, value);

    setDialogItemNumber(dialog_, kNumberField, kEmptyNumber);
    EXPECT_EQ("", textOf(kNumberField));
    value = 42.0;
    EXPECT_FALSE(getDialogItemNumber(dialog_, kNumberField, &value));
    EXPECT_EQ(42.0, value);
    int32_t whole = 17;
    EXPECT_FALSE(getDialogItemInt(dialog_, kNumberField, &whole));
    EXPECT_EQ(17, whole);

    setDialogItemNumberTruncated(dialog_, kNumberField, -2.718, 2);
    EXPECT_EQ("-2.71", textOf(kNumberField));

    setDialogItemText(dialog_, kNumberField, "abc");
    ASSERT_TRUE(getDialogItemNumber(dialog_, kNumberField, &value));
    EXPECT_EQ(0.0, value);
    EXPECT_FALSE(getDialogItemInt(dialog_, kNumberField, &whole));

    setDialogItemInt(dialog_, kIntField, -123);
    EXPECT_EQ("-123", textOf(kIntField));
    ASSERT_TRUE(getDialogItemInt(dialog_, kIntField, &whole));
    EXPECT_EQ(-123, whole);
    clearDialogItemText(dialog_, kIntField);
    char empty[kDialogTextSize];
    EXPECT_FALSE(getDialogItemText(dialog_, kIntField, empty));
    EXPECT_STREQ("", empty);
}

TEST_F(DialogItemsTest, LongTextsAreReadCutTo254Characters)
{
    std::string longText(400, 'x');
    setDialogItemText(dialog_, kNumberField, longText.c_str());
    char buffer[kDialogTextSize + 8];
    std::memset(buffer, '#', sizeof buffer);
    ASSERT_TRUE(getDialogItemText(dialog_, kNumberField, buffer));
    EXPECT_EQ(254u, std::strlen(buffer));
    EXPECT_EQ('#', buffer[kDialogTextSize]); // nothing written past the 255-byte buffer
}

// A number is never read from the part of a long text that fits the read buffer: the
// readers refuse a text longer than 254 characters and leave the destination alone.
TEST_F(DialogItemsTest, NumberReadersRefuseTextsLongerThanTheirBuffer)
{
    const std::string cutToZero = "0." + std::string(300, '0') + "1"; // 254 characters read 0
    const std::string cutToOne = std::string(260, ' ') + "1";         // all blanks in the buffer
    const std::string fits = std::string(250, ' ') + "-17";           // 253 characters
    double value = 5.5;
    int32_t whole = 9;
    setDialogItemText(dialog_, kNumberField, cutToZero.c_str());
    EXPECT_FALSE(getDialogItemNumber(dialog_, kNumberField, &value));
    EXPECT_FALSE(getDialogItemWholeNumber(dialog_, kNumberField, &value));
    EXPECT_EQ(5.5, value);
    setDialogItemText(dialog_, kNumberField, cutToOne.c_str());
    EXPECT_FALSE(getDialogItemInt(dialog_, kNumberField, &whole));
    EXPECT_EQ(9, whole);
    setDialogItemText(dialog_, kNumberField, fits.c_str());
    ASSERT_TRUE(getDialogItemInt(dialog_, kNumberField, &whole));
    EXPECT_EQ(-17, whole);
    ASSERT_TRUE(getDialogItemWholeNumber(dialog_, kNumberField, &value));
    EXPECT_EQ(-17.0, value);
    // The whole-number reader refuses what the lenient one takes.
    setDialogItemText(dialog_, kNumberField, "1e308999");
    EXPECT_FALSE(getDialogItemNumber(dialog_, kNumberField, &value));
    setDialogItemText(dialog_, kNumberField, "12abc");
    ASSERT_TRUE(getDialogItemNumber(dialog_, kNumberField, &value));
    EXPECT_EQ(12.0, value);
    EXPECT_FALSE(getDialogItemWholeNumber(dialog_, kNumberField, &value));
    EXPECT_EQ(12.0, value);
}

TEST_F(DialogItemsTest, RangeValidatorsAcceptBothBoundsOnly)
{
    struct Case { const char* text; bool ok; };
    const Case cases[] = {{"1", true}, {"30", true}, {"0", false}, {"31", false},
                          {"15.5", false}, {"", false}};
    for (const Case& c : cases) {
        setDialogItemText(dialog_, kIntField, c.text);
        int16_t value = -9;
        EXPECT_EQ(c.ok, getDialogItemShortInRange(dialog_, kIntField, 1, 30, &value)) << c.text;
        if (c.ok)
            EXPECT_EQ(std::stoi(c.text), value);
        else
            EXPECT_EQ(-9, value) << c.text;
    }
    setDialogItemText(dialog_, kNumberField, "2.5");
    double real = 0.0;
    EXPECT_TRUE(getDialogItemNumberInRange(dialog_, kNumberField, 2.5, 3.0, &real));
    EXPECT_EQ(2.5, real);
    real = 0.0;
    EXPECT_FALSE(getDialogItemNumberInRange(dialog_, kNumberField, 2.6, 3.0, &real));
    EXPECT_EQ(0.0, real);
    // An item number negative as a 16-bit value is refused before anything is read.
    int16_t value = -9;
    EXPECT_FALSE(getDialogItemShortInRange(dialog_, 65535, -100, 100, &value));
    EXPECT_FALSE(getDialogItemNumberInRange(dialog_, 0x8000, -1.0, 1.0, &real));
}

TEST_F(DialogItemsTest, TypedRowNumberBecomesAClampedIndex)
{
    int32_t index = 3;
    setDialogItemText(dialog_, kIntField, "15");
    EXPECT_TRUE(readDialogItemIndex(dialog_, kIntField, 0, 10, &index));
    EXPECT_EQ(9, index);
    EXPECT_EQ("10", textOf(kIntField)); // the corrected row is written back

    setDialogItemText(dialog_, kIntField, "10"); // the current row: nothing changes
    EXPECT_FALSE(readDialogItemIndex(dialog_, kIntField, 0, 10, &index));
    EXPECT_EQ(9, index);

    setDialogItemText(dialog_, kIntField, "-4");
    EXPECT_TRUE(readDialogItemIndex(dialog_, kIntField, 0, 10, &index));
    EXPECT_EQ(0, index);
    EXPECT_EQ("1", textOf(kIntField));

    setDialogItemText(dialog_, kIntField, "4");
    EXPECT_TRUE(readDialogItemIndex(dialog_, kIntField, 0, 10, &index));
    EXPECT_EQ(3, index);
    EXPECT_EQ("4", textOf(kIntField));

    setDialogItemText(dialog_, kIntField, "x");
    EXPECT_FALSE(readDialogItemIndex(dialog_, kIntField, 0, 10, &index));
    EXPECT_EQ(3, index);
}

TEST_F(DialogItemsTest, ChecksRadiosAndComboChoices)
{
    setDialogCheckBox(dialog_, kCheck, 5);
    EXPECT_EQ(1, platIsDlgButtonChecked(dialog_, kCheck));
    setDialogCheckState(dialog_, kCheck, 2);
    EXPECT_TRUE(isDialogCheckBoxOn(dialog_, kCheck)); // undetermined counts as on
    setDialogCheckBox(dialog_, kCheck, 0);
    EXPECT_FALSE(isDialogCheckBoxOn(dialog_, kCheck));

    setDialogRadioButton(dialog_, kRadioA, kRadioC, kRadioB);
    EXPECT_EQ(0, platIsDlgButtonChecked(dialog_, kRadioA));
    EXPECT_EQ(1, platIsDlgButtonChecked(dialog_, kRadioB));
    EXPECT_EQ(0, platIsDlgButtonChecked(dialog_, kRadioC));

    WindowHandle combo = platGetDlgItem(dialog_, kCombo);
    platSendMessage(combo, kCbAddString, 0, (intptr_t) "first");
    platSendMessage(combo, kCbAddString, 0, (intptr_t) "second");
    setDialogComboChoice(combo, 1);
    EXPECT_EQ(0, platSendMessage(combo, kCbGetCurSel, 0, 0));
    setDialogComboChoice(combo, 2);
    EXPECT_EQ(1, platSendMessage(combo, kCbGetCurSel, 0, 0));
    setDialogComboChoice(combo, 0);
    EXPECT_EQ(kCbErr, platSendMessage(combo, kCbGetCurSel, 0, 0));
}

TEST_F(DialogItemsTest, EnableShowAndTheOkButton)
{
    disableDialogItem(dialog_, kIntField);
    EXPECT_FALSE(platIsWindowEnabled(platGetDlgItem(dialog_, kIntField)));
    enableDialogControl(dialog_, kIntField);
    EXPECT_TRUE(platIsWindowEnabled(platGetDlgItem(dialog_, kIntField)));
    hideDialogItem(dialog_, kLabel);
    EXPECT_FALSE(platIsWindowVisible(platGetDlgItem(dialog_, kLabel)));
    showDialogItem(dialog_, kLabel);
    EXPECT_TRUE(platIsWindowVisible(platGetDlgItem(dialog_, kLabel)));

    // The O.K. button had the focus; disabling it must not leave the dialog without keys.
    platSetFocus(platGetDlgItem(dialog_, 1));
    disableDialogOkButton(dialog_);
    EXPECT_FALSE(platIsWindowEnabled(platGetDlgItem(dialog_, 1)));
    EXPECT_NE(kNoWindow, platGetFocus());
    enableDialogOkButton(dialog_);
    EXPECT_TRUE(platIsWindowEnabled(platGetDlgItem(dialog_, 1)));
}

TEST_F(DialogItemsTest, LabelsFollowTheInterfaceLanguage)
{
    struct Case { int16_t code; const char* chinese; const char* expected; };
    const Case cases[] = {
        {0, "zh", "English"}, {1, "zh", "Korean"}, {2, "zh", "Japanese"},
        {3, "zh", "zh"},      {3, nullptr, "English"}, {5, "zh", "label"},
    };
    for (const Case& c : cases) {
        setDialogItemText(dialog_, kLabel, "label");
        gUiLanguage = c.code;
        setDialogItemTextByLanguage(dialog_, kLabel, "English", "Korean", c.chinese, "Japanese");
        EXPECT_EQ(c.expected, textOf(kLabel)) << c.code;
        setDialogItemText(dialog_, kLabel, "label");
        int result = setDialogItemLabelByLanguage(dialog_, kLabel, "English", "Korean", c.chinese,
                                                  "Japanese");
        EXPECT_EQ(c.expected, textOf(kLabel)) << c.code;
        EXPECT_EQ(c.code <= 3 ? 1 : 0, result) << c.code;
    }
    gUiLanguage = kLanguageEnglish;
}

TEST_F(DialogItemsTest, ProgrammaticChangesNeverReachTheHandler)
{
    addToolWindowRoute(&gCurrentToolPanel, countCommand);
    // Each write makes the field notify its panel; the quiet flag turns the panel deaf.
    setDialogItemText(dialog_, kNumberField, "3");
    setDialogItemNumber(dialog_, kNumberField, 4.0);
    setDialogItemInt(dialog_, kIntField, 5);
    setDialogCheckBox(dialog_, kCheck, 1);
    EXPECT_EQ(0, gCommandsSeen);
    EXPECT_EQ(0, gQuietUpdate);

    // A user's typing does reach it.
    platSetFocus(platGetDlgItem(dialog_, kIntField));
    platHeadlessTypeText("7");
    platHeadlessAdvanceClock(100);
    platHeadlessDispatchPending(100);
    EXPECT_GT(gCommandsSeen, 0);
}

TEST_F(DialogItemsTest, TheQuietFlagIsAPlainByteNotACounter)
{
    gQuietUpdate = 1; // a caller's quiet region
    setDialogItemText(dialog_, kLabel, "x");
    EXPECT_EQ(0, gQuietUpdate); // the helper ended it early
    // And while a region is open, the panel reports every message as not handled.
    gQuietUpdate = 1;
    EXPECT_EQ(0, panelDialogProc(dialog_, kMsgCommand, 1, 0));
    gQuietUpdate = 0;
}

TEST_F(DialogItemsTest, ReturnKeyAndReleasedButton)
{
    EXPECT_FALSE(isReturnKeyDown(dialog_, kIntField, 0));
    platHeadlessKeyPress(kVkReturn);
    platHeadlessAdvanceClock(50);
    EXPECT_TRUE(isReturnKeyDown(dialog_, kIntField, 0));
    EXPECT_EQ(0, gQuietUpdate);
    platHeadlessKeyRelease(kVkReturn);
    platHeadlessAdvanceClock(50);
    platHeadlessDispatchPending(100);

    EXPECT_EQ(-1, findReleasedDialogButton(kNoWindow));
    EXPECT_EQ(-1, findReleasedDialogButton(dialog_)); // no button held
    EXPECT_EQ(-1, noReleasedButton());

    // A press over Cancel released there.
    WindowHandle cancel = platGetDlgItem(dialog_, 2);
    PlatRect rect;
    platGetClientRect(cancel, &rect);
    platHeadlessMouseMoveOn(cancel, rect.right / 2, rect.bottom / 2);
    platHeadlessMousePress(kButtonLeft);
    platHeadlessAdvanceClock(50);
    platHeadlessMouseRelease(kButtonLeft);
    EXPECT_EQ(2, findReleasedDialogButton(dialog_));
}

TEST_F(DialogItemsTest, PollForReturnKeyCopiesTheMessage)
{
    PlatMessage message = {};
    int16_t keyWord = 0;
    platHeadlessDispatchPending(1000);
    EXPECT_TRUE(pollEventForReturnKey(&message, &keyWord)); // nothing pending
    EXPECT_EQ(0, keyWord);

    platPostMessage(dialog_, kMsgUser + 5, 11, 22);
    EXPECT_FALSE(pollEventForReturnKey(&message, &keyWord));
    EXPECT_EQ(dialog_, message.hwnd);
    EXPECT_EQ(kMsgUser + 5, message.message);
    EXPECT_EQ(0, keyWord);

    platHeadlessKeyPress(kVkReturn);
    platHeadlessAdvanceClock(50);
    EXPECT_TRUE(pollEventForReturnKey(&message, &keyWord));
    EXPECT_EQ(1, keyWord);
}

} // namespace
