// Bitmaps and image files: BMP files written and read back unchanged (24 and 32 bits),
// the header the writer produces, paletted and top-down files read, damaged files
// refused, PNG round trips, DIB rows in both orders and display-format pixel bytes.
#include "test_raster_support.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string homePath(const char* name)
{
    return std::string(std::getenv("TESSARON_HOME")) + "/" + name;
}

uint32_t u32(const uint8_t* p)
{
    return p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void put32(std::vector<uint8_t>* v, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        (*v)[at + i] = uint8_t(value >> (8 * i));
}

// A minimal BMP file of the given depth with `colours` table entries and raw rows.
std::vector<uint8_t> makeBmp(int32_t width, int32_t height, int bits, const std::vector<uint32_t>& colours,
                             const std::vector<uint8_t>& rows)
{
    size_t offset = 54 + colours.size() * 4;
    std::vector<uint8_t> file(offset + rows.size(), 0);
    file[0] = 'B';
    file[1] = 'M';
    put32(&file, 2, uint32_t(file.size()));
    put32(&file, 10, uint32_t(offset));
    put32(&file, 14, 40);
    put32(&file, 18, uint32_t(width));
    put32(&file, 22, uint32_t(height));
    file[26] = 1;
    file[28] = uint8_t(bits);
    put32(&file, 46, uint32_t(colours.size()));
    for (size_t i = 0; i < colours.size(); ++i)
        put32(&file, 54 + 4 * i, colours[i]);
    std::memcpy(file.data() + offset, rows.data(), rows.size());
    return file;
}

} // namespace

TEST(Bitmap, BmpWrittenAndReadBackUnchanged)
{
    for (int bits : {24, 32}) {
        Canvas canvas(37, 23); // odd width: 24-bit rows need padding
        canvas.scramble(uint32_t(bits));
        uint8_t* data = nullptr;
        size_t size = 0;
        ASSERT_TRUE(platEncodeBmp(&canvas.image, bits, nullptr, 0, &data, &size));
        PlatImage back;
        ASSERT_TRUE(platDecodeBmp(data, size, &back));
        ASSERT_EQ(back.width, 37);
        ASSERT_EQ(back.height, 23);
        EXPECT_EQ(std::vector<uint32_t>(back.pixels, back.pixels + 37 * 23), canvas.snapshot()) << bits;
        uint8_t* again = nullptr;
        size_t againSize = 0;
        ASSERT_TRUE(platEncodeBmp(&back, bits, nullptr, 0, &again, &againSize));
        EXPECT_EQ(std::vector<uint8_t>(data, data + size), std::vector<uint8_t>(again, again + againSize));
        std::free(again);
        std::free(data);
        platFreeImage(&back);
        // Through a file as well.
        std::string path = homePath(bits == 24 ? "round24.bmp" : "round32.bmp");
        ASSERT_TRUE(platWriteBmpFile(path.c_str(), &canvas.image, bits));
        ASSERT_TRUE(platReadBmpFile(path.c_str(), &back));
        EXPECT_EQ(std::vector<uint32_t>(back.pixels, back.pixels + 37 * 23), canvas.snapshot());
        platFreeImage(&back);
        GdiHandle bitmap = platLoadBmpFile(path.c_str());
        PlatBitmapDesc desc;
        ASSERT_TRUE(platGetBitmapDesc(bitmap, &desc));
        EXPECT_EQ(desc.width, 37);
        EXPECT_EQ(desc.bitsPixel, 32);
    }
    EXPECT_EQ(platLoadBmpFile(homePath("missing.bmp").c_str()), 0u);
}

TEST(Bitmap, BmpHeaderHoldsTheColourTableAndBottomUpRows)
{
    Canvas canvas(3, 2);
    canvas.image.pixels[0] = 0x010203; // top-left
    canvas.image.pixels[3] = 0x0A0B0C; // bottom-left
    uint32_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = uint32_t(i) * 0x010101u;
    uint8_t* data = nullptr;
    size_t size = 0;
    ASSERT_TRUE(platEncodeBmp(&canvas.image, 32, table, 256, &data, &size));
    EXPECT_EQ(data[0], 'B');
    EXPECT_EQ(data[1], 'M');
    EXPECT_EQ(u32(data + 2), size);
    EXPECT_EQ(u32(data + 10), 1078u);
    EXPECT_EQ(u32(data + 14), 40u);
    EXPECT_EQ(data[28], 32);
    EXPECT_EQ(u32(data + 34), 3u * 2u * 4u); // image size
    EXPECT_EQ(u32(data + 46), 256u);
    EXPECT_EQ(data[54 + 4 * 7], 7); // entry 7: blue, green, red, 0
    EXPECT_EQ(data[1078], 0x0C);    // the first row stored is the bottom one
    EXPECT_EQ(data[1078 + 12], 0x03); // then the top row
    std::free(data);
}

