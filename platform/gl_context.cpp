// OpenGL drawing targets and rendering contexts over OSMesa: making, binding, resizing
// and freeing them, swapping a finished picture into a window's surface image, and the
// emulated front and back colour buffers that glReadPixels reads. Called by the window
// system and by the view's OpenGL renderer, on the user-interface thread only.
//
// Design notes:
// - OSMesa draws single-buffered into a window-system buffer whose internal copies it
//   keeps per size, so binding it straight to window-sized buffers would leave a new set
//   behind at every resize. Each context is therefore bound to a one-pixel stub and draws
//   into a framebuffer object of its own: colour attachment 0 is the back buffer,
//   attachment 1 the front buffer, plus a depth (and stencil) buffer as the pixel format
//   says. Resizing remakes the storage of those three, which frees the old.
// - Swapping copies attachment 0 into attachment 1 inside GL, then reads attachment 1
//   into the surface image. GL_FRONT and GL_BACK reads map to attachments 1 and 0.
// - Every internal copy saves and restores the GL state it touches (buffers, scissor,
//   write masks, pack state, pixel transfer), so the program's drawing state is kept.
// - Handles hold a table index in the low 20 bits and a generation above it; a freed
//   slot bumps its generation, so stale handles fail the lookup.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/osmesa.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/gl.h"

