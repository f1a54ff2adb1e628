#pragma once

#include "store/MainWindowLink.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace benchmarks {

// The main window of a benchmark: the Stowhold view of one category "jets"; it asks nothing.
class StowholdView : public store::MainWindowLink {
public:
    bool StagingViewShown() override { return false; }
    std::vector<std::string> CategoryListEntries() override { return {"jets"}; }
    void EndProgram() override { throw std::logic_error("the program ended"); }
};

} // namespace benchmarks
