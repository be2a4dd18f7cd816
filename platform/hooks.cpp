// Hook chains of the user-interface thread: keyboard, mouse and call-window-procedure
// hooks, each chain called last installed first; a hook that does not call the next one
// ends its chain. Called through message.h and by the queue and send.
#include <cstdlib>

#include "platform/queue_internal.h"

// ================================ Globals ================================

// One installed hook.
struct PlatHook {
    int kind;                  // kHook*
    PlatHookProc procedure;    // hook procedure
    HookHandle handle;         // handle given to the installer
};

static PlatHook* gHooks = nullptr;    // hooks in installation order (malloc)
static int gHookCount = 0;            // hooks used
static int gHookCapacity = 0;         // hooks allocated
static HookHandle gNextHookHandle = 1; // handles are never reused

void resetHookChains()
{
    free(gHooks);
    gHooks = nullptr;
    gHookCount = 0;
    gHookCapacity = 0;
    gNextHookHandle = 1;
}

static int isHookKind(int kind)
{
    return kind == kHookKeyboard || kind == kHookMouse || kind == kHookCallWndProc;
}

// Installs a hook; it is called before every hook of its kind installed earlier.
HookHandle platSetHook(int kind, PlatHookProc procedure)
{
    if (!gBackend || !isHookKind(kind) || !procedure)
        return 0;
    if (gHookCount == gHookCapacity) {
        int capacity = gHookCapacity ? gHookCapacity * 2 : 8;
        void* grown = realloc(gHooks, sizeof(PlatHook) * capacity);
        if (!grown)
            return 0;
        gHooks = (PlatHook*)grown;
        gHookCapacity = capacity;
    }
    PlatHook* hook = &gHooks[gHookCount++];
    hook->kind = kind;
    hook->procedure = procedure;
    hook->handle = gNextHookHandle++;
    return hook->handle;
}

// Removes a hook; 0 when the handle is unknown (removed already).
int platUnhook(HookHandle hook)
{
    for (int i = 0; i < gHookCount; i++)
        if (gHooks[i].handle == hook) {
            for (int j = i; j < gHookCount - 1; j++)
                gHooks[j] = gHooks[j + 1];
            gHookCount--;
            return 1;
        }
    return 0;
}

// Calls the hook of the kind installed last before position `below`; 0 when none.
static intptr_t callHookBelow(int kind, int below, int code, uintptr_t wParam, intptr_t lParam)
{
    for (int i = below - 1; i >= 0; i--)
        if (gHooks[i].kind == kind)
            return gHooks[i].procedure(code, wParam, lParam);
    return 0;
}

intptr_t callHookChain(int kind, int code, uintptr_t wParam, intptr_t lParam)
{
    return callHookBelow(kind, gHookCount, code, wParam, lParam);
}

intptr_t platCallNextHook(HookHandle hook, int code, uintptr_t wParam, intptr_t lParam)
{
    for (int i = 0; i < gHookCount; i++)
        if (gHooks[i].handle == hook)
            return callHookBelow(gHooks[i].kind, i, code, wParam, lParam);
    return 0;
}

int hasHookChain(int kind)
{
    for (int i = 0; i < gHookCount; i++)
        if (gHooks[i].kind == kind)
            return 1;
    return 0;
}
