/*
 * Turns a launch request into a detached QProcess start, handing over program, arguments,
 * directory and environment separately, so blanks or quotes in an argument need no escaping. The
 * caller learns whether the start worked, not how the program ended.
 */
#include "platform/QtProcessLauncher.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

bool QtProcessLauncher::StartDetached(const Request& request) {
    QProcess process;
    process.setProgram(QString::fromStdString(request.program));
    QStringList arguments;
    for (const std::string& argument : request.arguments) {
        arguments << QString::fromStdString(argument);
    }
    process.setArguments(arguments);
    if (!request.workingDirectory.empty()) {
        process.setWorkingDirectory(QString::fromStdString(request.workingDirectory));
    }
    // A process environment set on QProcess replaces the inherited one, so the system's is copied
    // first and the request's pairs are laid over it.
    if (!request.environment.empty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : request.environment) {
            environment.insert(QString::fromStdString(name), QString::fromStdString(value));
        }
        process.setProcessEnvironment(environment);
    }
    // Reads from standard input meet end of file at once instead of sharing the caller's input.
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

bool QtProcessLauncher::IsOnPath(const std::string& program) const {
    return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

} // namespace platform
