#include "qtui/FormWidget.h"
#include "qtui/QtEventPump.h"
#include "qtui/QtForms.h"
#include "transfers/GaugeCrosscheckColours.h"
#include "ui/Controls.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// A crosscheck report's window: its box styled as the two reports style theirs.
class frmReport : public ui::Form {
public:
    frmReport()
        : Form("frmReport", ui::BorderStyle::FixedDialog, {4680, 3765}, "Gauge Crosscheck") {
        transfers::StyleReportBox(txtReport);
    }
    ui::TextBox txtReport{*this, "txtReport", {120, 120, 4455, 2895}};
};

// The report's lines are as long as the gauge names make them: they are not wrapped but
// scrolled to.
TEST(ReportBoxRenderTest, LongReportLinesScrollInsteadOfWrapping) {
    qtui::QtEventPump pump;
    qtui::QtForms forms{pump};
    frmReport report;
    report.txtReport.SetText("The gauge 'a_rather_long_gauge_file_name_of_a_panel.gau' is used by "
                             "three aircraft in the simulator\r\nsecond line");
    forms.ShowModeless(report);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(forms.ViewOf(report)));
    auto* box = qobject_cast<QPlainTextEdit*>(forms.ViewOf(report)->WidgetOf(report.txtReport));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QTextBlock first = box->document()->firstBlock();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.layout()->lineCount() > 0; }, 10000));
    EXPECT_EQ(first.layout()->lineCount(), 1);
    EXPECT_GT(box->horizontalScrollBar()->maximum(), 0);
    forms.Unload(report);
}

} // namespace
