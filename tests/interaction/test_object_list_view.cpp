// The Object List View's lists without the panel: the line texts by object count and
// reservation, the three list orders with their rules for unnamed curves and meshes, the
// lines the named-only filter leaves, the search by name prefix, and the reservation marks
// written to and read from object list files (with the refusal of an unknown kind).
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/edit_modes.h"
#include "core/tables.h"
#include "files/object_list_files.h"
#include "interaction/object_list_view.h"
#include "interaction/object_list_view_internal.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "support/headless_fixture.h"
#include "../model/model_fixture.h"

namespace {

// ---- Line texts ----------------------------------------------------------------------------

TEST(ObjectListLine, NumberWidthFollowsTheObjectCountAndReservedLinesStartWithPlus)
{
    struct Case {
        int32_t count, listNumber;
        const char* name;
        uint8_t reserved;
        const char* text;
    } cases[] = {
        {9, 0, "beam", 0, " 1 : beam"},
        {9, 8, "", 1, "+9 : "},
        {10, 0, "beam", 0, "  1 : beam"},
        {10, 9, "wall", 1, "+10 : wall"},
        {120, 4, "x", 0, "   5 : x"},
        {9999, 0, "a", 0, "    1 : a"},
        {10000, 0, "a", 1, "+1 : a"},
        {10000, 12344, "b", 0, " 12345 : b"},
    };
    for (const Case& c : cases) {
        char line[64 + kCurveNameLength];
        formatObjectListLine(c.count, c.listNumber, c.name, c.reserved, line);
        EXPECT_STREQ(line, c.text) << c.count << " " << c.listNumber;
    }
}

// ---- Lists, orders and the filter ------------------------------------------------------------

class ObjectListsTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        fixture::setUpEmptyModel();
        platHeadlessAddModalAnswer(kModalMessageBox, kAnyModalId, nullptr, kIdOk, 0);
    }
    void TearDown() override
    {
        freeObjectListArrays();
        HeadlessTest::TearDown();
    }

    // A named line curve from (x, 0) to (x + 1, 0).
    static CurveRecord* addCurve(double x, const char* name)
    {
        CurveRecord* curve = fixture::addLineChain({fixture::addNode(x, 0), fixture::addNode(x + 1, 0)});
        std::snprintf(curve->name, sizeof curve->name, "%s", name);
        return curve;
    }
    // A named one-face surface mesh at x.
    static SurfaceMeshRecord* addSurface(double x, const char* name)
    {
        NodeRecord* a = fixture::addNode(x, 0);
        NodeRecord* b = fixture::addNode(x + 1, 0);
        NodeRecord* c = fixture::addNode(x + 1, 1);
        SurfaceMeshRecord* mesh = fixture::addSurfaceMesh({fixture::makeFace({a, b, c})});
        std::snprintf(mesh->name, sizeof mesh->name, "%s", name);
        return mesh;
    }
    // The names of the lines of the listed kind, in list order.
    static std::vector<std::string> listedNames()
    {
        std::vector<std::string> names;
        ListedObject object;
        for (int32_t line = 0; listedObjectOfLine(line, &object); line++)
            names.push_back(object.name[0] ? object.name : "#" + std::to_string(object.listNumber + 1));
        return names;
    }
    static void listInOrder(int16_t kind, int16_t order)
    {
        gSelectionState = kind;
        gObjectListOrder = order;
        buildObjectListArrays();
        sortObjectListArrays();
    }
    static std::vector<std::string> noticeTexts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < platHeadlessModalCount(); i++) {
            PlatModalRecord record;
            if (platHeadlessGetModalRecord(i, &record) && record.kind == kModalMessageBox)
                texts.push_back(record.text);
        }
        return texts;
    }
};

TEST_F(ObjectListsTest, OrdersPutUnnamedCurvesLastAndUnnamedMeshesFirst)
{
    addCurve(0, "beta");
    addCurve(2, "Alpha");
    addCurve(4, "");
    addSurface(0, "beta");
    addSurface(2, "Alpha");
    addSurface(4, "");
    struct Case {
        int16_t kind, order;
        std::vector<std::string> names;
    } cases[] = {
        {kObjectListKindCurves, 1, {"beta", "Alpha", "#3"}},
        {kObjectListKindCurves, 2, {"Alpha", "beta", "#3"}},
        {kObjectListKindCurves, 3, {"beta", "Alpha", "#3"}},
        {kObjectListKindSurfaces, 1, {"beta", "Alpha", "#3"}},
        {kObjectListKindSurfaces, 2, {"#3", "Alpha", "beta"}},
        {kObjectListKindSurfaces, 3, {"#3", "beta", "Alpha"}},
    };
    for (const Case& c : cases) {
        listInOrder(c.kind, c.order);
        EXPECT_EQ(listedNames(), c.names) << "kind " << c.kind << " order " << c.order;
    }
}

TEST_F(ObjectListsTest, TwoUnnamedMeshesByNameGoByFallingNumber)
{
    for (int m = 0; m < 7; m++)
        addSurface(2.0 * m, m == 3 || m == 6 ? "" : "named");
    listInOrder(kObjectListKindSurfaces, 2);
    std::vector<std::string> names = listedNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "#7");
    EXPECT_EQ(names[1], "#4");
}