namespace {

// ================================================================ records and globals

const int kGlSlotCount = 64;               // targets or contexts alive at once (slot 0 unused)
const int kGlIndexBits = 20;               // handle bits holding the slot index
const uint32_t kGlIndexMask = (1u << kGlIndexBits) - 1;
const uint32_t kGlGenerationMask = 0xFFFu; // generation bits above the index

struct GlTargetRec {
    uint32_t generation;      // part of the handle; bumped when the slot is freed
    bool inUse;               // slot holds a live target
    int pixelFormat;          // index into the offered pixel formats
    int32_t width;            // drawing width in pixels
    int32_t height;           // drawing height in pixels
    GlContextHandle drawer;   // context last made current on it, 0 none
};

struct GlContextRec {
    uint32_t generation;      // part of the handle; bumped when the slot is freed
    bool inUse;               // slot holds a live context
    int pixelFormat;          // pixel format of the targets it can draw on
    OSMesaContext mesa;       // the OSMesa context
    uint32_t stubPixel;       // one-pixel window-system buffer OSMesa is bound to
    GLuint framebuffer;       // framebuffer object holding the buffers below
    GLuint backColour;        // colour attachment 0: the picture being drawn
    GLuint frontColour;       // colour attachment 1: the picture of the last swap
    GLuint depthStencil;      // depth (and stencil) renderbuffer, 0 when the format has none
    int32_t bufferWidth;      // size the buffers were made at (at least 1 x 1)
    int32_t bufferHeight;
    GlTargetHandle target;    // target whose picture the buffers hold, 0 none
    bool viewportSet;         // viewport and scissor set at the first make-current
    uint32_t readBuffer;      // GL_BACK or GL_FRONT, chosen by platGlReadBuffer
};

GlTargetRec gGlTargets[kGlSlotCount];     // target table, index 0 unused
GlContextRec gGlContexts[kGlSlotCount];   // context table, index 0 unused
GlContextHandle gGlCurrentContext = 0;    // context current on the UI thread, 0 none
GlTargetHandle gGlCurrentTarget = 0;      // target it draws on
bool gGlEntryPointsReported = false;      // the bad-link message was written once

uint32_t makeHandle(uint32_t generation, int index)
{
    return (generation << kGlIndexBits) | uint32_t(index);
}

GlTargetRec* findTarget(GlTargetHandle handle)
{
    uint32_t index = handle & kGlIndexMask;
    if (index == 0 || index >= uint32_t(kGlSlotCount))
        return nullptr;
    GlTargetRec* t = &gGlTargets[index];
    if (!t->inUse || t->generation != (handle >> kGlIndexBits))
        return nullptr;
    return t;
}

GlContextRec* findContext(GlContextHandle handle)
{
    uint32_t index = handle & kGlIndexMask;
    if (index == 0 || index >= uint32_t(kGlSlotCount))
        return nullptr;
    GlContextRec* c = &gGlContexts[index];
    if (!c->inUse || c->generation != (handle >> kGlIndexBits))
        return nullptr;
    return c;
}

uint32_t nextGeneration(uint32_t generation)
{
    generation = (generation + 1) & kGlGenerationMask;
    return generation == 0 ? 1 : generation;
}

// ================================================================ binding in OSMesa

// Binds `c` in OSMesa with its stub buffer and its framebuffer object.
bool bindMesa(GlContextRec* c)
{
    if (!OSMesaMakeCurrent(c->mesa, &c->stubPixel, GL_UNSIGNED_BYTE, 1, 1))
        return false;
    if (c->framebuffer)
        glBindFramebuffer(GL_FRAMEBUFFER, c->framebuffer);
    return true;
}

void unbindMesa()
{
    OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
}

// Binds `c` for the layer's own work unless it is the current context. Returns whether
// it switched, to be handed to leaveContext.
bool enterContext(GlContextRec* c)
{
    if (c == findContext(gGlCurrentContext))
        return false;
    bindMesa(c);
    return true;
}

// Puts the program's current context back after enterContext switched away from it.
void leaveContext(bool switched)
{
    if (!switched)
        return;
    GlContextRec* current = findContext(gGlCurrentContext);
    if (current)
        bindMesa(current);
    else
        unbindMesa();
}

// True when the program's GL calls reach OSMesa. When the program is linked so that
// another GL library's entry points come first, every call would do nothing; that is
// reported once and contexts are refused. Needs an OSMesa context bound.
bool checkEntryPoints()
{
    if (glGetString(GL_VERSION) != nullptr)
        return true;
    if (!gGlEntryPointsReported) {
        std::fprintf(stderr, "OpenGL calls do not reach OSMesa: libOSMesa must be linked "
                             "before libOpenGL and libGL\n");
        gGlEntryPointsReported = true;
    }
    return false;
}

// ================================================================ saved state for copies

// The GL state that the layer's clears, copies and reads depend on.
struct GlCopyState {
    GLint drawFramebuffer;     // framebuffer bindings
    GLint readFramebuffer;
    GLint renderbuffer;        // renderbuffer binding
    GLint drawBuffer;          // colour buffer drawn into
    GLint readBuffer;          // colour buffer read from
    GLboolean scissorTest;     // scissor test switch
    GLboolean colourMask[4];   // colour write mask
    GLboolean depthMask;       // depth write mask
    GLint stencilMask;         // stencil write masks, front and back
    GLint stencilBackMask;
    GLint packBuffer;          // pixel pack buffer binding
    GLint packAlignment;       // pack parameters
    GLint packRowLength;
    GLint packSkipRows;
    GLint packSkipPixels;
    GLint packSwapBytes;
    GLfloat transfer[8];       // red, green, blue, alpha scales, then their biases
    GLboolean mapColour;       // colour maps on pixel transfer
};

const GLenum kTransferNames[8] = {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE,
                                  GL_RED_BIAS,  GL_GREEN_BIAS,  GL_BLUE_BIAS,  GL_ALPHA_BIAS};

// Saves the copy state of the bound context and sets the neutral one: `c`'s framebuffer
// bound, no scissor, every buffer writable, tightly packed rows, no pixel transfer.
void enterCopyState(GlContextRec* c, GlCopyState* s)
{
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &s->drawFramebuffer);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &s->readFramebuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &s->renderbuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, c->framebuffer);
    glGetIntegerv(GL_DRAW_BUFFER, &s->drawBuffer);
    glGetIntegerv(GL_READ_BUFFER, &s->readBuffer);
    s->scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    glGetBooleanv(GL_COLOR_WRITEMASK, s->colourMask);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &s->depthMask);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &s->stencilMask);
    glGetIntegerv(GL_STENCIL_BACK_WRITEMASK, &s->stencilBackMask);
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &s->packBuffer);
    glGetIntegerv(GL_PACK_ALIGNMENT, &s->packAlignment);
    glGetIntegerv(GL_PACK_ROW_LENGTH, &s->packRowLength);
    glGetIntegerv(GL_PACK_SKIP_ROWS, &s->packSkipRows);
    glGetIntegerv(GL_PACK_SKIP_PIXELS, &s->packSkipPixels);
    glGetIntegerv(GL_PACK_SWAP_BYTES, &s->packSwapBytes);
    for (int i = 0; i < 8; i++)
        glGetFloatv(kTransferNames[i], &s->transfer[i]);
    glGetBooleanv(GL_MAP_COLOR, &s->mapColour);

    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFFFFFFFFu);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
    for (int i = 0; i < 8; i++)
        glPixelTransferf(kTransferNames[i], i < 4 ? 1.0f : 0.0f);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
}

