/*
 * Tests the window that edits an aircraft's selection and air traffic keys, from the menu click to
 * the bytes of aircraft.cfg. The fixture builds a small collection, starts the program and selects
 * Cub; a test then scripts what the window's user does, opens it and compares the whole file.
 * Loading fills the boxes from the first configuration and from [General]. Apply takes the keys it
 * knows out of the file and writes them back as one block at the end of the first configuration
 * and one right after the [General] header, while other keys' lines stay. Dialogs run inside the
 * menu click, so they have to be scripted before it.
 */
#include "aircraftcfg/frmInfo.h"
#include "aircraftcfg/frmMultipleCfg.h"
#include "tests/app/SessionFixture.h"

#include <functional>

namespace aircraftcfgtest {
namespace {

using aircraftcfg::frmInfo;
using ui::MsgButtons;
using ui::MsgIcon;

constexpr const char* kCfg = "c:\\stowhold\\Props\\Cub\\aircraft.cfg";

std::vector<std::string> Items(const ui::ComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.ListCount(); ++i) {
        items.push_back(box.List(i));
    }
    return items;
}

// The collection holds Cub (shown) and Sounds Only (no aircraft.cfg); the simulator is
// FS2002 and the program directory holds the three list files.
class InformationEditorTest : public apptest::SessionFixture {
protected:
    // The drive and the settings are complete before StartProgram, and Cub is selected last so
    // that the menu acts on it.
    InformationEditorTest() {
        MakeLocations();
        drive.WriteFile("c:\\fs2002\\fs2002.exe", "exe");
        drive.WriteFile(kCfg, "[fltsim.0]\r\ntitle=Cub\r\n");
        drive.WriteFile("c:\\stowhold\\Props\\Sounds Only\\sound\\sound.cfg", "[Config]\r\n");
        // The empty line has to show up as an empty item. In the airlines list below, Lufthansa
        // must be read although no line break follows it.
        drive.WriteFile("c:\\app\\ATC_Types.txt", "Piper\r\nA\xe9rospatiale\r\n\r\nCessna\r\n");
        drive.WriteFile("c:\\app\\ATC_Models.txt", "J3\r\nC172\r\n");
        drive.WriteFile("c:\\app\\ATC_Airlines.txt", "Aerom\xe9xico\r\nLufthansa");
        WriteSettings();
        StartProgram();
        Select("Cub");
    }

    void Select(std::string name) {
        EXPECT_TRUE(session.MainWindow().SelectPackageByName(name)) << name;
    }

    // The steps run when the window opens, after this call has returned. A lambda passed here may
    // refer only to things that live until the menu click is over.
    void ExpectEditor(std::function<void(frmInfo&)> steps) {
        script.ExpectModal<frmInfo>("frmInfo", std::move(steps));
    }

    void ExpectWarning(const std::string& text) {
        script.ExpectMessage(text, MsgButtons::OK, MsgIcon::Exclamation);
    }