TEST_F(ObjectListsTest, NamedOnlyListsNamedShownObjectsAndLinesCountOnlyThem)
{
    addCurve(0, "");
    CurveRecord* named = addCurve(2, "girder");
    CurveRecord* hidden = addCurve(4, "hidden");
    hidden->visible = 0;
    listInOrder(kObjectListKindCurves, 1);
    gObjectListNamedOnly = 1;
    EXPECT_EQ(listedNames(), std::vector<std::string>({"girder"}));
    ListedObject object;
    ASSERT_TRUE(listedObjectOfLine(0, &object));
    EXPECT_EQ(object.record, named);
    EXPECT_FALSE(listedObjectOfLine(1, &object));
    gObjectListNamedOnly = 0;
    EXPECT_EQ(listedNames(), std::vector<std::string>({"#1", "girder"}));
}

TEST_F(ObjectListsTest, SearchSelectsTheFirstListedNameWithThePrefixIgnoringCase)
{
    CurveRecord* beta = addCurve(0, "beta");
    CurveRecord* alpha = addCurve(2, "Alpha");
    CurveRecord* alps = addCurve(4, "alps");
    listInOrder(kObjectListKindCurves, 2);
    beta->selected = 1;
    searchObjectList("al", 2);
    EXPECT_EQ(alpha->selected, 1);
    EXPECT_EQ(alps->selected, 0);
    EXPECT_EQ(beta->selected, 0); // the search makes it the only selected curve
    searchObjectList("x", 1);     // no such name: nothing changes
    EXPECT_EQ(alpha->selected, 1);
}

// ---- Object list files ---------------------------------------------------------------------------

// The text the writer makes for the kind.
std::string writtenText(int16_t kind)
{
    FILE* stream = std::tmpfile();
    writeObjectListText(stream, kind);
    std::rewind(stream);
    std::string text;
    for (int c; (c = std::fgetc(stream)) != EOF;)
        text += (char)c;
    std::fclose(stream);
    return text;
}

// The reader run on the text that follows the type code.
int16_t readText(const char* text)
{
    FILE* stream = std::tmpfile();
    std::fputs(text, stream);
    std::rewind(stream);
    int16_t kind = readObjectListText(stream);
    std::fclose(stream);
    return kind;
}

TEST_F(ObjectListsTest, FileListsTheReservedNumbersTenToALineWithoutAFinalBreak)
{
    for (int c = 0; c < 12; c++)
        addCurve(2.0 * c, "");
    for (int n : {2, 5, 12})
        ASSERT_TRUE(reserveObjectByNumber(kObjectListKindCurves, n));
    EXPECT_EQ(writtenText(kObjectListKindCurves), "      46\n       1       3\n       2       5      12");
    for (int n = 1; n <= 11; n++)
        reserveObjectByNumber(kObjectListKindCurves, n);
    std::string eleven = writtenText(kObjectListKindCurves);
    EXPECT_EQ(eleven.substr(0, 26), "      46\n       1      12\n");
    std::string numbers = eleven.substr(26);
    EXPECT_EQ(numbers.find('\n'), 80u); // ten numbers of 8 columns, then the break
    EXPECT_EQ(numbers.substr(81), "      11      12");
    clearReservationOfKind(kObjectListKindCurves);
    EXPECT_EQ(writtenText(kObjectListKindCurves), "      46\n       1       0\n");
}

TEST_F(ObjectListsTest, ReadingReplacesTheReservationOfTheFilesKindOnly)
{
    CurveRecord* first = addCurve(0, "");
    CurveRecord* second = addCurve(2, "");
    SurfaceMeshRecord* s1 = addSurface(0, "");
    SurfaceMeshRecord* s2 = addSurface(2, "");
    setCurveReserved(first, 1);
    s1->objectListMark = 1;
    // Kind 2 with object 0 and one past the table: only surface 2 is reserved.
    EXPECT_EQ(readText("  2  3\n  0  2  3"), kObjectListKindSurfaces);
    EXPECT_EQ(s1->objectListMark, 0);
    EXPECT_EQ(s2->objectListMark, 1);
    EXPECT_TRUE(isCurveReserved(first)); // the curves keep theirs
    EXPECT_FALSE(isCurveReserved(second));
    // n = 0 clears the kind's reservation.
    EXPECT_EQ(readText("  2  0\n"), kObjectListKindSurfaces);
    EXPECT_EQ(s2->objectListMark, 0);
    // Fewer numbers than announced: the end of the file ends the list.
    EXPECT_EQ(readText("  1  5\n  2"), kObjectListKindCurves);
    EXPECT_FALSE(isCurveReserved(first));
    EXPECT_TRUE(isCurveReserved(second));
}

TEST_F(ObjectListsTest, AnUnknownKindOrADamagedHeadIsRefusedAndChangesNothing)
{
    CurveRecord* curve = addCurve(0, "");
    setCurveReserved(curve, 1);
    EXPECT_EQ(readText("  7  1\n  1"), 0);
    EXPECT_TRUE(isCurveReserved(curve));
    EXPECT_EQ(noticeTexts(), std::vector<std::string>({"The object type (7) is invalid."}));
    EXPECT_EQ(readText("garbage"), -1);
    EXPECT_TRUE(isCurveReserved(curve));
    EXPECT_EQ(readText("  1  -3\n  1"), -1); // a negative count: damaged, nothing changes
    EXPECT_TRUE(isCurveReserved(curve));
}

} // namespace
