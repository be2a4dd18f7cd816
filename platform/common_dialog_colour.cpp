// The colour chooser: starts from the preselected colour (or black), answers the colour
// picked and keeps the custom colours the user edited in the program's array of 16.
// Called by the property colour swatches through platform/common_dialogs.h.
#include <cstring>

#include "platform/common_dialog_internal.h"

bool platChooseColour(PlatColourDialogRecord* record)
{
    setCommonDialogError(0);
    if (!record || record->structSize != sizeof(PlatColourDialogRecord)) {
        setCommonDialogError(kCderrStructSize);
        return false;
    }
    if (!record->customColours) {
        setCommonDialogError(kCderrInitialization);
        return false;
    }
    PlatColour start = (record->flags & kCcRgbInit) ? record->colour : platRgb(0, 0, 0);
    PlatCommonDialogAnswer answer;
    int confirmed = runCommonDialogStep(kCommonDialogColour, record->owner, "Color", nullptr,
                                        record, &answer);
    if (answer.error) {
        setCommonDialogError(answer.error);
        return false;
    }
    if (!confirmed)
        return false;
    record->colour = (answer.hasColour ? answer.colour : start) & 0x00FFFFFF;
    if (answer.hasCustomColours)
        memcpy(record->customColours, answer.customColours,
               sizeof(PlatColour) * kCustomColourCount);
    return true;
}
