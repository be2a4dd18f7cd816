// Tabbed property sheets: a modal window with a row of tabs, one page (a child dialog made
// from its template) shown at a time, and O.K. and Cancel buttons (no Apply button).
// Pages are made when first shown, so their init message comes then. The sheet returns 1
// for O.K. and 0 for Cancel. Called by the Preferences sheet and the greenhouse settings.
#pragma once

#include <cstdint>

#include "platform/dialog.h"
#include "platform/message.h"
#include "platform/types.h"

#define kClassPropertySheet "PlatPropertySheet"

// Page flags (kPsp*) and sheet flags (kPsh*).
const uint32_t kPspDefault = 0x0000;
const uint32_t kPspUseTitle = 0x0008;       // the tab shows `title`, not the template caption
const uint32_t kPshDefault = 0x0000;
const uint32_t kPshPropSheetPage = 0x0008;  // `pageRecords` holds the pages, not `pages`
const uint32_t kPshNoApplyNow = 0x0080;     // no Apply button (the sheet never has one)
const uint32_t kPshUseStartPage = 0x0800;   // kept for callers; startPage is always used

// Notifications sent to pages (notify message; header.from is the sheet, id 0).
const int kPsnSetActive = -200;    // the page is being shown
const int kPsnKillActive = -201;   // the page is being left; a non-zero answer keeps it
const int kPsnApply = -202;        // O.K. was chosen; a non-zero answer keeps the sheet open
const int kPsnReset = -203;        // Cancel was chosen

// One page.
struct PlatPropSheetPage {
    uint32_t size;              // size of this record
    uint32_t flags;             // kPsp* bits
    uintptr_t instance;         // not used (0)
    int32_t templateId;         // dialog template of the page
    uintptr_t icon;             // not used (0)
    const char* title;          // tab text with kPspUseTitle
    PlatDialogProc procedure;   // the page's dialog procedure
    intptr_t lParam;            // the caller's word (the init message gets the record)
};

typedef struct PropSheetPageRecord* PropSheetPageHandle;   // a page made for a sheet

// The sheet.
struct PlatPropSheetHeader {
    uint32_t size;              // size of this record
    uint32_t flags;             // kPsh* bits
    WindowHandle parent;        // owner, disabled while the sheet runs
    uintptr_t instance;         // not used (0)
    const char* caption;        // title of the sheet window
    int32_t pageCount;          // pages
    int32_t startPage;          // index of the page shown first
    PropSheetPageHandle* pages; // page handles (without kPshPropSheetPage)
    const PlatPropSheetPage* pageRecords; // page records (with kPshPropSheetPage)
};

// Makes a page from its record (copied); null when the record is bad. The handle is
// freed by the sheet that uses it or by platDestroyPropertySheetPage.
PropSheetPageHandle platCreatePropertySheetPage(const PlatPropSheetPage* page);
int platDestroyPropertySheetPage(PropSheetPageHandle page);   // 1 / 0
// Runs the sheet as a modal loop (kind kModalPropertySheet, id the start page's template,
// caption the sheet's) until O.K. or Cancel; returns 1 for O.K., 0 for Cancel, -1 when
// there are no pages or the start page's template is missing. The page handles given are
// freed.
intptr_t platPropertySheet(const PlatPropSheetHeader* header);
// The window of the running sheet's page `index`, kNoWindow until that page was shown.
WindowHandle platGetPropertySheetPage(WindowHandle sheet, int index);
// Shows page `index` of a running sheet as a tab click does; 1 / 0.
int platSelectPropertySheetPage(WindowHandle sheet, int index);

// Registers the sheet window class; returns 1 (also when it is registered already).
int registerPropertySheetClasses();