    // Writes cfg, opens the editor on it, lets edit change the boxes, applies, and gives the
    // file as Apply left it.
    std::string Applied(const std::string& cfg, std::function<void(frmInfo&)> edit = {}) {
        // Cub was loaded before this write, so the boxes can show cfg only if the file is read
        // again on the way to the window.
        drive.WriteFile(kCfg, cfg);
        ExpectEditor([edit](frmInfo& f) {
            // Calling an empty std::function throws, and edit is empty when a test applies without
            // changes.
            if (edit) {
                edit(f);
            }
            f.cmdApply.Click();
        });
        Main().mnuInformation.Click();
        return drive.ReadFile(kCfg);
    }
};

TEST_F(InformationEditorTest, TheWindowHoldsItsControlsAndClosingWritesNothing) {
    struct Expected {
        const char* name;
        int page; // -1: on the window
        ui::Rect geometry;
        const char* caption;
    };
    // Rows are matched with the window's controls by position, so their order here has to be that
    // of f.Controls(). A control inserted in the window needs its row at the same place.
    const std::vector<Expected> expected = {
        {"SSTab1", -1, {120, 120, 8175, 4935}, ""},
        {"lblUIManufacturer", 0, {240, 480, 3255, 255}, "Manufacturer  (ui_manufacturer)"},
        {"cboUIManufacturer", 0, {240, 720, 4455, 315}, ""},
        {"lblUIType", 0, {240, 1200, 2895, 255}, "Model  (ui_type)"},
        {"txtUIType", 0, {240, 1440, 4455, 315}, ""},
        {"lblUIVariation", 0, {240, 1920, 3495, 255}, "Variation  (ui_variation)"},
        {"txtUIVariation", 0, {240, 2160, 4455, 315}, ""},
        {"lblUIDescription", 0, {240, 2640, 3135, 255}, "Description  (description)"},
        {"txtUIDescription", 0, {240, 2880, 3735, 1755}, ""},
        {"lblUIPerformance", 0, {4200, 2640, 2415, 255}, "Performance  (performance)"},
        {"txtUIPerformance", 0, {4200, 2880, 3735, 1755}, ""},
        {"lblInfo",
         0,
         {4920, 1080, 3015, 1575},
         "These parameters are stored in the aircraft.cfg file.  The parameter names are shown "
         "in brackets.  They affect how the aircraft is categorized in the FS2002 aircraft "
         "selection dialog."},
        {"lblAtcID", 1, {240, 480, 2055, 255}, "Call Sign  (atc_id)"},
        {"txtAtcID", 1, {240, 720, 1455, 315}, ""},
        {"lblFlightNumber", 1, {2160, 480, 3255, 255}, "Flight Number  (atc_flight_number)"},
        {"txtAtcFlightNumber", 1, {2160, 720, 1455, 315}, ""},
        {"lblAtcAirline", 1, {240, 1200, 2295, 255}, "Airline  (atc_airline)"},
        {"cboAtcAirline", 1, {240, 1440, 4455, 315}, ""},
        {"chkAtcHeavy",
         1,
         {240, 2040, 4455, 375},
         "ATC will refer to you as \"Heavy\"  (atc_heavy)"},
        {"lblType", 1, {240, 2640, 3135, 255}, "Type  (atc_type)"},
        {"cboAtcType", 1, {240, 2880, 4455, 315}, ""},
        {"lblAtcModel", 1, {240, 3360, 1455, 255}, "Model  (atc_model)"},
        {"cboAtcModel", 1, {240, 3600, 4455, 315}, ""},
        {"Label1",
         1,
         {4920, 1080, 3015, 1575},
         "These parameters are also stored in the aircraft.cfg file.  The parameter names are "
         "shown in brackets.  They affect how FS2002 air traffic control refers to the "
         "aircraft."},
        {"cmdApply", -1, {120, 5280, 1212, 372}, "&Apply"},
        {"cmdCancel", -1, {1680, 5280, 1212, 372}, "&Cancel"},
        {"chkHiddenEditable", 1, {5280, 3600, 2055, 255}, "(Hidden) Editable"},
    };
    // Kept for the comparison at the end, after two visits that change a control and leave without
    // Apply.
    const std::string before = drive.ReadFile(kCfg);
    ExpectEditor([&expected](frmInfo& f) {
        EXPECT_EQ(f.Caption(), "FS2002 Information");
        EXPECT_EQ(f.Border(), ui::BorderStyle::FixedDialog);
        EXPECT_EQ(f.ScaleWidth(), 8370);
        EXPECT_EQ(f.ScaleHeight(), 5835);
        EXPECT_EQ(f.SSTab1.Tabs(), 2);
        EXPECT_EQ(f.SSTab1.TabCaption(0), "User Interface Information");
        EXPECT_EQ(f.SSTab1.TabCaption(1), "ATC Information");
        EXPECT_EQ(f.SSTab1.Tab(), 0);
        // Stops the handler on a mismatch, since the loop below would otherwise index past the
        // shorter list.
        ASSERT_EQ(f.Controls().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ui::Control& control = *f.Controls()[i];
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(control.Name(), expected[i].name);
            EXPECT_EQ(control.Geometry(), expected[i].geometry);
            EXPECT_EQ(control.Caption(), expected[i].caption);
            // A control outside the tabs has no page to ask for, so it is mapped to the -1 of the
            // table.
            EXPECT_EQ(control.ContainerTabs() == nullptr ? -1 : control.ContainerPage(),
                      expected[i].page);
        }
        // The keyboard runs through the boxes of tab 0, then those of tab 1, the buttons and
        // last the hidden flag.
        const std::vector<const ui::Control*> keyboardOrder = {
            &f.cboUIManufacturer, &f.txtUIType,        &f.txtUIVariation,     &f.txtUIDescription,
            &f.txtUIPerformance,  &f.txtAtcID,         &f.txtAtcFlightNumber, &f.cboAtcAirline,
            &f.chkAtcHeavy,       &f.cboAtcType,       &f.cboAtcModel,        &f.cmdApply,
            &f.cmdCancel,         &f.chkHiddenEditable};
        // Neighbours only have to rise, not follow each other directly, so other controls may hold
        // indexes in between.
        for (std::size_t i = 1; i < keyboardOrder.size(); ++i) {
            EXPECT_LT(keyboardOrder[i - 1]->TabIndex(), keyboardOrder[i]->TabIndex())
                << keyboardOrder[i]->Name();
        }
        for (const ui::ComboBox* box :
             {&f.cboUIManufacturer, &f.cboAtcAirline, &f.cboAtcType, &f.cboAtcModel}) {
            EXPECT_EQ(box->Style(), ui::ComboStyle::Editable);
            // Unsorted, so the items keep the order of the list files.
            EXPECT_FALSE(box->Sorted());
            EXPECT_EQ(box->BackColor(), (ui::Rgb{255, 255, 192}));
        }
        // These limits are for typing. A longer value from the file is still shown whole and
        // written back, which a later test checks.
        EXPECT_EQ(f.txtAtcID.MaxLength(), 8);
        EXPECT_EQ(f.txtAtcFlightNumber.MaxLength(), 5);
        for (const ui::TextBox* box : {&f.txtUIDescription, &f.txtUIPerformance}) {
            EXPECT_TRUE(box->MultiLine());
            EXPECT_EQ(box->ScrollBarsShown(), ui::ScrollBars::Vertical);
        }
        EXPECT_EQ(f.CancelButton(), &f.cmdCancel);
        // Changes a box before Cancel, so that the file would differ if Cancel wrote anything.
        f.txtAtcID.SetText("N1");
        f.cmdCancel.Click();
    });
    Main().mnuInformation.Click();
    // The second visit leaves by the user's close instead of the button and must write just as
    // little.
    ExpectEditor([this](frmInfo& f) {
        f.chkAtcHeavy.Click();
        EXPECT_TRUE(forms.Unload(f, ui::UnloadMode::User));
    });
    Main().mnuInformation.Click();
    EXPECT_EQ(drive.ReadFile(kCfg), before);
}

TEST_F(InformationEditorTest, TheMenuRefusesInOrderAndTellsOfAnInstalledPackage) {
    Select("Sounds Only");
    // Now both refusals apply, as this package has no aircraft.cfg either; only the one about the
    // simulator may appear.
    drive.Fs().DeleteFile("c:\\fs2002\\fs2002.exe");
    ExpectWarning("This information is for FS2002 only.");
    Main().mnuInformation.Click();

    // With the simulator back, the missing aircraft.cfg is the reason left.
    drive.WriteFile("c:\\fs2002\\fs2002.exe", "exe");
    ExpectWarning("Aircraft configuration file not found.");
    Main().mnuInformation.Click();

    Select("Cub");
    // A folder of the package's name under the simulator's aircraft folder makes Cub count as
    // installed. That message only informs, and the editor still opens after it.
    drive.MakeDir("c:\\fs2002\\aircraft\\Cub");
    script.ExpectMessage("This package is currently installed in Flight Simulator.  Any changes "
                         "to this information will not have an effect until the package is "
                         "reinstalled with Stowhold Manager.",
                         MsgButtons::OK, MsgIcon::Information);
    ExpectEditor([](frmInfo& f) { f.cmdCancel.Click(); });
    // Opens the editor from the toolbar, which must behave like the menu item.
    Main().Toolbar1.ButtonClick(Main().Toolbar1.FindButton("Information"));
}

// Keys written with tabs are read; the second configuration's keys are not.
TEST_F(InformationEditorTest, LoadShowsTheFirstConfigurationAndTheListsDecoded) {
    // Keys are found whatever their case, as ATC_Flight_Number shows. [fltsim.1] repeats atc_id,
    // ui_variation and atc_heavy with other values, so reading on into it would show in three
    // controls.
    const std::string cfg = "[fltsim.0]\r\n"
                            "title=Baron Red\r\n"
                            "atc_id\t\t= N123AB\r\n"
                            "atc_airline=Aerom\xe9xico\r\n"
                            "ATC_Flight_Number=2201\r\n"
                            "atc_heavy=1\r\n"
                            "ui_manufacturer=Beechcraft\r\n"
                            "ui_type=Baron 58\r\n"
                            "ui_variation=Red\r\n"
                            "description=Six seats\\nTwin piston\\s fast\\/light\r\n"
                            "[fltsim.1]\r\n"
                            "title=Baron Blue\r\n"
                            "atc_id=N456CD\r\n"
                            "ui_variation=Blue\r\n"
                            "atc_heavy=0\r\n"
                            "[General]\r\n"
                            "atc_type=Beech\r\n"
                            "atc_model=BE58\r\n"
                            "editable = 1\r\n"
                            "performance=Cruise 200 kts\\nRange 1500 nm\r\n";
    const std::string file = Applied(cfg, [](frmInfo& f) {
        // The tabs before the equals sign belong to the key, but the blank after it belongs to the
        // value and stays.
        EXPECT_EQ(f.txtAtcID.Text(), " N123AB");
        EXPECT_EQ(f.cboAtcAirline.Text(), "Aerom\xc3\xa9xico");
        EXPECT_EQ(f.txtAtcFlightNumber.Text(), "2201");
        EXPECT_TRUE(f.chkAtcHeavy.Checked());
        EXPECT_EQ(f.cboUIManufacturer.Text(), "Beechcraft");
        EXPECT_EQ(f.txtUIType.Text(), "Baron 58");
        EXPECT_EQ(f.txtUIVariation.Text(), "Red");
        // The stored text is one line: \n becomes a CRLF, \s a semicolon and \/ a slash.
        EXPECT_EQ(f.txtUIDescription.Text(), "Six seats\r\nTwin piston; fast/light");
        EXPECT_EQ(f.cboAtcType.Text(), "Beech");
        EXPECT_EQ(f.cboAtcModel.Text(), "BE58");
        EXPECT_TRUE(f.chkHiddenEditable.Checked());
        EXPECT_EQ(f.txtUIPerformance.Text(), "Cruise 200 kts\r\nRange 1500 nm");
        const std::vector<std::string> types = {"Piper", "A\xc3\xa9rospatiale", "", "Cessna"};
        // ATC_Types.txt fills two boxes, the manufacturer and the type.
        EXPECT_EQ(Items(f.cboUIManufacturer), types);
        EXPECT_EQ(Items(f.cboAtcType), types);
        EXPECT_EQ(Items(f.cboAtcModel), (std::vector<std::string>{"J3", "C172"}));
        EXPECT_EQ(Items(f.cboAtcAirline),
                  (std::vector<std::string>{"Aerom\xc3\xa9xico", "Lufthansa"}));
    });
    // The atc_id line loses the tabs around its key and keeps the blank of its value. An empty
    // line closes each written block, and [fltsim.1] stays as it was, its own atc_id included.
    EXPECT_EQ(file, "[fltsim.0]\r\n"
                    "title=Baron Red\r\n"
                    "atc_id= N123AB\r\n"
                    "atc_airline=Aerom\xe9xico\r\n"
                    "atc_flight_number=2201\r\n"
                    "atc_heavy=1\r\n"
                    "ui_manufacturer=Beechcraft\r\n"
                    "ui_type=Baron 58\r\n"
                    "ui_variation=Red\r\n"
                    "description=Six seats\\nTwin piston\\s fast\\/light\r\n"
                    "\r\n"
                    "[fltsim.1]\r\n"
                    "title=Baron Blue\r\n"
                    "atc_id=N456CD\r\n"
                    "ui_variation=Blue\r\n"
                    "atc_heavy=0\r\n"
                    "[General]\r\n"
                    "atc_type=Beech\r\n"
                    "atc_model=BE58\r\n"
                    "editable=1\r\n"
                    "performance=Cruise 200 kts\\nRange 1500 nm\r\n"
                    "\r\n");
}

// The block goes before the header after [fltsim.0]; the [General] keys follow its header.
// Lines of other keys stay, comments holding a key go, and so do the empty lines after a
// removed line up to the next header.
TEST_F(InformationEditorTest, TheBlockEndsTheFirstConfigurationBeforeGeneral) {
    // atc_id_color= and ui_typerole= begin like known keys but are different ones, so they stay
    // where they are. The commented-out ;atc_id=OLD goes together with the live line.
    const std::string file = Applied("  [fltsim.0]\r\n"
                                     "title=Piper Cub\r\n"
                                     "atc_id=N3605K\r\n"
                                     ";atc_id=OLD\r\n"
                                     "atc_id_color=0xffffffff\r\n"
                                     "ui_typerole=Single Engine Prop\r\n"
                                     "\r\n"
                                     "visual_damage=1\r\n"
                                     "[General]\r\n"
                                     "atc_type=Piper\r\n"
                                     "category=airplane\r\n"
                                     "\r\n"
                                     "[WEIGHT_AND_BALANCE]\r\n"
                                     "max_gross_weight=1220\r\n",
                                     [](frmInfo& f) {
                                         f.txtAtcFlightNumber.SetText("12");
                                         f.cboAtcModel.SetText("J3");
                                     });
    // The flight number and the model are new to the file and join their blocks in a fixed order.
    // Boxes that are empty write no line, whereas editable= is written even when unchecked.
    // category= now follows the [General] block instead of standing inside it.
    EXPECT_EQ(file, "[fltsim.0]\r\n"
                    "title=Piper Cub\r\n"
                    "atc_id_color=0xffffffff\r\n"
                    "ui_typerole=Single Engine Prop\r\n"
                    "visual_damage=1\r\n"
                    "atc_id=N3605K\r\n"
                    "atc_flight_number=12\r\n"
                    "\r\n"
                    "[General]\r\n"
                    "atc_type=Piper\r\n"
                    "atc_model=J3\r\n"
                    "editable=0\r\n"
                    "\r\n"
                    "category=airplane\r\n"
                    "[WEIGHT_AND_BALANCE]\r\n"
                    "max_gross_weight=1220\r\n");
}

// Without a [General] section of the file's own the block writes one, always, since
// editable= belongs there.
TEST_F(InformationEditorTest, WithoutGeneralTheBlockWritesItsOwnHeader) {
    // In the second case there is no configuration at all: atc_id under [Version] is still taken
    // up, and the block ends the file. In the third, the new [General] goes between the first
    // configuration and [Views], not at the end.
    const struct {
        const char* name;
        const char* cfg;
        const char* expected;
    } cases[] = {
        {"only fltsim.0", "[fltsim.0]\r\ntitle=Cub\r\natc_id=N1\r\n\r\n",
         "[fltsim.0]\r\ntitle=Cub\r\natc_id=N1\r\n\r\n[General]\r\neditable=0\r\n\r\n"},
        {"no fltsim section", "[Version]\r\nmajor=1\r\natc_id=N1\r\n",
         "[Version]\r\nmajor=1\r\natc_id=N1\r\n\r\n[General]\r\neditable=0\r\n\r\n"},
        {"fltsim.0 and views", "[fltsim.0]\r\ntitle=Cub\r\n[Views]\r\neyepoint=1\r\n",
         "[fltsim.0]\r\ntitle=Cub\r\n\r\n[General]\r\neditable=0\r\n\r\n[Views]\r\n"
         "eyepoint=1\r\n"},
    };
    // The cases share one running program; Applied replaces the file each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Applied(c.cfg), c.expected);
    }
}

