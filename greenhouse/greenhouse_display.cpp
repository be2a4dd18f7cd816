// The greenhouse Hide submenu and the display predicates.
#include "greenhouse/greenhouse_display.h"

#include <cstring>

#include "core/tables.h"
#include "core/view_codes.h"
#include "greenhouse/virtual_trackball_option.h"
#include "model/sets.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "view/view_redraw.h"

int32_t gGreenhouseMemberHideFlags[kGreenhouseMemberKindCount] = {};
uint8_t gHideSelectedSolid = 0;
uint8_t gHideSoilGround = 0;
uint8_t gHideConcretePedestal = 0;
uint8_t gSoilGroundTransparent = 0;

namespace {

struct MemberSetName {
    const char* name;
    int kind;
};

// The default property sets of the model generator, by member kind.
const MemberSetName kMemberSets[] = {
    {"Rafter", kMemberRafter},
    {"Subsidiary Rafter", kMemberSubsidiaryRafter},
    {"Purlin", kMemberPurlin},
    {"Truss Upper Chord", kMemberTruss},
    {"Truss Lower Chord", kMemberTruss},
    {"Truss Inclined Chord", kMemberTruss},
    {"Truss Vertical Chord", kMemberTruss},
    {"Truss Pillar", kMemberPillar},
    {"Buttress", kMemberButtress},
    {"Truss Side Beam", kMemberStringer},
    {"Front or Back Column", kMemberGate},
    {"PortalH", kMemberGate},
    {"PortalV", kMemberGate},
    {"PortalPost", kMemberGate},
    {"Truss Column", kMemberTrussColumn},
    {"Truss Purline", kMemberTrussPurline},
    {"Truss Cross Bar", kMemberTrussCrossBar},
};

// Hide items 6 to 13 and the member kind each toggles.
const int kFirstMemberItem = 6;
const int kMemberItemKinds[] = {
    kMemberRafter, kMemberSubsidiaryRafter, kMemberPurlin, kMemberTruss,
    kMemberPillar, kMemberButtress, kMemberStringer, kMemberGate,
};
const int kMemberItemCount = (int)(sizeof kMemberItemKinds / sizeof kMemberItemKinds[0]);

bool isMemberHidden(int kind)
{
    if (kind == kMemberTrussColumn || kind == kMemberTrussPurline || kind == kMemberTrussCrossBar)
        return false;
    return (gGreenhouseMemberHideFlags[kind] & 0xff) != 0;
}

uint8_t* solidSwitchOfItem(int16_t position)
{
    switch (position) {
    case 2: return &gHideSelectedSolid;
    case 3: return &gHideSoilGround;
    case 4: return &gHideConcretePedestal;
    case 5: return &gSoilGroundTransparent;
    default: return nullptr;
    }
}

} // namespace

int greenhouseMemberKindOfSet(const char* setName)
{
    if (!setName)
        return -1;
    for (const MemberSetName& entry : kMemberSets)
        if (std::strcmp(entry.name, setName) == 0)
            return entry.kind;
    return -1;
}

void applyGreenhouseMemberHiding()
{
    for (int c = 0; c < gCurveCount; c++) {
        CurveRecord* curve = gCurveTable[c];
        if (!curve || curve->elementCount == 0 || !curve->elements || !curve->elements[0])
            continue;
        const PropertySet* set = curve->elements[0]->propertySet;
        int kind = set ? greenhouseMemberKindOfSet(set->name) : -1;
        if (kind < 0)
            curve->active = 1;
        else
            curve->visible = isMemberHidden(kind) ? 0 : 1;
    }
}

bool isGreenhouseSolidHidingOn()
{
    return gHideSelectedSolid || gHideSoilGround || gHideConcretePedestal || gSoilGroundTransparent;
}

bool isTrackballPanelAllowed()
{
    return !isGreenhouseEdition() || gTrackballPanelShown != 0;
}

void checkGreenhouseHideMenu(int16_t menuNumber)
{
    MenuHandle menu = getMenuHandle(menuNumber);
    if (!menu)
        return;
    for (int16_t p = 2; p <= 5; p++)
        checkMenuItemAt(menu, p, *solidSwitchOfItem(p));
    for (int i = 0; i < kMemberItemCount; i++)
        checkMenuItemAt(menu, kFirstMemberItem + i, isMemberHidden(kMemberItemKinds[i]));
}

void handleGreenhouseHideMenu(int16_t menuNumber, int16_t position, uint8_t)
{
    if (position == 1) { // "Show All"
        for (int k = 0; k < kGreenhouseMemberKindCount; k++)
            gGreenhouseMemberHideFlags[k] = 0;
        gHideSelectedSolid = gHideSoilGround = gHideConcretePedestal = gSoilGroundTransparent = 0;
    } else if (uint8_t* flag = solidSwitchOfItem(position)) {
        *flag = *flag ? 0 : 1;
    } else if (position >= kFirstMemberItem && position < kFirstMemberItem + kMemberItemCount) {
        int32_t& slot = gGreenhouseMemberHideFlags[kMemberItemKinds[position - kFirstMemberItem]];
        slot = (slot & 0xff) ? 0 : 1;
    } else {
        return;
    }
    applyGreenhouseMemberHiding();
    checkGreenhouseHideMenu(menuNumber);
    redrawModelView(kRedrawCurrent, kRefreshExtents, kRebuildFaces);
}
