/*
 * Pins down the memory layout of a 24-bit picture section and how its size changes. Rows are
 * padded and stored bottom up, a new size replaces the old one, and a failed creation leaves the
 * section empty.
 */
#include "images/DIBSection.h"

#include <gtest/gtest.h>

namespace {

using images::clsDIBSection;
using images::RgbPicture;

TEST(DIBSectionTest, RowsArePaddedToFourBytes) {
    struct Case {
        int width;
        int rowBytes;
    };
    // A row takes three bytes a pixel, rounded up to a multiple of four: width 5 needs 15 and gets
    // 16, width 641 needs 1923 and gets 1924, while 640 fits exactly with 1920.
    for (const Case& c :
         {Case{1, 4}, Case{3, 12}, Case{4, 12}, Case{5, 16}, Case{640, 1920}, Case{641, 1924}}) {
        clsDIBSection section;
        ASSERT_TRUE(section.Create(c.width, 2));
        EXPECT_EQ(section.BytesPerScanLine(), c.rowBytes) << c.width;
        EXPECT_EQ(section.Width(), c.width);
        EXPECT_EQ(section.Height(), 2);
    }
}

TEST(DIBSectionTest, APictureIsStoredBottomUpInBlueGreenRedOrder) {
    // 2 x 2: top row red, green; bottom row blue, white.
    const RgbPicture picture{2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}};
    clsDIBSection section;
    section.CreateFromPicture(picture);
    ASSERT_EQ(section.Width(), 2);
    ASSERT_EQ(section.BytesPerScanLine(), 8);
    const std::uint8_t* bits = section.DIBSectionBitsPtr();
    ASSERT_NE(bits, nullptr);
    const std::vector<std::uint8_t> stored(bits, bits + 16);
    // The bottom row comes first: blue as 255, 0, 0, then white, then two padding bytes to fill 6
    // up to 8. The top row follows with red as 0, 0, 255 and green.
    EXPECT_EQ(stored, (std::vector<std::uint8_t>{255, 0, 0, 255, 255, 255, 0, 0, //
                                                 0, 0, 255, 0, 255, 0, 0, 0}));
}

TEST(DIBSectionTest, ANewSectionReplacesTheOldAndClearUpEmptiesIt) {
    clsDIBSection section;
    // Clearing a section that never held anything is allowed.
    section.ClearUp();
    EXPECT_EQ(section.Width(), 0);
    EXPECT_EQ(section.DIBSectionBitsPtr(), nullptr);

    ASSERT_TRUE(section.Create(10, 10));
    ASSERT_TRUE(section.Create(3, 1));
    EXPECT_EQ(section.Width(), 3);
    EXPECT_EQ(section.Height(), 1);
    section.ClearUp();
    EXPECT_EQ(section.Width(), 0);
    EXPECT_EQ(section.Height(), 0);
    EXPECT_EQ(section.DIBSectionBitsPtr(), nullptr);
}

TEST(DIBSectionTest, UnusableSizesLeaveTheSectionEmpty) {
    clsDIBSection section;
    ASSERT_TRUE(section.Create(4, 4));
    // The failed call also drops the 4 x 4 section made before it.
    EXPECT_FALSE(section.Create(0, 5));
    EXPECT_EQ(section.Width(), 0);
    EXPECT_FALSE(section.Create(5, -1));
    // This size would need 300000 bytes a row and 30,000,000,000 in all, more than 32 bits can
    // count.
    EXPECT_FALSE(section.Create(100000, 100000));
    EXPECT_EQ(section.DIBSectionBitsPtr(), nullptr);

    // Fewer pixel bytes than the size needs.
    section.CreateFromPicture(RgbPicture{4, 4, std::vector<std::uint8_t>(10)});
    // 4 x 4 pixels take 48 bytes and only ten are given, so nothing is created.
    EXPECT_EQ(section.Width(), 0);
}

} // namespace
