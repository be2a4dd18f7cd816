// The faces a pixel painter sees at one pixel: only those whose triangle holds the pixel,
// nearest first, cut after the first opaque face, with the special orders of faces without
// a part, of display-subdivision faces lying just behind, and of coincident translucent
// layers; and the transparency law of translucent faces.
#include <gtest/gtest.h>

#include "view/pixel_painters.h"
#include "view/gl_picture.h"
#include "../view/test_face_painting_fixture.h"

namespace {

class PixelFacesTest : public FacePaintingTest {};

TEST_F(PixelFacesTest, FacesAtAPixelAreOrderedAndCut)
{
    SurfaceMeshRecord glass = *part_;
    glass.colourCode = 32761; // translucent
    SurfaceMeshRecord sub = *part_;
    NodeRecord* shared = node(0, 0, 5.0);
    // Four faces over the pixel (20, 20) at depths 2, 5, 8 and 8.05, one beside it.
    RenderFace* far = face(node(0, 0, 2.0), node(60, 0, 2.0), node(0, 60, 2.0));
    RenderFace* middle = face(shared, node(60, 0, 5.0), node(0, 60, 5.0));
    RenderFace* near = face(node(0, 0, 8.0), node(60, 0, 8.0), node(0, 60, 8.0));
    RenderFace* nearSub = face(node(0, 0, 8.05), node(60, 0, 8.05), node(0, 60, 8.05));
    RenderFace* beside = face(node(70, 0, 9.0), node(110, 0, 9.0), node(70, 40, 9.0));
    nearSub->subdivisionCode = 30000;
    nearSub->part = &sub;

    struct Case {
        const char* what;
        std::vector<RenderFace*> faces;
        SurfaceMeshRecord* nearPart; // part of `near` for the case
        int expected;                // faces to paint
        RenderFace* first;           // nearest painted face
    };
    const Case cases[] = {
        {"opaque cut", {far, beside, near, middle}, part_, 1, near},
        {"translucent in front", {far, near, middle}, &glass, 2, near},
        {"outside only", {beside}, part_, 0, nullptr},
        {"no part goes alone", {far, near, middle}, nullptr, 1, near},
    };
    for (const Case& k : cases) {
        near->part = k.nearPart;
        std::vector<RenderFace*> list = k.faces;
        int32_t n = collectFacesAtPixel(20, 20, list.data(), (int32_t)list.size(), 0);
        EXPECT_EQ(n, k.expected) << k.what;
        if (n > 0) {
            EXPECT_EQ(list[0], k.first) << k.what;
            EXPECT_DOUBLE_EQ(list[0]->pixelDepth, 8.0) << k.what;
        }
        if (k.nearPart == &glass) {
            EXPECT_EQ(list[1], middle) << k.what;
        }
    }
    near->part = part_;

    // A display-subdivision face lying less than 0.1 behind the nearest face is painted in
    // its place.
    nearSub->corner[0]->screen[2] = nearSub->corner[1]->screen[2] = nearSub->corner[2]->screen[2] = 7.95;
    std::vector<RenderFace*> list = {near, nearSub, far};
    int32_t n = collectFacesAtPixel(20, 20, list.data(), 3, 0);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(list[0], nearSub);

    // Translucent picture: a layer lying on the one before it and sharing a corner is
    // blended once.
    gTransparencyOn = 1;
    middle->part = &glass;
    RenderFace* twin = face(shared, node(50, 10, 5.0), node(10, 50, 5.0));
    twin->part = &glass;
    std::vector<RenderFace*> layers = {far, twin, middle};
    far->part = &glass;
    n = collectFacesAtPixel(20, 20, layers.data(), 3, 0);
    gTransparencyOn = 0;
    EXPECT_EQ(n, 2);
    EXPECT_EQ(layers[1], far);
}

TEST(Transparency, FollowsTheFacingValue)
{
    gTransparencyMinPercent = 30;
    gTransparencyMaxPercent = 90;
    gTransparencyExponent = 1.0;
    EXPECT_DOUBLE_EQ(transparencyForNormal(0.0), 0.3);   // edge-on
    EXPECT_DOUBLE_EQ(transparencyForNormal(-1.0), 0.9);  // face-on from either side
    EXPECT_DOUBLE_EQ(transparencyForNormal(0.5), 0.6);
    gTransparencyExponent = 2.0;
    EXPECT_DOUBLE_EQ(transparencyForNormal(0.5), 0.45);
}

} // namespace
