// Modeless panels opened at their placements (each rule against the frame, the main view
// and the screen), the shared panel procedure routing a user's clicks and closes, its
// deafness while a quiet region is open, the window helpers and the colour table entries.
#include <string>

#include "interaction/edit_mode.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/message.h"
#include "platform/window.h"
#include "shell/notices.h"
#include "shell/panel_windows.h"
#include "shell/shell.h"
#include "shell/window_ops.h"
#include "support/headless_fixture.h"
#include "shell/drawing_pens.h"
#include "view/view_redraw.h"

namespace {

const int32_t kSmallPanel = 9200;
const int32_t kWidePanel = 9201;
const int32_t kApplyButton = 20, kNameField = 21;

const PlatDialogItem kPanelItems[] = {
    {kClassEdit, kNameField, "", kWsTabStop, 0, 0, 0, 0},
    {kClassButton, kApplyButton, "Apply", kBsPushButton | kWsTabStop, 0, 0, 0, 0},
};
const PlatDialogTemplate kPanelTemplates[] = {
    {kSmallPanel, kWsCaption | kWsSysMenu, nullptr, nullptr, 8, 100, 60, kPanelItems, 2},
    {kWidePanel, kWsCaption | kWsSysMenu, nullptr, nullptr, 8, 400, 60, kPanelItems, 2},
};

std::string gRouted; // "id/notification" of each command the test handler got

void recordCommand(WindowHandle, int16_t id, int16_t notification)
{
    gRouted += std::to_string(id) + "/" + std::to_string(notification) + " ";
}

PlatRect boundsOf(WindowHandle window)
{
    PlatRect rect = {0, 0, 0, 0};
    platGetWindowRect(window, &rect);
    return rect;
}

class PanelTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        platRegisterDialogTemplates(kPanelTemplates, 2);
        registerTestClass("PanelTestWindow", platDefWindowProc);
        gFrameWindow = platCreateWindow(0, "PanelTestWindow", "Frame",
                                        kWsOverlappedWindow | kWsVisible, 0, 0, 1000, 760,
                                        kNoWindow, 0, nullptr);
        gMainViewWindow = platCreateWindow(0, "PanelTestWindow", "View",
                                           kWsOverlappedWindow | kWsVisible, 20, 60, 700, 560,
                                           kNoWindow, 0, nullptr);
        gPanelPositionPreference = kPanelsAtViewTopRight;
        gPanelRowPoint = PanelPlacement{0, 0};
        gRouted.clear();
        gQuietUpdate = 0;
    }
    void TearDown() override
    {
        addToolWindowRoute(&gCurrentToolPanel, nullptr);
        destroyWindowQuietly(gCurrentToolPanel);
        gCurrentToolPanel = kNoWindow;
        closeEditNote();
        gMainViewWindow = kNoWindow;
        gFrameWindow = kNoWindow;
        HeadlessTest::TearDown();
    }
};

TEST_F(PanelTest, EveryPlacementRule)
{
    int32_t screenWidth = platGetSystemMetric(kSmCxScreen);
    PlatRect view = boundsOf(gMainViewWindow);
    PlatRect viewClient;
    platGetClientRect(gMainViewWindow, &viewClient);
    PlatPoint viewOrigin = {0, 0};
    platClientToScreen(gMainViewWindow, &viewOrigin);
    PlatRect frame = boundsOf(gFrameWindow);
    PlatRect frameClient;
    platGetClientRect(gFrameWindow, &frameClient);

    // Measure the panel once to know W and H.
    WindowHandle probe = openPanelDialog(kSmallPanel, "probe", nullptr);
    PlatRect probeBounds = boundsOf(probe);
    destroyWindowQuietly(probe);
    int32_t w = probeBounds.right - probeBounds.left;
    int32_t h = probeBounds.bottom - probeBounds.top;

    PanelPlacement literal = {300, 200};
    struct Case {
        const char* name;
        PanelPlacement* record;
        int16_t preference;
        int32_t x, y;
    };
    Case cases[] = {
        {"literal", &literal, kPanelsAtViewTopRight, 300, 200},
        {"screen top left", &gPlaceScreenTopLeft, kPanelsAtViewTopRight, 1, 0},
        {"view top right", &gPlaceViewTopRight, kPanelsAtViewTopRight,
         viewOrigin.x + viewClient.right - w, viewOrigin.y - 50},
        {"preferred, default", &gPlacePreferred, kPanelsAtViewTopRight,
         viewOrigin.x + viewClient.right - w, viewOrigin.y - 50},
        {"preferred, outside", &gPlacePreferred, kPanelsOutsideMainWindow, view.right, 20},
        {"row", &gPanelRowPoint, kPanelsAtViewTopRight, view.right, 20},
        {"frame top right", &gPlaceFrameTopRight, kPanelsAtViewTopRight, frame.right - w, frame.top},
        {"bottom right", &gPlaceBottomRight, kPanelsAtViewTopRight,
         viewClient.right - w - 10, viewClient.bottom - h + 10},
        {"bottom left", &gPlaceBottomLeft, kPanelsAtViewTopRight, 10,
         frameClient.bottom - h - 50},
        {"centred", &gPlaceCentred, kPanelsAtViewTopRight, (viewClient.right - w) / 2, -1},
    };
    for (const Case& c : cases) {
        gPanelPositionPreference = c.preference;
        WindowHandle panel = openPanelDialog(kSmallPanel, c.name, c.record);
        ASSERT_NE(kNoWindow, panel) << c.name;
        EXPECT_TRUE(platIsWindowVisible(panel)) << c.name;
        char title[64] = "";
        platGetWindowText(panel, title, sizeof title);
        EXPECT_STREQ(c.name, title);
        PlatRect bounds = boundsOf(panel);
        EXPECT_EQ(c.x, bounds.left) << c.name;
        if (c.y >= 0) {
            EXPECT_EQ(c.y, bounds.top) << c.name;
        }
        EXPECT_EQ(w, bounds.right - bounds.left) << c.name; // placing never resizes
        destroyWindowQuietly(panel);
    }
    EXPECT_LT(view.right + w, screenWidth); // the row cases above had room
    EXPECT_EQ(0, gQuietUpdate);
}

