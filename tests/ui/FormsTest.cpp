/*
 * Checks the life of a form from loading and showing through sizing and modal use to unloading and
 * the end of the program, and then the twips conversion. The fixture joins a script of expected
 * dialogs to the ScriptedUi that manages the forms. A test queues its steps in script first, then
 * drives forms, which takes the matching step whenever a modal form is shown. What ran is read
 * from the events that frmSample records in order.
 */
#include "tests/support/ScriptedUi.h"
#include "tests/ui/SampleForm.h"
#include "ui/ProgramEnded.h"
#include "ui/Twips.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using testsupport::ScriptedPrompter;
using testsupport::ScriptedUi;
using uitest::frmSample;
using Events = std::vector<std::string>;

// The order of the members matters: forms is built on script, so script has to come first.
class FormsTest : public ::testing::Test {
protected:
    ScriptedPrompter script;
    ScriptedUi forms{script};
    frmSample form;
};

TEST_F(FormsTest, LoadRunsOnceAndMakesTheOuterSizeTheClientAreaPlusTheFrame) {
    forms.Load(form);
    forms.Load(form);
    EXPECT_EQ(form.events, (Events{"Form_Load"}));
    EXPECT_EQ(form.Width(), 6000 + ScriptedUi::kFixedDialogFrame.width);
    EXPECT_EQ(form.Height(), 4000 + ScriptedUi::kFixedDialogFrame.height);
    EXPECT_EQ(form.ScaleWidth(), 6000);
    EXPECT_EQ(form.ScaleHeight(), 4000);
}

// A timer tick during a Load's dialogs shows the form again; it appears only once its Load has
// ended, however the Load was started.
TEST_F(FormsTest, FormShownWhileItsLoadRunsAppearsWhenTheLoadHasEnded) {
    // Form_Load is replaced without calling the base, so it adds no "Form_Load" event.
    class frmShowsItselfInLoad : public frmSample {
    public:
        explicit frmShowsItselfInLoad(ui::Forms& forms) : forms_(forms) {}
        void Form_Load() override {
            forms_.ShowModeless(*this);
            visibleInLoad = Visible();
        }
        // Starts true so that a Form_Load that never ran fails the check as well.
        bool visibleInLoad = true;

    private:
        ui::Forms& forms_;
    };
    // Both ways in are tried: a Load begun by ShowModeless, and a plain Load where the only
    // request to show comes from inside Form_Load.
    for (const bool byShow : {true, false}) {
        SCOPED_TRACE(byShow ? "shown" : "loaded");
        frmShowsItselfInLoad loading(forms);
        if (byShow) {
            forms.ShowModeless(loading);
        } else {
            forms.Load(loading);
        }
        EXPECT_FALSE(loading.visibleInLoad);
        EXPECT_TRUE(loading.Visible());
        forms.Unload(loading);
    }
}

TEST_F(FormsTest, LateFrameMeasureKeepsTheDesignClientAreaUntilTheSizeWasSet) {
    forms.Load(form);
    // The client area is kept and the outer size follows: 4000 + 450 = 4450 high.
    forms.FrameMeasured(form, {60, 450});
    EXPECT_EQ(form.ScaleWidth(), 6000);
    EXPECT_EQ(form.Height(), 4450);

    form.SetWidth(7000);
    // Now the outer width is the fixed one and the client area gives way: 7000 - 90 = 6910.
    forms.FrameMeasured(form, {90, 450});
    EXPECT_EQ(form.Width(), 7000) << "a size set by code stays the outer size";
    EXPECT_EQ(form.ScaleWidth(), 6910);
}

TEST_F(FormsTest, ResizeRunsOnFirstShowAndOnEveryChangeOfSize) {
    forms.ShowModeless(form);
    form.SetLeft(100);
    form.SetWidth(7000);
    form.UserResized(7000, 5000);
    form.UserMoved(10, 20);
    // The three Resize events come from the first show, SetWidth and UserResized; SetLeft and
    // UserMoved change the position alone and add none.
    EXPECT_EQ(form.events, (Events{"Form_Load", "Form_Resize", "Form_Resize", "Form_Resize"}));
    EXPECT_EQ(form.Height(), 5000);
    EXPECT_EQ(form.Top(), 20);
}

