// Text line and name helpers: comparisons ignoring case, the word search, the three line
// readers on real text streams (long lines, a last line without newline, comment lines
// going to the log, blank lines) and the glyph painter on a drawing port.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "files/text_lines.h"
#include "shell/test_drawing_support.h"
#include "shell/shell.h"

namespace {

// A text stream holding `text`, read from the start.
FILE* streamOf(const std::string& text)
{
    FILE* stream = std::tmpfile();
    std::fputs(text.c_str(), stream);
    std::rewind(stream);
    return stream;
}

} // namespace

TEST(TextLines, NameComparisonsIgnoreCase)
{
    EXPECT_EQ(compareNameNoCase("VNX", "vnx"), 0);
    EXPECT_LT(compareNameNoCase("abc", "ABD"), 0);
    EXPECT_GT(compareNameNoCase("abcd", "ABC"), 0);
    EXPECT_EQ(compareLowercase("Beam", "beam"), 0);
    EXPECT_LT(compareLowercase("Arch", "beam"), 0);
    EXPECT_EQ(compareLowercase(std::string(300, 'a').c_str(), (std::string(255, 'A') + "zz").c_str()), 0);
    EXPECT_EQ(comparePrefixNoCase("Stage one", "STAGE two", 6), 0);
    EXPECT_EQ(comparePrefixNoCase("apple", "Banana", 3), -1);
    EXPECT_EQ(comparePrefixNoCase("pear", "Apple", 3), 1);
    struct Case {
        const char* text;
        const char* word;
        bool found;
    } cases[] = {
        {"Nodal displ", "displ", true},          // at the very end
        {"NODAL DISPLACEMENTS", "displ", true},  // in capitals
        {"displ", "displ", true},                // the whole text
        {"dis", "displ", false},                 // word longer than the text
        {"Stresses", "displ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(containsTextNoCase(c.text, c.word), c.found) << c.text;
}

TEST(TextLines, LineReadersKeepTheirLimits)
{
    char line[kTextLineBufferSize];
    FILE* stream = streamOf("\n" + std::string(300, 'x') + "\nsecond\nlast");
    EXPECT_EQ(readTextLine(stream, line), 300); // the newline left by a number read is skipped
    EXPECT_EQ(std::string(line), std::string(255, 'x'));
    EXPECT_EQ(readTextLine(stream, line), 6);
    EXPECT_STREQ(line, "second");
    EXPECT_EQ(readTextLine(stream, line), 4); // last line without a newline
    EXPECT_STREQ(line, "last");
    std::fclose(stream);

    // readNonBlankLine: at most six lines; a long line goes on in the next read.
    stream = streamOf("\n  \n\n \n\n   \n7th\n");
    readNonBlankLine(stream, line);
    EXPECT_STREQ(line, "   "); // the sixth line, blank as it is
    std::fclose(stream);
    stream = streamOf("\n \nSECTION\n" + std::string(260, 'y') + "\n");
    readNonBlankLine(stream, line);
    EXPECT_STREQ(line, "SECTION");
    readNonBlankLine(stream, line);
    EXPECT_EQ(std::string(line), std::string(255, 'y'));
    readNonBlankLine(stream, line);
    EXPECT_STREQ(line, "yyyyy");
    std::fclose(stream);
}

TEST(TextLines, SkipCommentLineLogsTheCommentAndStopsAtData)
{
    FILE* log = std::tmpfile();
    gLogFile = log;
    FILE* stream = streamOf("\n  * load table of span 2\n 12.5\n");
    skipCommentLine(stream);
    double value = 0;
    EXPECT_EQ(std::fscanf(stream, "%lf", &value), 1);
    EXPECT_EQ(value, 12.5);
    std::fclose(stream);
    stream = streamOf("\t* not a comment");
    skipCommentLine(stream);
    EXPECT_EQ(std::fgetc(stream), '\t'); // a tab is not skipped
    std::fclose(stream);
    std::rewind(log);
    char text[100] = "";
    ASSERT_NE(std::fgets(text, sizeof text, log), nullptr);
    EXPECT_STREQ(text, "skip= load table of span 2\n");
    gLogFile = nullptr;
    std::fclose(log);
}

namespace {

class GlyphTest : public DrawingTest {};

} // namespace

TEST_F(GlyphTest, GlyphPaintsItsSetPixelsAndClipsToTheDrawRect)
{
    WindowHandle window = makeSurface(120, 80);
    beginOnWhite(window);
    const uint8_t glyph[] = {1, 0, 1,
                             0, 1, 0};
    drawBitmapGlyph(10, 20, 3, 2, 255, 0, 0, glyph);
    drawBitmapGlyph(118, 79, 3, 2, 0, 0, 255, glyph); // runs off the window's corner
    ClientPixels pixels(window);
    EXPECT_EQ(pixels.at(10, 20), 0xFF0000u);
    EXPECT_TRUE(pixels.isWhite(11, 20));
    EXPECT_EQ(pixels.at(12, 20), 0xFF0000u);
    EXPECT_TRUE(pixels.isWhite(10, 21));
    EXPECT_EQ(pixels.at(11, 21), 0xFF0000u);
    EXPECT_EQ(pixels.countInk(0, 0, 118, 79), 3);
    EXPECT_EQ(pixels.at(118, 79), 0x0000FFu);
}
