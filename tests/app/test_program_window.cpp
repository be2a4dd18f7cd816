// The frame window of the running program as a user handles it: the menu bar from the
// keyboard (Alt with the first letter of a title, Alt alone, F10, from the frame or with
// the model view holding the focus) runs the chosen item as a click does; a frame shrunk
// to 400 x 300 and enlarged again shows its palette, trackball, zoom dial and coordinate
// panel as before; a tool panel opens beside the model view's scroll bar, not over it.
#include <sstream>
#include <string>
#include <vector>

#include "geometry/drawing_modes.h"
#include "platform/common_dialogs.h"
#include "platform/files.h"
#include "platform/input.h"
#include "shell/frame_window.h"
#include "shell/menus.h"
#include "shell/tool_palettes.h"
#include "support/program_fixture.h"

namespace {

// Queues the keys of a sequence: tokens apart by blanks, "Alt+F" (Alt held over F), "Alt",
// "F10", the arrows, "Return", "Escape" or a capital letter.
void typeKeys(const std::string& sequence)
{
    struct Named {
        const char* name;
        int key;
    };
    static const Named kNames[] = {{"Alt", kVkMenu},      {"F10", kVkF1 + 9}, {"Down", kVkDown},
                                   {"Up", kVkUp},         {"Left", kVkLeft},  {"Right", kVkRight},
                                   {"Return", kVkReturn}, {"Escape", kVkEscape}};
    std::istringstream tokens(sequence);
    std::string token;
    while (tokens >> token) {
        if (token.rfind("Alt+", 0) == 0) {
            platHeadlessKeyPress(kVkMenu);
            platHeadlessKeyStroke(token[4]);
            platHeadlessKeyRelease(kVkMenu);
            continue;
        }
        int key = token[0];
        for (const Named& named : kNames)
            if (token == named.name)
                key = named.key;
        platHeadlessKeyStroke(key);
    }
}

// What the Open dialogs the user cancelled were opened from.
struct OpenDialogSeen {
    int count = 0;            // Open dialogs shown
    int fromFileMenu = 0;     // ... while the popup opened last was the File menu
};

void cancelOpenDialog(PlatModalLoop* loop, void* context)
{
    OpenDialogSeen* seen = static_cast<OpenDialogSeen*>(context);
    seen->count++;
    if (gLastPopupMenu != 0 && gLastPopupMenu == getMenuHandle(401))
        seen->fromFileMenu++;
    PlatCommonDialogAnswer answer = {};
    answer.cancel = 1;
    platHeadlessAnswerCommonDialog(loop, &answer);
}

// The pixels of a window's area of the frame's picture (window rectangle, row by row).
std::vector<uint32_t> picturePixelsOf(WindowHandle window)
{
    std::vector<uint32_t> pixels;
    PlatImage* image = nullptr;
    PlatRect area = {0, 0, 0, 0};
    if (!platGetWindowSurface(window, &image, nullptr, &area))
        return pixels;
    for (int32_t y = area.top; y < area.bottom; y++)
        for (int32_t x = area.left; x < area.right; x++) {
            uint32_t value = 0xFFFFFFFF;
            platGetImagePixel(image, x, y, &value);
            pixels.push_back(value & 0x00FFFFFF);
        }
    return pixels;
}

// The visible children of the palette: view tools, coordinate fields and pictures and the
// mouse-tracking window.
int collectChild(WindowHandle child, void* context)
{
    if (platIsWindowVisible(child))
        static_cast<std::vector<WindowHandle>*>(context)->push_back(child);
    return 1;
}

std::vector<WindowHandle> paletteChildren()
{
    std::vector<WindowHandle> children;
    platEnumChildWindows(gToolPaletteWindow, collectChild, &children);
    return children;
}

bool intersects(const PlatRect& a, const PlatRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class ProgramWindowTest : public ProgramTest {
protected:
    // A copy of the test model in the working folder, so that the folder the program makes
    // current (the model's) is the test's own.
    static std::string homeModel()
    {
        std::string copy = std::string(platGetHomeFolder()) + "/window.vnx";
        EXPECT_TRUE(platCopyFile(dataModel("good_with_curves.vnx").c_str(), copy.c_str(), false));
        return copy;
    }
};

} // namespace

TEST_F(ProgramWindowTest, MenuKeysRunTheChosenItemAsAClickDoes)
{
    // Each sequence reaches File > Open... (the second item), whose dialog the user
    // cancels; the bar titles carry no mnemonic, so Alt+F goes by the first letter.
    const char* sequences[] = {
        "Alt+F O Return",            // "&Open..." and "&Open Recent" share O
        "Alt Down Down Return",      // Alt alone selects File, Down opens it
        "F10 Return Down Return",
        "Alt+E Left Down Return",    // from Edit back to File
    };
    OpenDialogSeen seen;
    platHeadlessAddModalHandler(kModalCommonDialog, kCommonDialogOpenFile, nullptr, cancelOpenDialog,
                                &seen, 0);
    // After each sequence: the dialogs seen so far.
    std::vector<int> counts;
    for (const char* sequence : sequences)
        step([sequence, &counts, &seen] {
            counts.push_back(seen.count);
            typeKeys(sequence);
        });
    // The same with the model view holding the focus, as after a click in it: the keys go
    // to the view, the menu is the frame's.
    bool viewHadFocus = false;
    step([&] {
        counts.push_back(seen.count);
        platSetFocus(gMainViewWindow);
        viewHadFocus = platGetFocus() == gMainViewWindow;
        typeKeys("Alt+F O Return");
    });
    step([&] { counts.push_back(seen.count); });
    runProgram(homeModel().c_str());
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(seen.fromFileMenu, 5);
    EXPECT_TRUE(viewHadFocus);
}

TEST_F(ProgramWindowTest, ShrinkingToFourHundredByThreeHundredAndBackKeepsThePalette)
{
    PlatRect original = {0, 0, 0, 0};
    std::vector<WindowHandle> children;
    std::vector<std::vector<uint32_t>> before;
    PlatRect shrunk = {0, 0, 0, 0};
    int trackballShownSmall = -1;
    step([&] {
        platGetWindowRect(gFrameWindow, &original);
        children = paletteChildren();
        for (WindowHandle child : children)
            before.push_back(picturePixelsOf(child));
        savePicture("window_before_resize");
        PlatRect small = {original.left, original.top, original.left + 400, original.top + 300};
        platHeadlessUserResize(gFrameWindow, &small);
    });
    step([&] {
        platGetWindowRect(gFrameWindow, &shrunk);
        trackballShownSmall = platIsWindowVisible(gTrackballWindow);
        savePicture("window_small");
        platHeadlessUserResize(gFrameWindow, &original);
    });
    std::vector<int> visibleAfter;
    std::vector<std::vector<uint32_t>> after;
    PlatRect restored = {0, 0, 0, 0};
    step([&] {
        platGetWindowRect(gFrameWindow, &restored);
        for (WindowHandle child : children) {
            visibleAfter.push_back(platIsWindowVisible(child));
            after.push_back(picturePixelsOf(child));
        }
        savePicture("window_enlarged_again");
    });
    runProgram(homeModel().c_str());
    EXPECT_EQ(shrunk.right - shrunk.left, 400);
    EXPECT_EQ(shrunk.bottom - shrunk.top, 300);
    EXPECT_EQ(trackballShownSmall, 1);   // clipped by the small frame, never hidden
    EXPECT_EQ(restored.right - restored.left, original.right - original.left);
    EXPECT_EQ(restored.bottom - restored.top, original.bottom - original.top);
    // The trackball, the zoom dial, the coordinate panel's fields and pictures: painted
    // again exactly as before.
    ASSERT_GE(children.size(), 4u);
    ASSERT_EQ(after.size(), children.size());
    bool hasTrackball = false, hasZoomDial = false;
    for (size_t i = 0; i < children.size(); i++) {
        SCOPED_TRACE(i);
        hasTrackball = hasTrackball || children[i] == gTrackballWindow;
        hasZoomDial = hasZoomDial || children[i] == gZoomDialWindow;
        EXPECT_EQ(visibleAfter[i], 1);
        ASSERT_FALSE(before[i].empty());
        EXPECT_TRUE(after[i] == before[i]) << "the child's pixels differ after the resize";
    }
    EXPECT_TRUE(hasTrackball);
    EXPECT_TRUE(hasZoomDial);
}

TEST_F(ProgramWindowTest, ToolPanelOpensBesideTheViewsScrollBarNotOverIt)
{
    PlatRect panel = {0, 0, 0, 0}, view = {0, 0, 0, 0}, viewClient = {0, 0, 0, 0};
    bool opened = false;
    // The circle tool, then Center & Angle Arc from its menu, as the user picks them.
    step([] { platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)kEditModeDrawCircle, 0); });
    step([&] { EXPECT_TRUE(chooseMenuItem(512, 5)); });
    step([&] {
        opened = gCenterAngleArcPanel != kNoWindow && platIsWindowVisible(gCenterAngleArcPanel);
        platGetWindowRect(gCenterAngleArcPanel, &panel);
        platGetWindowRect(gMainViewWindow, &view);
        platGetClientRect(gMainViewWindow, &viewClient);
        PlatPoint origin = {0, 0};
        platClientToScreen(gMainViewWindow, &origin);
        viewClient = {origin.x, origin.y, origin.x + viewClient.right, origin.y + viewClient.bottom};
        savePicture("window_tool_panel");
    });
    runProgram(homeModel().c_str());
    ASSERT_TRUE(opened);
    int32_t bar = platGetSystemMetric(kSmCxVScroll);
    PlatRect verticalBar = {view.right - bar, view.top, view.right, view.bottom};
    PlatRect horizontalBar = {view.left, view.bottom - bar, view.right, view.bottom};
    EXPECT_FALSE(intersects(panel, verticalBar));
    EXPECT_FALSE(intersects(panel, horizontalBar));
    // The rule: right edge on the view's client edge, top 50 above the client's top.
    EXPECT_EQ(panel.right, viewClient.right);
    EXPECT_EQ(panel.top, viewClient.top - 50);
}
