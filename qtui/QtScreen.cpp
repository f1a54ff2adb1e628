/*
 * Asks Qt for the primary screen at each call, so nothing is cached, and gives a size of 0 when
 * there is none.
 */
#include "qtui/QtScreen.h"

#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace qtui {

double ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : ui::kStandardDpi;
}

int QtScreen::WidthTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At 96 DPI a twip is a fifteenth of a pixel: 1920 pixels give 28800.
    return screen != nullptr ? ui::PixelsToTwips(screen->geometry().width(), ScreenDpi()) : 0;
}

int QtScreen::HeightTwips() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? ui::PixelsToTwips(screen->geometry().height(), ScreenDpi()) : 0;
}

} // namespace qtui
