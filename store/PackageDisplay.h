#pragma once

#include "ui/Picture.h"

#include <string>

namespace store {

enum class PictureButton { cmdImgNext, cmdImgPrevious, cmdFirstImage, cmdDeleteImage };

enum class PackageLabel {
    lblAircraftName1,
    lblAircraftName2,
    lblPanelAliasUsed2,
    lblSoundAliasUsed2,
    lblPackageSize,
};

// The package part of the main window, which the package store fills.
class PackageDisplay {
public:
    virtual ~PackageDisplay() = default;

    // lstComponents(kind), kinds 1 to 9.
    virtual void ClearComponentList(int kind) = 0;
    virtual void AddComponentListItem(int kind, const std::string& item) = 0;
    virtual int ComponentListCount(int kind) = 0;
    // Tab kind of tabComponents, 0 to 9.
    virtual void SetComponentTabEnabled(int kind, bool enabled) = 0;

    // imgImageBox: a decoded picture, or the placeholder held by imgNoImages.
    virtual void ShowImageBoxPicture(const ui::Picture& picture) = 0;
    virtual void ShowPlaceholderPicture() = 0;
    virtual void SetImageBoxToolTip(const std::string& text) = 0;
    virtual void SetPictureButtonEnabled(PictureButton button, bool enabled) = 0;

    virtual void SetLabelCaption(PackageLabel label, const std::string& caption) = 0;
    // The caption of frmStowhold.
    virtual void SetWindowCaption(const std::string& caption) = 0;
    // The button of Toolbar1 with this key.
    virtual void SetToolbarButtonEnabled(const std::string& key, bool enabled) = 0;
};

} // namespace store