// Puts back the state saved by enterCopyState.
void leaveCopyState(const GlCopyState* s)
{
    glPixelTransferi(GL_MAP_COLOR, s->mapColour);
    for (int i = 0; i < 8; i++)
        glPixelTransferf(kTransferNames[i], s->transfer[i]);
    glPixelStorei(GL_PACK_SWAP_BYTES, s->packSwapBytes);
    glPixelStorei(GL_PACK_SKIP_PIXELS, s->packSkipPixels);
    glPixelStorei(GL_PACK_SKIP_ROWS, s->packSkipRows);
    glPixelStorei(GL_PACK_ROW_LENGTH, s->packRowLength);
    glPixelStorei(GL_PACK_ALIGNMENT, s->packAlignment);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, GLuint(s->packBuffer));
    glStencilMaskSeparate(GL_FRONT, GLuint(s->stencilMask));
    glStencilMaskSeparate(GL_BACK, GLuint(s->stencilBackMask));
    glDepthMask(s->depthMask);
    glColorMask(s->colourMask[0], s->colourMask[1], s->colourMask[2], s->colourMask[3]);
    if (s->scissorTest)
        glEnable(GL_SCISSOR_TEST);
    glDrawBuffer(GLenum(s->drawBuffer));
    glReadBuffer(GLenum(s->readBuffer));
    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(s->renderbuffer));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(s->drawFramebuffer));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(s->readFramebuffer));
}

// ================================================================ buffers of a context

// Gives `c` (bound in OSMesa) its framebuffer object at width x height (at least one
// pixel each way), made on first use and remade in size later; the new buffers are
// cleared to black, depth 1 and stencil 0. Returns false when GL cannot complete the
// framebuffer; the old buffers are then gone too, and the caller fails.
bool makeBuffers(GlContextRec* c, int32_t width, int32_t height)
{
    int32_t w = width > 0 ? width : 1;
    int32_t h = height > 0 ? height : 1;
    PlatPixelFormat format;
    platDescribeGlPixelFormat(c->pixelFormat, &format);
    bool firstTime = c->framebuffer == 0;
    if (firstTime) {
        glGenFramebuffers(1, &c->framebuffer);
        glGenRenderbuffers(1, &c->backColour);
        glGenRenderbuffers(1, &c->frontColour);
        if (format.depthBits > 0)
            glGenRenderbuffers(1, &c->depthStencil);
    }
    GlCopyState saved;
    enterCopyState(c, &saved);
    GLenum depthFormat = format.stencilBits > 0 ? GL_DEPTH24_STENCIL8
                         : format.depthBits > 16 ? GL_DEPTH_COMPONENT24
                                                 : GL_DEPTH_COMPONENT16;
    GLenum depthAttachment = format.stencilBits > 0 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glBindRenderbuffer(GL_RENDERBUFFER, c->backColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, c->frontColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    if (c->depthStencil) {
        glBindRenderbuffer(GL_RENDERBUFFER, c->depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, w, h);
    }
    if (firstTime) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, c->backColour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_RENDERBUFFER, c->frontColour);
        if (c->depthStencil)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, c->depthStencil);
        saved.drawBuffer = GL_COLOR_ATTACHMENT0; // a new framebuffer draws and reads the back
        saved.readBuffer = GL_COLOR_ATTACHMENT0;
        saved.drawFramebuffer = GLint(c->framebuffer);
        saved.readFramebuffer = GLint(c->framebuffer);
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        const GLfloat black[4] = {0, 0, 0, 0};
        const GLfloat farDepth = 1.0f;
        glDrawBuffer(GL_COLOR_ATTACHMENT1);
        glClearBufferfv(GL_COLOR, 0, black);
        glDrawBuffer(GL_COLOR_ATTACHMENT0);
        glClearBufferfv(GL_COLOR, 0, black);
        if (format.stencilBits > 0)
            glClearBufferfi(GL_DEPTH_STENCIL, 0, farDepth, 0);
        else if (c->depthStencil)
            glClearBufferfv(GL_DEPTH, 0, &farDepth);
    }
    leaveCopyState(&saved);
    c->bufferWidth = w;
    c->bufferHeight = h;
    return complete;
}

