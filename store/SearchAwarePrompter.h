#pragma once

#include "store/PackageSearch.h"
#include "ui/Prompter.h"

namespace store {

// The prompter of the package store: while a message or dialog waits for the user, files
// may change, so the package search afterwards looks at the disk again.
class SearchAwarePrompter : public ui::Prompter {
public:
    SearchAwarePrompter(ui::Prompter& inner, PackageSearch& search)
        : inner_(inner), search_(search) {}

    ui::MsgAnswer MsgBox(const std::string& text, ui::MsgButtons buttons,
                         ui::MsgIcon icon) override {
        const ui::MsgAnswer answer = inner_.MsgBox(text, buttons, icon);
        search_.TreeChanged();
        return answer;
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& defaultText,
                                        bool masked) override {
        auto answer = inner_.InputBox(prompt, defaultText, masked);
        search_.TreeChanged();
        return answer;
    }
    std::optional<std::string> ChooseOpenFile(const std::string& title, const std::string& filter,
                                              const std::string& directory,
                                              const std::string& defaultExtension) override {
        auto answer = inner_.ChooseOpenFile(title, filter, directory, defaultExtension);
        search_.TreeChanged();
        return answer;
    }

private:
    ui::Prompter& inner_;
    PackageSearch& search_;
};

} // namespace store
