#pragma once

#include "platform/FileSystem.h"
#include "store/PackageStore.h"
#include "transfers/ReferenceSearch.h"
#include "transfers/frmUnusedGauges.h"
#include "ui/Forms.h"
#include "ui/Prompter.h"

#include <functional>
#include <string>
#include <vector>

namespace transfers {

inline constexpr const char* kUnusedGaugesWarning =
    "This may take a minute or two.  During this time it will appear that the application is "
    "locked up.  Please be patient.  This process looks at every gauge to see if it is being "
    "utilized.";
inline constexpr const char* kSelectGaugesFirst = "Please select the gauges first.";
inline constexpr const char* kRemoveGaugesQuestion =
    "Are you sure you want to remove these gauges?";
inline constexpr const char* kUnusedGaugesDone = "Done.";

// What the unused-gauge list works with; all must outlive it.
struct UnusedGaugesServices {
    platform::FileSystem& fileSystem;
    ui::Forms& forms;
    ui::Prompter& prompter;
    store::PackageStore& packages;
    ReferenceSearch& references;
    std::function<void(ui::Form&)> centerForm;
};

// The gauges of <MSFS>gauges\ that no installed panel names and that are not stock gauges,
// listed in frmUnusedGauges, from which the user deletes them.
class UnusedGauges {
public:
    explicit UnusedGauges(UnusedGaugesServices services);
    UnusedGauges(const UnusedGauges&) = delete;
    UnusedGauges& operator=(const UnusedGauges&) = delete;

    frmUnusedGauges& Window() { return window_; }

    // Asks first, then fills the window (opened modeless, or reused when open).
    void ListUnusedGauges();
    // The window's Delete: removes the selected gauges' files and rows.
    void DeleteSelectedGauges();

private:
    enum class GaugeUse {
        kUnused,
        kUsed,
        // Not every panel could be read, so the gauge may be used.
        kUnchecked,
    };

    GaugeUse Use(const std::string& fileName);

    UnusedGaugesServices s_;
    frmUnusedGauges window_;
};

} // namespace transfers
