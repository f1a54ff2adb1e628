#include "qtui/Fonts.h"

#include <QFontDatabase>

namespace qtui {

namespace {

bool Installed(const QString& family) {
    return QFontDatabase::hasFamily(family);
}

} // namespace

QFont ToQFont(const ui::FontSpec& spec) {
    const QString name = QString::fromStdString(spec.name);
    QFont font;
    bool bold = spec.bold;
    // Liberation Sans has nearly the metrics of MS Sans Serif, so captions fit the boxes the
    // forms give them; DejaVu Sans is wider.
    const QString standIn = Installed("Liberation Sans") ? "Liberation Sans" : "DejaVu Sans";
    if (Installed(name)) {
        font.setFamily(name);
    } else if (name.compare("Impact", Qt::CaseInsensitive) == 0) {
        font.setFamily(standIn);
        bold = true;
    } else {
        font.setFamily(standIn);
    }
    font.setPointSizeF(spec.points);
    font.setBold(bold);
    font.setUnderline(spec.underline);
    return font;
}

QString WithoutAccessKeys(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

} // namespace qtui
