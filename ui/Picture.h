#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// A picture already decoded: rows top-down, each pixel 0xAARRGGBB.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

// What an image, picture box or toolbar button shows: nothing, a picture file on the host
// (.jpg, .gif, .bmp), a picture built into the program (a resource name such as
// ":/images/stowhold-blue.jpg") or pixels decoded already (a thumbnail). Decoding a file is
// the renderer's business.
class Picture {
public:
    Picture() = default;
    static Picture FromFile(const std::filesystem::path& hostPath) {
        return Picture(hostPath.string());
    }
    static Picture FromResource(std::string name) { return Picture(std::move(name)); }
    static Picture FromPixels(std::shared_ptr<const Pixels> pixels) {
        Picture picture;
        picture.pixels_ = std::move(pixels);
        return picture;
    }

    bool Empty() const { return location_.empty() && pixels_ == nullptr; }
    const std::string& Location() const { return location_; }
    // Null unless the picture was made from pixels.
    const Pixels* DecodedPixels() const { return pixels_.get(); }

    bool operator==(const Picture&) const = default;

private:
    explicit Picture(std::string location) : location_(std::move(location)) {}
    std::string location_;
    std::shared_ptr<const Pixels> pixels_;
};

} // namespace ui
