// The static menu table and the menus built from it: the table's shape (record kinds and
// counts, item lists, submenu references, command ids), every item reachable by menu
// number and 1-based position with its text, separators and submenus where the menus
// have them, and the Korean copies matching their English twins item for item.
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/menu.h"
#include "shell/menus.h"
#include "support/headless_fixture.h"

namespace {

class MenuTableTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        buildMenusFromTables();
    }
    void TearDown() override
    {
        destroyAllMenus();
        HeadlessTest::TearDown();
    }
};

const MenuRecord* findRecord(int16_t number)
{
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++)
        if (record->number == number)
            return record;
    return nullptr;
}

int itemCount(const MenuRecord* record)
{
    int count = 0;
    while (record->items[count].flags != kMenuListEnd)
        count++;
    return count;
}

TEST_F(MenuTableTest, TableHasEveryRecordOfEachKind)
{
    EXPECT_EQ(gMenuCount, 163);
    int kinds[3] = {0, 0, 0};
    int items = 0, separators = 0, withSubmenu = 0;
    std::set<int> numbers;
    std::set<int> empty;
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++) {
        EXPECT_TRUE(numbers.insert(record->number).second) << "menu number used twice: " << record->number;
        if (record->kind == kMenuKindMenu)
            kinds[0]++;
        else if (record->kind == kMenuKindSubmenu)
            kinds[1]++;
        else if (record->kind == kMenuKindPopupList)
            kinds[2]++;
        else
            ADD_FAILURE() << "menu " << record->number << " has kind " << record->kind;
        int count = itemCount(record);
        EXPECT_LE(count, kMenuItemSlots) << record->number;
        if (count == 0)
            empty.insert(record->number);
        items += count;
        for (int i = 0; i < count; i++) {
            const MenuItemRecord& item = record->items[i];
            if (item.flags == kMenuItemSeparator) {
                separators++;
                EXPECT_EQ(item.commandId, 0);
                EXPECT_STREQ(item.text, "");
            }
            if (item.submenuNumber != 0) {
                withSubmenu++;
                const MenuRecord* sub = findRecord((int16_t)item.submenuNumber);
                ASSERT_NE(sub, nullptr) << record->number << " item " << i + 1;
                EXPECT_EQ(sub->kind, kMenuKindSubmenu) << item.submenuNumber;
            }
        }
        if (record->kind == kMenuKindMenu) {
            EXPECT_STRNE(record->title, "") << record->number;
        } else {
            EXPECT_STREQ(record->title, "") << record->number;
        }
    }
    EXPECT_EQ(kinds[0], 53);
    EXPECT_EQ(kinds[1], 89);
    EXPECT_EQ(kinds[2], 21);
    EXPECT_EQ(items, 1353);
    EXPECT_EQ(separators, 121);
    EXPECT_EQ(withSubmenu, 78);
    const std::set<int> expectedEmpty = {502, 209, 213, 133, 144, 145, 148, 155, 156, 159, 171, 721};
    EXPECT_EQ(empty, expectedEmpty);
    // The terminator ends the table.
    const MenuRecord& end = gMenuTable[gMenuCount];
    EXPECT_EQ(end.number, 0);
    EXPECT_EQ(end.handle, 0u);
    EXPECT_EQ(end.title, nullptr);
}

// The built menu of a record and every item of its first submenu level carry command ids
// the frame routes to the menus (100 and up, below the run-time ids), and no id twice, so
// that a command found in the popup opened last names one item.
TEST_F(MenuTableTest, CommandIdsAreUniqueWithinEachBuiltMenu)
{
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++) {
        if (record->kind == kMenuKindSubmenu)
            continue;
        ASSERT_NE(record->handle, 0u) << record->number;
        std::set<int32_t> ids;
        for (const MenuItemRecord* item = record->items; item->flags != kMenuListEnd; item++) {
            if (item->flags == kMenuItemSeparator)
                continue;
            EXPECT_GE(item->commandId, 100) << record->number << " " << item->text;
            EXPECT_LT(item->commandId, kFirstDynamicCommandId) << record->number;
            EXPECT_TRUE(ids.insert(item->commandId).second)
                << "id " << item->commandId << " twice in menu " << record->number;
            if (item->submenuNumber == 0)
                continue;
            const MenuRecord* sub = findRecord((int16_t)item->submenuNumber);
            for (const MenuItemRecord* subItem = sub->items; subItem->flags != kMenuListEnd; subItem++) {
                if (subItem->flags == kMenuItemSeparator)
                    continue;
                EXPECT_TRUE(ids.insert(subItem->commandId).second)
                    << "id " << subItem->commandId << " of submenu " << sub->number
                    << " repeats an id of menu " << record->number;
            }
        }
    }
}

