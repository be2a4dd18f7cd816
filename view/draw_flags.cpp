// Which mesh parts and elements a picture draws (with the Skip Invisible Surface treatment
// of volume models), their colour codes for the picture about to be drawn, and the
// property-based colour index of the elements on volume surfaces. Called by the picture
// drivers and the result views before the face list is built.
#include "view/draw_flags.h"

#include "core/memory.h"
#include "core/tables.h"
#include "model/destroyed_elements.h"
#include "model/mesh_objects.h"
#include "model/sets.h"
#include "core/defaults.h"
#include "view/gl_picture.h"
#include "view/drawing_primitives.h"
#include "view/render_settings.h"

const int16_t kInterfaceVolumeCode = 902; // command code of an interface volume
const int16_t kShellElementType = 4;      // element type code of shell property sets

// True for a shown volume that is not an interface volume.
static bool isSolidVolumeShown(const VolumeMeshRecord* volume)
{
    return volume != nullptr && isVolumeMeshShown(volume) && volume->commandCode != kInterfaceVolumeCode;
}

// Hides surfaces listed by two shown volumes: such a surface lies inside the solid.
static void hideSharedSurfaces()
{
    for (int k = 0; k < gVolumeMeshCount; k++) {
        VolumeMeshRecord* a = gVolumeMeshTable[k];
        if (!isSolidVolumeShown(a))
            continue;
        for (int l = k + 1; l < gVolumeMeshCount; l++) {
            VolumeMeshRecord* b = gVolumeMeshTable[l];
            if (!isSolidVolumeShown(b))
                continue;
            for (int s = 0; s < a->surfaceCount; s++) {
                SurfaceMeshRecord* surface = a->surfaces[s];
                if (surface == nullptr || surface->drawnFlag == 0)
                    continue;
                for (int t = 0; t < b->surfaceCount; t++)
                    if (b->surfaces[t] == surface) {
                        surface->drawnFlag = -1;
                        break;
                    }
            }
        }
    }
    for (int m = 0; m < gSurfaceMeshCount; m++)
        if (gSurfaceMeshTable[m]->drawnFlag < 0)
            gSurfaceMeshTable[m]->drawnFlag = 0;
}

// True when every node of the element carries a non-zero work mark whose size is `size`.
static bool allNodesMarked(const ElementRecord* element, int size)
{
    for (int k = 0; k < element->nodeCount; k++) {
        int mark = (int8_t)element->nodes[k]->workMark;
        if (mark != size && mark != -size)
            return false;
    }
    return element->nodeCount > 0;
}

// Multiplies (factor 2) or divides (factor -2) the signed work marks of the element's nodes.
static void scaleNodeMarks(const ElementRecord* element, int factor)
{
    for (int k = 0; k < element->nodeCount; k++) {
        NodeRecord* node = element->nodes[k];
        int mark = (int8_t)node->workMark;
        mark = factor > 0 ? mark * 2 : mark / 2;
        node->workMark = (uint8_t)(int8_t)mark;
    }
}

// Marks the nodes of surface A 1 and then the nodes of its boundary curve loops -1.
static void markSurfaceNodes(const SurfaceMeshRecord* a)
{
    for (int i = 0; i < gNodeCount; i++)
        gNodeTable[i]->workMark = 0;
    for (int k = 0; k < a->nodeCount; k++)
        a->nodes[k]->workMark = 1;
    for (int c = 0; c < a->chainCount; c++)
        for (const CurveRecord* segment = a->boundingChains[c]; segment != nullptr; segment = segment->next)
            for (int k = 0; k < segment->nodeCount; k++)
                if (segment->nodes[k] != nullptr)
                    segment->nodes[k]->workMark = (uint8_t)(int8_t)-1;
}

// True when the surface has a node marked 1.
static bool hasNodeMarkedOne(const SurfaceMeshRecord* surface)
{
    for (int k = 0; k < surface->nodeCount; k++)
        if (surface->nodes[k]->workMark == 1)
            return true;
    return false;
}

