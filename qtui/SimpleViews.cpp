/*
 * Ties each simple control of the ui model to a Qt widget, or to a QTimer for a timer. Data runs
 * both ways: SyncOwn copies the part of the model that the given change names into the widget,
 * while Qt's signals are posted through the owning form and end in a call on the control. Guards
 * keep the two directions from feeding each other, so that a value set by the model does not
 * return as user input. The helper classes add clicks, a typing limit and dialog keys to the plain
 * Qt widgets.
 */
#include "qtui/ControlViews.h"
#include "qtui/Fonts.h"
#include "qtui/FormWidget.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QValidator>

namespace qtui {

namespace {

using Source = ui::Forms::Source;

// A label that reports presses and double clicks, for labels and image controls. Qt delivers the
// second press of a double click as a double-click event alone, so a double click reports one press
// and then one double click.
class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Either callback may stay empty; the handlers test before calling. LabelView sets only this
    // one, ImageView sets both.
    std::function<void()> pressed;
    std::function<void()> doubleClicked;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLabel::mousePressEvent(event);
        if (pressed && event->button() == Qt::LeftButton) {
            pressed();
        }
    }
    // The base class is left out on purpose: QWidget's version calls mousePressEvent, which would
    // report a second press for the same double click.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (doubleClicked && event->button() == Qt::LeftButton) {
            doubleClicked();
        }
    }
};

// Refuses typing that makes the text longer than both the box's limit and the text before; a
// text set by the program is never checked.
class TypingLimit : public QValidator {
public:
    // The edit is also the parent, so the validator is deleted with it. The box is held by
    // reference and read at each check, so a changed limit applies at once.
    TypingLimit(QLineEdit& edit, const ui::TextBox& box)
        : QValidator(&edit), edit_(edit), box_(box) {}

    State validate(QString& input, int& /*pos*/) const override {
        const int limit = box_.MaxLength();
        if (limit <= 0 || input.size() <= limit || input.size() <= edit_.text().size()) {
            return Acceptable;
        }
        return Invalid;
    }

private:
    QLineEdit& edit_;
    const ui::TextBox& box_;
};

// A multi-line box shows each CR LF or CR of its text as one line break.
QString WithLineFeeds(QString text) {
    // Pairs go first; replacing single CRs first would turn each CR LF into two breaks.
    // "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QPixmap PixmapOf(const ui::Picture& picture) {
    if (const ui::Pixels* pixels = picture.DecodedPixels(); pixels != nullptr) {
        // The image only wraps the model's buffer. A row takes four bytes a pixel with no padding,
        // so a picture 100 pixels wide has rows of 400 bytes.
        const QImage image(reinterpret_cast<const uchar*>(pixels->argb.data()), pixels->width,
                           pixels->height, pixels->width * 4, QImage::Format_ARGB32);
        // A deep copy: the pixmap must not share the model's buffer.
        return QPixmap::fromImage(image.copy());
    }
    // Without decoded pixels Qt loads the picture from its location; a file it cannot read gives a
    // null pixmap, which shows nothing.
    return picture.Empty() ? QPixmap() : QPixmap(QString::fromStdString(picture.Location()));
}

// Each case adds AlignTop, because a QLabel centres its text vertically by default.
Qt::Alignment ToQt(ui::Alignment alignment) {
    switch (alignment) {
    case ui::Alignment::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case ui::Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case ui::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A multi-line box inserts no line break and no tab: Enter presses the form's default
// button, Tab moves on to the next control.
class DialogKeys : public QObject {
public:
    DialogKeys(FormWidget& owner, QObject* parent) : QObject(parent), owner_(owner) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning true keeps the key from the text box. TakeDialogKey decides that for key
        // presses; other events pass through.
        return event->type() == QEvent::KeyPress &&
               owner_.TakeDialogKey(static_cast<const QKeyEvent&>(*event));
    }

private:
    FormWidget& owner_;
};

} // namespace

LabelView::LabelView(FormWidget& owner, ui::Label& label, QWidget* parent)
    : ControlView(owner, label), label_(label) {
    auto* clickable = new ClickableLabel(parent);
    clickable->pressed = [this] { owner_.Post(Source::UserInput, [this] { label_.Click(); }); };
    widget_ = clickable;
    widget_->setTextFormat(Qt::PlainText);
    widget_->setWordWrap(true);
}

