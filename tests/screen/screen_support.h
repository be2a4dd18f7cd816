// Support of the on-screen tests: a private X server (Xvfb) for each test process, the
// layer started on it, the X test extension for real pointer and key input, and a pump
// that runs the layer's messages while the display settles.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/image.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/platform.h"
#include "platform/qt/qt_screen.h"

namespace screen_test {

inline pid_t& serverPid()
{
    static pid_t pid = 0;
    return pid;
}

// Ends the X server when the process ends, after Qt has let go of its connection (the
// handler is registered before Qt's own, so it runs after it).
inline void stopServerAtExit()
{
    pid_t pid = serverPid();
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        serverPid() = 0;
    }
}

// Starts Xvfb on a free display number (the server picks it and writes it on a pipe)
// and points DISPLAY at it. Returns "" or the reason it could not.
inline std::string startServer(int width = 1024, int height = 768)
{
    const char* paths[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
    const char* xvfb = nullptr;
    for (const char* path : paths)
        if (access(path, X_OK) == 0)
            xvfb = path;
    if (!xvfb)
        return "Xvfb is not installed";
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    char screenSize[64];
    snprintf(screenSize, sizeof screenSize, "%dx%dx24", width, height);
    char fdText[16];
    snprintf(fdText, sizeof fdText, "%d", fds[1]);
    pid_t pid = fork();
    if (pid < 0)
        return "fork failed";
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execl(xvfb, "Xvfb", "-displayfd", fdText, "-screen", "0", screenSize, "-nolisten",
              "tcp", "-noreset", (char*)nullptr);
        _exit(127);
    }
    close(fds[1]);
    serverPid() = pid;
    static bool registered = false;
    if (!registered) {
        std::atexit(stopServerAtExit);
        registered = true;
    }
    std::string number;
    pollfd waiting = {fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos) {
        if (poll(&waiting, 1, 10000) <= 0)
            break;
        char buffer[32];
        ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, (size_t)got);
    }
    close(fds[0]);
    if (number.empty() || number[0] < '0' || number[0] > '9')
        return "Xvfb did not start";
    number.erase(number.find_first_not_of("0123456789"));
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // Qt wants a private runtime folder for the session; the test home has one.
    const char* home = getenv("TESSARON_HOME");
    if (!getenv("XDG_RUNTIME_DIR") && home) {
        std::string runtime = std::string(home) + "/runtime";
        if (mkdir(runtime.c_str(), 0700) == 0 || errno == EEXIST)
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    return "";
}

// Takes and dispatches the layer's messages for `milliseconds` of real time, letting the
// display server and Qt catch up; stops early at a quit message (left for the caller).
inline void pumpFor(uint32_t milliseconds)
{
    uint64_t end = platGetElapsedMilliseconds() + milliseconds;
    while (platGetElapsedMilliseconds() < end) {
        PlatMessage message;
        while (platPeekMessage(&message, kNoWindow, 0, 0, kPmRemove)) {
            if (message.message == kMsgQuit) {
                platPostQuitMessage((int)message.wParam);
                return;
            }
            platTranslateMessage(&message);
            platDispatchMessage(&message);
        }
        qtSettleScreen(5);
    }
}

// Pumps until the condition holds or `milliseconds` pass; true when it held.
template <typename Condition>
bool pumpUntil(Condition condition, uint32_t milliseconds)
{
    uint64_t end = platGetElapsedMilliseconds() + milliseconds;
    while (!condition()) {
        if (platGetElapsedMilliseconds() >= end)
            return false;
        pumpFor(5);
    }
    return true;
}

// The screen pixel at a point as the X server holds it (0x00RRGGBB), or 0xFFFFFFFF
// when it cannot be read.
inline uint32_t screenPixel(int32_t x, int32_t y)
{
    PlatRect one = {x, y, x + 1, y + 1};
    PlatImage image = {0, 0, 0, nullptr};
    if (!qtGrabScreen(&one, &image))
        return 0xFFFFFFFFu;
    uint32_t pixel = image.pixels[0];
    platFreeImage(&image);
    return pixel;
}