// Copies the front buffer of `c`, which holds `t`'s picture, into `surface` with the
// target's top left pixel at (left, top), clipped to `clipWidth` x `clipHeight` and to
// the image. Needs `c` bound and the copy state entered.
void copyFrontToImage(const GlTargetRec* t, PlatImage* surface, int32_t left, int32_t top,
                      int32_t clipWidth, int32_t clipHeight)
{
    int32_t x0 = left < 0 ? -left : 0; // visible part in target pixels, y from the top
    int32_t y0 = top < 0 ? -top : 0;
    int32_t x1 = clipWidth < t->width ? clipWidth : t->width;
    int32_t y1 = clipHeight < t->height ? clipHeight : t->height;
    if (x1 > surface->width - left)
        x1 = surface->width - left;
    if (y1 > surface->height - top)
        y1 = surface->height - top;
    if (x1 <= x0 || y1 <= y0)
        return;
    int32_t rows = y1 - y0;
    int32_t columns = x1 - x0;
    uint32_t* first = surface->pixels + int64_t(top + y0) * surface->stride + (left + x0);
    // GL hands rows over bottom first: read them straight into the image rectangle, then
    // turn the rectangle upside down.
    glReadBuffer(GL_COLOR_ATTACHMENT1);
    glPixelStorei(GL_PACK_ROW_LENGTH, surface->stride);
    glReadPixels(x0, t->height - y1, columns, rows, GL_BGRA, GL_UNSIGNED_BYTE, first);
    std::vector<uint32_t> spare(size_t(columns), 0);
    for (int32_t i = 0; i < rows / 2; i++) {
        uint32_t* upper = first + int64_t(i) * surface->stride;
        uint32_t* lower = first + int64_t(rows - 1 - i) * surface->stride;
        std::memcpy(spare.data(), upper, size_t(columns) * 4);
        for (int32_t x = 0; x < columns; x++) {
            upper[x] = lower[x] & 0x00FFFFFFu;
            lower[x] = spare[size_t(x)] & 0x00FFFFFFu;
        }
    }
    if (rows % 2 == 1) { // the middle row stays where it is
        uint32_t* middle = first + int64_t(rows / 2) * surface->stride;
        for (int32_t x = 0; x < columns; x++)
            middle[x] &= 0x00FFFFFFu;
    }
}

}

// ================================================================ targets

// Takes the first free slot; the target has no buffers until a context is made for it.
GlTargetHandle platCreateGlTarget(int pixelFormat, int32_t width, int32_t height)
{
    if (platDescribeGlPixelFormat(pixelFormat, nullptr) == 0)
        return 0;
    if (width < 0 || height < 0 || width > kGlTargetMaxSide || height > kGlTargetMaxSide)
        return 0;
    for (int i = 1; i < kGlSlotCount; i++) {
        GlTargetRec* t = &gGlTargets[i];
        if (t->inUse)
            continue;
        uint32_t generation = t->generation == 0 ? 1 : t->generation;
        *t = GlTargetRec();
        t->generation = generation;
        t->inUse = true;
        t->pixelFormat = pixelFormat;
        t->width = width;
        t->height = height;
        return makeHandle(generation, i);
    }
    return 0;
}

// Records the new size and remakes the buffers of the context drawing on the target at
// once (binding it for the moment when another context is current), so the next swap
// and the program's next frame both see the new size.
bool platResizeGlTarget(GlTargetHandle target, int32_t width, int32_t height)
{
    GlTargetRec* t = findTarget(target);
    if (!t || width < 0 || height < 0 || width > kGlTargetMaxSide || height > kGlTargetMaxSide)
        return false;
    int32_t oldWidth = t->width;
    int32_t oldHeight = t->height;
    t->width = width;
    t->height = height;
    GlContextRec* c = findContext(t->drawer);
    if (!c || c->target != target)
        return true; // buffers are sized when a context is next made current on it
    bool switched = enterContext(c);
    bool ok = makeBuffers(c, width, height);
    if (!ok) { // keep the target usable at its old size
        t->width = oldWidth;
        t->height = oldHeight;
        makeBuffers(c, oldWidth, oldHeight);
    }
    leaveContext(switched);
    return ok;
}