// Elements of neighbouring volumes that coincide node for node with an element of a drawn
// bounding surface A are drawn once only, from A.
static void hideCoincidentElements()
{
    for (int m = 0; m < gVolumeMeshCount; m++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[m];
        if (!isSolidVolumeShown(volume) || volume->surfaceCount <= 0)
            continue;
        for (int s = 0; s < volume->surfaceCount; s++) {
            SurfaceMeshRecord* a = volume->surfaces[s];
            if (a == nullptr || a->drawnFlag == 0)
                continue;
            markSurfaceNodes(a);
            for (int o = 0; o < gVolumeMeshCount; o++) {
                VolumeMeshRecord* other = gVolumeMeshTable[o];
                if (o == m || !isSolidVolumeShown(other))
                    continue;
                for (int t = 0; t < other->surfaceCount; t++) {
                    SurfaceMeshRecord* e = other->surfaces[t];
                    if (e == nullptr || e == a || e->drawnFlag == 0 || !hasNodeMarkedOne(e))
                        continue;
                    for (int g = 0; g < e->elementCount; g++) {
                        ElementRecord* element = e->elements[g];
                        if (element->drawFlag == 0 || !allNodesMarked(element, 1))
                            continue;
                        scaleNodeMarks(element, 2);
                        // Only a drawn element of A can stand for g, so that a shared
                        // face stays drawn from one side.
                        for (int k = 0; k < a->elementCount; k++)
                            if (a->elements[k]->drawFlag != 0 && allNodesMarked(a->elements[k], 2)) {
                                element->drawFlag = 0;
                                break;
                            }
                        scaleNodeMarks(element, -2);
                    }
                }
            }
        }
    }
}

void setElementDrawFlags()
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* part = gSurfaceMeshTable[m];
        part->drawnFlag = isSurfaceMeshShown(part) ? 1 : 0;
        for (int e = 0; e < part->elementCount; e++) {
            ElementRecord* element = part->elements[e];
            element->shownFlag = 1;
            element->drawFlag = (gHideDestroyedElements && isElementDestroyed(element)) ? 0 : 1;
        }
    }
    if (gGeometricKind != kGeometricKindVolume || !gSkipInvisibleSurface)
        return;
    if (gPictureKind == kPictureContour) {
        for (int v = 0; v < gVolumeMeshCount; v++) {
            VolumeMeshRecord* volume = gVolumeMeshTable[v];
            if (volume == nullptr || !isVolumeMeshShown(volume) || volume->commandCode != kInterfaceVolumeCode ||
                volume->surfaceCount < 2)
                continue;
            if (gContourElementFamily != 4) {
                volume->surfaces[0]->drawnFlag = 1;
                volume->surfaces[1]->drawnFlag = 0;
            } else if (!gDeformedShapeShown) {
                volume->surfaces[0]->drawnFlag = 0;
                volume->surfaces[1]->drawnFlag = 1;
            }
        }
    }
    hideSharedSurfaces();
    hideCoincidentElements();
}

void setPartColourCode(SurfaceMeshRecord* part, int16_t colourIndex, int16_t code)
{
    part->colourCode = code;
    if (colourIndex >= 0)
        part->colourIndex = colourIndex;
    for (int e = 0; e < part->elementCount; e++)
        part->elements[e]->colourCode = code;
}

// The part keeps the own-colour code outside the result colouring.
static void fixPart(SurfaceMeshRecord* part)
{
    part->colourCodeFixed = 1;
    part->colourCode = kColourOwn;
}

// True when some element of the part carries a shell property set.
static bool hasShellElement(const SurfaceMeshRecord* part)
{
    for (int e = 0; e < part->elementCount; e++) {
        const PropertySet* set = part->elements[e]->propertySet;
        if (set != nullptr && set->elementType == kShellElementType)
            return true;
    }
    return false;
}

