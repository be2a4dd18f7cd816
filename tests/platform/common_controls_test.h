// Support of the common-control tests (trackbars, up-down controls, progress bars,
// toolbars, tooltips, list views, property sheets): a parent window that records the
// scroll, command and notify messages its controls send, and a pump that runs scripted
// input through the headless driver until it is used up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/headless.h"
#include "platform/list_view.h"
#include "platform/message.h"
#include "platform/progress.h"
#include "platform/property_sheet.h"
#include "platform/toolbar.h"
#include "platform/tooltip.h"
#include "platform/trackbar.h"
#include "platform/updown.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

// One message a control sent to the recording parent.
struct ControlEvent {
    uint32_t message;    // kMsgHScroll, kMsgVScroll, kMsgCommand or kMsgNotify
    int code;            // scroll code, command notification or notify code
    int32_t value;       // scroll position, command id, or the record's item / delta
    WindowHandle from;   // the control
    uintptr_t id;        // control id (notify) or command id
    std::string text;    // a label edit's text ("<null>" when cancelled)
};

inline std::vector<ControlEvent>& controlEvents()
{
    static std::vector<ControlEvent> events;
    return events;
}

// Answer of the recording parent to a notify message; by default 0.
inline std::function<intptr_t(PlatNotifyHeader*)>& notifyAnswer()
{
    static std::function<intptr_t(PlatNotifyHeader*)> answer;
    return answer;
}

inline intptr_t recordingParentProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                                    intptr_t lParam)
{
    ControlEvent event = {message, 0, 0, kNoWindow, 0, ""};
    switch (message) {
    case kMsgHScroll: case kMsgVScroll:
        event.code = platLowWord((intptr_t)wParam);
        event.value = platSignedHighWord((intptr_t)wParam);
        event.from = (WindowHandle)lParam;
        controlEvents().push_back(event);
        return 0;
    case kMsgCommand:
        event.code = platHighWord((intptr_t)wParam);
        event.value = platLowWord((intptr_t)wParam);
        event.id = (uintptr_t)event.value;
        event.from = (WindowHandle)lParam;
        controlEvents().push_back(event);
        return 0;
    case kMsgNotify: {
        PlatNotifyHeader* header = (PlatNotifyHeader*)lParam;
        event.code = header->code;
        event.from = header->from;
        event.id = header->id;
        if (header->code == kUdnDeltaPos)
            event.value = ((PlatNmUpDown*)header)->delta;
        else if (header->code == kNmClick)
            event.value = ((PlatNmItemActivate*)header)->item;
        else if (header->code == kLvnItemChanging || header->code == kLvnItemChanged ||
                 header->code == kLvnDeleteItem || header->code == kLvnDeleteAllItems)
            event.value = ((PlatNmListView*)header)->item;
        else if (header->code == kLvnBeginLabelEdit || header->code == kLvnEndLabelEdit) {
            PlatNmLvDispInfo* info = (PlatNmLvDispInfo*)header;
            event.value = info->item.item;
            event.text = info->item.text ? info->item.text : "<null>";
        }
        controlEvents().push_back(event);
        return notifyAnswer() ? notifyAnswer()(header) : 0;
    }
    default:
        return platDefWindowProc(window, message, wParam, lParam);
    }
}

// Events of one message kind and code (-1000: any code), in order.
inline std::vector<ControlEvent> eventsOf(uint32_t message, int code = -1000)
{
    std::vector<ControlEvent> out;
    for (const ControlEvent& event : controlEvents())
        if (event.message == message && (code == -1000 || event.code == code))
            out.push_back(event);
    return out;
}

// Applies all scripted input, dispatching as it goes, then the messages left.
inline void pumpInput()
{
    platHeadlessAdvanceClock(1);
    platHeadlessDispatchPending(1000);
    for (int guard = 0; platHeadlessPendingInput() > 0 && guard < 10000; guard++) {
        platHeadlessAdvanceClock(5);
        platHeadlessDispatchPending(1000);
    }
    platHeadlessDispatchPending(1000);
}

// Moves the virtual clock on in small steps, dispatching (timers fire on the way).
inline void runClock(uint32_t milliseconds)
{
    for (uint32_t t = 0; t < milliseconds; t += 10) {
        platHeadlessAdvanceClock(10);
        platHeadlessDispatchPending(1000);
    }
}

// Registers the common-control classes (idempotent).
inline void registerCommonControls()
{
    registerTrackbarClasses();
    registerUpDownClasses();
    registerProgressClasses();
    registerToolbarClasses();
    registerTooltipClasses();
    registerListViewClasses();
    registerPropertySheetClasses();
}

// Fixture of the common-control tests: the headless layer, the control classes, a clean
// event record and a "RecordingParent" class whose windows record what their controls
// send them.
class CommonControlTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        controlEvents().clear();
        notifyAnswer() = nullptr;
        registerCommonControls();
        registerTestClass("RecordingParent", recordingParentProc);
    }

    // A visible popup of the recording class at the given screen rectangle.
    static WindowHandle createRecordingParent(int x, int y, int width, int height)
    {
        return platCreateWindow(0, "RecordingParent", "", kWsPopup | kWsVisible, x, y, width,
                                height, kNoWindow, 0, nullptr);
    }
};