TEST_F(FormsTest, UnloadBringsControlsBackToTheirDesignState) {
    forms.ShowModeless(form);
    form.SetCaption("Changed");
    form.lstNames.AddItem("entry");
    form.txtName.SetText("typed");
    form.cmdOK.SetEnabled(false);
    form.tabParts.SetTabEnabled(2, false);
    // Unload returns true when the form did not cancel. The form object lives on, so its controls
    // can be examined afterwards.
    ASSERT_TRUE(forms.Unload(form));
    EXPECT_FALSE(forms.IsLoaded(form));
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.Caption(), "Sample");
    EXPECT_EQ(form.lstNames.ListCount(), 0);
    EXPECT_EQ(form.txtName.Text(), "");
    EXPECT_TRUE(form.cmdOK.Enabled());
    EXPECT_TRUE(form.tabParts.TabEnabled(2));
}

TEST_F(FormsTest, CancelledUnloadKeepsTheFormLoaded) {
    forms.ShowModeless(form);
    // Makes Form_Unload set its cancel argument, which Unload reports by returning false.
    form.refuseUnload = true;
    EXPECT_FALSE(forms.Unload(form));
    EXPECT_TRUE(forms.IsLoaded(form));
    EXPECT_TRUE(form.Visible());
}

TEST_F(FormsTest, ModalFormTakesItsScriptedStepsInOrderWithMessages) {
    ui::Prompter& prompter = script;
    // Messages and modal forms share one queue. ShowModal hands the form to the step, which acts
    // as the user and has to unload the form before it returns.
    script.ExpectMessage("before", ui::MsgButtons::OK, ui::MsgIcon::None)
        .ExpectModal<frmSample>("frmSample",
                                [this](frmSample& shown) {
                                    shown.txtName.SetText("typed");
                                    shown.cmdOK.Click();
                                    forms.Unload(shown);
                                })
        .ExpectMessage("after", ui::MsgButtons::OK, ui::MsgIcon::None);
    prompter.MsgBox("before", ui::MsgButtons::OK, ui::MsgIcon::None);
    forms.ShowModal(form);
    prompter.MsgBox("after", ui::MsgButtons::OK, ui::MsgIcon::None);
    EXPECT_EQ(form.events, (Events{"Form_Load", "Form_Resize", "cmdOK_Click", "Form_Unload"}));
    EXPECT_TRUE(script.Done());
}

TEST_F(FormsTest, ModalStepThatLeavesItsFormLoadedFails) {
    script.ExpectModal("frmSample", [](ui::Form&) {});
    // The macro catches the expected failure, so the test passes only if exactly one is raised
    // with this text.
    EXPECT_NONFATAL_FAILURE(forms.ShowModal(form), "left modal form frmSample loaded");
    EXPECT_FALSE(forms.IsLoaded(form)) << "the form is unloaded so the code goes on";
}

TEST_F(FormsTest, UnscriptedOrMisplacedModalFormFails) {
    EXPECT_NONFATAL_FAILURE(forms.ShowModal(form), "unscripted modal form: \"frmSample\"");
    EXPECT_FALSE(forms.IsLoaded(form));

    // The next step is now a message, so the modal form is reported as out of place, not as
    // unscripted.
    script.ExpectMessage("first", ui::MsgButtons::OK, ui::MsgIcon::None);
    EXPECT_NONFATAL_FAILURE(forms.ShowModal(form), "where the script expects message");
}

TEST_F(FormsTest, ModalStepsLeftOverFail) {
    script.ExpectModal("frmSample", [](ui::Form&) {});
    EXPECT_NONFATAL_FAILURE(script.VerifyDone(), "left over, next: \"frmSample\"");
}