// Both copies of a greenhouse pair, and the menus that stand in for one another in the
// bar, have the same items at the same positions with the same ids.
TEST_F(MenuTableTest, CopiesRepeatTheItemsAndIdsOfTheirFirstCopy)
{
    // The last pairs stand in for one another but open submenus at different items.
    const int16_t pairs[][2] = {
        {906, 916}, {907, 917}, {908, 918}, {909, 919}, {927, 928}, {929, 930}, {620, 621},
        {941, 942}, {214, 215}, {1135, 2135}, {1136, 2136}, {1138, 2138}, {1139, 2139},
        {1140, 2140}, {1141, 2141}, {1142, 2142}, {1143, 2143}, {1144, 2144}, {1145, 2145},
        {131, 141}, {131, 1411}, {149, 898}, {149, 896}, {610, 611}, {610, 612},
    };
    const int kPairsWithSameSubmenus = 23;
    for (int p = 0; p < (int)(sizeof pairs / sizeof pairs[0]); p++) {
        const int16_t* pair = pairs[p];
        const MenuRecord* first = findRecord(pair[0]);
        const MenuRecord* copy = findRecord(pair[1]);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(itemCount(first), itemCount(copy)) << pair[0] << " / " << pair[1];
        for (int i = 0; i < itemCount(first); i++) {
            EXPECT_EQ(first->items[i].flags, copy->items[i].flags) << pair[1] << " item " << i + 1;
            EXPECT_EQ(first->items[i].commandId, copy->items[i].commandId) << pair[1] << " item " << i + 1;
            if (p < kPairsWithSameSubmenus) {
                EXPECT_EQ(first->items[i].submenuNumber != 0, copy->items[i].submenuNumber != 0)
                    << pair[1] << " item " << i + 1;
            }
        }
    }
}

// One expected item: menu number, 1-based position, text ("-" a separator) and the
// number of the submenu it opens (0 none).
struct ItemCase {
    int16_t menu;
    int position;
    const char* text;
    int32_t submenu;
};

