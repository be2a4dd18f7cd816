// The whole program as a user runs it, headless: runApplication with its command line, and
// a script of steps that the "user" takes one at a time whenever the program waits for
// input. When the script is done the frame is closed (a save question is answered
// "Don't Save"). Steps queue scripted input, choose menu items or look at what the
// program shows; what they find is checked by the test after the run or inside the step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/modal.h"
#include "platform/window.h"
#include "app/documents.h"
#include "shell/shell.h"
#include "app/startup.h"
#include "support/headless_fixture.h"
#include "view/view_redraw.h"

class ProgramTest : public HeadlessTest {
protected:
    using Step = std::function<void()>;

    // Adds a step of the user's script.
    void step(Step action) { steps_.push_back(std::move(action)); }

    // Runs the program on a screen of the given size until the script is done and the
    // frame closed; returns the exit code.
    int runProgram(const char* commandLine = nullptr, int32_t screenWidth = 1280,
                   int32_t screenHeight = 1000)
    {
        platSetScreenProfile(screenWidth, screenHeight, 32);
        platHeadlessAddModalAnswer(kModalDialog, kSaveQuestionDialog, nullptr, 3, 0);
        platHeadlessSetIdleHandler(takeNextStep, this);
        return runApplication(nullptr, nullptr, commandLine, kSwShowNormal);
    }

    // The path of a model file among the test data.
    static std::string dataModel(const char* name)
    {
        return std::string(TESSARON_TEST_DATA) + "/model_files/" + name;
    }

    // The pixel of the main view window's client area at (x, y) as the screen shows it
    // (0x00RRGGBB), or 0xFFFFFFFF outside.
public:
    static uint32_t viewPixelAt(int32_t x, int32_t y) { return viewPixel(x, y); }

protected:
    static uint32_t viewPixel(int32_t x, int32_t y)
    {
        PlatPoint point = {x, y};
        platClientToScreen(gMainViewWindow, &point);
        return framePixelAtScreen(point.x, point.y);
    }

    // The frame surface pixel under a screen point (the frame sits at the screen origin).
    static uint32_t framePixelAtScreen(int32_t x, int32_t y)
    {
        PlatImage* image = nullptr;
        uint32_t value = 0xFFFFFFFF;
        PlatRect frame = {0, 0, 0, 0};
        platGetWindowRect(gFrameWindow, &frame);
        if (platGetWindowSurface(gFrameWindow, &image, nullptr, nullptr))
            platGetImagePixel(image, x - frame.left, y - frame.top, &value);
        return value & 0x00FFFFFF;
    }

    // Pixels of the main view's client area (scroll bars left out) that are not the
    // background white.
    static int countDrawnViewPixels()
    {
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(gMainViewWindow, &client);
        int count = 0;
        for (int32_t y = client.top; y < client.bottom; y++)
            for (int32_t x = client.left; x < client.right; x++)
                if (viewPixel(x, y) != 0xFFFFFF)
                    count++;
        return count;
    }

    // The drawn pixels of the main view as a set of (x, y) keys, to compare pictures.
    static std::vector<int64_t> drawnViewPixels()
    {
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(gMainViewWindow, &client);
        std::vector<int64_t> keys;
        for (int32_t y = client.top; y < client.bottom; y++)
            for (int32_t x = client.left; x < client.right; x++)
                if (viewPixel(x, y) != 0xFFFFFF)
                    keys.push_back((int64_t)y * 100000 + x);
        return keys;
    }

    // Chooses the item at the 1-based position of the menu with the number, as a click on
    // the menu item does.
    static bool chooseMenuItem(int16_t menuNumber, int position)
    {
        return platHeadlessChooseMenuItem(gFrameWindow, menuNumber, position) == 1;
    }

    // The item at the 1-based position of the menu with the number, as the user sees it.
    static PlatMenuItemView menuItem(int16_t menuNumber, int position)
    {
        PlatMenuItemView item = {};
        MenuHandle menu = platHeadlessFindMenu(gFrameWindow, menuNumber);
        if (menu)
            platHeadlessGetMenuItem(menu, position, &item);
        return item;
    }

    // Presses a palette button as a click on it does (its command reaches the frame).
    static void pressPaletteButton(int16_t button)
    {
        platPostMessage(gFrameWindow, kMsgCommand, (uintptr_t)button, 0);
    }

    // A left-button press at the first client point of the main view, moves through
    // `points` - 2 evenly spaced points between and the release at the second.
    static void dragInView(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int points = 3)
    {
        std::vector<PlatPoint> path;
        int n = points < 2 ? 1 : points - 1;
        for (int k = 0; k <= n; k++) {
            PlatPoint p = {(x0 * (n - k) + x1 * k) / n, (y0 * (n - k) + y1 * k) / n};
            platClientToScreen(gMainViewWindow, &p);
            path.push_back(p);
        }
        platHeadlessDrag(path.data(), (int)path.size(), kButtonLeft);
    }

    // Clicks at a client point of the main view with the button (kButtonLeft, ...).
    static void clickInView(int32_t x, int32_t y, int button = kButtonLeft)
    {
        platHeadlessClickOn(gMainViewWindow, x, y, button);
    }

    // Writes the frame's picture under the test output folder with the name.
    static void savePicture(const char* name)
    {
        PlatImage* image = nullptr;
        if (!platGetWindowSurface(gFrameWindow, &image, nullptr, nullptr))
            return;
        std::string folder = "test_output";
        platCreateFolder(folder.c_str());
        platCreateFolder((folder + "/program").c_str());
        platWriteImagePng(image, (folder + "/program/" + name + ".png").c_str());
    }

private:
    static int takeNextStep(void* context)
    {
        ProgramTest* test = static_cast<ProgramTest*>(context);
        if (test->next_ < test->steps_.size()) {
            Step action = test->steps_[test->next_++];
            action();
            return 1;
        }
        if (test->closed_)
            return 0; // the close did not end the program
        test->closed_ = true;
        platPostMessage(gFrameWindow, kMsgClose, 0, 0);
        return 1;
    }

    std::vector<Step> steps_; // the user's script
    size_t next_ = 0;         // the next step to take
    bool closed_ = false;     // the frame was asked to close
};
