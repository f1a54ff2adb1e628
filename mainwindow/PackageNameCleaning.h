#pragma once

#include <string>

namespace mainwindow {

// A typed package name made fit for a directory: a double quote becomes "'", each of
// \ / : ? < > | * . becomes "_", and trailing blanks go, as Windows would drop them.
std::string CleanPackageName(const std::string& name);

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, in any case: Windows cannot hold a
// directory of such a name.
bool IsWindowsDeviceName(const std::string& name);

} // namespace mainwindow
