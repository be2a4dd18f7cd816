// The tool tip texts of every toolbar: the main palette and view-tool windows by text
// set, the toolbars of the animation and educational windows, and the toolbars inside
// tool windows by the window's handle. Called from the frame, auxiliary, view-tool and
// panel procedures when a tooltip asks for a button's text.
//
// Design notes: the texts are constants kept in UTF-8; the records point at them and are
// left untouched for an id without a text.
#include "app/tool_tips.h"

#include "shell/shell.h"
#include "platform/window.h"
#include "shell/windows.h"
#include "app/startup.h"

// ---- Main palette ----------------------------------------------------------------------

// English texts of buttons 1 to 75 (index = id); null where an id has none.
static const char* const kEnglishTips[76] = {
    nullptr,
    "Straight Line", "Circle", "Ellipse", "Curve", "Rectangle", "Surface", "Sphere",
    "Cylinder", "Torus", "Select node", "Select curve", "Select surface",
    "Select region boundary", "Select surface mesh", "Select volume mesh",
    "Select line element", "Select surface element", "Select volume element",
    "Reshape curve", "Reshape surface", "Mark contour", "Move mesh", "Rotate mesh",
    "Resize mesh", "Parallel planes", "Orthogonal planes", "Clipping plane",
    "Move grid plane", "Resize grid plane", "3D cursor", "XY plane on/off",
    "YZ plane on/off", "ZX plane on/off", "Zoom in/out", "Zoom in", "Fit to window",
    "Move to center", "Virtual trackball for view rotation",
    "Zoom dial to control the view scale", "Front view", "Back view", "Top view",
    "Bottom view", "Flipped Bottom view", "Left side view", "Right side view",
    "Overturned left side view", "Overturned right side view", "Diagonal view(1,1,1)",
    "Diagonal view(1,1,-1)", "Diagonal view(1,-1,1)", "Diagonal view(1,-1,-1)",
    "Diagonal view(-1,1,1)", "Diagonal view(-1,1,-1)", "Diagonal view(-1,-1,1)",
    "Diagonal view(-1,-1,-1)", "New", "Open", "Save", nullptr, "Pause animation",
    "One step backward", "One step forward", "Play animation", "Delete animation frame",
    "Insert animation frame", "Create bitmap files", nullptr, nullptr, nullptr, nullptr,
    nullptr, "Create new layer", "Assing the layer to selected object", "Delete the layer"};

// Simplified Chinese texts of buttons 1 to 37 (index = id).
static const char* const kChineseTips[38] = {
    nullptr,
    "画直线", "画圆", "画椭圆", "画曲线", "画矩形", "画曲面", "画球体", "画圆柱", "画圆环",
    "选择节点", "选择曲线", "选择曲面", "选择区域边界", "选择曲面网格", "选择体积网格",
    "选择线单元", "选择曲面单元", "选择体积单元", "修改曲线", "修改曲面", "等高线标志",
    "移动网格", "旋转网格", "调整网格大小", "平行平面", "直交平面", "剪切平面",
    "移动栅格平面", "调整栅格平面", "3维游标", "XY 平面开/关", "YZ 平面开/关",
    "ZX 平面开/关", "放大 缩小/放大", "缩小", "满屏显示", "移动到屏幕中心"};

// The English text of an id in set 0 (set 2 when `shortViewTools`), null for none.
static const char* englishTip(uintptr_t id, bool shortViewTools)
{
    if (id > 75)
        return nullptr;
    if (id == 34 && gExtendedToolPalette)
        return "Zoom out";
    if (shortViewTools && id == 38)
        return "Virtual trackball";
    if (shortViewTools && id == 39)
        return "Zoom dial";
    return kEnglishTips[id];
}

void getToolTipText(PlatNmTtDispInfo* record)
{
    if (!record)
        return;
    uintptr_t id = record->header.id;
    const char* text = nullptr;
    switch (gUiLanguage) {
    case 0: text = englishTip(id, false); break;
    case 2: text = englishTip(id, true); break;
    case 3:
        if (id >= 1 && id <= 37)
            text = id == 34 && gExtendedToolPalette ? "放大" : kChineseTips[id];
        else
            text = englishTip(id, true);
        break;
    default: break; // set 1 has no texts
    }
    if (text)
        record->text = text;
}

// ---- Animation and educational windows -------------------------------------------------

static const char* const kAnimationPlayerTips[9] = {
    "Pause animation", "One step backward", "One step forward", "Play animation",
    "Delete animation frame", "Insert animation frame", "Record frames into bitmap files",
    nullptr, nullptr};
static const char* const kSystemEquationTips[9] = {
    "Pause animation", "One step backward", "One step forward", "Play animation",
    "Display text", "Manual assembly mode", "Partition matrix", "Decompose stiffness matrix",
    "Back substitute"};
static const char* const kAdaptiveProcessTips[9] = {
    "Pause animation", "One step backward", "One step forward", "Play animation",
    "Record frames into bitmap files", "Show mesh", "Show contours", "Show mesh and contours",
    nullptr};

void getAuxToolbarTipText(WindowHandle window, PlatNmTtDispInfo* record)
{
    if (!record || window == kNoWindow || record->header.id < 61 || record->header.id > 69)
        return;
    const char* const* texts = nullptr;
    if (window == gAnimationWindow)
        texts = kAnimationPlayerTips;
    else if (window == gSystemEquationDemoWindow)
        texts = kSystemEquationTips;
    else if (window == gAdaptiveProcessWindow)
        texts = kAdaptiveProcessTips;
    if (texts && texts[record->header.id - 61])
        record->text = texts[record->header.id - 61];
}

