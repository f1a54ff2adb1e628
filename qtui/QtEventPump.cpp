/*
 * Processes pending Qt events while user input stays queued for later.
 */
#include "qtui/QtEventPump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace qtui {

void QtEventPump::LetPendingRepaintsRun() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qtui
