#pragma once

#include "images/PhotoTable.h"
#include "platform/FileSystem.h"
#include "ui/Controls.h"
#include "ui/Forms.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace images {

// The photo gallery: one thumbnail for each row of the gallery's table, 15 to a page. A click
// steps through the package's pictures, a double click asks for the package to be selected
// in the main window and closes the gallery when it was.
class frmPhotos : public ui::Form {
public:
    static constexpr int kSlots = 15;

    struct Services {
        platform::FileSystem& fileSystem;
        ui::Forms& forms;
        const PhotoTable& gPhotos;
        // The main window's background picture, shown behind the thumbnails.
        std::function<ui::Picture()> background;
        // Selects the row's package in the main window; false (the user told why) when it
        // cannot be selected.
        std::function<bool(const PhotoRow&)> selectPackage;
        std::function<void(ui::Form&)> centerForm;
    };

    explicit frmPhotos(Services services);

    ui::Image imgStowhold{*this, "imgStowhold", {0, 0, 11100, 8310}, true};
    ui::ControlArray<ui::Image> imgPhoto{0,   14, *this, "imgPhoto", ui::Rect{120, 120, 2565, 1920},
                                         true};
    ui::Label Label1{*this,
                     "Label1",
                     {8400, 6240, 2535, 1095},
                     "Click image to see next.  Double click image to select. Hover over image "
                     "to see package name."};
    ui::Button cmdPrevious{*this, "cmdPrevious", {8400, 7320, 1095, 375}, "&<<<---"};
    ui::Button cmdNext{*this, "cmdNext", {9840, 7320, 1095, 375}, "--->>&>"};
    ui::Button CancelButton{*this, "CancelButton", {8400, 7800, 2535, 375}, "&Cancel"};

    // The row shown in slot 0: 1, 16, 31, ...
    std::int32_t gPhotoStart = 1;
    // For each slot the column of its row whose picture it shows; 0 for a slot without a row.
    std::array<std::int32_t, kSlots> gPhotoShown{};

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void ShowPhotoPage();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void imgPhoto_Click(int index);
    void imgPhoto_DblClick(int index);
    void CancelButton_Click();

private:
    // Row r of the table (1-based); null beyond it.
    const PhotoRow* RowAt(std::int32_t r) const;
    void ShowPicture(int index, const std::string& path);
    const ui::Picture& Thumbnail(const std::string& path);

    Services s_;
    // The thumbnails decoded so far, by path; an empty picture for a file that does not
    // decode. Kept until the gallery closes.
    std::map<std::string, ui::Picture> thumbnails_;
};

} // namespace images