TEST_F(InformationEditorTest, CheckedIsOneFollowedOnlyByBlanksOrAComment) {
    // The value is taken as text, not as a number or a word: "1x" and "true" are unchecked, while
    // blanks and tabs around the 1 do not matter.
    const struct {
        const char* value;
        bool checked;
    } cases[] = {{"1", true},     {"1 ", true}, {"1 ;x", true}, {" 1\t", true},
                 {"true", false}, {"0", false}, {"1x", false},  {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("value '") + c.value + "'");
        const std::string file =
            Applied(std::string("[fltsim.0]\r\ntitle=Cub\r\natc_heavy=") + c.value +
                        "\r\n[General]\r\neditable=" + c.value + "\r\n",
                    [&c](frmInfo& f) {
                        EXPECT_EQ(f.chkAtcHeavy.Checked(), c.checked);
                        EXPECT_EQ(f.chkHiddenEditable.Checked(), c.checked);
                    });
        // The two flags differ when unchecked: atc_heavy= disappears, editable= is written as 0. A
        // checked one is written as a plain 1, so "1 ;x" loses its comment.
        EXPECT_EQ(file, c.checked ? "[fltsim.0]\r\ntitle=Cub\r\natc_heavy=1\r\n\r\n"
                                    "[General]\r\neditable=1\r\n\r\n"
                                  : "[fltsim.0]\r\ntitle=Cub\r\n\r\n"
                                    "[General]\r\neditable=0\r\n\r\n");
    }
}

