/*
 * Loads packages from a test drive and checks which kind's column their files land in, how a
 * column is sorted and what the display then shows. Cases write files, call LoadStowhold or
 * LoadStaging on the rig and read its columns, labels and picture. KindOf turns the columns back
 * into a single kind for a path, which lets one table cover names, extensions and folders.
 */
#include "platform/Case.h"
#include "tests/store/PackageLoadFixture.h"

#include <algorithm>

namespace storetest {
namespace {

constexpr int kNoKind = -1;

struct KindCase {
    const char* file; // below the package directory
    int kind;
};

// The kind whose column holds the path, or kNoKind.
int KindOf(const LoadRig& rig, const std::string& path) {
    for (int kind = 0; kind < store::kComponentKindCount; ++kind) {
        const auto column = rig.Column(kind);
        if (std::find(column.begin(), column.end(), path) != column.end()) {
            return kind;
        }
    }
    // Also a valid outcome: the table expects it for files that are in the package list but in no
    // column.
    return kNoKind;
}

class ComponentClassificationTest : public PackageLoadFixture {};

TEST_F(ComponentClassificationTest, EachFileLandsInTheKindItsNameGivesIt) {
    const std::vector<KindCase> cases = {
        {"a.xaf", store::kTexture},
        {"b.0cf", store::kTexture},
        {"c.af", store::kUnrecognized},
        {"d.abaf", store::kUnrecognized},
        {"e.txq", store::kTexture},
        {"f.tx", store::kUnrecognized},
        {"plane_check.txt", store::kAircraft},
        {"plane_checklist.cfg", store::kAircraft},
        {"plane_keys.txt", store::kAircraft},
        {"mypanel.cfg", kNoKind},
        {"xpanel.cfg", kNoKind},
        {"backupsound.cfg", kNoKind},
        {"panel\\oldpanel.cfg", store::kPanel},
        {"panel\\panel.cfg", store::kPanel},
        {"panel\\needle.bmp", store::kPanel},
        {"panel\\pnl.nel", store::kPanel},
        {"texture\\skin.bmp", store::kTexture},
        {"texture\\skin.r8", store::kTexture},
        {"setup.exe", store::kUnrecognized},
        {"aircraft.cfg", store::kAircraft},
        {"plane.air", store::kAircraft},
        {"notes.txt", store::kDocumentation},
        {"readme.html", store::kDocumentation},
        {"model\\model.cfg", store::kModel},
        {"model\\plane.mdl", store::kModel},
        {"sound\\sound.cfg", store::kSound},
        {"sound\\oldsound.cfg", store::kSound},
        {"sound\\engine.wav", store::kSound},
        {"gauges\\dial.gau", store::kGauges},
        {"gauges\\pack.cab", store::kGauges},
        {"effects\\smoke.fx", store::kMiscellaneous},
        {"plane.dat", store::kMiscellaneous},
        {"pic.jpg", store::kImages},
        {"anim.gif", store::kImages},
        {"LICENSE", store::kUnrecognized},
    };
    const std::string dir = "c:\\stowhold\\jets\\plane\\";
    for (const KindCase& c : cases) {
        drive.WriteFile(dir + c.file, "x");
    }
    // Has to follow the loop, which wrote "x" into this file. The text now names needle.bmp, a
    // bitmap expected among the panel files.
    drive.WriteFile(dir + "panel\\panel.cfg", "[Window00]\r\nBITMAP=needle.bmp\r\n");

    rig.LoadStowhold(dir);

    for (const KindCase& c : cases) {
        // Columns hold lower-case paths, so LICENSE has to be looked up as license.
        EXPECT_EQ(KindOf(rig, platform::LowerCase(dir + c.file)), c.kind) << c.file;
    }
    EXPECT_EQ(rig.PackageFiles().size(), cases.size()) << "every file is in the package list";
}

TEST_F(ComponentClassificationTest, APictureThatDoesNotLoadIsLeftOutInStagingOnly) {
    drive.WriteFile("c:\\staging\\pic.jpg", "not a picture");
    // Stays in force for both loads: staging drops the picture without listing it as unrecognized,
    // while the stored package keeps it.
    rig.pictures.rejected = {"pic.jpg"};
    rig.LoadStaging();
    EXPECT_TRUE(rig.Column(store::kImages).empty());
    EXPECT_TRUE(rig.Column(store::kUnrecognized).empty());

    drive.WriteFile("c:\\stowhold\\jets\\plane\\pic.jpg", "not a picture");
    rig.LoadStowhold("c:\\stowhold\\jets\\plane\\");
    EXPECT_EQ(rig.Column(store::kImages),
              std::vector<std::string>{"c:\\stowhold\\jets\\plane\\pic.jpg"});
}

TEST_F(ComponentClassificationTest, KindsAreSortedByFileNameAndAParenthesisComesFirst) {
    const std::string dir = "c:\\stowhold\\jets\\plane\\";
    // Sorting by whole path would put b\1.jpg first. By file name the order is (cockpit), 1, aaa,
    // zed, as a parenthesis comes before digits and digits before letters.
    for (const char* file : {"images\\aaa.jpg", "b\\1.jpg", "images\\(cockpit).jpg", "Zed.jpg"}) {
        drive.WriteFile(dir + file, "x");
    }
    rig.LoadStowhold(dir);
    EXPECT_EQ(rig.Column(store::kImages),
              (std::vector<std::string>{dir + "images\\(cockpit).jpg", dir + "b\\1.jpg",
                                        dir + "images\\aaa.jpg", dir + "zed.jpg"}));
    // Counts from 1, so this is the first entry of the sorted column, shown right after loading.
    EXPECT_EQ(rig.package.gCurrentImage, 1);
    EXPECT_EQ(rig.display.toolTip, "(cockpit).jpg");
    EXPECT_EQ(rig.display.picture, dir + "images\\(cockpit).jpg");
}

struct AliasCase {
    const char* name;
    const char* panelCfg; // nullptr: none
    const char* soundCfg;
    const char* panelLabel;
    const char* soundLabel;
};

TEST_F(ComponentClassificationTest, AliasLabelsTellAliasOwnOrNone) {
    // No cfg file gives "No panel", one without an alias gives "Original panel", and one with an
    // alias gives its target in lower case. Sound follows the same pattern.
    const std::vector<AliasCase> cases = {
        {"none", nullptr, nullptr, "None  (No panel)", "None  (No sound)"},
        {"own", "[Window00]\r\n", "[Sound]\r\n", "None  (Original panel)",
         "None  (Original sound)"},
        {"alias", "[fltsim]\r\nalias=My_Plane\\Panel\r\n", "[fltsim]\r\nalias=Other\\Sound\r\n",
         "my_plane\\panel", "other\\sound"},
    };
    for (const AliasCase& c : cases) {
        const std::string dir = std::string("c:\\stowhold\\jets\\") + c.name + "\\";
        // The first row writes no files, so its directory would otherwise not exist.
        drive.MakeDir(dir);
        if (c.panelCfg != nullptr) {
            drive.WriteFile(dir + "panel\\panel.cfg", c.panelCfg);
        }
        if (c.soundCfg != nullptr) {
            drive.WriteFile(dir + "sound\\sound.cfg", c.soundCfg);
        }
        rig.LoadStowhold(dir);
        EXPECT_EQ(rig.display.Label(store::PackageLabel::lblPanelAliasUsed2), c.panelLabel)
            << c.name;
        EXPECT_EQ(rig.display.Label(store::PackageLabel::lblSoundAliasUsed2), c.soundLabel)
            << c.name;
    }
}

TEST(CategoryNames, NameTheTenKindsInOrder) {
    // The kind constants index the name table, so both must keep the same order; four entries are
    // sampled here.
    EXPECT_STREQ(store::gCategoryNames[store::kImages], "Images");
    EXPECT_STREQ(store::gCategoryNames[store::kGauges], "Gauges");
    EXPECT_STREQ(store::gCategoryNames[store::kDocumentation], "Documentation");
    EXPECT_STREQ(store::gCategoryNames[store::kUnrecognized], "Unrecognized Files");
}

} // namespace
} // namespace storetest
