#pragma once

#include <optional>
#include <string>

namespace ui {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

// Everything that waits for the user's answer. The caption is always "Stowhold Manager"
// and every text is plain (never rich text: names from archives reach it).
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon) = 0;
    // Empty when the user cancels. A masked box hides what is typed.
    virtual std::optional<std::string> InputBox(const std::string& prompt,
                                                const std::string& defaultText, bool masked) = 0;
    // A Windows path of the chosen file; empty when cancelled. filter is
    // "Description|*.zip|..." as the program's dialogs give it; the patterns match any case.
    virtual std::optional<std::string> ChooseOpenFile(const std::string& title,
                                                      const std::string& filter,
                                                      const std::string& directory,
                                                      const std::string& defaultExtension) = 0;
};

inline constexpr const char* kApplicationTitle = "Stowhold Manager";

} // namespace ui