// Boxes left alone write back the file's bytes, over-long values and bytes Windows-1252
// leaves undefined included; typed text is written in Windows-1252 on one line.
TEST_F(InformationEditorTest, UntouchedBoxesKeepTheFilesBytesAndTypedTextIsWindows1252) {
    // The call sign has 12 characters and the flight number 6, more than the 8 and 5 that can be
    // typed. Bytes 81 and 8D have no character in Windows-1252, so they survive only if the
    // untouched box gives back what the file held.
    const std::string file =
        Applied("[fltsim.0]\r\n"
                "title=Cub\r\n"
                "atc_id=LONGCALLSIGN\r\n"
                "atc_flight_number=123456\r\n"
                "ui_manufacturer=A\xe9rospatiale\r\n"
                "ui_type=Type \x81\x8d\r\n"
                "ui_variation=Old\r\n",
                [](frmInfo& f) {
                    EXPECT_EQ(f.txtAtcID.Text(), "LONGCALLSIGN");
                    EXPECT_EQ(f.txtAtcFlightNumber.Text(), "123456");
                    // The euro sign, E2 82 AC in UTF-8, becomes the single byte 80.
                    f.cboAtcAirline.SetText("Aerom\xc3\xa9xico \xe2\x82\xac");
                    // In a one-line value CR, LF and tab each turn into a blank, which gives two
                    // blanks after Red. The last character does not exist in Windows-1252 and
                    // becomes a question mark.
                    f.txtUIVariation.SetText("Red\r\nWhite\tBlue \xe6\xbc\xa2");
                    // LF, CRLF and a lone CR each count as one line break and are written as \n;
                    // the control character at the end turns into a blank.
                    f.txtUIDescription.SetText("first\nsecond\r\nthird\rfourth\x01");
                    // Slash and semicolon are escaped as \/ and \s, the reverse of what loading
                    // does.
                    f.txtUIPerformance.SetText("a/b; c");
                });
    EXPECT_EQ(file, "[fltsim.0]\r\n"
                    "title=Cub\r\n"
                    "atc_id=LONGCALLSIGN\r\n"
                    "atc_airline=Aerom\xe9xico \x80\r\n"
                    "atc_flight_number=123456\r\n"
                    "ui_manufacturer=A\xe9rospatiale\r\n"
                    "ui_type=Type \x81\x8d\r\n"
                    "ui_variation=Red  White Blue ?\r\n"
                    "description=first\\nsecond\\nthird\\nfourth \r\n"
                    "\r\n"
                    "[General]\r\n"
                    "editable=0\r\n"
                    "performance=a\\/b\\s c\r\n"
                    "\r\n");
}

