#include "images/JpegEncoder.h"

#include <QImage>
#include <gtest/gtest.h>
#include <new>
#include <ostream>
#include <stdexcept>

namespace {

using images::clsDIBSection;

// Pixels that hardly compress, so the encoder hands its output on in many pieces.
clsDIBSection Noise(int width, int height) {
    images::RgbPicture picture{width, height, {}};
    std::uint32_t state = 12345;
    for (int i = 0; i < width * height * 3; ++i) {
        state = state * 1103515245u + 12345u;
        picture.pixels.push_back(static_cast<std::uint8_t>(state >> 16));
    }
    clsDIBSection section;
    section.CreateFromPicture(picture);
    return section;
}

TEST(JpegEncoder, ThePiecesMakeOneJpegOfTheSection) {
    std::string bytes;
    int pieces = 0;
    images::EncodeJpeg(Noise(300, 200), 90, [&](std::string_view piece) {
        bytes.append(piece);
        ++pieces;
    });
    EXPECT_GT(pieces, 2);
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                   static_cast<int>(bytes.size()), "JPG"));
    EXPECT_EQ(image.width(), 300);
    EXPECT_EQ(image.height(), 200);
}

struct LateFailure {
    const char* name;
    int failingPiece; // 1-based; 0 for the last one
    bool outOfMemory;

    friend void PrintTo(const LateFailure& c, std::ostream* os) { *os << c.name; }
};

class JpegEncoderFailure : public testing::TestWithParam<LateFailure> {};

// The output fails after the encoder has produced part of the picture: the encoding stops
// with the encoder's error and gives back everything it held (the sanitizer build checks
// that nothing is freed twice or left behind).
TEST_P(JpegEncoderFailure, StopsWithTheEncodersErrorAndHoldsNothing) {
    const clsDIBSection section = Noise(300, 200);
    int total = 0;
    images::EncodeJpeg(section, 90, [&](std::string_view) { ++total; });
    const int failing = GetParam().failingPiece == 0 ? total : GetParam().failingPiece;

    int calls = 0;
    try {
        images::EncodeJpeg(section, 90, [&](std::string_view) {
            if (++calls == failing) {
                if (GetParam().outOfMemory) {
                    throw std::bad_alloc();
                }
                throw std::runtime_error("disk full");
            }
        });
        ADD_FAILURE() << "no error";
    } catch (const images::JpegError& error) {
        EXPECT_EQ(error.Number(), 26001);
        EXPECT_EQ(std::string(error.what()).rfind("Failed to save to JPG ", 0), 0u) << error.what();
    }
    EXPECT_EQ(calls, failing);
}

INSTANTIATE_TEST_SUITE_P(Pieces, JpegEncoderFailure,
                         testing::Values(LateFailure{"FirstPiece", 1, true},
                                         LateFailure{"MiddlePiece", 2, true},
                                         LateFailure{"LastPiece", 0, true},
                                         LateFailure{"OtherFailure", 2, false}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
