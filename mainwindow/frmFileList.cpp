/*
 * Runs the list window: it styles the controls, wires their clicks, fits the list box to the
 * window and writes the window's place and size into the shared settings on unload. A click on a
 * line goes out through the SelectPackageByName and ShowStowholdViewFirst callbacks. Both have to
 * be assigned before the first click, because calling an empty std::function throws.
 */
#include "mainwindow/frmFileList.h"

#include "store/PathHelpers.h"

namespace mainwindow {

namespace {

constexpr ui::Rgb kLightYellow{255, 255, 192};
constexpr ui::Rgb kBlack{0, 0, 0};
constexpr int kListHeightMargin = 1450;
constexpr int kListWidthMargin = 350;

} // namespace

frmFileList::frmFileList(ui::Forms& forms, ui::Prompter& prompter,
                         settings::SettingsState& settings)
    : Form("frmFileList", ui::BorderStyle::Sizable, {5655, 3255}), forms_(forms),
      prompter_(prompter), settings_(settings) {
    cmdCancel.SetDefault(true);
    cmdCancel.SetCancel(true);
    lstFileList.SetBackColor(kLightYellow);
    lstFileList.SetForeColor(kBlack);
    lstFileList.SetFont({"MS Sans Serif", 9.75, false});
    lstFileListSort.SetVisible(false);
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
    lstFileList.OnClick = [this] { lstFileList_Click(); };
}

void frmFileList::Form_Resize() {
    if (CurrentWindowState() == ui::WindowState::Normal) {
        normalSize_ = {Width(), Height()};
    }
    // The list gets the window height less 1450, so 3255 gives 1805. At 1450 or below it keeps its
    // last height and is not given zero or a negative one.
    if (Height() > kListHeightMargin) {
        lstFileList.SetHeight(Height() - kListHeightMargin);
    }
    if (Width() > kListWidthMargin) {
        lstFileList.SetWidth(Width() - kListWidthMargin);
    }
}

// A minimised window keeps the size it had before; the next list opens in that size rather
// than in the size of its icon.
void frmFileList::Form_Unload(bool& /*cancel*/) {
    const bool minimized = CurrentWindowState() == ui::WindowState::Minimized;
    settings_.gListTop = Top();
    settings_.gListLeft = Left();
    settings_.gListHeight = minimized ? normalSize_.height : Height();
    settings_.gListWidth = minimized ? normalSize_.width : Width();
}

void frmFileList::cmdCancel_Click() {
    forms_.Unload(*this);
}

void frmFileList::lstFileList_Click() {
    std::string line = lstFileList.Text();
    // In a package list a category line is only a heading, so a click on it does nothing; the
    // category list passes it on.
    if (line.empty() || line.find(kCategoryLinePrefix) != std::string::npos) {
        if (Caption() == kPackageCategoriesCaption && !line.empty()) {
            std::string category = line;
            SelectPackageByName(category);
        }
        return;
    }
    ShowStowholdViewFirst();
    if (SelectPackageByName(line)) {
        return;
    }
    // Second try, with the converted name; the message appears only when both tries fail.
    std::string withBlanks = store::UnderscoresToSpaces(line);
    if (!SelectPackageByName(withBlanks)) {
        prompter_.MsgBox(kPackageGoneMessage, ui::MsgButtons::OK, ui::MsgIcon::Exclamation);
    }
}

} // namespace mainwindow