// Apply reads the whole file as it is now; lines beyond those the package load holds stay.
TEST_F(InformationEditorTest, ALongFileKeepsEveryLine) {
    std::string filler;
    // 2100 lines push atc_id= and [General] past the 2000 that a package load holds.
    for (int i = 1; i <= 2100; ++i) {
        filler += "param_" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    }
    const std::string file = Applied("[fltsim.0]\r\ntitle=Cub\r\n" + filler +
                                         "atc_id=LATE\r\n[General]\r\natc_type=Piper\r\n",
                                     [](frmInfo& f) {
                                         // Could not be shown from the held lines, which end
                                         // before it.
                                         EXPECT_EQ(f.txtAtcID.Text(), "LATE");
                                         f.txtUIType.SetText("J-3");
                                     });
    EXPECT_EQ(file, "[fltsim.0]\r\ntitle=Cub\r\n" + filler +
                        "atc_id=LATE\r\nui_type=J-3\r\n\r\n"
                        "[General]\r\natc_type=Piper\r\neditable=0\r\n\r\n");
    // The load's own copy still stops at its limit; had Apply written from it, the end of the file
    // would be lost.
    EXPECT_EQ(session.Packages().ReadResults().gCfgLineCount, 2000);
}

TEST_F(InformationEditorTest, AReadOnlyFileIsReportedByNameAndStaysAsItWas) {
    const std::string cfg = "[fltsim.0]\r\ntitle=Cub\r\natc_id=N1\r\n";
    drive.WriteFile(kCfg, cfg);
    // Set after the last write of the test, so only Apply meets the read-only file.
    drive.Fs().SetAttributes(kCfg, platform::kAttrReadOnly);
    ExpectEditor([this](frmInfo& f) {
        f.txtAtcID.SetText("N2");
        // Scripted here because Apply shows it while the editor is open.
        ExpectWarning("The file c:\\stowhold\\Props\\Cub\\aircraft.cfg could not be rewritten "
                      "(Permission denied).  It stays as it was.");
        f.cmdApply.Click();
        // After a failed write the window stays open with the typed text, and it takes Cancel to
        // close it.
        EXPECT_TRUE(f.IsLoaded());
        f.cmdCancel.Click();
    });
    Main().mnuInformation.Click();
    EXPECT_EQ(drive.ReadFile(kCfg), cfg);
}