const ItemCase kItemCases[] = {
    {401, 1, "&New...", 0}, {401, 3, "&Open Recent", 209}, {401, 4, "Import", 194},
    {401, 6, "-", 0}, {401, 7, "&Save", 0}, {401, 9, "Save As Text", 196},
    {401, 12, "-", 0}, {401, 14, "Switch Session", 166}, {401, 17, "-", 0},
    {401, 20, "-", 0}, {401, 22, "&Quit", 0},
    {906, 3, "&Open Recent", 213}, {906, 7, "Save As Tessaron Data...", 0},
    {906, 9, "Save As Excel File", 214}, {906, 18, "&Quit", 0},
    {916, 1, "새 프로젝트...", 0}, {916, 9, "엑셀 파일로 저장", 215}, {916, 18, "프로그램 종료", 0},
    {402, 3, "-", 0}, {402, 8, "&Duplicate and", 137}, {402, 16, "Ele&ment Orientation", 152},
    {402, 19, "Convert Coordinate", 208}, {402, 22, "Select &All", 0}, {402, 29, "Preferences...", 0},
    {404, 3, "Get Plane", 133}, {404, 5, "Get Preset View", 138}, {404, 13, "Hide Objects", 134},
    {404, 15, "Curve Display Option", 193}, {404, 21, "-", 0}, {404, 25, "&Stage List View", 0},
    {907, 1, "Get Preset View", 1138}, {907, 11, "Full Screen Mode", 0}, {907, 16, "Hide", 941},
    {917, 10, "가상 트랙볼", 0}, {917, 16, "숨기기", 942},
    {405, 1, "&Wireframe", 0}, {405, 9, "-", 0}, {405, 15, "Change Light Source", 179},
    {405, 18, "Backgound Title", 0}, {405, 23, "Use OpenGL", 0},
    {929, 10, "Solid Ground Model", 1143}, {929, 15, "Clipping Plane", 1141},
    {929, 22, "Apply OpenGL(Diagram)", 0}, {930, 22, "OpenGL 적용(다이아그램)", 0},
    {503, 3, "Auto Mesh Over", 198}, {503, 18, "Extrude to", 199}, {503, 28, "Mesh Refinement", 129},
    {503, 29, "Special Treatment", 140}, {503, 30, "-", 0}, {503, 31, "Identify Existing Nodes", 0},
    {504, 1, "&Element Property (Structure)", 0}, {504, 11, "-", 0}, {504, 16, "Show Item Tip", 0},
    {505, 7, "-", 0}, {505, 12, "Show Item Tip", 0},
    {750, 1, "Function Value", 0}, {750, 22, "Clear Function Value", 0},
    {800, 6, "Check Connectivity", 149}, {800, 9, "FEM Simulation", 132}, {800, 14, "Solve", 0},
    {908, 10, "Site Records List", 0}, {918, 1, "허용응력 해석", 0},
    {899, 3, "Check Connectivity", 898}, {899, 5, "Solve", 0},
    {752, 1, "Recovery Component", 171}, {752, 4, "Displayed Method", 165}, {752, 20, "Scale Bar", 0},
    {520, 4, "-", 0}, {520, 6, "Show node number", 0},
    {610, 1, "&Contour...", 0}, {610, 7, "&Deformed Shape", 153}, {610, 19, "Cap&ture Image", 131},
    {610, 25, "Mu&lti-step View Range...", 0},
    {611, 1, "&Contour", 139}, {611, 6, "&Vector", 160}, {611, 13, "Dynamic Response &Hisotry", 0},
    {611, 14, "D&ynamic Response Spectrum", 182}, {611, 19, "Cap&ture Image", 141},
    {612, 7, "&Deformed Shape", 0}, {612, 8, "Seepage", 150}, {612, 19, "Cap&ture Image", 1411},
    {613, 14, "Reverse", 201}, {613, 15, "Diagram Text Format", 167}, {613, 23, "Extra Diagram Options...", 0},
    {614, 17, "Reverse", 202}, {614, 26, "Extra Diagram Options...", 0},
    {615, 20, "Diagram Text Format", 169}, {615, 28, "Extra Diagram Options...", 0},
    {622, 2, "Solid Modeling", 0},
    {909, 11, "Dynamic Response", 1145}, {909, 24, "Show Contour Scale", 0},
    {919, 11, "동적 거동", 2145}, {616, 16, "Diagram Text Format", 176},
    {617, 18, "Diagram Text Format", 177}, {618, 21, "Diagram Text Format", 178},
    {619, 16, "Diagram Text Format", 175}, {619, 1, "Meridional Force", 0},
    {620, 9, "Frame Model Display", 1142}, {621, 9, "골조 모델 표시", 2142},
    {927, 1, "Switch to Korean", 0}, {928, 4, "환경설정...", 0},
    {920, 1, "Online Manual", 0}, {920, 3, "-", 0}, {920, 6, "Recent File Management", 0},
    {926, 4, "-", 0}, {926, 7, "-", 0}, {926, 9, "Internet Support", 0},
    {511, 1, "No Contraint", 0}, {512, 5, "Center && Angle Arc", 0}, {512, 6, "-", 0},
    {515, 3, "Full", 0}, {516, 6, "Polyline", 0}, {517, 9, "Display Hidden Removed", 0},
    {518, 1, "Sphere by Redius", 0}, {519, 3, "Resize Curve", 0}, {521, 2, "Move Primitive", 0},
    {522, 3, "Intra Surface Only", 0}, {631, 12, "Boundary: Transparancy", 0},
    {632, 9, "Instant Update", 0}, {633, 17, "CurvePlot.txt", 0}, {634, 11, "Others...", 0},
    // Submenus, through the records that hold their handles
    {194, 3, "DXF (2D/3D)", 0}, {196, 3, "External Solver Data", 0}, {166, 2, "Structure", 0},
    {137, 4, "Mirror", 0}, {152, 4, "-", 0}, {152, 12, "Left Hand Volume", 0}, {208, 2, "Scale", 0},
    {138, 10, "-", 0}, {138, 18, "(-1,-1,-1)", 0}, {2138, 5, "역하", 0},
    {135, 5, "5", 0}, {136, 9, "Number of trans frames...", 0}, {1136, 9, "Number of trans frames...,", 0},
    {134, 12, "-", 0}, {134, 14, "Disable Hiding", 0}, {192, 5, "Water Table", 0},
    {193, 4, "Apply Hidden Removal", 0}, {1139, 5, "Load Value Text", 0}, {1144, 4, "-", 0},
    {2144, 5, "절점 병합", 0}, {941, 13, "Gate", 0}, {942, 13, "출입문", 0},
    {179, 2, "Date,Hour,Latitude", 0}, {1141, 3, "Normal to X axis", 0}, {1141, 5, "Normal to Z axis", 0},
    {1141, 6, "-", 0}, {2141, 4, "  Y축에 수직", 0}, {1143, 3, "Display Ground Model As Mesh", 0},
    {198, 2, "Terrain Contour", 0}, {199, 3, "XYZ Plane", 0}, {129, 4, "Tetra to Hexa", 0},
    {140, 5, "Crack Tip", 0}, {149, 3, "Invalid Element", 0}, {898, 1, "Node", 0},
    {132, 6, "Adaptive Process", 0}, {139, 2, "Shell", 0}, {160, 1, "Solid", 0},
    {153, 3, "Restore", 0}, {172, 2, "By FEM", 0}, {142, 4, "Mark Min. Max. Node (Volume)", 0},
    {181, 4, "Ground Motion in Z", 0}, {131, 2, "On Whole Window", 0}, {150, 3, "Discharge", 0},
    {1142, 4, "Hide Frame Rendering", 0}, {201, 3, "Sign of Diagram Value", 0},
    {167, 9, "0.0000E00", 0}, {1145, 2, "Mode Shape", 0}, {2145, 1, "동적 시간 이력", 0},
    {163, 5, "Nodal Recovery with Smoothing", 0}, {165, 3, "Method 1 - Method 2", 0},
    {214, 2, "Abstract and Estimation", 0}, {215, 1, "해석 결과", 0},
};

