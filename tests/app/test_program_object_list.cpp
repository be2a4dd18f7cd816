// The Object List View in the running program, as a user meets it: View > Object List View
// on a model with curves, the kind combo switched to the curves, the lines' texts, a picked
// line highlighting its curve in the model view, the reservation kept through an object
// list file (saved, cleared, read back), the refusals of a wrong-kind and a damaged file,
// and the preview with its zoom. The pictures are written under the test output folder.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/tables.h"
#include "interaction/edit_mode.h"
#include "interaction/object_list_view.h"
#include "model/curves.h"
#include "platform/combo_box.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/list_box.h"
#include "platform/message_box.h"
#include "platform/trackbar.h"
#include "shell/menus.h"
#include "support/program_fixture.h"
#include "view/projection.h"

namespace {

const int16_t kViewMenu = 404;        // View
const int kObjectListViewItem = 24;   // "&Object List View"
const uint32_t kHighlight = 0x3F3FFF; // the selection pen

class ProgramObjectListTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    }

    static WindowHandle panelItem(int32_t id) { return platGetDlgItem(gObjectListViewWindow, id); }

    // Chooses entry `kind` (1-based) of the kind combo, as the combo tells its panel.
    static void chooseKind(int kind)
    {
        WindowHandle combo = panelItem(3);
        platSendMessage(combo, kCbSetCurSel, (uintptr_t)(kind - 1), 0);
        platSendMessage(gObjectListViewWindow, kMsgCommand, (uintptr_t)(3 | (kCbnSelChange << 16)), (intptr_t)combo);
    }

    // The lines of the list box.
    static std::vector<std::string> listLines()
    {
        std::vector<std::string> lines;
        WindowHandle list = panelItem(5);
        intptr_t count = platSendMessage(list, kLbGetCount, 0, 0);
        for (intptr_t i = 0; i < count; i++) {
            char text[256] = "";
            platSendMessage(list, kLbGetText, (uintptr_t)i, (intptr_t)text);
            lines.push_back(text);
        }
        return lines;
    }

    // A click on list line `line`, as the user picks it.
    static void clickListLine(int line)
    {
        WindowHandle list = panelItem(5);
        PlatRect rect = {0, 0, 0, 0};
        platSendMessage(list, kLbGetItemRect, (uintptr_t)line, (intptr_t)&rect);
        platHeadlessClickOn(list, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, kButtonLeft);
    }

    // A click on a button of the panel.
    static void clickButton(int32_t id)
    {
        WindowHandle button = panelItem(id);
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(button, &client);
        platHeadlessClickOn(button, client.right / 2, client.bottom / 2, kButtonLeft);
    }

    // Highlight pixels of the main view within 2 pixels of the middle of curve 1 (a line).
    static int highlightOnFirstCurve()
    {
        const CurveRecord* line = gCurveTable[0];
        int32_t a[2], b[2];
        projectPointToWindow(line->startPoint->pos, a);
        projectPointToWindow(line->endPoint->pos, b);
        int count = 0;
        for (int dy = -2; dy <= 2; dy++)
            for (int dx = -2; dx <= 2; dx++)
                if (viewPixelAt((a[0] + b[0]) / 2 + dx, (a[1] + b[1]) / 2 + dy) == kHighlight)
                    count++;
        return count;
    }

    // The next Save or Open dialog answered with the path.
    void answerFileDialog(int dialogKind, const std::string& path)
    {
        answerPath_ = path;
        platHeadlessAddModalHandler(kModalCommonDialog, dialogKind, nullptr, answerWithPath, this, 1);
    }
    static void answerWithPath(PlatModalLoop* loop, void* context)
    {
        PlatCommonDialogAnswer answer = {};
        std::snprintf(answer.path, sizeof answer.path, "%s", static_cast<ProgramObjectListTest*>(context)->answerPath_.c_str());
        platHeadlessAnswerCommonDialog(loop, &answer);
    }

    static std::string homePath(const char* name) { return std::string(platGetHomeFolder()) + "/" + name; }
    static std::string fileText(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void writeFile(const std::string& path, const char* text)
    {
        std::ofstream out(path);
        out << text;
    }
    // Opens the panel from the View menu and lists the curves.
    void openOnCurves()
    {
        step([] { platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)36, 0); }); // fit the view
        step([this] {
            // The menu item is greyed until the menu states enable it; the other cases then
            // reach the panel through the same dispatch the item's click runs.
            opened_ = chooseMenuItem(kViewMenu, kObjectListViewItem);
            if (!opened_ && viaDispatchWhenGreyed_)
                dispatchMenuItem(kViewMenu, kObjectListViewItem, 1);
        });
        step([this] {
            openMode_ = gEditMode;
            openKind_ = gGeometricKind;
            if (gObjectListViewWindow != kNoWindow)
                chooseKind(1);
        });
    }

    // The panel's picture written as a PNG file under the test output folder.
    static void savePanelPicture(const char* name)
    {
        PlatImage* image = nullptr;
        if (!platGetWindowSurface(gObjectListViewWindow, &image, nullptr, nullptr))
            return;
        platCreateFolder("test_output");
        platCreateFolder("test_output/program");
        platWriteImagePng(image, (std::string("test_output/program/") + name + ".png").c_str());
    }

    std::string answerPath_;  // what the user types into the next file dialog
    bool opened_ = false;     // the menu item was chosen
    bool viaDispatchWhenGreyed_ = true; // a greyed item is reached through its dispatch
    int16_t openMode_ = -1;   // the edit mode the panel entered when it opened
    int16_t openKind_ = -1;   // the model's geometric kind then
};

