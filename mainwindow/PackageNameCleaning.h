#pragma once

#include <string>

namespace mainwindow {

// A typed package name made fit for a directory: a double quote becomes "'", each of
// \ / : ? < > | * . becomes "_", and trailing blanks go, as Windows would drop them.
std::string CleanPackageName(const std::string& name);

} // namespace mainwindow
