#pragma once

#include <filesystem>
#include <string>

namespace ui {

// What an image, picture box or toolbar button shows: nothing, a picture file on the host
// (.jpg, .gif, .bmp) or a picture built into the program (a resource name such as
// ":/images/stowhold-blue.jpg"). Decoding is the renderer's business.
class Picture {
public:
    Picture() = default;
    static Picture FromFile(const std::filesystem::path& hostPath) {
        return Picture(hostPath.string());
    }
    static Picture FromResource(std::string name) { return Picture(std::move(name)); }

    bool Empty() const { return location_.empty(); }
    const std::string& Location() const { return location_; }

    bool operator==(const Picture&) const = default;

private:
    explicit Picture(std::string location) : location_(std::move(location)) {}
    std::string location_;
};

} // namespace ui
