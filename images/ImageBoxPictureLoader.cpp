/*
 * Shows a file in the image box only after it has proved to be an existing file that decodes; file
 * errors along the way count as a plain false.
 */
#include "images/ImageBoxPictureLoader.h"

#include "platform/FileError.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace images {

bool DecodesAsPicture(const std::string& hostPath) {
    QImageReader reader(QString::fromStdString(hostPath));
    // Without this the reader would consider the file name's extension before the content.
    reader.setDecideFormatFromContent(true);
    return !reader.read().isNull();
}

bool ImageBoxPictureLoader::LoadImageBoxPicture(const std::string& path) {
    std::string hostPath;
    try {
        if (!fileSystem_.IsFile(path)) {
            return false;
        }
        hostPath = fileSystem_.HostPath(path);
    } catch (const platform::FileError&) {
        return false;
    }
    if (!DecodesAsPicture(hostPath)) {
        return false;
    }
    display_.ShowImageBoxPicture(ui::Picture::FromFile(hostPath));
    return true;
}

} // namespace images
