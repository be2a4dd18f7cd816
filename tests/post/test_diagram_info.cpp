// Diagram Info and the member diagram values: frame results read from a hand-made frame
// result block in both byte orders (and a truncated block refused), force and moment
// values along an unloaded member checked against the straight line between the end
// ordinates worked by hand, the panel sampling by ratio and by length, typed positions out
// of the member, the invalid-number notice once a run, curves of several elements,
// stepping through overlapped curves and the display settings put back by the close.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/memory.h"
#include "core/objects.h"
#include "core/tables.h"
#include "files/buffered_stream.h"
#include "interaction/edit_mode.h"
#include "model/result_state.h"
#include "model/sets.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/window.h"
#include "post/diagram_info.h"
#include "post/member_diagrams.h"
#include "post/result_views.h"
#include "shell/file_specs.h"
#include "shell/menus.h"
#include "shell/open_by_record.h"
#include "shell/shell.h"
#include "support/main_view_fixture.h"
#include "view/view_state.h"
#include "../model/model_fixture.h"

namespace {

// Texts of every message box shown, in order.
std::vector<std::string> noticesShown()
{
    std::vector<std::string> texts;
    for (int i = 0; i < platHeadlessModalCount(); i++) {
        PlatModalRecord record;
        if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
            texts.push_back(record.text);
    }
    return texts;
}

// The text of a control of the panel.
std::string panelText(int id)
{
    char buffer[256] = "";
    platGetDlgItemText(gDiagramInfoPanel, id, buffer, sizeof buffer);
    return buffer;
}

// The user types `text` into a field of the panel: the field changes and the panel hears of it.
void typeIntoPanel(int id, const char* text)
{
    platSetDlgItemText(gDiagramInfoPanel, id, text);
    handleDiagramInfoCommand((int16_t)id);
}

bool outOfRangeShown()
{
    return platIsWindowVisible(platGetDlgItem(gDiagramInfoPanel, 16)) != 0;
}

// Bytes of doubles in the machine's order or swapped.
void putDouble(std::vector<uint8_t>* bytes, double v, bool swapped)
{
    uint8_t b[8];
    std::memcpy(b, &v, 8);
    for (int i = 0; i < 8; i++)
        bytes->push_back(swapped ? b[7 - i] : b[i]);
}

// A plane frame of two members in a 400 x 300 view at 10 pixels per unit, model (0, 0) at
// pixel (100, 200): member A from n0 (0, 0) to n1 (4, 0) and member B from n1 to n2 (4, 3),
// each a line curve of one element with a frame property set, and their frame results:
//   A: first end (N, V, M) = (-5, 2, -10), second end (5, -2, 18)
//   B: first end (1, 1, -18), second end (-1, -1, 21)
// so that the moment diagram runs from 10 to 18 along A and from 18 to 21 along B, the
// axial force diagram is 5 along A, the shear force diagram 2 along A.
class DiagramInfoTest : public MainViewTest {
protected:
    void SetUp() override
    {
        setUpMainView(400, 300);
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
        resetNodeTable();
        resetPointTable();
        gGeometricKind = 1;
        gAnalysisType = 8;
        gAnalysisDimension = 2;
        gZoomScale2d = 10.0;
        applyZoom2dToViewMatrix();
        gPanOffsetSlot[0] = 100.0;
        gPanOffsetSlot[1] = 200.0;
        frame_ = {};
        frame_.elementType = 8;
        n[0] = fixture::addNode(0, 0);
        n[1] = fixture::addNode(4, 0);
        n[2] = fixture::addNode(4, 3);
        curveA = fixture::addLineChain({n[0], n[1]});
        curveB = fixture::addLineChain({n[1], n[2]});
        memberA = takeElement(curveA);
        memberB = takeElement(curveB);
        gResultState = kResultsComplete;
        gDiagramMenuNumber = 614;
        showKind(2);
    }

    void TearDown() override
    {
        closeDiagramInfo();
        freeFrameResults();
        MainViewTest::TearDown();
    }

    // The element of a one-element curve, given the frame set and put in the element table.
    ElementRecord* takeElement(CurveRecord* curve)
    {
        ElementRecord* element = curve->elements[0];
        element->propertySet = &frame_;
        gElementTable = (ElementRecord**)reallocArray(gElementTable, gElementCount + 1, sizeof(ElementRecord*));
        gElementTable[gElementCount++] = element;
        return element;
    }

