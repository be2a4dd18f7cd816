// Screen pixels through the X library's XGetImage on a caller's connection (see the header).
#include "xlib_grab.h"

#include <dlfcn.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace screen_test {

bool grabScreenWithXlib(void* x11, void* display, const PlatRect& rect, std::vector<uint32_t>* out)
{
    typedef XImage* (*GetImage)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
    typedef Window (*RootWindowOf)(Display*);
    GetImage getImage = (GetImage)dlsym(x11, "XGetImage");
    RootWindowOf root = (RootWindowOf)dlsym(x11, "XDefaultRootWindow");
    if (!getImage || !root || !display || rect.right <= rect.left || rect.bottom <= rect.top)
        return false;
    Display* connection = (Display*)display;
    unsigned width = (unsigned)(rect.right - rect.left), height = (unsigned)(rect.bottom - rect.top);
    XImage* image = getImage(connection, root(connection), rect.left, rect.top, width, height,
                             AllPlanes, ZPixmap);
    if (!image)
        return false;
    for (unsigned y = 0; y < height; y++)
        for (unsigned x = 0; x < width; x++)
            out->push_back((uint32_t)XGetPixel(image, (int)x, (int)y) & 0xFFFFFF);
    XDestroyImage(image);
    return true;
}

} // namespace screen_test