TEST_F(PanelTest, PanelsTooWideForTheRoomBesideTheViewMeetTheScreenEdge)
{
    int32_t screenWidth = platGetSystemMetric(kSmCxScreen);
    gPanelPositionPreference = kPanelsOutsideMainWindow;
    gPanelRowPoint.y = 35;
    PanelPlacement* records[] = {&gPlacePreferred, &gPanelRowPoint, &gPlaceBesideView};
    for (PanelPlacement* record : records) {
        WindowHandle panel = openPanelDialog(kWidePanel, "Wide", record);
        PlatRect bounds = boundsOf(panel);
        EXPECT_EQ(screenWidth, bounds.right);
        if (record != &gPlaceBesideView) {
            EXPECT_EQ(55, bounds.top); // row y + 20
        }
        destroyWindowQuietly(panel);
    }
}

TEST_F(PanelTest, CentredRuleKeepsTheTopBelowTheCaptionRow)
{
    // A view shorter than the panel puts the centred top above 25: it is pulled down.
    platMoveWindow(gMainViewWindow, 20, 0, 700, 60, 1);
    WindowHandle panel = openPanelDialog(kSmallPanel, "Centred", nullptr);
    PlatRect before = boundsOf(panel);
    placePanelCentred(panel);
    PlatRect owner;
    platGetClientRect(gMainViewWindow, &owner);
    int32_t y = (owner.bottom - (before.bottom - before.top)) / 2;
    if (y + before.top < 25)
        y = 25 - before.top;
    EXPECT_EQ(y, boundsOf(panel).top);
    placePanelCentred(kNoWindow); // nothing happens without a panel
    destroyWindowQuietly(panel);
}

TEST_F(PanelTest, ClicksReachTheRouterAndCloseTheEditNote)
{
    gCurrentToolPanel = openPanelDialog(kSmallPanel, "Tool", &gPlaceScreenTopLeft);
    addToolWindowRoute(&gCurrentToolPanel, recordCommand);
    openEditNote(kEditNoteDialog, "Note", nullptr);
    ASSERT_NE(kNoWindow, gEditNoteWindow);

    WindowHandle apply = platGetDlgItem(gCurrentToolPanel, kApplyButton);
    PlatRect rect;
    platGetClientRect(apply, &rect);
    platHeadlessClickOn(apply, rect.right / 2, rect.bottom / 2, kButtonLeft);
    platHeadlessAdvanceClock(100);
    platHeadlessDispatchPending(200);
    EXPECT_NE(std::string::npos, gRouted.find("20/0")) << gRouted;
    EXPECT_EQ(kNoWindow, gEditNoteWindow);

    // A programmatic change of the field stays away from the handler.
    gRouted.clear();
    setDialogItemText(gCurrentToolPanel, kNameField, "changed");
    EXPECT_EQ("", gRouted);
    // So does any command that arrives while a quiet region is open.
    gQuietUpdate = 1;
    platSendMessage(gCurrentToolPanel, kMsgCommand, (uintptr_t)kApplyButton, 0);
    gQuietUpdate = 0;
    EXPECT_EQ("", gRouted);
}

TEST_F(PanelTest, ClosingAPanelRunsItsCloseRoutine)
{
    gCurrentToolPanel = openPanelDialog(kSmallPanel, "Tool", &gPlaceScreenTopLeft);
    WindowHandle panel = gCurrentToolPanel;
    platSendMessage(panel, kMsgClose, 0, 0);
    EXPECT_FALSE(platIsWindow(panel));
    EXPECT_EQ(kNoWindow, gCurrentToolPanel);
}

