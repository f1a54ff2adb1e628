#pragma once

#include "mainwindow/Commands.h"
#include "mainwindow/MainWindow.h"

#include <span>
#include <stdexcept>
#include <string>

namespace mainwindow {

// Tests the command against the codes in the dispatcher's fixed order and runs the block of
// each code that matches, the command first and then whatever code its handler answered;
// gCommand follows. Answers the last code set.
template <class Command, std::size_t N>
Command RunInTestOrder(MainWindow& window, const Command (&order)[N],
                       std::span<const CommandRow<Command>> rows, Command command) {
    Command current = command;
    for (Command code : order) {
        if (current != code) {
            continue;
        }
        const CommandRow<Command>* row = nullptr;
        for (const CommandRow<Command>& candidate : rows) {
            if (candidate.code == code) {
                row = &candidate;
            }
        }
        if (row == nullptr) {
            throw std::logic_error("no command has the code " + std::to_string(Code(code)));
        }
        current = (window.*row->handler)(code);
        window.gCommand = Code(current);
    }
    return current;
}

} // namespace mainwindow
