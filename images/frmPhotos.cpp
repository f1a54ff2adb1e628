/*
 * Shows the gallery's rows a page at a time in a grid of image slots, one package to a slot.
 * gPhotoStart is the 1-based row in the first slot, and gPhotoShown keeps for each slot the
 * 1-based number of the file on show, or 0 when the slot is off. Loading and paging both lead to
 * ShowPhotoPage, which sets slots and buttons anew; a click steps through one package's files, and
 * a double click offers the package to selectPackage. Pictures are decoded on first use and kept
 * until the window unloads.
 */
#include "images/frmPhotos.h"

#include "images/ThumbnailDecoder.h"
#include "platform/FileError.h"
#include "ui/Twips.h"

namespace images {

namespace {

constexpr int kColumnLefts[] = {120, 2880, 5640, 8400};
constexpr int kRowTops[] = {120, 2160, 4200, 6240};
constexpr int kGridColumns = 4;

} // namespace

frmPhotos::frmPhotos(Services services)
    : Form("frmPhotos", ui::BorderStyle::FixedDialog, {11100, 8310}), s_(std::move(services)) {
    for (ui::Image& slot : imgPhoto) {
        const int index = *slot.Index();
        // Slots fill the grid row by row: index 6 gets column 6 % 4 = 2 and row 6 / 4 = 1, so left
        // 5640 and top 2160.
        slot.SetLeft(kColumnLefts[index % kGridColumns]);
        slot.SetTop(kRowTops[index / kGridColumns]);
    }
    imgPhoto.Bind(&ui::Image::OnClick, [this](int index) { imgPhoto_Click(index); });
    imgPhoto.Bind(&ui::Image::OnDblClick, [this](int index) { imgPhoto_DblClick(index); });
    cmdNext.OnClick = [this] { cmdNext_Click(); };
    cmdPrevious.OnClick = [this] { cmdPrevious_Click(); };
    CancelButton.OnClick = [this] { CancelButton_Click(); };
    // The window's one closing button answers Enter and Esc.
    CancelButton.SetDefault(true);
    CancelButton.SetCancel(true);
}

void frmPhotos::Form_Load() {
    s_.centerForm(*this);
    imgStowhold.SetPicture(s_.background());
    imgStowhold.Move({0, 0, Width(), Height()});
    gPhotoStart = 1;
    ShowPhotoPage();
}

void frmPhotos::Form_Unload(bool& /*cancel*/) {
    thumbnails_.clear();
}

// Row 1 is element 0. Numbers outside the table give null, which the paging code uses to find both
// ends.
const PhotoRow* frmPhotos::RowAt(std::int32_t r) const {
    if (r < 1 || static_cast<std::size_t>(r) > s_.gPhotos.size()) {
        return nullptr;
    }
    return &s_.gPhotos[static_cast<std::size_t>(r) - 1];
}

void frmPhotos::ShowPhotoPage() {
    // All marks and both buttons are switched off first, so what the previous page left on cannot
    // outlast it.
    gPhotoShown.fill(0);
    cmdPrevious.SetEnabled(false);
    cmdNext.SetEnabled(false);
    for (int i = 0; i < kSlots; ++i) {
        ui::Image& slot = imgPhoto(i);
        const PhotoRow* row = RowAt(gPhotoStart + i);
        if (row == nullptr || row->files.empty()) {
            slot.SetVisible(false);
            continue;
        }
        ShowPicture(i, row->files.front());
        slot.SetToolTipText(row->name);
        slot.SetVisible(true);
        gPhotoShown[static_cast<std::size_t>(i)] = 1;
    }
    // The button needs a row just past this page, so a table that ends exactly with the last slot
    // leaves it off.
    cmdNext.SetEnabled(RowAt(gPhotoStart + kSlots) != nullptr);
    cmdPrevious.SetEnabled(gPhotoStart >= 2 && RowAt(gPhotoStart - 1) != nullptr);
}

void frmPhotos::cmdNext_Click() {
    gPhotoStart += kSlots;
    ShowPhotoPage();
}

void frmPhotos::cmdPrevious_Click() {
    // Starts move from 1 in steps of kSlots and the button is off at 1, so the result does not
    // fall below 1.
    gPhotoStart -= kSlots;
    ShowPhotoPage();
}

// A slot without a row is switched off and does not react.
void frmPhotos::imgPhoto_Click(int index) {
    std::int32_t& shown = gPhotoShown[static_cast<std::size_t>(index)];
    const PhotoRow* row = RowAt(gPhotoStart + index);
    if (shown == 0 || row == nullptr) {
        return;
    }
    // With three files the number runs 1, 2, 3 and back to 1; shown is a reference, so the slot
    // remembers it for the next click.
    shown = static_cast<std::size_t>(shown) < row->files.size() ? shown + 1 : 1;
    ShowPicture(index, row->files[static_cast<std::size_t>(shown) - 1]);
}

void frmPhotos::imgPhoto_DblClick(int index) {
    const PhotoRow* row = RowAt(gPhotoStart + index);
    if (gPhotoShown[static_cast<std::size_t>(index)] == 0 || row == nullptr) {
        return;
    }
    // A refused selection leaves the window open, so another package can be picked.
    if (s_.selectPackage(*row)) {
        s_.forms.Unload(*this);
    }
}

void frmPhotos::CancelButton_Click() {
    s_.forms.Unload(*this);
}

void frmPhotos::ShowPicture(int index, const std::string& path) {
    imgPhoto(index).SetPicture(Thumbnail(path));
}

// Keeps each result under its path, even the empty picture of a file that is missing or does not
// decode, so that file is not tried again until Form_Unload clears the store. The returned
// reference points into the store.
const ui::Picture& frmPhotos::Thumbnail(const std::string& path) {
    if (auto kept = thumbnails_.find(path); kept != thumbnails_.end()) {
        return kept->second;
    }
    ui::Picture picture;
    try {
        if (s_.fileSystem.IsFile(path)) {
            // Slot 0 stands for all slots: the store's key is the path without a size, so one
            // decoded picture has to fit whichever slot shows it. The geometry is in twips, the
            // decoder takes pixels.
            const ui::Rect& slot = imgPhoto(0).Geometry();
            if (auto pixels =
                    DecodeThumbnail(s_.fileSystem.HostPath(path), ui::TwipsToPixels(slot.width),
                                    ui::TwipsToPixels(slot.height))) {
                picture = ui::Picture::FromPixels(std::move(pixels));
            }
        }
    } catch (const platform::FileError&) {
        // A file that cannot be reached leaves the slot empty, as one that does not decode.
    }
    return thumbnails_.emplace(path, std::move(picture)).first->second;
}

} // namespace images