TEST(Bitmap, PalettedAndTopDownFilesAreRead)
{
    // 4 x 2 at 8 bits, bottom-up: indices into a three-colour table.
    std::vector<uint32_t> colours = {0x000000, 0xFF0000, 0x00FF00};
    std::vector<uint8_t> rows = {1, 1, 1, 1, /* bottom row */ 0, 2, 1, 7 /* past the table */};
    std::vector<uint8_t> file = makeBmp(4, 2, 8, colours, rows);
    PlatImage image;
    ASSERT_TRUE(platDecodeBmp(file.data(), file.size(), &image));
    EXPECT_EQ(image.pixels[4], 0xFF0000u); // bottom-left from the first stored row
    EXPECT_EQ(image.pixels[0], 0x000000u); // top row: 0 2 1 7
    EXPECT_EQ(image.pixels[1], 0x00FF00u);
    EXPECT_EQ(image.pixels[3], 0x000000u); // an index past the table reads black
    platFreeImage(&image);
    // 1 bit, top-down (negative height).
    file = makeBmp(3, -2, 1, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0});
    ASSERT_TRUE(platDecodeBmp(file.data(), file.size(), &image));
    EXPECT_EQ(image.pixels[0], 0xFFFFFFu);
    EXPECT_EQ(image.pixels[1], 0x000000u);
    EXPECT_EQ(image.pixels[2], 0xFFFFFFu);
    EXPECT_EQ(image.pixels[4], 0xFFFFFFu);
    platFreeImage(&image);
    // 4 bits.
    file = makeBmp(2, 1, 4, {0x000000, 0x111111, 0x222222}, {0x21, 0, 0, 0});
    ASSERT_TRUE(platDecodeBmp(file.data(), file.size(), &image));
    EXPECT_EQ(image.pixels[0], 0x222222u);
    EXPECT_EQ(image.pixels[1], 0x111111u);
    platFreeImage(&image);
}

TEST(Bitmap, DamagedBmpFilesAreRefused)
{
    std::vector<uint8_t> good = makeBmp(4, 2, 24, {}, std::vector<uint8_t>(24, 0x55));
    PlatImage image;
    ASSERT_TRUE(platDecodeBmp(good.data(), good.size(), &image));
    platFreeImage(&image);
    struct Damage {
        const char* name;
        size_t at;       // byte to change (or the new length for truncation)
        uint32_t value;  // 32-bit value written there
        bool truncate;   // cut the file at `at`
    };
    const Damage cases[] = {
        {"truncated pixels", 70, 0, true},  {"header only", 30, 0, true},
        {"bad magic", 0, 0x4D43, false},    {"zero width", 18, 0, false},
        {"huge width", 18, 0x7FFFFFFF, false}, {"huge height", 22, 0x40000000, false},
        {"pixel offset past the end", 10, 5000, false}, {"run-length compressed", 30, 1, false},
        {"odd depth", 28, 7, false},        {"header size past the end", 14, 0x10000, false},
        {"too many colours", 46, 0x1000, false},
    };
    for (const Damage& d : cases) {
        std::vector<uint8_t> file = good;
        if (d.truncate)
            file.resize(d.at);
        else if (d.at == 28)
            file[28] = uint8_t(d.value);
        else if (d.at == 0)
            file[0] = 'C';
        else
            put32(&file, d.at, d.value);
        if (d.at == 46) {
            file[28] = 8; // a paletted file claiming a huge table
        }
        EXPECT_FALSE(platDecodeBmp(file.data(), file.size(), &image)) << d.name;
        EXPECT_EQ(image.pixels, nullptr) << d.name;
    }
    EXPECT_FALSE(platDecodeBmp(nullptr, 0, &image));
}

