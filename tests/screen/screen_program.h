// The whole program on a private X server, driven as a user drives it: runApplication runs in
// the test process on the screen back-end, and a script of steps, run by a thread timer of
// the layer inside the program's own message loop, sends real X input (the test extension)
// and looks at the screen's pixels. A step may wait for a condition before the script goes
// on; the script ends by quitting the program.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/message.h"
#include "platform/window.h"
#include "screen_support.h"
#include "xlib_grab.h"

#include <chrono>
#include "shell/shell.h"
#include "app/startup.h"
#include "view/view_redraw.h"

namespace screen_test {

class ScreenProgramTest : public ScreenTest {
protected:
    // A step: its action, run once, then a condition that must hold before the next step
    // starts (at most `limitMs` of real time; a step whose condition never holds fails the
    // test and the script goes on).
    struct Step {
        std::string name;
        std::function<void()> action;
        std::function<bool()> ready;
        uint32_t limitMs;
    };

    // A screen of a desktop's size; the program's frame is made to fit it.
    void SetUp() override
    {
        std::string server = startServer(1280, 1000);
        if (!server.empty())
            GTEST_SKIP() << server;
        unsetenv("TESSARON_HEADLESS");
        ASSERT_EQ(kBackendScreen, platChooseBackend(0, nullptr));
        ASSERT_EQ(1, platStartup(kBackendScreen));
        started_ = true;
        std::string problem = input_.open();
        if (!problem.empty())
            GTEST_SKIP() << problem;
        sCurrent = this;
    }

    void TearDown() override
    {
        if (dragThread_.joinable())
            dragThread_.join();
        sCurrent = nullptr;
        ScreenTest::TearDown();
    }

    // Adds a step: `action` runs, then the script waits until `ready` holds (or the pause).
    void step(const std::string& name, std::function<void()> action,
              std::function<bool()> ready = nullptr, uint32_t limitMs = 60000)
    {
        steps_.push_back({name, std::move(action), std::move(ready), limitMs});
    }
    // A pause of real time, for the display server and the program to catch up.
    void pause(uint32_t milliseconds)
    {
        uint64_t* until = &pauseUntil_;
        step("pause", [until, milliseconds] { *until = platGetElapsedMilliseconds() + milliseconds; },
             [until] { return platGetElapsedMilliseconds() >= *until; }, milliseconds + 1000);
    }

    // Runs the program with the command line until the script quits it; the exit code.
    int runProgram(const char* commandLine)
    {
        uintptr_t timer = platSetTimer(kNoWindow, 0, 30, onTimer);
        int code = runApplication(nullptr, nullptr, commandLine, kSwShowNormal);
        platKillTimer(kNoWindow, timer);
        EXPECT_EQ(next_, steps_.size()) << "the program ended before the script did";
        return code;
    }

    // The screen point of a client point of a window.
    static PlatPoint screenPointOf(WindowHandle window, int32_t x, int32_t y)
    {
        PlatPoint point = {x, y};
        platClientToScreen(window, &point);
        return point;
    }

    // The screen pixels of a window's client area (0x00RRGGBB), row by row; empty when the
    // screen cannot be read.
    static bool grabClient(WindowHandle window, PlatImage* out)
    {
        PlatRect client = {0, 0, 0, 0};
        platGetClientRect(window, &client);
        PlatPoint origin = screenPointOf(window, 0, 0);
        PlatRect rect = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
        return qtGrabScreen(&rect, out) == 1;
    }

    // Pixels of the model view's client area on the screen that are not white, as a set
    // of keys y * 100000 + x.
    static std::vector<int64_t> drawnViewPixelsOnScreen()
    {
        std::vector<int64_t> keys;
        PlatImage image = {0, 0, 0, nullptr};
        if (gMainViewWindow == kNoWindow || !grabClient(gMainViewWindow, &image))
            return keys;
        for (int32_t y = 0; y < image.height; y++)
            for (int32_t x = 0; x < image.width; x++)
                if ((image.pixels[y * image.width + x] & 0xFFFFFF) != 0xFFFFFF)
                    keys.push_back((int64_t)y * 100000 + x);
        platFreeImage(&image);
        return keys;
    }

    // True when the screen shows a non-white pixel within `radius` of the client point of
    // the model view.
    static bool drawnOnScreenNear(int32_t x, int32_t y, int radius = 2)
    {
        PlatPoint origin = screenPointOf(gMainViewWindow, x - radius, y - radius);
        PlatRect rect = {origin.x, origin.y, origin.x + 2 * radius + 1, origin.y + 2 * radius + 1};
        PlatImage image = {0, 0, 0, nullptr};
        if (qtGrabScreen(&rect, &image) != 1)
            return false;
        bool found = false;
        for (int32_t i = 0; i < image.width * image.height; i++)
            found = found || (image.pixels[i] & 0xFFFFFF) != 0xFFFFFF;
        platFreeImage(&image);
        return found;
    }