// The package load read an aircraft.cfg that is gone when the editor opens.
TEST_F(InformationEditorTest, AnUnreadableFileIsReportedAndTheEditorStaysClosed) {
    // Deleted after the load, so the package still counts as having an aircraft.cfg. The message
    // is therefore the one for a failed read and not the menu's "not found".
    drive.Fs().DeleteFile(kCfg);
    ExpectWarning("The file c:\\stowhold\\Props\\Cub\\aircraft.cfg could not be read (No such file "
                  "or directory).");
    Main().mnuInformation.Click();
    // No editor is scripted either: the failed read has to end the command before the window
    // opens.
    EXPECT_FALSE(session.InformationWindow().IsLoaded());
}

TEST_F(InformationEditorTest, AMissingListFileIsReportedOnceAndLeavesItsBoxesEmpty) {
    drive.Fs().DeleteFile("c:\\app\\ATC_Types.txt");
    // Expected once although two boxes use this list.
    ExpectWarning("You're missing the ATC_Types.txt file in the Stowhold Manager directory.");
    ExpectEditor([this](frmInfo& f) {
        EXPECT_EQ(f.cboUIManufacturer.ListCount(), 0);
        EXPECT_EQ(f.cboAtcType.ListCount(), 0);
        EXPECT_EQ(f.cboAtcModel.ListCount(), 2);
        // The box is editable, so a type can be entered and saved without its list.
        f.cboAtcType.SetText("Piper");
        f.cmdApply.Click();
    });
    Main().mnuInformation.Click();
    EXPECT_EQ(drive.ReadFile(kCfg),
              "[fltsim.0]\r\ntitle=Cub\r\n\r\n[General]\r\natc_type=Piper\r\neditable=0\r\n\r\n");

    drive.Fs().DeleteFile("c:\\app\\ATC_Models.txt");
    drive.Fs().DeleteFile("c:\\app\\ATC_Airlines.txt");
    // Three missing lists bring three messages in this order, and the editor still opens after
    // them.
    ExpectWarning("You're missing the ATC_Types.txt file in the Stowhold Manager directory.");
    ExpectWarning("You're missing the ATC_Models.txt file in the Stowhold Manager directory.");
    ExpectWarning("You're missing the ATC_Airlines.txt file in the Stowhold Manager directory.");
    ExpectEditor([](frmInfo& f) { f.cmdCancel.Click(); });
    Main().mnuInformation.Click();
}

