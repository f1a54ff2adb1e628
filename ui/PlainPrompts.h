#pragma once

#include "ui/Prompter.h"

#include <string>

namespace ui {

// A message with OK alone and no icon.
void Plain(Prompter& prompter, const std::string& text);

// A question with Yes and No and no icon: true when the answer is Yes.
bool AskYes(Prompter& prompter, const std::string& text);

} // namespace ui