// View > Object List View opens the panel in the model's selection mode; the kind combo lists
// the curves with their lines; a picked line selects and highlights its curve; the panel
// stays open in the selection modes and closes with a drawing mode.
TEST_F(ProgramObjectListTest, OpensFromTheViewMenuListsCurvesAndHighlightsThePickedLine)
{
    std::vector<std::string> lines;
    int16_t curveMode = -1;
    uint8_t firstSelected = 0, secondSelected = 0;
    int light = 0, lightBefore = -1;
    bool openInNodeMode = false, openInDrawMode = true;
    openOnCurves();
    step([&] {
        curveMode = gEditMode;
        lines = listLines();
        lightBefore = highlightOnFirstCurve();
        clickListLine(0);
    });
    step([&] {
        firstSelected = gCurveTable[0]->selected;
        secondSelected = gCurveTable[1]->selected;
        light = highlightOnFirstCurve();
        savePicture("object_list_picked_line");
        setEditMode(kEditModeSelectNode);
    });
    step([&] {
        openInNodeMode = gObjectListViewWindow != kNoWindow;
        setEditMode(kEditModeDrawLine);
    });
    step([&] { openInDrawMode = gObjectListViewWindow != kNoWindow; });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_TRUE(opened_) << "View > Object List View is greyed";
    // The model's geometric kind chooses the first list: volume meshes for a volume model.
    const int16_t modeByKind[4] = {kEditModeSelectSurfaceMesh, kEditModeSelectCurve, -1, kEditModeSelectVolumeMesh};
    ASSERT_TRUE(openKind_ >= 0 && openKind_ <= 3);
    EXPECT_EQ(openMode_, modeByKind[openKind_]);
    EXPECT_EQ(curveMode, kEditModeSelectCurve);
    EXPECT_EQ(lines, std::vector<std::string>({" 1 : ", " 2 : "}));
    EXPECT_EQ(lightBefore, 0);
    EXPECT_EQ(firstSelected, 1);
    EXPECT_EQ(secondSelected, 0);
    EXPECT_GT(light, 0);
    EXPECT_TRUE(openInNodeMode);
    EXPECT_FALSE(openInDrawMode);
}

// Reserve Selection marks the line with "+"; Save reservation list writes the file; Clear
// Reservation drops the mark; Read reservation list brings it back and leaves no temporary
// file beside the list.
TEST_F(ProgramObjectListTest, ReservationGoesThroughAnObjectListFileAndComesBack)
{
    std::string path = homePath("reserved.txt");
    std::vector<std::string> reservedLines, clearedLines, readLines;
    std::string saved;
    bool temporaryLeft = true;
    openOnCurves();
    step([&] { clickListLine(1); });
    step([&] { clickButton(31); }); // Reserve Selection
    step([&] {
        reservedLines = listLines();
        answerFileDialog(kCommonDialogSaveFile, path);
        clickButton(34); // Save reservation list
    });
    step([&] {
        saved = fileText(path);
        temporaryLeft = platFileExists(homePath("Vor__nex").c_str());
        clickButton(32); // Clear Reservation (curve 2 is still selected)
    });
    step([&] {
        clearedLines = listLines();
        answerFileDialog(kCommonDialogOpenFile, path);
        clickButton(35); // Read reservation list
    });
    step([&] { readLines = listLines(); });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(reservedLines, std::vector<std::string>({" 1 : ", "+2 : "}));
    EXPECT_EQ(saved, "      46\n       1       1\n       2");
    EXPECT_FALSE(temporaryLeft);
    EXPECT_EQ(clearedLines, std::vector<std::string>({" 1 : ", " 2 : "}));
    EXPECT_EQ(readLines, std::vector<std::string>({" 1 : ", "+2 : "}));
    EXPECT_TRUE(notices().empty());
}

