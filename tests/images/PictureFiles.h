#pragma once

#include "tests/support/TempDrive.h"

#include <QColor>
#include <QImage>
#include <string>

namespace imagestest {

// Writes a small picture that decodes, as Staging's loader requires of its pictures.
inline void WritePicture(testsupport::TempDrive& drive, const std::string& path,
                         const char* format = "JPG") {
    drive.WriteFile(path, "");
    QImage image(8, 6, QImage::Format_RGB888);
    image.fill(QColor(10, 120, 200));
    image.save(QString::fromStdString(drive.HostPath(path).string()), format);
}

} // namespace imagestest
