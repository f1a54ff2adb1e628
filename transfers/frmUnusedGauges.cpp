/*
 * Handles the window side of the unused-gauge list: appearance, resizing and buttons. Delete goes
 * to UnusedGauges, which also fills the rows and drives the progress bar; OK just unloads the
 * form.
 */
#include "transfers/frmUnusedGauges.h"

#include "transfers/UnusedGauges.h"

namespace transfers {

namespace {

constexpr ui::Rgb kLightYellow{255, 255, 192};
// The list starts at 960, so a margin of 1450 ends it 490 short of Height(): a height of 3780
// gives a list of 2330.
constexpr int kListHeightMargin = 1450;
constexpr int kListWidthMargin = 350;

} // namespace

frmUnusedGauges::frmUnusedGauges(UnusedGauges& owner, ui::Forms& forms,
                                 CenterFormFunction centerForm)
    : Form("frmUnusedGauges", ui::BorderStyle::Sizable, {5670, 3780},
           "Unused gauges in MSFS gauge directory"),
      owner_(owner), forms_(forms), centerForm_(std::move(centerForm)) {
    cmdOK.SetDefault(true);
    cmdOK.SetCancel(true);
    prbProgress.SetVisible(false);
    lstFileList.SetBackColor(kLightYellow);
    lstFileList.SetFont({"MS Sans Serif", 9.75, false});
    cmdOK.OnClick = [this] { cmdOK_Click(); };
    cmdDelete.OnClick = [this] { cmdDelete_Click(); };
}

void frmUnusedGauges::Form_Load() {
    centerForm_(*this);
}

void frmUnusedGauges::Form_Resize() {
    // A window no larger than the margin would give the list a zero or negative size, so the list
    // keeps its last one.
    if (Height() > kListHeightMargin) {
        lstFileList.SetHeight(Height() - kListHeightMargin);
    }
    if (Width() > kListWidthMargin) {
        lstFileList.SetWidth(Width() - kListWidthMargin);
    }
}

void frmUnusedGauges::cmdOK_Click() {
    forms_.Unload(*this);
}

void frmUnusedGauges::cmdDelete_Click() {
    owner_.DeleteSelectedGauges();
}

} // namespace transfers