    // Writes the whole screen as test_output/screen_program/<name>.png.
    static void screenshot(const std::string& name)
    {
        PlatRect screen = {0, 0, 0, 0};
        PlatMetrics metrics;
        platGetMetricsProfile(&metrics);
        screen.right = platGetSystemMetric(kSmCxScreen);
        screen.bottom = platGetSystemMetric(kSmCyScreen);
        PlatImage image = {0, 0, 0, nullptr};
        if (qtGrabScreen(&screen, &image) != 1)
            return;
        platCreateFolder("test_output");
        platCreateFolder("test_output/screen_program");
        platWriteImagePng(&image, ("test_output/screen_program/" + name + ".png").c_str());
        platFreeImage(&image);
    }

    // Clicks at a client point of a window with the X button (1 left, 2 middle, 3 right).
    void clickAt(WindowHandle window, int32_t x, int32_t y, unsigned button = 1)
    {
        PlatPoint point = screenPointOf(window, x, y);
        input_.click(point.x, point.y, button);
    }

    // A gesture with a button held: while the program polls in its drag loop its timers do
    // not run, so a worker thread with an X connection of its own presses at the first
    // screen point, moves through the others (`stepMs` apart), optionally reads a screen
    // rectangle while the button is still held, and releases. Run it as a step's action and
    // wait for `dragDone_`.
    struct DragJob {
        unsigned button = 1;            // X button
        std::vector<PlatPoint> path;    // screen points, the press at the first
        uint32_t stepMs = 60;           // pause between moves
        PlatRect grab = {0, 0, 0, 0};   // screen rectangle read before the release; empty: none
        // When given, the rectangle is read again (for up to grabWaitMs) until it holds what
        // the program is to draw: a slow machine may paint late.
        std::function<bool(const std::vector<uint32_t>&)> grabReady;
        uint32_t grabWaitMs = 30000;
    };
    std::vector<uint32_t> dragGrab_;    // the rectangle's pixels (0x00RRGGBB), row by row
    std::atomic<bool> dragDone_{false}; // the worker released the button
    std::thread dragThread_;

    void startDrag(DragJob job)
    {
        if (dragThread_.joinable())
            dragThread_.join();
        dragDone_ = false;
        dragGrab_.clear();
        dragThread_ = std::thread([this, job] { runDragJob(job); });
    }

    void runDragJob(const DragJob& job)
    {
        XInput input;
        if (!input.open().empty() || job.path.empty()) {
            dragDone_ = true;
            return;
        }
        input.moveTo(job.path[0].x, job.path[0].y);
        std::this_thread::sleep_for(std::chrono::milliseconds(job.stepMs));
        input.fakeButton(input.display, job.button, 1, 0);
        input.flush(input.display);
        for (size_t i = 1; i < job.path.size(); i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(job.stepMs));
            input.moveTo(job.path[i].x, job.path[i].y);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(job.stepMs * 4));
        if (job.grab.right > job.grab.left) {
            auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(job.grabWaitMs);
            for (;;) {
                grabScreenWithXlib(input.x11, input.display, job.grab, &dragGrab_);
                if (!job.grabReady || job.grabReady(dragGrab_) || std::chrono::steady_clock::now() > until)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        input.fakeButton(input.display, job.button, 0, 0);
        input.flush(input.display);
        dragDone_ = true;
    }

    XInput input_;                 // real input through the X test extension
    std::vector<Step> steps_;      // the script
    size_t next_ = 0;              // the step running or next to run
    bool stepStarted_ = false;     // the running step's action was taken
    uint64_t deadline_ = 0;        // when the running step's wait gives up
    uint64_t pauseUntil_ = 0;      // end of the running pause
    bool quitting_ = false;        // the script is done and the frame was asked to close
    bool advancing_ = false;       // a pass of the script is running

private:
    static ScreenProgramTest* sCurrent;

    // The script's clock: one pass per timer tick, inside the program's loop (and inside
    // its modal loops, which keep timers running).
    static void onTimer(WindowHandle, uint32_t, uintptr_t, uint32_t)
    {
        ScreenProgramTest* test = sCurrent;
        if (!test || gFrameWindow == kNoWindow)
            return;
        test->advance();
    }

    void advance()
    {
        // A step's action may run the program's loop (a modal box, a read): no nested pass.
        if (advancing_)
            return;
        advancing_ = true;
        advanceOnce();
        advancing_ = false;
    }

    void advanceOnce()
    {
        if (next_ >= steps_.size()) {
            if (!quitting_) {
                quitting_ = true;
                platPostMessage(gFrameWindow, kMsgClose, 0, 0);
            }
            return;
        }
        Step& current = steps_[next_];
        if (!stepStarted_) {
            stepStarted_ = true;
            deadline_ = platGetElapsedMilliseconds() + current.limitMs;
            if (current.action)
                current.action();
        }
        bool ready = !current.ready || current.ready();
        if (!ready && platGetElapsedMilliseconds() < deadline_)
            return;
        EXPECT_TRUE(ready) << "step \"" << current.name << "\" did not come about";
        stepStarted_ = false;
        next_++;
    }
};

inline ScreenProgramTest* ScreenProgramTest::sCurrent = nullptr;

} // namespace screen_test