// Frees the slot; contexts that held its picture forget it but keep their buffers.
bool platDestroyGlTarget(GlTargetHandle target)
{
    GlTargetRec* t = findTarget(target);
    if (!t)
        return false;
    if (gGlCurrentTarget == target) {
        unbindMesa();
        gGlCurrentContext = 0;
        gGlCurrentTarget = 0;
    }
    for (int i = 1; i < kGlSlotCount; i++)
        if (gGlContexts[i].inUse && gGlContexts[i].target == target)
            gGlContexts[i].target = 0;
    t->inUse = false;
    t->generation = nextGeneration(t->generation);
    return true;
}

bool platIsGlTarget(GlTargetHandle target)
{
    return findTarget(target) != nullptr;
}

bool platGetGlTargetSize(GlTargetHandle target, int32_t* width, int32_t* height)
{
    GlTargetRec* t = findTarget(target);
    if (!t)
        return false;
    if (width)
        *width = t->width;
    if (height)
        *height = t->height;
    return true;
}

int platGetGlTargetPixelFormat(GlTargetHandle target)
{
    GlTargetRec* t = findTarget(target);
    return t ? t->pixelFormat : 0;
}

// ================================================================ contexts

// Makes the OSMesa context and its buffers while bound for the moment, then puts the
// program's current binding back. On failure nothing is left behind.
GlContextHandle platCreateGlContext(GlTargetHandle target)
{
    GlTargetRec* t = findTarget(target);
    if (!t)
        return 0;
    int index = 0;
    for (int i = 1; i < kGlSlotCount && index == 0; i++)
        if (!gGlContexts[i].inUse)
            index = i;
    if (index == 0)
        return 0;
    // The window-system buffer is only the one-pixel stub: depth and stencil live in
    // the framebuffer object, sized to the target.
    const int attributes[] = {OSMESA_FORMAT, OSMESA_BGRA, OSMESA_DEPTH_BITS, 0,
                              OSMESA_STENCIL_BITS, 0, OSMESA_PROFILE, OSMESA_COMPAT_PROFILE,
                              OSMESA_CONTEXT_MAJOR_VERSION, 1, OSMESA_CONTEXT_MINOR_VERSION, 1, 0};
    OSMesaContext mesa = OSMesaCreateContextAttribs(attributes, nullptr);
    if (!mesa)
        return 0;
    GlContextRec* c = &gGlContexts[index];
    uint32_t generation = c->generation == 0 ? 1 : c->generation;
    *c = GlContextRec();
    c->generation = generation;
    c->pixelFormat = t->pixelFormat;
    c->mesa = mesa;
    c->readBuffer = GL_BACK;
    bool ok = bindMesa(c) && checkEntryPoints() && makeBuffers(c, t->width, t->height);
    GlContextRec* current = findContext(gGlCurrentContext);
    if (current)
        bindMesa(current);
    else
        unbindMesa();
    if (!ok) {
        OSMesaDestroyContext(mesa);
        *c = GlContextRec();
        c->generation = nextGeneration(generation);
        return 0;
    }
    c->inUse = true;
    return makeHandle(generation, index);
}

// Binds the context, remakes its buffers when the target's size differs from theirs,
// and records it as the target's drawer, whose buffers the target's swaps show.
bool platMakeGlCurrent(GlTargetHandle target, GlContextHandle context)
{
    if (context == 0) {
        if (gGlCurrentContext != 0)
            unbindMesa();
        gGlCurrentContext = 0;
        gGlCurrentTarget = 0;
        return true;
    }
    GlContextRec* c = findContext(context);
    GlTargetRec* t = findTarget(target);
    if (!c || !t || c->pixelFormat != t->pixelFormat)
        return false;
    if (context == gGlCurrentContext && target == gGlCurrentTarget)
        return true;
    if (!bindMesa(c)) {
        leaveContext(true);
        return false;
    }
    int32_t wantWidth = t->width > 0 ? t->width : 1;
    int32_t wantHeight = t->height > 0 ? t->height : 1;
    if ((c->bufferWidth != wantWidth || c->bufferHeight != wantHeight) &&
        !makeBuffers(c, t->width, t->height)) {
        leaveContext(true);
        return false;
    }
    c->target = target;
    t->drawer = context;
    if (!c->viewportSet) { // as a window system does at a context's first binding
        glViewport(0, 0, t->width, t->height);
        glScissor(0, 0, t->width, t->height);
        c->viewportSet = true;
    }
    gGlCurrentContext = context;
    gGlCurrentTarget = target;
    return true;
}

