#pragma once

namespace ui {

// Thrown by EndProgram once the unloads have run; caught only where Qt calls into our
// code (and by tests). Never derives from std::exception, so no generic handler eats it.
struct ProgramEnded {};

} // namespace ui
