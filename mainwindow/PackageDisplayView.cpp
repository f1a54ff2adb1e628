/*
 * Carries out what the package store asks of the window's display, each call passing straight to
 * one or two controls of the form. The store names its targets by list kind, enum value or toolbar
 * key and so needs no knowledge of the controls. List items, labels and image tooltips pass
 * through DecodeText on the way.
 */
#include "mainwindow/MainWindow.h"
#include "platform/Encoding.h"

namespace mainwindow {

namespace {

constexpr const char* kNoImagesToolTip = "No images currently available for viewing.";

} // namespace

void MainWindow::ClearComponentList(int kind) {
    form_.lstComponents(kind).Clear();
}

void MainWindow::AddComponentListItem(int kind, const std::string& item) {
    form_.lstComponents(kind).AddItem(platform::DecodeText(item));
}

int MainWindow::ComponentListCount(int kind) {
    return form_.lstComponents(kind).ListCount();
}

void MainWindow::SetComponentTabEnabled(int kind, bool enabled) {
    form_.tabComponents.SetTabEnabled(kind, enabled);
}

void MainWindow::ShowImageBoxPicture(const ui::Picture& picture) {
    form_.imgImageBox.SetPicture(picture);
}

void MainWindow::ShowPlaceholderPicture() {
    // The placeholder comes from the form's own imgNoImages control. Its tooltip is set along with
    // it, whereas ShowImageBoxPicture leaves the old tooltip standing until SetImageBoxToolTip is
    // called.
    form_.imgImageBox.SetPicture(form_.imgNoImages.Picture());
    form_.imgImageBox.SetToolTipText(kNoImagesToolTip);
}

void MainWindow::SetImageBoxToolTip(const std::string& text) {
    form_.imgImageBox.SetToolTipText(platform::DecodeText(text));
}

void MainWindow::SetPictureButtonEnabled(store::PictureButton button, bool enabled) {
    // There is no default branch, so a value added to PictureButton does nothing until it gets a
    // case here.
    switch (button) {
    case store::PictureButton::cmdImgNext:
        form_.cmdImgNext.SetEnabled(enabled);
        break;
    case store::PictureButton::cmdImgPrevious:
        form_.cmdImgPrevious.SetEnabled(enabled);
        break;
    case store::PictureButton::cmdFirstImage:
        form_.cmdFirstImage.SetEnabled(enabled);
        break;
    case store::PictureButton::cmdDeleteImage:
        form_.cmdDeleteImage.SetEnabled(enabled);
        break;
    }
}

void MainWindow::SetLabelCaption(store::PackageLabel label, const std::string& caption) {
    // Decoded once here, so each label below receives the same converted text.
    const std::string text = platform::DecodeText(caption);
    switch (label) {
    case store::PackageLabel::lblAircraftName1:
        form_.lblAircraftName1.SetCaption(text);
        break;
    case store::PackageLabel::lblAircraftName2:
        form_.lblAircraftName2.SetCaption(text);
        break;
    case store::PackageLabel::lblPanelAliasUsed2:
        form_.lblPanelAliasUsed2.SetCaption(text);
        break;
    case store::PackageLabel::lblSoundAliasUsed2:
        form_.lblSoundAliasUsed2.SetCaption(text);
        break;
    case store::PackageLabel::lblPackageSize:
        form_.lblPackageSize.SetCaption(text);
        break;
    }
}

void MainWindow::SetWindowCaption(const std::string& caption) {
    // Unlike the label texts, the caption is set just as it is passed, without DecodeText.
    form_.SetCaption(caption);
}

void MainWindow::SetToolbarButtonEnabled(const std::string& key, bool enabled) {
    ui::Toolbar& toolbar = form_.Toolbar1;
    toolbar.SetButtonEnabled(toolbar.FindButton(key), enabled);
}

} // namespace mainwindow
