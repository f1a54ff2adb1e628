/*
 * Measures label captions with Qt font metrics against the boxes of five forms. The test builds
 * the forms around one shared forms service and hands each to the fixture's check, which walks the
 * form's controls and converts each label's box from twips to pixels at that service's DPI. Width
 * is checked word by word and height over the wrapped text.
 */
#include "aircraftcfg/frmMultipleCfg.h"
#include "app/frmSplash.h"
#include "mainwindow/frmFileList.h"
#include "mainwindow/frmStowhold.h"
#include "qtui/Fonts.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "settings/DirectoryPicker.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TempDrive.h"
#include "ui/Label.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every label's caption, in the font the renderer picks for it, fits the box its form gives
// it: no word is wider than the box and the wrapped lines are no taller.
class LabelFitTest : public ::testing::Test {
protected:
    int Px(int twips) const { return ui::TwipsToPixels(twips, forms.Dpi()); }

    void ExpectLabelsFit(const ui::Form& form) {
        // Counted so that a form with no captioned label fails at the end instead of passing with
        // nothing measured.
        int checked = 0;
        for (const ui::Control* control : form.Controls()) {
            if (control->Kind() != ui::ControlKind::Label || control->Caption().empty()) {
                continue;
            }
            const QString text = qtui::WithoutAccessKeys(control->Caption());
            const QFontMetrics metrics(qtui::ToQFont(control->Font()));
            const int width = Px(control->Geometry().width);
            const int height = Px(control->Geometry().height);
            // Word wrap does not break a word that is too long for the line, so such a word runs
            // out sideways without adding height, and the height check below would miss it.
            for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
                EXPECT_LE(metrics.horizontalAdvance(word), width)
                    << form.Name() << "." << control->Name() << ": '" << word.toStdString()
                    << "' is wider than its box";
            }
            // The 100000 pixel height leaves the text room to grow, so the rectangle that comes
            // back tells the height needed at this width.
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 100000),
                                                       Qt::TextWordWrap | Qt::AlignLeft, text);
            EXPECT_LE(wrapped.height(), height)
                << form.Name() << "." << control->Name() << ": '" << text.toStdString()
                << "' needs " << wrapped.height() << " px, its box is " << height;
            ++checked;
        }
        EXPECT_GT(checked, 0) << form.Name();
    }

    qtui::QtEventPump pump;
    // Constructed from pump, so it has to stay declared after it.
    qtui::QtForms forms{pump};
    testsupport::ScriptedPrompter script;
};

TEST_F(LabelFitTest, LabelsOfTheFormsFitTheirBoxes) {
    testsupport::TempDrive drive;
    settings::SettingsState settings;
    settings::DirectoryPicker picker(drive.Drives(), drive.Fs(), forms, script, [](ui::Form&) {});
    mainwindow::frmStowhold main;
    app::frmSplash splash;
    mainwindow::frmFileList list(forms, script, settings);
    aircraftcfg::frmMultipleCfg configurations({forms, script, {}, {}});
    for (const ui::Form* form : std::initializer_list<const ui::Form*>{
             &main, &splash, &list, &configurations, &picker.Window()}) {
        ExpectLabelsFit(*form);
    }
}

} // namespace