// A file of another kind and a file naming an unknown object kind get their notices and
// leave the reservation as it was.
TEST_F(ProgramObjectListTest, WrongKindAndDamagedFilesAreRefusedWithTheirNotices)
{
    std::string otherKind = homePath("loads.txt");
    std::string badKind = homePath("damaged.txt");
    writeFile(otherKind, "      45\n       1       1\n       1");
    writeFile(badKind, "      46\n       9       1\n       1");
    std::vector<std::string> before, afterOther, afterBad;
    openOnCurves();
    step([&] { clickListLine(0); });
    step([&] { clickButton(31); });
    step([&] {
        before = listLines();
        answerFileDialog(kCommonDialogOpenFile, otherKind);
        clickButton(35);
    });
    step([&] {
        afterOther = listLines();
        answerFileDialog(kCommonDialogOpenFile, badKind);
        clickButton(35);
    });
    step([&] { afterBad = listLines(); });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(before, std::vector<std::string>({"+1 : ", " 2 : "}));
    EXPECT_EQ(afterOther, before);
    EXPECT_EQ(afterBad, before);
    EXPECT_EQ(notices(), std::vector<std::string>({"Not an object list file. The file type code should be 46 instead of 45.",
                                                   "The object type (9) is invalid."}));
}

// The expander opens the preview, which draws the selected curve inside its black frame;
// moving the zoom trackbar from 6000 to 7000 doubles the zoom; Node Number labels the
// curve's nodes in blue.
TEST_F(ProgramObjectListTest, PreviewDrawsTheSelectedCurveAndTheTrackbarZooms)
{
    int framePixels = 0, curvePixels = 0, widthBefore = 0, widthAfter = 0;
    double zoomAt6000 = 0, zoomAt7000 = 0;
    int curveNodes = 0, bluePixels = 0;
    auto countPreviewColour = [](uint32_t colour) {
        PlatImage* image = nullptr;
        PlatRect client = {0, 0, 0, 0};
        int count = 0;
        if (!platGetWindowSurface(gObjectListViewWindow, &image, &client, nullptr))
            return 0;
        for (int32_t y = gPreviewRect.top; y < gPreviewRect.bottom; y++)
            for (int32_t x = gPreviewRect.left; x < gPreviewRect.right; x++) {
                uint32_t value = 0;
                platGetImagePixel(image, client.left + x, client.top + y, &value);
                count += (value & 0xFFFFFF) == colour;
            }
        return count;
    };
    auto countPreview = [&] {
        PlatImage* image = nullptr;
        PlatRect client = {0, 0, 0, 0};
        framePixels = curvePixels = 0;
        if (!platGetWindowSurface(gObjectListViewWindow, &image, &client, nullptr))
            return;
        for (int32_t y = gPreviewRect.top; y < gPreviewRect.bottom; y++)
            for (int32_t x = gPreviewRect.left; x < gPreviewRect.right; x++) {
                uint32_t value = 0;
                platGetImagePixel(image, client.left + x, client.top + y, &value);
                value &= 0xFFFFFF;
                bool edge = x == gPreviewRect.left || y == gPreviewRect.top || x == gPreviewRect.right - 1 ||
                            y == gPreviewRect.bottom - 1;
                if (edge && value == 0)
                    framePixels++;
                else if (!edge && value != 0xFFFFFF)
                    curvePixels++;
            }
    };
    auto setTrackbar = [](int32_t position) {
        platSendMessage(gObjectListTrackbar, kTbmSetPos, 1, position);
        platSendMessage(gObjectListViewWindow, kMsgHScroll, (uintptr_t)kSbThumbTrack, (intptr_t)gObjectListTrackbar);
    };
    openOnCurves();
    step([&] {
        PlatRect rect;
        platGetWindowRect(gObjectListViewWindow, &rect);
        widthBefore = rect.right - rect.left;
        clickButton(30); // the expander
    });
    step([&] { clickListLine(1); });
    step([&] {
        PlatRect rect;
        platGetWindowRect(gObjectListViewWindow, &rect);
        widthAfter = rect.right - rect.left;
        countPreview();
        savePanelPicture("object_list_preview");
        setTrackbar(6000);
        zoomAt6000 = gPreviewZoom;
        setTrackbar(7000);
        zoomAt7000 = gPreviewZoom;
        savePanelPicture("object_list_preview_zoomed");
        curveNodes = gCurveTable[1]->nodeCount;
        clickButton(27); // Node Number
    });
    step([&] {
        bluePixels = countPreviewColour(0x0000FF);
        savePanelPicture("object_list_preview_node_numbers");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_GT(widthAfter, widthBefore);
    EXPECT_GT(framePixels, 100);
    EXPECT_GT(curvePixels, 20);
    EXPECT_DOUBLE_EQ(zoomAt6000, 1.0);
    EXPECT_DOUBLE_EQ(zoomAt7000, 2.0);
    EXPECT_EQ(bluePixels > 0, curveNodes > 0); // the curve's node numbers in blue
}

// Named objects only hides the unnamed curve and numbers the lines by the named ones; the
// order buttons sort by number or by name; a search text of 64 characters or more gets its
// notice and the first 63 characters still find the curve.
TEST_F(ProgramObjectListTest, FilterOrderAndSearchFollowTheNames)
{
    std::vector<std::string> named, byNumber, byName;
    uint8_t found = 0;
    const std::string longName(70, 'q');
    openOnCurves();
    step([&] {
        std::snprintf(gCurveTable[1]->name, sizeof gCurveTable[1]->name, "%s", "Arch");
        std::snprintf(gCurveTable[0]->name, sizeof gCurveTable[0]->name, "%s", "beam");
        clickButton(22); // By number
    });
    step([&] {
        byNumber = listLines();
        clickButton(23); // Alphabet decending: names A to Z
    });
    step([&] {
        byName = listLines();
        gCurveTable[0]->name[0] = 0;
        clickButton(21); // Named objects only
    });
    step([&] {
        named = listLines();
        std::snprintf(gCurveTable[1]->name, sizeof gCurveTable[1]->name, "%s", std::string(63, 'q').c_str());
        clickButton(21); // every curve again
    });
    step([&] { platSetWindowText(panelItem(25), longName.c_str()); });
    step([&] { found = gCurveTable[1]->selected; });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(byNumber, std::vector<std::string>({" 1 : beam", " 2 : Arch"}));
    EXPECT_EQ(byName, std::vector<std::string>({" 2 : Arch", " 1 : beam"}));
    EXPECT_EQ(named, std::vector<std::string>({" 2 : Arch"}));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(notices(), std::vector<std::string>({"The name should not exceed 64 characters."}));
}

// A right-button drag in the preview pans it once the cursor moved more than 2 pixels.
TEST_F(ProgramObjectListTest, RightButtonDragPansThePreviewPastTwoPixels)
{
    int16_t panAfterTwo[2] = {-1, -1}, panAfterThree[2] = {-1, -1};
    auto dragBy = [](int32_t dx) {
        PlatPoint points[3] = {{gPreviewCentre[0], gPreviewCentre[1]},
                               {gPreviewCentre[0] + dx, gPreviewCentre[1]},
                               {gPreviewCentre[0] + dx, gPreviewCentre[1]}};
        for (PlatPoint& p : points)
            platClientToScreen(gObjectListViewWindow, &p);
        platHeadlessDrag(points, 3, kButtonRight);
    };
    openOnCurves();
    step([&] { clickButton(30); });
    step([&] { clickListLine(0); });
    step([&] { dragBy(2); });
    step([&] {
        panAfterTwo[0] = gPreviewPan[0];
        panAfterTwo[1] = gPreviewPan[1];
        dragBy(3);
    });
    step([&] {
        panAfterThree[0] = gPreviewPan[0];
        panAfterThree[1] = gPreviewPan[1];
        savePanelPicture("object_list_preview_panned");
    });
    runProgram(dataModel("good_with_curves.vnx").c_str());
    EXPECT_EQ(panAfterTwo[0], 0);
    EXPECT_EQ(panAfterTwo[1], 0);
    EXPECT_EQ(panAfterThree[0], 3);
    EXPECT_EQ(panAfterThree[1], 0);
}

} // namespace
