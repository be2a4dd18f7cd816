// The Module Selection dialog (template 178): switches a new model between the general and
// the geotechnical module. Called by File > New while the module preference asks for a
// choice at each new model.
#pragma once

#include <cstdint>

#include "platform/types.h"

const int32_t kModuleSelectionDialog = 178;  // dialog template id
const int32_t kModuleGeotechPicture = 4131;  // bitmap of the geotechnical module (control 1)
const int32_t kModuleGeneralPicture = 4132;  // bitmap of the general module (control 2)
const int32_t kModuleGeotechPictureLit = 4134; // highlighted geotechnical picture
const int32_t kModuleGeneralPictureLit = 4135; // highlighted general picture

// Runs dialog 178 modally over the frame; the module chosen becomes the edition code.
void runModuleSelectionDialog();
// The procedure of dialog 178.
intptr_t moduleSelectionDialogProc(WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                   intptr_t lParam);