QWidget* LabelView::Widget() const {
    return widget_;
}

void LabelView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Caption) {
        widget_->setText(WithoutAccessKeys(label_.Caption()));
    } else if (what == ui::Change::Appearance) {
        widget_->setAlignment(ToQt(label_.TextAlignment()));
        // Only an opaque label fills its background; otherwise what lies behind it shows through.
        widget_->setAutoFillBackground(label_.BackStyle() == ui::BackStyle::Opaque);
    }
}

TextBoxView::TextBoxView(FormWidget& owner, ui::TextBox& box, QWidget* parent)
    : ControlView(owner, box), box_(box) {
    // The kind of widget is chosen once, here. The other methods tell the two kinds apart by
    // whether line_ is null.
    if (box.MultiLine()) {
        multi_ = new QPlainTextEdit(parent);
        multi_->setTabChangesFocus(true);
        multi_->installEventFilter(new DialogKeys(owner, multi_));
        const ui::ScrollBars bars = box.ScrollBarsShown();
        if (bars == ui::ScrollBars::Vertical || bars == ui::ScrollBars::Both) {
            multi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        if (bars == ui::ScrollBars::Horizontal || bars == ui::ScrollBars::Both) {
            multi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Wrapped lines would leave a horizontal bar nothing to scroll.
            multi_->setLineWrapMode(QPlainTextEdit::NoWrap);
        }
        QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
            // textChanged also fires when SyncOwn sets the text, and without this test the model's
            // own text would come back as typing. The line edit below needs no test, since
            // textEdited fires for user edits only.
            if (!syncing_) {
                Typed(multi_->toPlainText());
            }
        });
    } else {
        line_ = new QLineEdit(parent);
        line_->setValidator(new TypingLimit(*line_, box));
        QObject::connect(line_, &QLineEdit::textEdited, line_,
                         [this](const QString& text) { Typed(text); });
    }
}

QWidget* TextBoxView::Widget() const {
    // The two widget types have no conversion to each other, so one branch is cast to the common
    // base.
    return line_ != nullptr ? static_cast<QWidget*>(line_) : multi_;
}

void TextBoxView::Typed(const QString& text) {
    // The handler carries its own copy of the text, so later typing does not change what this edit
    // reports. When UserEdited returns false, the widget goes back to the model's text; the last
    // function does the same.
    owner_.Post(
        Source::UserInput,
        [this, typed = text.toStdString()] {
            if (!box_.UserEdited(typed)) {
                Sync(ui::Change::Text);
            }
        },
        [this] { Sync(ui::Change::Text); });
}

void TextBoxView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Text) {
        if (line_ != nullptr) {
            const QString text = QString::fromStdString(box_.Text());
            // setText moves the cursor to the end. After ordinary typing the model holds the same
            // text, so skipping the call leaves the cursor where the user is working.
            if (line_->text() != text) {
                line_->setText(text);
            }
        } else {
            // toPlainText returns line feeds only, so the model's text is converted before
            // comparing. A raw text with CR LF would differ each time, and setPlainText would
            // reset the cursor and the undo history.
            const QString text = WithLineFeeds(QString::fromStdString(box_.Text()));
            if (multi_->toPlainText() != text) {
                multi_->setPlainText(text);
            }
        }
    } else if (what == ui::Change::Appearance || what == ui::Change::Enabled) {
        if (line_ != nullptr) {
            // QPlainTextEdit has no echo mode, so masking applies to the single-line box only.
            line_->setEchoMode(box_.Masked() ? QLineEdit::Password : QLineEdit::Normal);
            line_->setReadOnly(box_.Locked());
        } else {
            multi_->setReadOnly(box_.Locked());
        }
    }
}

ButtonView::ButtonView(FormWidget& owner, ui::Button& button, QWidget* parent)
    : ControlView(owner, button), button_(button), widget_(new QPushButton(parent)) {
    // An auto-default button would take over as default when it gets the focus; here the model's
    // IsDefault decides.
    widget_->setAutoDefault(false);
    QObject::connect(widget_, &QPushButton::clicked, widget_,
                     [this] { owner_.Post(Source::UserInput, [this] { button_.Click(); }); });
}

QWidget* ButtonView::Widget() const {
    return widget_;
}

