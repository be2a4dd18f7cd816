// What the greenhouse edition's View > Hide submenu and its "Virtual Trackball" option make
// the view show: the member hide flags and the solid hiding switches, the routine that
// turns the member flags into the shown flags of the member curves, and the predicates the
// scene redraw and the floating panel read. Called by the greenhouse View menus, the scene
// redraw and the corner panel placement.
#pragma once

#include <cstdint>

// Member kinds of the greenhouse model, one hide slot each.
const int kGreenhouseMemberKindCount = 11;
const int kMemberRafter = 0;
const int kMemberSubsidiaryRafter = 1;
const int kMemberPurlin = 2;
const int kMemberTruss = 3;
const int kMemberPillar = 4;
const int kMemberButtress = 5;
const int kMemberStringer = 6;
const int kMemberGate = 7;
const int kMemberTrussColumn = 8;  // never hidden
const int kMemberTrussPurline = 9; // never hidden
const int kMemberTrussCrossBar = 10; // never hidden

extern int32_t gGreenhouseMemberHideFlags[kGreenhouseMemberKindCount]; // low byte 1: hidden
extern uint8_t gHideSelectedSolid;     // Hide "3D Solid(Selected Part)"
extern uint8_t gHideSoilGround;        // Hide "3D Solid(Soil Ground)"
extern uint8_t gHideConcretePedestal;  // Hide "3D Solid(Concrete Pedestal)"
extern uint8_t gSoilGroundTransparent; // Hide "Transparency for Soil Ground"

// The member kind of a property set name, or -1 for a set that is no hideable member.
int greenhouseMemberKindOfSet(const char* setName);
// Sets the shown flag of every member curve from the member hide flags; the curves of
// other sets are made active and keep their shown flag.
void applyGreenhouseMemberHiding();
// True while a solid is hidden or the soil ground is transparent.
bool isGreenhouseSolidHidingOn();
// False only in the greenhouse edition with the virtual trackball switched off.
bool isTrackballPanelAllowed();

// View > Hide of the greenhouse edition (menus 941 and 942).
void handleGreenhouseHideMenu(int16_t menuNumber, int16_t position, uint8_t fromMenu);
// Check marks of the Hide submenu from the flags.
void checkGreenhouseHideMenu(int16_t menuNumber);
