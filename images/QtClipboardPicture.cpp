/*
 * Copies the clipboard's image into a buffer of three bytes per pixel without gaps between rows,
 * or gives nothing when there is no image.
 */
#include "images/QtClipboardPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <cstring>

namespace images {

std::optional<RgbPicture> QtClipboardPicture::TakePicture() {
    // The clipboard needs a GUI application; the cast gives null for a plain QCoreApplication and
    // for no application at all.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::nullopt;
    }
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        return std::nullopt;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbPicture picture;
    picture.width = rgb.width();
    picture.height = rgb.height();
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3;
    picture.pixels.resize(rowBytes * static_cast<std::size_t>(picture.height));
    // Copied row by row because QImage pads its scan lines to multiples of 4 bytes: at width 5 a
    // row has 15 bytes of pixels but takes up 16.
    for (int row = 0; row < picture.height; ++row) {
        std::memcpy(picture.pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    rgb.constScanLine(row), rowBytes);
    }
    return picture;
}

} // namespace images