void ButtonView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Caption) {
        widget_->setText(QString::fromStdString(button_.Caption()));
    } else if (what == ui::Change::Appearance) {
        widget_->setDefault(button_.IsDefault());
    }
}

CheckBoxView::CheckBoxView(FormWidget& owner, ui::CheckBox& box, QWidget* parent)
    : ControlView(owner, box), box_(box), widget_(new QCheckBox(parent)) {
    // clicked fires for the user's clicks but not for setChecked, so a value copied from the model
    // is not posted back.
    QObject::connect(widget_, &QCheckBox::clicked, widget_, [this](bool checked) {
        // Qt has already flipped the box when this runs; the second function puts the model's
        // value back.
        owner_.Post(
            Source::UserInput, [this, checked] { box_.SetChecked(checked); },
            [this] { Sync(ui::Change::Value); });
    });
}

QWidget* CheckBoxView::Widget() const {
    return widget_;
}

void CheckBoxView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Caption) {
        widget_->setText(QString::fromStdString(box_.Caption()));
    } else if (what == ui::Change::Value) {
        widget_->setChecked(box_.Checked());
    }
}

ProgressBarView::ProgressBarView(FormWidget& owner, ui::ProgressBar& bar, QWidget* parent)
    : ControlView(owner, bar), bar_(bar), widget_(new QProgressBar(parent)) {
    widget_->setTextVisible(false);
}

QWidget* ProgressBarView::Widget() const {
    return widget_;
}

void ProgressBarView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Value) {
        // The range goes first, because QProgressBar ignores a value outside it. When a range of 0
        // to 100 grows to 0 to 500, a value of 300 set first would be lost.
        widget_->setRange(bar_.Min(), bar_.Max());
        widget_->setValue(bar_.Value());
    }
}

ImageView::ImageView(FormWidget& owner, ui::Image& image, QWidget* parent)
    : ControlView(owner, image), image_(image) {
    auto* label = new ClickableLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->pressed = [this] { owner_.Post(Source::UserInput, [this] { image_.Click(); }); };
    label->doubleClicked = [this] {
        owner_.Post(Source::UserInput, [this] { image_.DblClick(); });
    };
    widget_ = label;
}

QWidget* ImageView::Widget() const {
    return widget_;
}

void ImageView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Picture) {
        // Stretch is read again with each picture change. Without it the picture keeps its own
        // size in the top left corner.
        widget_->setScaledContents(image_.Stretch());
        widget_->setPixmap(PixmapOf(image_.Picture()));
    }
}

PictureBoxView::PictureBoxView(FormWidget& owner, ui::PictureBox& box, QWidget* parent)
    : ControlView(owner, box), box_(box), widget_(new QLabel(parent)) {
    widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget_->setAutoFillBackground(true);
}

QWidget* PictureBoxView::Widget() const {
    return widget_;
}

void PictureBoxView::SyncOwn(ui::Change what) {
    if (what == ui::Change::Picture) {
        widget_->setPixmap(PixmapOf(box_.Picture()));
    }
}

TimerView::TimerView(FormWidget& owner, ui::Timer& timer)
    : ControlView(owner, timer), timer_(timer), qtimer_(new QTimer(&owner)) {
    QObject::connect(qtimer_, &QTimer::timeout, qtimer_, [this] {
        // At most one tick waits at a time: if three timeouts come before the posted tick runs,
        // the first posts it and the other two are dropped.
        if (tickPending_) {
            return;
        }
        tickPending_ = true;
        owner_.Post(Source::System, [this] {
            // Cleared before Tick, so that a timeout during a handler that runs events can post
            // the next tick, and an exception from Tick does not leave the timer blocked.
            tickPending_ = false;
            timer_.Tick();
        });
    });
}

TimerView::~TimerView() {
    // The form window is the QTimer's parent and could keep it alive longer than this view, whose
    // members the timeout handler uses.
    delete qtimer_;
}

void TimerView::SyncOwn(ui::Change what) {
    if (what != ui::Change::Enabled && what != ui::Change::Interval) {
        return;
    }
    // An interval of 0 stops the timer, since Qt would fire it on each pass of the event loop.
    // Calling start on a running timer begins the interval anew.
    if (timer_.Enabled() && timer_.Interval() > 0) {
        qtimer_->start(timer_.Interval());
    } else {
        qtimer_->stop();
    }
}

} // namespace qtui