    // Only kind `kind` of the Diagram menu shown.
    static void showKind(int kind)
    {
        for (int k = 0; k < kDiagramKindCount; k++)
            gDiagramKindOrder[k] = -1;
        gDiagramKindOrder[kind] = 0;
        describeCurrentDiagramKind();
    }

    // The frame result block of the fixture as a file, in the machine's order or swapped;
    // `cut` bytes are left off its end. The file path goes to path_.
    void writeBlock(bool swapped, size_t cut)
    {
        std::vector<uint8_t> bytes(16, 0); // something before the block
        const double nodes[3][3] = {{101, 102, 103}, {111, 112, 113}, {121, 122, 123}};
        const double ends[4][3] = {{-5, 2, -10}, {5, -2, 18}, {1, 1, -18}, {-1, -1, 21}};
        for (const auto& row : nodes)
            for (double v : row)
                putDouble(&bytes, v, swapped);
        for (const auto& row : ends)
            for (double v : row)
                putDouble(&bytes, v, swapped);
        bytes.resize(bytes.size() - cut);
        path_ = platGetHomeFolder() + std::string("/frame_block.bin");
        FILE* f = std::fopen(path_.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    // Reads the block written last at offset 16 through the frame result reader.
    bool readBlock(bool swapped)
    {
        FileSpec spec;
        initFileSpec(&spec);
        std::snprintf(spec.path, spec.pathCapacity, "%s", path_.c_str());
        FileStream stream = kNoFileStream;
        bool opened = openFileByPathRecord(&spec, &stream);
        releaseFileSpec(&spec);
        if (!opened)
            return false;
        gNativeByteOrder = swapped ? 0 : 1;
        gRealsStoredAsDouble = 1;
        bool ok = readFrameResultBlock(stream, 16);
        closeFileStream(stream);
        return ok;
    }

    // Loads the fixture's frame results.
    void loadResults()
    {
        writeBlock(false, 0);
        ASSERT_TRUE(readBlock(false));
    }

    double valueAt(ElementRecord* element, double ratio)
    {
        double values[3];
        EXPECT_TRUE(evalMemberDiagramAt(element, ratio, values));
        return values[0];
    }

    NodeRecord* n[3] = {};
    CurveRecord* curveA = nullptr;
    CurveRecord* curveB = nullptr;
    ElementRecord* memberA = nullptr;
    ElementRecord* memberB = nullptr;
    PropertySet frame_;
    std::string path_;
};

TEST_F(DiagramInfoTest, FrameResultBlockIsReadInBothByteOrdersAndATruncatedOneRefused)
{
    for (bool swapped : {false, true}) {
        writeBlock(swapped, 0);
        ASSERT_TRUE(readBlock(swapped)) << "swapped " << swapped;
        EXPECT_EQ(gFrameMemberCount, 2);
        EXPECT_EQ(gFrameNodeCount, 3);
        EXPECT_EQ(gNodeValueCount, 3);
        EXPECT_EQ(memberA->frameNumber, 0);
        EXPECT_EQ(memberB->frameNumber, 1);
        EXPECT_DOUBLE_EQ(gFrameNodeValues[1 * kFrameNodeValueSlots + 2], 113.0);
        EXPECT_DOUBLE_EQ(gFrameEndForces[0 * kEndForceValues + 2], -10.0);  // A, first end, M
        EXPECT_DOUBLE_EQ(gFrameEndForces[0 * kEndForceValues + 6 + 2], 18.0); // A, second end, M
        EXPECT_DOUBLE_EQ(gFrameEndForces[1 * kEndForceValues + 6 + 0], -1.0); // B, second end, N
    }
    writeBlock(false, 8); // the last value cut off
    EXPECT_FALSE(readBlock(false));
    EXPECT_EQ(gFrameEndForces, nullptr);
    double values[3] = {7, 7, 7};
    EXPECT_FALSE(evalMemberDiagramAt(memberA, 0.5, values));
    EXPECT_EQ(values[0], 0.0);
}

TEST_F(DiagramInfoTest, ValuesAlongAnUnloadedMemberFollowTheEndOrdinates)
{
    loadResults();
    struct Case {
        int kind;               // Diagram menu 614 kind
        ElementRecord** member; // the member
        double ratio;           // sampling ratio
        double expected;        // worked by hand from the end forces
    };
    const Case cases[] = {
        {2, &memberA, 0.0, 10.0},  {2, &memberA, 0.25, 12.0}, {2, &memberA, 0.75, 16.0},
        {2, &memberA, 1.0, 18.0},  {2, &memberB, 0.5, 19.5},  {0, &memberA, 0.3, 5.0},
        {1, &memberA, 0.6, 2.0},   {0, &memberB, 0.5, -1.0},
    };
    for (const Case& c : cases) {
        showKind(c.kind);
        EXPECT_NEAR(valueAt(*c.member, c.ratio), c.expected, 1e-12) << "kind " << c.kind << " ratio " << c.ratio;
    }
    showKind(3); // the reaction diagram has no value along a member
    double values[3];
    EXPECT_FALSE(evalMemberDiagramAt(memberA, 0.5, values));
    showKind(2);
    memberB->propertySet = nullptr; // no property set: nothing
    EXPECT_FALSE(evalMemberDiagramAt(memberB, 0.5, values));
}

TEST_F(DiagramInfoTest, DiagramsAreShownOnlyWithResultsAndAKind)
{
    EXPECT_TRUE(shouldDrawMemberDiagrams());
    gResultState = kResultsNone;
    EXPECT_FALSE(shouldDrawMemberDiagrams());
    gResultState = kResultsComplete;
    for (int k = 0; k < kDiagramKindCount; k++)
        gDiagramKindOrder[k] = -1;
    EXPECT_FALSE(shouldDrawMemberDiagrams());
}

TEST_F(DiagramInfoTest, ElementIsSampledByRatioAndByLengthAndOutOfRangeKeepsTheValue)
{
    loadResults();
    gEditMode = kEditModeSelectLineElement;
    gShowDiagramValueAtCursor = 1;
    gShowMemberForceSquare = 1;
    gAreaFilledDiagram = 0;
    gDiagramsOnSelectedOnly = 0;
    openDiagramInfo(memberA);
    ASSERT_NE(gDiagramInfoPanel, kNoWindow);
    EXPECT_EQ(gCurrentModeId, kModeIdDiagramInfo);
    EXPECT_EQ(panelText(9), "Element No.");
    EXPECT_EQ(panelText(8), "1");
    EXPECT_EQ(panelText(6), "Node 1");
    EXPECT_EQ(panelText(7), "Node 2");
    EXPECT_EQ(panelText(10), "L= 4");
    EXPECT_EQ(panelText(17), "Bending Moment Diagram");
    EXPECT_EQ(panelText(18), "Value = 14"); // the middle of 10 .. 18
    EXPECT_FALSE(outOfRangeShown());
    EXPECT_EQ(gShowDiagramValueAtCursor, 0);
    EXPECT_EQ(gAreaFilledDiagram, 1);

    handleDiagramInfoCommand(13); // "By ratio"
    EXPECT_EQ(gDiagramSampleByRatio, 1);
    typeIntoPanel(14, "0.25");
    EXPECT_EQ(panelText(18), "Value = 12");
    EXPECT_EQ(panelText(12), "1");
    typeIntoPanel(14, "1.5");
    EXPECT_TRUE(outOfRangeShown());
    EXPECT_EQ(panelText(18), "Value = 12");
    EXPECT_DOUBLE_EQ(gDiagramSampleRatio, 0.25);

    handleDiagramInfoCommand(11); // "By length"
    typeIntoPanel(12, "4"); // the member length is accepted: ratio 1
    EXPECT_FALSE(outOfRangeShown());
    EXPECT_DOUBLE_EQ(gDiagramSampleRatio, 1.0);
    EXPECT_EQ(panelText(18), "Value = 18");
    typeIntoPanel(12, "-0.5");
    EXPECT_TRUE(outOfRangeShown());
    EXPECT_EQ(panelText(18), "Value = 18");

    closeDiagramInfo();
    EXPECT_EQ(gDiagramInfoPanel, kNoWindow);
    EXPECT_EQ(gCurrentModeId, 0);
    EXPECT_EQ(gShowDiagramValueAtCursor, 1);
    EXPECT_EQ(gShowMemberForceSquare, 1);
    EXPECT_EQ(gAreaFilledDiagram, 0);
    EXPECT_EQ(gDiagramsOnSelectedOnly, 0);
}

TEST_F(DiagramInfoTest, TypedMemberNumberSwitchesAndAnInvalidOneIsToldOnce)
{
    loadResults();
    gEditMode = kEditModeSelectLineElement;
    openDiagramInfo(memberA);
    applyDiagramInfoNumber(2);
    EXPECT_EQ(gDiagramInfoElement, memberB);
    EXPECT_EQ(panelText(8), "2");
    EXPECT_EQ(panelText(18), "Value = 19.5");
    applyDiagramInfoNumber(7);
    EXPECT_EQ(gDiagramInfoElement, memberB);
    EXPECT_EQ(panelText(8), "2");
    applyDiagramInfoNumber(0);
    std::vector<std::string> notices = noticesShown();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Invalid element changedObjectNumber!");
    memberA->propertySet = nullptr; // no longer a frame: ignored silently
    applyDiagramInfoNumber(1);
    EXPECT_EQ(gDiagramInfoElement, memberB);
    EXPECT_EQ(noticesShown().size(), 1u);
}

TEST_F(DiagramInfoTest, CurveOfSeveralElementsIsSampledInTheElementHoldingThePosition)
{
    loadResults();
    gEditMode = kEditModeSelectCurve;
    CurveRecord* chain = curveA;
    curveA->next = curveB; // one chain A then B, length 7
    openDiagramInfo(chain);
    ASSERT_NE(gDiagramInfoPanel, kNoWindow);
    EXPECT_EQ(panelText(9), "Curve No.");
    EXPECT_EQ(panelText(10), "L= 7");
    EXPECT_EQ(panelText(6), "Node 1");
    EXPECT_EQ(panelText(7), "Node 3");
    EXPECT_EQ(panelText(18), "Value = 17"); // 3.5 along A: ratio 0.875, 10 + 8 x 0.875
    handleDiagramInfoCommand(13);
    typeIntoPanel(14, "0.75"); // 5.25: 1.25 along B, 18 + 3 x 1.25 / 3
    EXPECT_EQ(panelText(18), "Value = 19.25");
    closeDiagramInfo();
}

TEST_F(DiagramInfoTest, UpAndDownStepThroughOverlappedCurvesWrapping)
{
    loadResults();
    gEditMode = kEditModeSelectCurve;
    CurveRecord* second = fixture::addLineChain({fixture::addNode(0, 0), fixture::addNode(4, 0)});
    CurveRecord* third = fixture::addLineChain({fixture::addNode(0, 0), fixture::addNode(4, 0)});
    openDiagramInfo(curveA);
    ASSERT_EQ(gOverlappedCurveCount, 3); // curve B leaves the probe point at (2, 0)
    EXPECT_EQ(panelText(21), "(1)");
    EXPECT_EQ(panelText(22), "3");
    EXPECT_EQ(panelText(23), "4");
    stepDiagramInfoCurve(0);
    EXPECT_EQ(gDiagramInfoCurve, second);
    stepDiagramInfoCurve(0);
    EXPECT_EQ(gDiagramInfoCurve, third);
    stepDiagramInfoCurve(0);
    EXPECT_EQ(gDiagramInfoCurve, curveA);
    stepDiagramInfoCurve(1);
    EXPECT_EQ(gDiagramInfoCurve, third);
    EXPECT_EQ(panelText(23), "(4)");
    closeDiagramInfo();

    openDiagramInfo(curveB); // alone at its probe point
    EXPECT_EQ(gOverlappedCurveCount, 1);
    EXPECT_EQ(panelText(28), "None");
    stepDiagramInfoCurve(0);
    EXPECT_EQ(gDiagramInfoCurve, curveB);
}

TEST_F(DiagramInfoTest, WithoutResultsTheValueLineShowsNothingFound)
{
    gEditMode = kEditModeSelectLineElement;
    openDiagramInfo(memberA); // no frame results were loaded
    ASSERT_NE(gDiagramInfoPanel, kNoWindow);
    EXPECT_EQ(panelText(18), "Value = 0");
    double values[3];
    EXPECT_FALSE(evalMemberDiagramAt(memberA, 0.5, values));
}

} // namespace
