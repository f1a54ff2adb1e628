/*
 * Lists the folders that MSFSImport offers and passes the user's choice back to it. The form does
 * no copying itself: OK and a double click both lead to ImportSelected, while Cancel leads to the
 * owner's Close.
 */
#include "transfers/frmMSFSImport.h"

#include "transfers/MSFSImport.h"

namespace transfers {

namespace {

constexpr ui::Rgb kLightYellow{255, 255, 192};

} // namespace

frmMSFSImport::frmMSFSImport(MSFSImport& owner, CenterFormFunction centerForm)
    : Form("frmMSFSImport", ui::BorderStyle::FixedDialog, {7245, 3060},
           "Import from MSFS into Staging area"),
      owner_(owner), centerForm_(std::move(centerForm)) {
    lstPackages.SetBackColor(kLightYellow);
    lstPackages.SetFont({"MS Sans Serif", 9.75, false});
    cmdOK.SetDefault(true);
    cmdCancel.SetCancel(true);
    cmdOK.OnClick = [this] { cmdOK_Click(); };
    cmdCancel.OnClick = [this] { cmdCancel_Click(); };
    lstPackages.OnDblClick = [this] { lstPackages_DblClick(); };
}

void frmMSFSImport::Form_Load() {
    centerForm_(*this);
    // The reference is not const so that each name can be moved into the list, which does the
    // sorting itself.
    for (std::string& folder : owner_.CandidateFolders()) {
        lstPackages.AddItem(std::move(folder));
    }
}

void frmMSFSImport::cmdOK_Click() {
    owner_.ImportSelected();
}

void frmMSFSImport::lstPackages_DblClick() {
    cmdOK_Click();
}

void frmMSFSImport::cmdCancel_Click() {
    owner_.Close();
}

} // namespace transfers
