/*
 * Reads a picture file at the wanted size and hands its pixels on as 32-bit ARGB in one shared
 * buffer, without gaps between rows.
 */
#include "images/ThumbnailDecoder.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstring>

namespace images {

std::shared_ptr<const ui::Pixels> DecodeThumbnail(const std::string& hostPath, int width,
                                                  int height) {
    QImageReader reader(QString::fromStdString(hostPath));
    // The content decides the format, so a JPEG named ".gif" still decodes.
    reader.setDecideFormatFromContent(true);
    // Must be set before read(), which then delivers exactly this size; the picture's proportions
    // are not kept.
    reader.setScaledSize(QSize(width, height));
    QImage image = reader.read();
    if (image.isNull()) {
        return nullptr;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    auto pixels = std::make_shared<ui::Pixels>();
    pixels->width = image.width();
    pixels->height = image.height();
    pixels->argb.resize(static_cast<std::size_t>(image.width()) *
                        static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // The target offset counts pixels, the length counts bytes, hence the factor 4 only there.
        std::memcpy(pixels->argb.data() + static_cast<std::size_t>(y) * image.width(),
                    image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
    }
    return pixels;
}

} // namespace images