void markPartColourCodes(int16_t code, uint8_t allParts)
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        gSurfaceMeshTable[m]->colourCode = kColourOwn;
        gSurfaceMeshTable[m]->colourCodeFixed = 0;
    }
    int family = gMemberSectionContourOn ? 90 : gContourElementFamily;
    if (family == 100)
        family = gAnalysisType;
    if (family == 5) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            gSurfaceMeshTable[m]->colourCodeFixed = 1;
        for (int v = 0; v < gVolumeMeshCount; v++) {
            VolumeMeshRecord* volume = gVolumeMeshTable[v];
            if (volume == nullptr || !(allParts || volume->selected))
                continue;
            for (int s = 0; s < volume->surfaceCount; s++)
                if (volume->surfaces[s] != nullptr)
                    volume->surfaces[s]->colourCodeFixed = 0;
        }
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (gSurfaceMeshTable[m]->colourCodeFixed)
                gSurfaceMeshTable[m]->colourCode = kColourOwn;
    } else if (family == 4) {
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            SurfaceMeshRecord* part = gSurfaceMeshTable[m];
            if (!hasShellElement(part) || (!allParts && !part->selected))
                fixPart(part);
        }
    } else if (family == 90) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            fixPart(gSurfaceMeshTable[m]);
    } else if (gDestructiveOption != 0 && !gHideDestroyedElements) {
        // Destroyed elements keep their own colour; the rest take the code.
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            SurfaceMeshRecord* part = gSurfaceMeshTable[m];
            for (int e = 0; e < part->elementCount; e++)
                part->elements[e]->colourCode = isElementDestroyed(part->elements[e]) ? kColourOwn : code;
        }
        return;
    } else if (gDestructiveOption == 0 && !allParts) {
        for (int m = 0; m < gSurfaceMeshCount; m++)
            if (!gSurfaceMeshTable[m]->selected)
                fixPart(gSurfaceMeshTable[m]);
    }

    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* part = gSurfaceMeshTable[m];
        if (!(allParts || gContourElementFamily != 4 || part->selected)) {
            part->colourCode = kColourOwn;
            continue;
        }
        if (part->colourCodeFixed)
            continue;
        if (code == 0) {
            part->colourCode = kColourOwn;
            part->colourIndex = 0;
        } else if (code == kColourOwn) {
            part->colourCode = kColourOwn;
            if (part->colourIndex < 0 || part->colourIndex > 32000)
                part->colourIndex = 0;
        } else if (code == kColourResultBand || (code >= kColourTransparent && code <= kColourResultBand4) ||
                   code == kColourNotPainted) {
            part->colourCode = code;
        }
    }
    if (!allParts)
        for (int m = 0; m < gSurfaceMeshCount; m++) {
            SurfaceMeshRecord* part = gSurfaceMeshTable[m];
            for (int e = 0; e < part->elementCount; e++)
                if (part->elements[e]->selected)
                    part->elements[e]->colourCode = code;
        }
}

// True when every node of `inner` is a node of `outer`.
static bool containsAllNodes(const ElementRecord* outer, const ElementRecord* inner)
{
    for (int k = 0; k < inner->nodeCount; k++) {
        bool found = false;
        for (int i = 0; i < outer->nodeCount && !found; i++)
            found = outer->nodes[i] == inner->nodes[k];
        if (!found)
            return false;
    }
    return true;
}

// Position of the set in the property set table, or -1 for none.
static int propertyIndexOf(const PropertySet* set)
{
    return set != nullptr ? set->setNumber : -1;
}

// The set carried by more of the volume's elements than every earlier set and than the
// elements without a set; -1 when there is none.
static int winningPropertyIndex(const VolumeMeshRecord* volume, int* counts)
{
    int none = 0;
    for (int i = 0; i < gPropertySetCount; i++)
        counts[i] = 0;
    for (int e = 0; e < volume->elementCount; e++) {
        int index = propertyIndexOf(volume->elements[e]->propertySet);
        if (index >= 0 && index < gPropertySetCount)
            counts[index]++;
        else
            none++;
    }
    int winner = -1;
    int best = none;
    for (int i = 0; i < gPropertySetCount; i++)
        if (counts[i] > best) {
            best = counts[i];
            winner = i;
        }
    return winner;
}

