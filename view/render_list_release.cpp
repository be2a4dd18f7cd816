// Emptying the renderer's lists at start-up and when the model or its faces are renewed.
#include "view/view_redraw.h"

#include "core/tables.h"

void forgetVertexNormalList()
{
    gVertexNormalList = nullptr;
    gVertexNormalCount = 0;
}

void freeRenderFaceLists()
{
    freeOwnedPointerList(&gVisiblePartList, &gVisiblePartCount);
    freeOwnedPointerList((void***)&gRenderFaces, &gRenderFaceCount);
    freeOwnedPointerList((void***)&gQuad8CentreNodes, &gQuad8CentreCount);
}

void freeResultFaceList()
{
    freeOwnedPointerList((void***)&gResultFaceList, &gResultFaceCount);
    gResultFaceCapacity = 0;
}