// ---- Tool windows ----------------------------------------------------------------------

// The texts of one tool window: ids first..first + count - 1.
struct PanelTipSet {
    const WindowHandle* window; // the global holding the tool window's handle
    int firstId;                // id of texts[0]
    int count;                  // texts in the set
    const char* const* texts;   // English texts
    const char* const* korean;  // texts of the Korean text mode, or null
    bool koreanOnlyInGreenhouse;// the Korean texts need the greenhouse edition too
};

static const char* const kDynamicResponse[] = {
    "Pause animation", "One step backward", "One step forward", "Play animation",
    "Repeat animation", "Display trace", "Zoom up diagram scale", "Zoom down diagram scale",
    "Record dynamic image"};
static const char* const kMultiStepView[] = {
    "Pause animation", "One step backward", "One step forward", "Play animation",
    "Repeat animation", "Zoom up diagram scale", "Zoom down diagram scale",
    "Record dynamic image"};
static const char* const kClippingSection[] = {
    "Flip horizontal", "Flip vertical", "Rotate counter clockwise", "Rotate clockwise",
    "Reverse diagram", "Delete selected text"};
static const char* const kFrameSection[] = {"Flip horizontal", "Flip vertical",
                                            "Rotate counter clockwise", "Rotate clockwise"};
static const char* const kCameraView[] = {
    "Pause recording/replay", "One step backward", "One step forward",
    "Replay camera view recording", "Repeat Replay", "Record camera view",
    "Move the camera forward", "Move the camera leftward", "Move the camera rightward",
    "Move the camera upward", "Move the camera backward", "Move the camera downward"};
static const char* const kCameraViewKorean[] = {
    "레코딩/재생 중지", "재생 후진", "재생 전진", "재생", "반복 재생", "레코딩",
    "카메라 앞으로 이동", "카메라 왼쪽으로 이동", "카메라 오른쪽으로 이동",
    "카메라 위쪽으로 이동", "카메라 뒤로 이동", "카메라 아래쪽으로 이동"};
static const char* const kMohrCircle[] = {
    "Stress normal to plane", "Stress in X direction", "Stress in Y direction",
    "Maximum principal stress", "Minimum principal stress", "Maximum shear stress"};
static const char* const kYieldSurface[] = {
    "Rotate yield surface image", "Pan yield surface image", "Reset yield surface image",
    "Reset to sigma 1 & 2 plane"};
static const char* const kFrameDiagram[] = {
    "Rotate the frame diagram", "Pan the frame diagram",
    "Reset to the main window transformation", "Reset to the plane view",
    "Select the next object", "Select the previous object"};
static const char* const kFrameDiagramKorean[] = {
    "다이아그램 회전", "다이아그램 이동", "메인 화면과 동일한 회전", "정면으로 회전",
    "다음 번호의 부재 선택", "이전 번호의 부재 선택"};
static const char* const kShapeFunction[] = {"Rotate the shape function image",
                                             "Pan the shape function image",
                                             "Reset the shape function value"};
static const char* const kEigenModes[] = {
    "Rotate the eigenmode image", "Pan the eigenmode image",
    "Adjust the gap between eigenmode cells", "Reverse the direction of eigenvectors",
    "Reset the eigenmode view", "Stop the eigenmode animation",
    "Start the eigenmode animation"};
static const char* const kGreenhouseInput[] = {"Modify the geometry", "Modify member sections",
                                               "Assign joint type"};
static const char* const kGreenhouseInputKorean[] = {"서까래, 도리 간격 수정", "단면 수정",
                                                     "죔쇠 타입 설정"};

#define TIPS(texts) (int)(sizeof texts / sizeof texts[0]), texts
static const PanelTipSet kPanelTipSets[] = {
    {&gDynamicResponseWindow, 6, TIPS(kDynamicResponse), nullptr, false},
    {&gTimeHistoryStepViewWindow, 5, TIPS(kMultiStepView), nullptr, false},
    {&gClippingPanel, 5, TIPS(kClippingSection), nullptr, false},
    {&gFrameSectionWindow, 1, TIPS(kFrameSection), nullptr, false},
    {&gCameraViewPanel, 8, TIPS(kCameraView), kCameraViewKorean, false},
    {&gMohrCircleWindow, 7, TIPS(kMohrCircle), nullptr, false},
    {&gYieldSurfaceWindow, 20, TIPS(kYieldSurface), nullptr, false},
    {&gFrameDiagramWindow, 5, TIPS(kFrameDiagram), kFrameDiagramKorean, true},
    {&gShapeFunctionWindow, 21, TIPS(kShapeFunction), nullptr, false},
    {&gEigenModesWindow, 20, TIPS(kEigenModes), nullptr, false},
    {&gGreenhouseInputPanel, 55, TIPS(kGreenhouseInput), kGreenhouseInputKorean, false},
};

// Points the record at the set's text for its id, Korean in the Korean text mode.
static void answerFromSet(const PanelTipSet* set, PlatNmTtDispInfo* record)
{
    intptr_t index = (intptr_t)record->header.id - set->firstId;
    if (index < 0 || index >= set->count)
        return;
    bool korean = set->korean && gKoreanTextMode &&
                  (!set->koreanOnlyInGreenhouse || isGreenhouseEdition());
    record->text = korean ? set->korean[index] : set->texts[index];
}

// The tool window is known by the global that holds its handle.
void getPanelToolbarTipText(WindowHandle window, PlatNmTtDispInfo* record)
{
    if (!record || window == kNoWindow)
        return;
    for (const PanelTipSet& set : kPanelTipSets)
        if (*set.window == window) {
            answerFromSet(&set, record);
            return;
        }
}