// Looks an item up in the built menus by number and position, as the user sees it.
TEST_F(MenuTableTest, ItemsSitAtTheirPositionsWithTheirTexts)
{
    for (const ItemCase& c : kItemCases) {
        MenuHandle menu = findMenuHandleByNumber(c.menu);
        ASSERT_NE(menu, 0u) << "menu " << c.menu << " was not built";
        PlatMenuItemView view;
        ASSERT_EQ(platHeadlessGetMenuItem(menu, c.position, &view), 1) << c.menu << " item " << c.position;
        if (strcmp(c.text, "-") == 0) {
            EXPECT_TRUE(view.separator) << c.menu << " item " << c.position;
            continue;
        }
        EXPECT_FALSE(view.separator) << c.menu << " item " << c.position;
        EXPECT_STREQ(view.text, c.text) << c.menu << " item " << c.position;
        if (c.submenu) {
            ASSERT_NE(view.submenu, 0u) << c.menu << " item " << c.position;
            EXPECT_EQ(platGetMenuNumber(view.submenu), c.submenu) << c.menu << " item " << c.position;
            EXPECT_EQ(platGetMenuItemCount(view.submenu), itemCount(findRecord((int16_t)c.submenu)));
        } else {
            EXPECT_EQ(view.submenu, 0u) << c.menu << " item " << c.position;
        }
    }
}

// Every item of every record is reachable in its built menu at the position the table
// gives, with the table's text; the menus have exactly the table's items.
TEST_F(MenuTableTest, EveryBuiltMenuHoldsTheTableItemsInOrder)
{
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++) {
        if (!record->handle)
            continue; // a submenu no item names
        int count = itemCount(record);
        ASSERT_EQ(platGetMenuItemCount(record->handle), count) << record->number;
        for (int i = 0; i < count; i++) {
            const MenuItemRecord& item = record->items[i];
            PlatMenuItemView view;
            ASSERT_EQ(platHeadlessGetMenuItem(record->handle, i + 1, &view), 1);
            EXPECT_EQ(view.separator != 0, item.flags == kMenuItemSeparator) << record->number << " " << i + 1;
            if (item.flags != kMenuItemSeparator) {
                EXPECT_STREQ(view.text, item.text) << record->number << " " << i + 1;
            }
            if (record->kind == kMenuKindSubmenu || item.submenuNumber == 0) {
                EXPECT_EQ(view.submenu, 0u) << record->number << " " << i + 1; // one level only
            } else {
                EXPECT_NE(view.submenu, 0u) << record->number << " " << i + 1;
            }
        }
    }
    // Submenus that no item names are never built.
    for (int16_t unnamed : {128, 170, 174, 896, 2140}) {
        const MenuRecord* record = findRecord(unnamed);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->handle, 0u) << unnamed;
    }
}

// An item whose submenu number names no submenu record is left out of its menu, and the
// items after it move up by one position.
TEST(MenuTableBuild, ItemNamingAMissingSubmenuIsLeftOut)
{
    ASSERT_EQ(platStartup(kBackendHeadless), 1);
    static const MenuItemRecord items[] = {
        {kMenuItemText, 5001, "First", 0},
        {kMenuItemText, 5002, "Nowhere", 9999},
        {kMenuItemText, 5003, "Solid", 139},
        {kMenuItemText, 5004, "Last", 0},
        {kMenuListEnd, 0, nullptr, 0},
    };
    MenuRecord* record = nullptr;
    for (MenuRecord* r = gMenuTable; r->number != 0; r++)
        if (r->number == 622)
            record = r;
    ASSERT_NE(record, nullptr);
    const MenuItemRecord* kept = record->items;
    record->items = items;
    buildMenusFromTables();
    record->items = kept;
    MenuHandle menu = findMenuHandleByNumber(622);
    ASSERT_EQ(platGetMenuItemCount(menu), 3);
    PlatMenuItemView view;
    ASSERT_TRUE(platHeadlessGetMenuItem(menu, 2, &view));
    EXPECT_STREQ(view.text, "Solid");
    EXPECT_EQ(platGetMenuNumber(view.submenu), 139);
    ASSERT_TRUE(platHeadlessGetMenuItem(menu, 3, &view));
    EXPECT_STREQ(view.text, "Last");
    EXPECT_EQ(view.id, 5004);
    destroyAllMenus();
    platShutdown();
}

} // namespace