TEST_F(PanelTest, PlainDialogHandlesNothingItself)
{
    WindowHandle dialog = createPlainDialog((int16_t)kSmallPanel);
    ASSERT_NE(kNoWindow, dialog);
    EXPECT_EQ(gMainViewWindow, platGetOwner(dialog));
    EXPECT_EQ(0, plainDialogProc(dialog, kMsgCommand, 1, 0));
    destroyWindowIfAny(dialog);
    EXPECT_FALSE(platIsWindow(dialog));
    EXPECT_EQ(kNoWindow, createPlainDialog(9999)); // unknown template
}

TEST_F(PanelTest, WindowHelpers)
{
    EXPECT_EQ(0, destroyWindowQuietly(kNoWindow));
    EXPECT_EQ(0, gQuietUpdate);

    WindowHandle panel = openPanelDialog(kSmallPanel, "Helpers", &gPlaceScreenTopLeft);
    moveWindowTo(panel, 150, 120, 0);
    PlatRect bounds;
    getWindowBounds(&bounds, panel);
    EXPECT_EQ(150, bounds.left);
    EXPECT_EQ(120, bounds.top);
    moveWindowTo(panel, 160, 130, 1);
    EXPECT_EQ(panel, platGetActiveWindow());

    resizeWindowQuietly(panel, 240, 180, 1);
    getWindowBoundsQuietly(&bounds, panel);
    EXPECT_EQ(240, bounds.right - bounds.left);
    EXPECT_EQ(180, bounds.bottom - bounds.top);
    EXPECT_EQ(160, bounds.left); // the position stays

    hideWindow(panel);
    EXPECT_FALSE(platIsWindowVisible(panel));
    resizeWindowToRect(panel, PlatRect{0, 0, 200, 150});
    EXPECT_TRUE(platIsWindowVisible(panel));
    getWindowBounds(&bounds, panel);
    EXPECT_EQ(200, bounds.right - bounds.left);

    PlatRect item, itemScreen;
    getDialogItemRectInDialog(panel, kApplyButton, &item);
    getDialogItemScreenRect(panel, kApplyButton, &itemScreen);
    PlatPoint origin = {0, 0};
    platClientToScreen(panel, &origin);
    EXPECT_EQ(itemScreen.left - origin.x, item.left);
    EXPECT_EQ(itemScreen.top - origin.y, item.top);
    moveDialogItemBy(panel, kApplyButton, 5, -3);
    PlatRect moved;
    getDialogItemRectInDialog(panel, kApplyButton, &moved);
    EXPECT_EQ(item.left + 5, moved.left);
    EXPECT_EQ(item.top - 3, moved.top);
    EXPECT_EQ(item.right - item.left, moved.right - moved.left);
    resizeDialogItem(panel, kApplyButton, PlatRect{0, 0, 70, 30});
    getDialogItemRectInDialog(panel, kApplyButton, &moved);
    EXPECT_EQ(item.left + 5, moved.left);
    EXPECT_EQ(70, moved.right - moved.left);

    PlatPoint point = {origin.x + 7, origin.y + 9};
    screenPointToClient(panel, &point);
    EXPECT_EQ(7, point.x);
    EXPECT_EQ(9, point.y);

    WindowHandle other = openPanelDialog(kSmallPanel, "Other", &gPlaceScreenTopLeft);
    bringWindowToFront(panel);
    WindowHandle order[16];
    int count = platListWindowsInZOrder(kNoWindow, order, 16);
    ASSERT_GT(count, 0);
    EXPECT_EQ(panel, order[0]);
    refreshWindow(other);
    EXPECT_TRUE(platIsWindowVisible(other));
    EXPECT_EQ(0, gQuietUpdate);
    destroyWindowQuietly(other);
    destroyWindowQuietly(panel);
}

TEST_F(PanelTest, ColourTableEntriesRemakeTheirSlots)
{
    createDrawingPens();
    ColourTableEntry entries[] = {{5, 65535, 32768, 0}, {999, 256, 511, 0}};
    setColourTableEntries(kNoWindow, 2, entries);
    EXPECT_EQ(platRgb(255, 127, 0), gColourIndexTable[5]);
    EXPECT_EQ(platRgb(0, 1, 0), gColourIndexTable[999]);
    EXPECT_EQ(kGdiKindPen, platGetObjectKind(gSlotPens[5]));
    EXPECT_EQ(kGdiKindBrush, platGetObjectKind(gSlotBrushes[5]));

    int objects = platCountGdiObjects();
    setColourTableEntry(kNoWindow, 5, 0, 0, 65535);
    EXPECT_EQ(platRgb(0, 0, 255), gColourIndexTable[5]);
    EXPECT_EQ(objects, platCountGdiObjects()); // the old pen and brush went
    setColourTableEntry(kNoWindow, 1000, 1, 1, 1); // out of the table: ignored
    EXPECT_EQ(objects, platCountGdiObjects());
}

} // namespace