TEST_F(FormsTest, BusyPumpRefusesUserInputAndClosingButNotSystemEvents) {
    forms.ShowModeless(form);
    {
        // The pump is busy until this block ends, so the later calls outside it go through.
        ui::EventPump::BusyScope busy(forms.Pump());
        EXPECT_FALSE(forms.Deliver(ui::Forms::Source::UserInput, [&] { form.cmdOK.Click(); }));
        forms.UserClose(form);
        EXPECT_TRUE(forms.IsLoaded(form));
        EXPECT_TRUE(forms.Deliver(ui::Forms::Source::System, [&] { form.Record("tick"); }));
    }
    EXPECT_TRUE(forms.Deliver(ui::Forms::Source::UserInput, [&] { form.cmdOK.Click(); }));
    forms.UserClose(form);
    EXPECT_FALSE(forms.IsLoaded(form));
    // A single cmdOK_Click shows that the click refused while busy was dropped and not kept for
    // later.
    EXPECT_EQ(form.events,
              (Events{"Form_Load", "Form_Resize", "tick", "cmdOK_Click", "Form_Unload"}));
}

// The main window ends the program from its own Unload, as the program's end routine does.
class frmMain : public ui::Form {
public:
    explicit frmMain(ui::Forms& forms)
        : Form("frmMain", ui::BorderStyle::Sizable, {8000, 6000}), forms_(forms) {}
    void Form_Unload(bool&) override {
        // Recorded before EndProgram, which can leave by throwing ui::ProgramEnded.
        events.push_back("frmMain Unload");
        forms_.EndProgram();
    }
    Events events;

private:
    ui::Forms& forms_;
};

TEST_F(FormsTest, EndProgramRunsTheUnloadsOnceAndEndsEverything) {
    frmMain main(forms);
    forms.ShowModeless(main);
    forms.ShowModeless(form);
    // The routine unloads main, whose Form_Unload calls EndProgram again while the first call is
    // still running. That inner call must not start the unloads over, which the single event in
    // main.events confirms.
    forms.SetEndProgramUnloads([&] {
        forms.Unload(form);
        // Keeps the routine from unloading main a second time when the end was started by main's
        // own Unload.
        if (!main.IsUnloading()) {
            forms.Unload(main);
        }
    });
    EXPECT_THROW(forms.EndProgram(), ui::ProgramEnded);
    EXPECT_FALSE(forms.IsLoaded(form));
    EXPECT_FALSE(forms.IsLoaded(main));
    EXPECT_EQ(main.events, (Events{"frmMain Unload"}));
    EXPECT_TRUE(forms.ProgramEnding());
    EXPECT_THROW(forms.ShowModal(form), ui::ProgramEnded);
    // Once the program is ending even System events are refused, unlike under a busy pump.
    EXPECT_FALSE(forms.Deliver(ui::Forms::Source::System, [&] { form.Record("late"); }));
}

TEST_F(FormsTest, EndProgramInsideAModalFormUnwindsThroughShowModal) {
    frmMain main(forms);
    forms.ShowModeless(main);
    forms.SetEndProgramUnloads([&] {
        forms.Unload(form);
        forms.Unload(main);
    });
    // The step unloads nothing itself; EndProgram does it, and its exception passes out through
    // ShowModal to the caller.
    script.ExpectModal("frmSample", [this](ui::Form&) { forms.EndProgram(); });
    EXPECT_THROW(forms.ShowModal(form), ui::ProgramEnded);
    EXPECT_FALSE(forms.IsLoaded(form));
    EXPECT_FALSE(forms.IsLoaded(main));
}

TEST(Twips, ConvertAtTheScreensDpi) {
    struct Case {
        int twips;
        double dpi;
        int pixels;
    };
    // Pixels are twips * dpi / 1440, rounded to the nearest: at 96 dpi 7 twips give 0.47 and so 0,
    // 8 give 0.53 and so 1.
    for (const Case& c : {Case{1440, 96, 96}, Case{15, 96, 1}, Case{8310, 96, 554},
                          Case{1440, 120, 120}, Case{7, 96, 0}, Case{8, 96, 1}}) {
        EXPECT_EQ(ui::TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
    }
    EXPECT_EQ(ui::PixelsToTwips(554, 96), 8310);
    EXPECT_EQ(ui::PixelsToTwips(120, 120), 1440);
}

} // namespace