// Destroys the OSMesa context with all its GL objects and frees the slot.
bool platDeleteGlContext(GlContextHandle context)
{
    GlContextRec* c = findContext(context);
    if (!c)
        return false;
    if (gGlCurrentContext == context) {
        unbindMesa();
        gGlCurrentContext = 0;
        gGlCurrentTarget = 0;
    }
    OSMesaDestroyContext(c->mesa); // frees the framebuffer object and its buffers
    for (int i = 1; i < kGlSlotCount; i++)
        if (gGlTargets[i].inUse && gGlTargets[i].drawer == context)
            gGlTargets[i].drawer = 0;
    uint32_t generation = nextGeneration(c->generation);
    *c = GlContextRec();
    c->generation = generation;
    return true;
}

bool platIsGlContext(GlContextHandle context)
{
    return findContext(context) != nullptr;
}

GlContextHandle platGetCurrentGlContext()
{
    return gGlCurrentContext;
}

GlTargetHandle platGetCurrentGlTarget()
{
    return gGlCurrentTarget;
}

// ================================================================ swapping and reading

// Copies back to front inside GL, then the front buffer into the surface image, with
// the program's GL state saved around both.
bool platSwapGlBuffers(GlTargetHandle target, PlatImage* surface, const PlatRect* clientRect)
{
    GlTargetRec* t = findTarget(target);
    if (!t)
        return false;
    GlContextRec* c = findContext(t->drawer);
    if (!c || c->target != target)
        return false;
    bool switched = enterContext(c);
    GlCopyState saved;
    enterCopyState(c, &saved);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glDrawBuffer(GL_COLOR_ATTACHMENT1);
    glBlitFramebuffer(0, 0, c->bufferWidth, c->bufferHeight, 0, 0, c->bufferWidth,
                      c->bufferHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (surface && surface->pixels) {
        PlatRect whole = {0, 0, t->width, t->height};
        const PlatRect* r = clientRect ? clientRect : &whole;
        copyFrontToImage(t, surface, r->left, r->top, r->right - r->left, r->bottom - r->top);
    }
    leaveCopyState(&saved);
    leaveContext(switched);
    return true;
}

// Points GL's read buffer at the attachment that stands for the asked buffer.
bool platGlReadBuffer(uint32_t mode)
{
    GlContextRec* c = findContext(gGlCurrentContext);
    if (!c)
        return false;
    GLenum attachment;
    if (mode == GL_BACK || mode == GL_BACK_LEFT) {
        attachment = GL_COLOR_ATTACHMENT0;
        c->readBuffer = GL_BACK;
    } else if (mode == GL_FRONT || mode == GL_FRONT_LEFT || mode == GL_LEFT) {
        attachment = GL_COLOR_ATTACHMENT1;
        c->readBuffer = GL_FRONT;
    } else {
        return false;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, c->framebuffer);
    glReadBuffer(attachment);
    return true;
}

uint32_t platGetGlReadBuffer()
{
    GlContextRec* c = findContext(gGlCurrentContext);
    return c ? c->readBuffer : 0;
}

// Reads with GL after clearing errors left by earlier calls, so that GL's verdict on
// this read alone decides the result.
bool platGlReadPixels(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t format,
                      uint32_t type, void* data)
{
    if (!findContext(gGlCurrentContext) || width < 0 || height < 0)
        return false;
    if (width == 0 || height == 0)
        return true;
    if (!data)
        return false;
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; i++) {
        // errors left by earlier calls are not this read's
    }
    glReadPixels(x, y, width, height, GLenum(format), GLenum(type), data);
    return glGetError() == GL_NO_ERROR;
}