// Volume colour index from the property layers of the element's nodes.
static int16_t layerColourIndex(const ElementRecord* element)
{
    int first = element->nodes[0]->layerMark;
    for (int k = 1; k < element->nodeCount; k++) {
        int layer = element->nodes[k]->layerMark;
        if (layer != first)
            return (int16_t)(20000 + 100 * first + layer);
    }
    return (int16_t)first;
}

void assignVolumePropertyIndices()
{
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* part = gSurfaceMeshTable[m];
        for (int e = 0; e < part->elementCount; e++)
            part->elements[e]->volumeColourIndex = 0;
    }
    if (gPropertySetCount <= 0)
        return;
    for (int i = 0; i < gPropertySetCount; i++)
        gPropertySetTable[i]->setNumber = (int16_t)i;
    int* counts = (int*)allocZeroedArray(gPropertySetCount, sizeof(int));
    for (int v = 0; v < gVolumeMeshCount; v++) {
        VolumeMeshRecord* volume = gVolumeMeshTable[v];
        if (volume == nullptr || !isVolumeMeshShown(volume))
            continue;
        int winner = winningPropertyIndex(volume, counts);
        if (winner >= 0) {
            for (int s = 0; s < volume->surfaceCount; s++) {
                SurfaceMeshRecord* surface = volume->surfaces[s];
                if (surface == nullptr)
                    continue;
                for (int e = 0; e < surface->elementCount; e++)
                    surface->elements[e]->volumeColourIndex = (int16_t)(winner + 1);
            }
            if (counts[winner] < volume->elementCount) {
                for (int k = 0; k < volume->nodeCount; k++)
                    volume->nodes[k]->workMark = 0;
                for (int s = 0; s < volume->surfaceCount; s++)
                    if (volume->surfaces[s] != nullptr)
                        for (int k = 0; k < volume->surfaces[s]->nodeCount; k++)
                            volume->surfaces[s]->nodes[k]->workMark = 1;
                for (int e = 0; e < volume->elementCount; e++) {
                    const ElementRecord* solid = volume->elements[e];
                    int p = propertyIndexOf(solid->propertySet);
                    if (p == winner)
                        continue;
                    int marked = 0;
                    for (int k = 0; k < solid->nodeCount; k++)
                        marked += solid->nodes[k]->workMark == 1 ? 1 : 0;
                    if (marked <= 2)
                        continue;
                    bool done = false;
                    for (int s = 0; s < volume->surfaceCount && !done; s++) {
                        SurfaceMeshRecord* surface = volume->surfaces[s];
                        if (surface == nullptr)
                            continue;
                        for (int f = 0; f < surface->elementCount && !done; f++)
                            if (containsAllNodes(solid, surface->elements[f])) {
                                surface->elements[f]->volumeColourIndex = (int16_t)(p >= 0 ? p + 1 : 0);
                                done = true;
                            }
                    }
                }
            }
        }
        if (gGeometricKind == kGeometricKindVolume)
            for (int s = 0; s < volume->surfaceCount; s++) {
                SurfaceMeshRecord* surface = volume->surfaces[s];
                if (surface == nullptr)
                    continue;
                for (int e = 0; e < surface->elementCount; e++) {
                    ElementRecord* element = surface->elements[e];
                    if (element->volumeColourIndex < 1 && element->nodeCount > 0)
                        element->volumeColourIndex = layerColourIndex(element);
                }
            }
    }
    freeBlock(counts);
    for (int m = 0; m < gSurfaceMeshCount; m++) {
        SurfaceMeshRecord* part = gSurfaceMeshTable[m];
        if (!isSurfaceMeshShown(part))
            continue;
        for (int e = 0; e < part->elementCount; e++) {
            ElementRecord* element = part->elements[e];
            if (element->propertySet != nullptr)
                element->volumeColourIndex = (int16_t)(element->propertySet->setNumber + 1);
        }
    }
}