// The Staging view's editor works on the aircraft.cfg as the configuration reduction left it.
TEST_F(InformationEditorTest, TheStagingViewEditsTheReducedFile) {
    constexpr const char* kStagingCfg = "c:\\stage\\aircraft.cfg";
    drive.WriteFile(kStagingCfg, "[fltsim.0]\r\ntitle=Jet A\r\natc_id\t= NA\r\n"
                                 "[fltsim.1]\r\ntitle=Jet B\r\natc_id\t= NB\r\n");
    // Going to Staging brings up the picker first. Jet B is taken, so the editor should find its
    // keys under [fltsim.0].
    script.ExpectModal<aircraftcfg::frmMultipleCfg>("frmMultipleCfg",
                                                    [](aircraftcfg::frmMultipleCfg& f) {
                                                        f.lstConfigs.SetListIndex(1);
                                                        f.cmdOK.Click();
                                                    });
    Main().cmdGoToStaging.Click();
    // In the collection view this folder brings up the message about an installed package. None is
    // scripted here, so the Staging view must open the editor without it.
    drive.MakeDir("c:\\fs2002\\aircraft\\Cub");
    ExpectEditor([](frmInfo& f) {
        // The blank before NB comes from the file, as only the tab belongs to the key; the typed
        // NC has none and is written without one.
        EXPECT_EQ(f.txtAtcID.Text(), " NB");
        f.txtAtcID.SetText("NC");
        f.cmdApply.Click();
    });
    Main().mnuInformation.Click();
    // Jet A and its call sign are gone through the reduction, and the edit is applied on top of
    // that result.
    EXPECT_EQ(drive.ReadFile(kStagingCfg),
              "[fltsim.0]\r\ntitle=Jet B\r\natc_id=NC\r\n\r\n[General]\r\neditable=0\r\n\r\n");
}

} // namespace
} // namespace aircraftcfgtest