// Real input through the X server's test extension (libXtst), loaded when first used.
struct XInput {
    void* x11 = nullptr;                       // libX11
    void* xtst = nullptr;                      // libXtst
    void* display = nullptr;                   // the connection
    void* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(void*) = nullptr;
    int (*flush)(void*) = nullptr;
    unsigned char (*keysymToKeycode)(void*, unsigned long) = nullptr;
    int (*moveResizeWindow)(void*, unsigned long, int, int, unsigned, unsigned) = nullptr;
    int (*setInputFocus)(void*, unsigned long, int, unsigned long) = nullptr;
    int (*fakeKey)(void*, unsigned, int, unsigned long) = nullptr;
    int (*fakeButton)(void*, unsigned, int, unsigned long) = nullptr;
    int (*fakeMotion)(void*, int, int, int, unsigned long) = nullptr;

    // "" or why the extension cannot be used.
    std::string open()
    {
        x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!x11 || !xtst)
            return "libX11 or libXtst is not installed";
        openDisplay = (void* (*)(const char*))dlsym(x11, "XOpenDisplay");
        closeDisplay = (int (*)(void*))dlsym(x11, "XCloseDisplay");
        flush = (int (*)(void*))dlsym(x11, "XFlush");
        keysymToKeycode = (unsigned char (*)(void*, unsigned long))dlsym(x11, "XKeysymToKeycode");
        moveResizeWindow = (int (*)(void*, unsigned long, int, int, unsigned, unsigned))dlsym(
            x11, "XMoveResizeWindow");
        setInputFocus =
            (int (*)(void*, unsigned long, int, unsigned long))dlsym(x11, "XSetInputFocus");
        fakeKey = (int (*)(void*, unsigned, int, unsigned long))dlsym(xtst, "XTestFakeKeyEvent");
        fakeButton =
            (int (*)(void*, unsigned, int, unsigned long))dlsym(xtst, "XTestFakeButtonEvent");
        fakeMotion =
            (int (*)(void*, int, int, int, unsigned long))dlsym(xtst, "XTestFakeMotionEvent");
        if (!openDisplay || !closeDisplay || !flush || !keysymToKeycode || !moveResizeWindow ||
            !setInputFocus || !fakeKey || !fakeButton || !fakeMotion)
            return "the X test extension's functions are missing";
        display = openDisplay(nullptr);
        return display ? "" : "cannot open the display for input";
    }
    ~XInput()
    {
        if (display)
            closeDisplay(display);
        if (xtst)
            dlclose(xtst);
        if (x11)
            dlclose(x11);
    }
    void moveTo(int x, int y)
    {
        fakeMotion(display, 0, x, y, 0);
        flush(display);
    }
    void click(int x, int y, unsigned button = 1)
    {
        moveTo(x, y);
        fakeButton(display, button, 1, 0);
        fakeButton(display, button, 0, 0);
        flush(display);
    }
    void key(unsigned long keysym, bool down)
    {
        fakeKey(display, keysymToKeycode(display, keysym), down ? 1 : 0, 0);
        flush(display);
    }
    // Types printable ASCII (Latin-1 key symbols equal the characters), with Shift for
    // capitals.
    void type(const char* text)
    {
        const unsigned long shift = 0xFFE1;
        for (const char* c = text; *c; c++) {
            bool upper = *c >= 'A' && *c <= 'Z';
            unsigned long sym = (unsigned long)(unsigned char)*c;
            if (upper)
                key(shift, true);
            key(sym, true);
            key(sym, false);
            if (upper)
                key(shift, false);
        }
    }
    // Takes the keyboard away from every window (another program was activated).
    void dropFocus()
    {
        setInputFocus(display, 0 /* None */, 0 /* RevertToNone */, 0 /* CurrentTime */);
        flush(display);
    }
    void resizeWindow(uint64_t window, int x, int y, int width, int height)
    {
        moveResizeWindow(display, (unsigned long)window, x, y, (unsigned)width, (unsigned)height);
        flush(display);
    }
};

// A test with its own X server and the layer started on screen.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* platform = getenv("QT_QPA_PLATFORM");
        platformBefore_ = platform ? platform : "(unset)";
        std::string problem = startServer();
        if (!problem.empty())
            GTEST_SKIP() << problem;
        unsetenv("TESSARON_HEADLESS");
        ASSERT_EQ(kBackendScreen, platChooseBackend(0, nullptr));
        ASSERT_EQ(1, platStartup(kBackendScreen));
        started_ = true;
    }
    void TearDown() override
    {
        if (started_)
            platShutdown();
    }
    bool started_ = false;
    std::string platformBefore_;   // Qt's platform choice before the test
};

} // namespace screen_test
