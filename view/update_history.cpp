// The update history list and its dialog.
#include "view/update_history.h"

#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/services.h"
#include "platform/button.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/list_box.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/static_control.h"
#include "platform/window.h"
#include "shell/shell.h"

UpdateHistoryEntry** gUpdateHistory = nullptr;
int16_t gUpdateHistoryCount = 0;

namespace {

// One entry of the built-in table, newest first; the first entry's number is the count.
struct UpdateHistoryRecord {
    int16_t number;
    char date[kUpdateHistoryTextLength];
    char description[kUpdateHistoryTextLength];
    int32_t versionCode; // 0 or less: no version
};

const UpdateHistoryRecord kUpdateHistoryTable[] = {
    {128, "2026.12.18.", "Trackball strip and zoom dial.", 231},
    {127, "2026.12.12.", "Diagram Info and Data Info panels.", 231},
    {126, "2026.12. 7.", "Printing and page setup.", 231},
    {125, "2026.12. 1.", "Keyboard hook keys and object numbers.", 0},
    {124, "2026.11.25.", "Object List View and its files.", 230},
    {123, "2026.11.20.", "Update history list in the Help menu.", 230},
    {122, "2026.11.14.", "Greenhouse Hide menu and the member hiding.", 230},
    {121, "2026.11. 9.", "Hide Objects: None, Selected Objects, Unselected Objects and Reverse.", 230},
    {120, "2026.11. 3.", "View scroll bars.", 229},
    {119, "2026.10.28.", "Greenhouse display predicates.", 229},
    {118, "2026.10.23.", "Indexed palette layouts.", 229},
    {117, "2026.10.17.", "Hide Objects commands.", 229},
    {116, "2026.10.12.", "Fit to the model and right-button pan.", 228},
    {115, "2026.10. 6.", "Element wireframe drawing by property class.", 0},
    {114, "2026. 9.30.", "Update history list.", 228},
    {113, "2026. 9.25.", "Coordinate panel by edit mode.", 228},
    {112, "2026. 9.19.", "Units and unit labels.", 227},
    {111, "2026. 9.14.", "Contour colour maps and face shading.", 227},
    {110, "2026. 9. 8.", "Colour palettes and schemes.", 227},
    {109, "2026. 9. 2.", "Clip box and box rotation tools.", 227},
    {108, "2026. 8.28.", "Trackball rotation.", 226},
    {107, "2026. 8.22.", "Zoom and pan.", 226},
    {106, "2026. 8.17.", "Curve and mesh wireframe drawing.", 226},
    {105, "2026. 8.11.", "Redraw dispatcher.", 0},
    {104, "2026. 8. 5.", "Drawing primitives.", 225},
    {103, "2026. 7.31.", "Pens, brushes and colour indices.", 225},
    {102, "2026. 7.25.", "Model extents and projection passes.", 225},
    {101, "2026. 7.20.", "View state, projection and view matrices.", 225},
    {100, "2026. 7.14.", "Picking a point on surface primitives.", 224},
    {99, "2026. 7. 8.", "Curve chains.", 224},
    {98, "2026. 7. 3.", "Curve definition from drawing points.", 224},
    {97, "2026. 6.27.", "Panel trackbars and slope panel helpers.", 224},
    {96, "2026. 6.22.", "Curve display points.", 223},
    {95, "2026. 6.16.", "Coordinate Input box and mode option menu.", 0},
    {94, "2026. 6.10.", "Curve division menu, item dialogs and Curve Division window.", 223},
    {93, "2026. 6. 5.", "Surface selection aid of the volume mesher.", 223},
    {92, "2026. 5.30.", "Right-click object menu, Select dialog and Select menu.", 222},
    {91, "2026. 5.24.", "Surface primitive selection.", 222},
    {90, "2026. 5.19.", "Surface-mesh and volume-mesh selection.", 222},
    {89, "2026. 5.13.", "Element selection.", 222},
    {88, "2026. 5. 8.", "Curve selection.", 221},
    {87, "2026. 5. 2.", "Node selection.", 221},
    {86, "2026. 4.26.", "Selection state, marks, collectors and highlight.", 221},
    {85, "2026. 4.21.", "Picking under the cursor.", 0},
    {84, "2026. 4.15.", "Help menu and About dialogs.", 220},
    {83, "2026. 4.10.", "Move, rotate and resize mesh modes.", 220},
    {82, "2026. 4. 4.", "Object numbers for the selection tools.", 220},
    {81, "2026. 3.30.", "Hover information.", 220},
    {80, "2026. 3.24.", "Diagram Info panel.", 219},
    {79, "2026. 3.18.", "Node Info moves, drag and undo.", 219},
    {78, "2026. 3.13.", "Data Info and value probes.", 219},
    {77, "2026. 3. 7.", "Object kind descriptions.", 219},
    {76, "2026. 3. 2.", "Object information dialogs.", 218},
    {75, "2026. 2.24.", "Project Information dialogs.", 0},
    {74, "2026. 2.18.", "Object list files.", 218},
    {73, "2026. 2.13.", "Object List View.", 218},
    {72, "2026. 2. 7.", "Tool-window command router.", 217},
    {71, "2026. 2. 2.", "Tool palette commands.", 217},
    {70, "2026. 1.27.", "Edit-mode machine.", 217},
    {69, "2026. 1.21.", "Window text numbers, colour channels, slot pens, masked pictures and list-view rows.", 217},
    {68, "2026. 1.16.", "Recent file list.", 216},
    {67, "2026. 1.10.", "File streams and byte order.", 216},
    {66, "2026. 1. 5.", "File specifications and file dialogs.", 216},
    {65, "2025.12.30.", "Points, keys, clock and window helpers.", 0},
    {64, "2025.12.24.", "Cursors.", 215},
    {63, "2025.12.19.", "Fonts.", 215},
    {62, "2025.12.13.", "Bitmaps and offscreen buffers.", 215},
    {61, "2025.12. 8.", "Current drawing port and drawing primitives.", 215},
    {60, "2025.12. 2.", "Dialog procedures.", 214},
    {59, "2025.11.26.", "Notices, questions and message dialogs.", 214},
    {58, "2025.11.21.", "Windows and modeless panels.", 214},
    {57, "2025.11.15.", "Dialog item helpers and value validators.", 214},
    {56, "2025.11.10.", "Coordinate input panels.", 213},
    {55, "2025.11. 4.", "Tool tips.", 0},
    {54, "2025.10.29.", "Tool palettes and tool strips.", 213},
    {53, "2025.10.24.", "Contents of the static menu tables.", 213},
    {52, "2025.10.18.", "Edition code and module selection.", 212},
    {51, "2025.10.13.", "Documents.", 212},
    {50, "2025.10. 7.", "Menu states and texts.", 212},
    {49, "2025.10. 1.", "Menu command dispatch.", 212},
    {48, "2025. 9.26.", "Static menu tables and menu building.", 211},
    {47, "2025. 9.20.", "Mouse-press, paint and close dispatch by window.", 211},
    {46, "2025. 9.14.", "Cursor shape and hover picking by window.", 211},
    {45, "2025. 9. 9.", "Title windows.", 0},
    {44, "2025. 9. 3.", "View, auxiliary, aerial and text windows.", 210},
    {43, "2025. 8.29.", "Message pump, idle work and cursor polling.", 210},
    {42, "2025. 8.23.", "Keyboard hook.", 210},
    {41, "2025. 8.18.", "Frame window procedure.", 210},
    {40, "2025. 8.12.", "Program entry, start-up and shutdown.", 209},
    {39, "2025. 8. 6.", "Region nesting, outlines and inside tests.", 209},
    {38, "2025. 8. 1.", "Tracing region boundaries.", 209},
    {37, "2025. 7.26.", "Region boundaries from curve joins.", 209},
    {36, "2025. 7.21.", "Regions and region tables.", 208},
    {35, "2025. 7.15.", "Curve evaluation and curve splitting.", 0},
    {34, "2025. 7. 9.", "Region meshing.", 208},
    {33, "2025. 7. 4.", "Region boundary selection.", 208},
    {32, "2025. 6.28.", "Element orientation and degenerate faces.", 207},
    {31, "2025. 6.23.", "Corner angles, arrow-head directions and vector helpers.", 207},
    {30, "2025. 6.17.", "Curve clean-up report.", 207},
    {29, "2025. 6.11.", "Curve lengths, marks and use flags.", 207},
    {28, "2025. 6. 6.", "Curve local axes and tangents.", 206},
    {27, "2025. 5.31.", "Element and node normals.", 206},
    {26, "2025. 5.26.", "Property-family predicates.", 206},
    {25, "2025. 5.20.", "Visibility and activity predicates.", 0},
    {24, "2025. 5.14.", "Rubber-band rectangles and box tests.", 205},
    {23, "2025. 5. 9.", "Outlines.", 205},
    {22, "2025. 5. 3.", "Point projection onto surface primitives.", 205},
    {21, "2025. 4.28.", "Element sub-grids of generated meshes.", 205},
    {20, "2025. 4.22.", "Face sets to surface meshes.", 204},
    {19, "2025. 4.16.", "Generator work lists and the mesh finisher.", 204},
    {18, "2025. 4.11.", "Surface and volume mesh objects.", 204},
    {17, "2025. 4. 5.", "Element measures and simplex tests.", 204},
    {16, "2025. 3.31.", "Polygon angles, element plan triangles and ground depth.", 203},
    {15, "2025. 3.25.", "Scalar helpers.", 0},
    {14, "2025. 3.19.", "Dense matrix solves and inversion.", 203},
    {13, "2025. 3.14.", "Point coincidence and lookup.", 203},
    {12, "2025. 3. 8.", "Point location in elements.", 202},
    {11, "2025. 3. 3.", "Segment and triangle tests.", 202},
    {10, "2025. 2.25.", "Screen segments and display points.", 202},
    {9, "2025. 2.19.", "Sorting and small linear solves.", 202},
    {8, "2025. 2.14.", "Vector algebra and plane frames.", 201},
    {7, "2025. 2. 8.", "Progress window and timing log.", 201},
    {6, "2025. 2. 3.", "Program and model defaults and the model workspace.", 201},
    {5, "2025. 1.28.", "Column tables.", 0},
    {4, "2025. 1.22.", "Elements and curves.", 200},
    {3, "2025. 1.17.", "Nodes and key points.", 200},
    {2, "2025. 1.11.", "Model tables and work lists.", 200},
    {1, "2025. 1. 6.", "Memory blocks and record sizes.", 200},
};
const int kUpdateHistoryTableCount = (int)(sizeof kUpdateHistoryTable / sizeof kUpdateHistoryTable[0]);

const PlatDialogItem kUpdateHistoryItems[] = {
    {kClassListBox, kUpdateHistoryList, nullptr,
     kLbsNoIntegralHeight | kWsBorder | kWsVScroll | kWsHScroll | kWsTabStop, 7, 7, 386, 200},
    {kClassButton, kIdOk, "O.K.", kBsDefPushButton | kWsTabStop, 338, 214, 55, 14},
};
const PlatDialogTemplate kUpdateHistoryTemplate = {
    kUpdateHistoryDialog, kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsCentre,
    "Update History", nullptr, 8, 400, 236, kUpdateHistoryItems,
    (int)(sizeof kUpdateHistoryItems / sizeof kUpdateHistoryItems[0])};

void copyText(char* to, const char* from, int size)
{
    std::strncpy(to, from, (size_t)size - 1);
    to[size - 1] = 0;
}

intptr_t updateHistoryDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t)
{
    switch (message) {
    case kMsgInitDialog: {
        char line[kUpdateHistoryTextLength * 2 + 32];
        for (int i = 0; i < gUpdateHistoryCount; i++) {
            formatUpdateHistoryLine(gUpdateHistory[i], line, (int)sizeof line);
            platSendDlgItemMessage(dialog, kUpdateHistoryList, kLbAddString, 0, (intptr_t)line);
        }
        return 1;
    }
    case kMsgCommand:
        if ((wParam & 0xffff) == (uintptr_t)kIdOk || (wParam & 0xffff) == 2) {
            platEndDialog(dialog, (intptr_t)(wParam & 0xffff));
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}

} // namespace

void buildUpdateHistoryList()
{
    releaseUpdateHistoryList();
    int count = kUpdateHistoryTable[0].number;
    if (count > kUpdateHistoryTableCount)
        count = kUpdateHistoryTableCount;
    gUpdateHistoryCount = (int16_t)count;
    gUpdateHistory = (UpdateHistoryEntry**)allocZeroedArray(count, sizeof(UpdateHistoryEntry*));
    for (int i = 0; i < count; i++) {
        const UpdateHistoryRecord& record = kUpdateHistoryTable[i];
        UpdateHistoryEntry* entry = (UpdateHistoryEntry*)allocZeroedArray(1, sizeof(UpdateHistoryEntry));
        entry->number = record.number;
        copyText(entry->date, record.date, kUpdateHistoryTextLength);
        copyText(entry->description, record.description, kUpdateHistoryTextLength);
        if (record.versionCode > 0)
            std::snprintf(entry->version, sizeof entry->version, "%4.2f",
                          versionNumberOfCode((int16_t)record.versionCode));
        else
            copyText(entry->version, "    ", kUpdateHistoryVersionLength);
        gUpdateHistory[i] = entry;
    }
}

void releaseUpdateHistoryList()
{
    if (!gUpdateHistory)
        return;
    for (int i = 0; i < gUpdateHistoryCount; i++)
        freeBlock(gUpdateHistory[i]);
    freeBlock(gUpdateHistory);
    gUpdateHistory = nullptr;
    gUpdateHistoryCount = 0;
}

void formatUpdateHistoryLine(const UpdateHistoryEntry* entry, char* out, int outSize)
{
    std::snprintf(out, (size_t)outSize, "%3d  %s  %s  %s", entry->number, entry->date,
                  entry->version, entry->description);
}

void showUpdateHistory()
{
    buildUpdateHistoryList();
    platRegisterDialogTemplate(&kUpdateHistoryTemplate);
    platDialogBox(kUpdateHistoryDialog, gFrameWindow, updateHistoryDialogProc, 0);
    releaseUpdateHistoryList();
}
