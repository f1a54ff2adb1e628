#pragma once

#include "ui/Appearance.h"

#include <QFont>
#include <QString>

namespace qtui {

// The face that stands in for a font name the host lacks: the name itself when installed;
// "Impact" a heavy face (Impact, else the stand-in in bold); every other name the stand-in,
// Liberation Sans (else DejaVu Sans).
QFont ToQFont(const ui::FontSpec& font);

// A caption without its access-key marks: "&File" -> "File", "&&" -> "&".
QString WithoutAccessKeys(const std::string& caption);

} // namespace qtui
