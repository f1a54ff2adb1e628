#pragma once

#include "archives/ZipProcessing.h"
#include "ui/Form.h"

#include <functional>

namespace archives {

// The window of the ZIP processing: its Load does the whole work, file dialog included,
// and the dispatcher unloads it as soon as it was shown.
class frmUnzip : public ui::Form {
public:
    using CenterFormFunction = std::function<void(ui::Form&)>;

    frmUnzip(ZipProcessing& processing, CenterFormFunction centerForm)
        : Form("frmUnzip", ui::BorderStyle::FixedDialog, {1560, 1080}), processing_(processing),
          centerForm_(std::move(centerForm)) {}

    void Form_Load() override;

    // Whether the last Load unpacked anything into Staging (false when it was cancelled).
    bool StagingChanged() const { return stagingChanged_; }

private:
    ZipProcessing& processing_;
    CenterFormFunction centerForm_;
    bool stagingChanged_ = false;
};

} // namespace archives
