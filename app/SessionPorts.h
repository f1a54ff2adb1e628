#pragma once

#include "mainwindow/MainWindow.h"
#include "settings/MainWindowGeometry.h"
#include "store/ConfigReduction.h"
#include "store/MainWindowLink.h"
#include "store/PackageDisplay.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// The package store and the settings need the main window, and the main window needs both of
// them; the configuration reduction and the store need each other too. The session therefore
// builds these ports first, hands them to the parts that come earlier, and attaches each port
// to its part once that part exists. A call through a port that is not attached yet is a fault
// of the session's order and throws.

// The part a port forwards to, once the session has attached it.
template <class Part> class LatePart {
public:
    void Attach(Part& part) { part_ = &part; }
    Part& operator()() const {
        if (part_ == nullptr) {
            throw std::logic_error("a part of the session was used before it was attached");
        }
        return *part_;
    }

private:
    Part* part_ = nullptr;
};

// The main window as the package store, the picture loader and the settings see it.
class MainWindowPort : public store::MainWindowLink,
                       public store::PackageDisplay,
                       public settings::MainWindowGeometry {
public:
    void Attach(mainwindow::MainWindow& window) { window_.Attach(window); }

    bool StagingViewShown() override { return window_().StagingViewShown(); }
    std::vector<std::string> CategoryListEntries() override {
        return window_().CategoryListEntries();
    }
    void EndProgram() override { window_().EndProgram(); }

    void ClearComponentList(int kind) override { window_().ClearComponentList(kind); }
    void AddComponentListItem(int kind, const std::string& item) override {
        window_().AddComponentListItem(kind, item);
    }
    int ComponentListCount(int kind) override { return window_().ComponentListCount(kind); }
    void SetComponentTabEnabled(int kind, bool enabled) override {
        window_().SetComponentTabEnabled(kind, enabled);
    }
    void ShowImageBoxPicture(const ui::Picture& picture) override {
        window_().ShowImageBoxPicture(picture);
    }
    void ShowPlaceholderPicture() override { window_().ShowPlaceholderPicture(); }
    void SetImageBoxToolTip(const std::string& text) override {
        window_().SetImageBoxToolTip(text);
    }
    void SetPictureButtonEnabled(store::PictureButton button, bool enabled) override {
        window_().SetPictureButtonEnabled(button, enabled);
    }
    void SetLabelCaption(store::PackageLabel label, const std::string& caption) override {
        window_().SetLabelCaption(label, caption);
    }
    void SetWindowCaption(const std::string& caption) override {
        window_().SetWindowCaption(caption);
    }
    void SetToolbarButtonEnabled(const std::string& key, bool enabled) override {
        window_().SetToolbarButtonEnabled(key, enabled);
    }

    float Top() const override { return window_().Top(); }
    float Left() const override { return window_().Left(); }
    float Height() const override { return window_().Height(); }
    float Width() const override { return window_().Width(); }
    void SetTop(float top) override { window_().SetTop(top); }
    void SetLeft(float left) override { window_().SetLeft(left); }
    void SetHeight(float height) override { window_().SetHeight(height); }
    void SetWidth(float width) override { window_().SetWidth(width); }
    bool IsMinimized() const override { return window_().IsMinimized(); }

private:
    LatePart<mainwindow::MainWindow> window_;
};

// The configuration reduction as the package store sees it.
class ConfigReductionPort : public store::ConfigReduction {
public:
    void Attach(store::ConfigReduction& reduction) { reduction_.Attach(reduction); }

    store::ReductionOutcome SelectAircraftConfig(const std::string& cfgPath) override {
        return reduction_().SelectAircraftConfig(cfgPath);
    }
    store::ReductionOutcome WriteAircraftCfgDefaults(const std::string& cfgPath) override {
        return reduction_().WriteAircraftCfgDefaults(cfgPath);
    }

private:
    LatePart<store::ConfigReduction> reduction_;
};

} // namespace app