TEST(Bitmap, PngWrittenAndReadBack)
{
    Canvas canvas(31, 17);
    canvas.scramble(8);
    std::string path = homePath("surface.png");
    ASSERT_TRUE(platWriteImagePng(&canvas.image, path.c_str()));
    PlatImage back;
    ASSERT_TRUE(platReadImagePng(path.c_str(), &back));
    ASSERT_EQ(back.width, 31);
    ASSERT_EQ(back.height, 17);
    EXPECT_EQ(std::vector<uint32_t>(back.pixels, back.pixels + 31 * 17), canvas.snapshot());
    platFreeImage(&back);
    EXPECT_FALSE(platReadImagePng(homePath("none.png").c_str(), &back));
    EXPECT_FALSE(platWriteImagePng(&canvas.image, "/nonexistent-folder/x.png"));
}

TEST(Bitmap, DibRowsGoInAndOutInEitherOrder)
{
    DcHandle screen = platCreateCompatibleDc(0);
    GdiHandle bitmap = platCreateBitmap(3, 2, 32, nullptr);
    PlatDibInfo info = {};
    EXPECT_EQ(platGetDiBits(screen, bitmap, 0, 2, nullptr, &info), 2);
    EXPECT_EQ(info.header.width, 3);
    EXPECT_EQ(info.header.height, 2);
    EXPECT_EQ(info.header.bitCount, 32);
    EXPECT_EQ(info.header.sizeImage, 24u);
    // 8-bit rows, bottom-up, through a colour table.
    PlatDibInfo in = {};
    in.header = {3, 2, 1, 8, kDibRgb, 0, 0, 0, 2, 0};
    in.colours[0] = 0x0000FF;
    in.colours[1] = 0xFF8000;
    const uint8_t rows[8] = {1, 0, 1, 0, /* top */ 0, 0, 1, 0};
    EXPECT_EQ(platSetDiBits(screen, bitmap, 0, 2, rows, &in), 2);
    const PlatImage* image = platGetBitmapImage(bitmap);
    EXPECT_EQ(image->pixels[3], 0xFF8000u); // bottom-left
    EXPECT_EQ(image->pixels[2], 0xFF8000u); // top-right
    EXPECT_EQ(image->pixels[0], 0x0000FFu);
    // Out as 24-bit rows, top-down: 3 pixels = 9 bytes padded to 12.
    PlatDibInfo out = {};
    out.header = {3, -2, 1, 24, kDibRgb, 0, 0, 0, 0, 0};
    uint8_t bytes[24] = {0};
    EXPECT_EQ(platGetDiBits(screen, bitmap, 0, 2, bytes, &out), 2);
    EXPECT_EQ(bytes[0], 0xFF); // top-left blue byte
    EXPECT_EQ(bytes[8], 0xFF); // top-right red byte
    EXPECT_EQ(bytes[12 + 1], 0x80);
    // A header narrower than the bitmap takes the left part of each row.
    out.header = {2, 2, 1, 32, kDibRgb, 0, 0, 0, 0, 0};
    EXPECT_EQ(platGetDiBits(screen, bitmap, 0, 1, bytes, &out), 1);
    EXPECT_EQ(bytes[0], 0x00); // bottom-left is 0xFF8000: blue byte 0x00
    EXPECT_EQ(bytes[1], 0x80);
    EXPECT_EQ(bytes[4 + 2], 0x00); // bottom-middle is blue 0x0000FF: red byte 0
    // A refused depth reads nothing.
    out.header.bitCount = 8;
    EXPECT_EQ(platGetDiBits(screen, bitmap, 0, 2, bytes, &out), 0);
    // Display-format bytes: B, G, R, 0, top row first.
    uint8_t raw[24];
    EXPECT_EQ(platGetBitmapBits(bitmap, sizeof(raw), raw), 24);
    EXPECT_EQ(raw[0], 0xFF);
    EXPECT_EQ(raw[2], 0x00);
    EXPECT_EQ(raw[3], 0x00);
    raw[0] = 0x11;
    raw[1] = 0x22;
    raw[2] = 0x33;
    raw[3] = 0x99; // the spare byte is not kept
    EXPECT_EQ(platSetBitmapBits(bitmap, sizeof(raw), raw), 24);
    EXPECT_EQ(image->pixels[0], 0x332211u);
    GdiHandle fromDib = platCreateDiBitmap(screen, &in, rows);
    ASSERT_NE(fromDib, 0u);
    EXPECT_EQ(platGetBitmapImage(fromDib)->pixels[3], 0xFF8000u);
    platDeleteDc(screen);
}
