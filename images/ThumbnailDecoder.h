#pragma once

#include "ui/Picture.h"

#include <memory>
#include <string>

namespace images {

// Decodes the picture file at the host path straight to width x height pixels (a JPEG is
// decoded at the nearest reduced scale, never at full size first); null when the file does
// not decode as a picture, whatever its name says.
std::shared_ptr<const ui::Pixels> DecodeThumbnail(const std::string& hostPath, int width,
                                                  int height);

} // namespace images
