#pragma once

#include "mainwindow/CommandOperations.h"

#include <functional>
#include <string>
#include <vector>

namespace mainwindowtest {

// Records every operation the dispatchers call, as "copy <dest>", "alias users <dir> <kind>
// <package>" and so on, and answers as told.
class RecordingOperations : public mainwindow::CommandOperations {
public:
    std::vector<std::string> calls;
    bool copySucceeds = true;
    // Runs on a successful copy, to lay the copied files down.
    std::function<void(const std::string& dest)> onCopy;
    // "<package>\panel" or "<package>\sound" for each package whose alias users are found.
    std::vector<std::string> referencedNeedles;
    // What a compression run answers: the files it left, or nothing when nothing was left to
    // compress.
    std::optional<std::vector<std::string>> compressionResult = std::vector<std::string>{};
    // Runs at each alias-user search, as a user acting while the hits are listed.
    std::function<void()> onReferences;

    bool CopyPackage(const std::string& dest) override {
        calls.push_back("copy " + dest);
        if (copySucceeds && onCopy) {
            onCopy(dest);
        }
        return copySucceeds;
    }
    bool gaugeRemovalSucceeds = true;
    bool RemovePackageGauges() override {
        calls.push_back("remove gauges");
        return gaugeRemovalSucceeds;
    }
    bool FindAliasUsers(const std::string& dir, const std::string& kind,
                        const std::string& packageName) override {
        calls.push_back("alias users " + dir + " " + kind + " " + packageName);
        if (onReferences) {
            onReferences();
        }
        for (const std::string& referenced : referencedNeedles) {
            if (referenced == packageName + "\\" + kind) {
                return true;
            }
        }
        return false;
    }
    void BeginSharedSearches() override {}
    void EndSharedSearches() override {}
    void SearchedDirectoryRemoved(const std::string&) override {}
    bool RewriteAliasLines(const std::string& target, const std::string& cfgFile) override {
        calls.push_back("rewrite " + target + " " + cfgFile);
        return true;
    }
    void ShowInstallStatus() override { calls.push_back("install status"); }
    std::optional<std::vector<std::string>> CompressPackage(const std::string& dir,
                                                            bool compress) override {
        calls.push_back((compress ? "compress " : "decompress ") + dir);
        return compressionResult;
    }
    // Runs in place of the ZIP processing: whether it unpacked anything.
    std::function<bool()> onZip;
    bool ProcessZipIntoStaging() override {
        calls.push_back("zip");
        return onZip && onZip();
    }
    void RemovePanelFiles() override { calls.push_back("remove panel"); }
    void RemoveAircraftFiles() override { calls.push_back("remove aircraft"); }
    void RemoveSoundFiles() override { calls.push_back("remove sound"); }
    void RefreshPackageListWindow() override { calls.push_back("refresh list"); }
    bool importGaugesPending = false;
    bool ImportGaugesPending() override { return importGaugesPending; }
    bool CopyCrosscheckGauges() override {
        calls.push_back("copy crosscheck gauges");
        importGaugesPending = false;
        return true;
    }
    void CreateAlias(const std::string& kind, const std::string& packageName) override {
        calls.push_back("create alias " + kind + " " + packageName);
    }
    void PasteAlias(const std::string& kind, const std::string& packageName,
                    const std::string& packageDir) override {
        calls.push_back("paste alias " + kind + " " + packageName + " " + packageDir);
    }
    void RestoreOldCfg(const std::string& kind, const std::string& packageName,
                       const std::string& packageDir) override {
        calls.push_back("restore " + kind + " " + packageName + " " + packageDir);
    }
    std::string ShowRename() override {
        calls.push_back("rename");
        return {};
    }
    // Runs in place of the import window.
    std::function<void()> onImport;
    void ImportFromMSFS() override {
        calls.push_back("import from msfs");
        if (onImport) {
            onImport();
        }
    }
};

} // namespace mainwindowtest
