/*
 * Keeps one window in step with one form model, in both directions. Model changes arrive through
 * FormChanged and ControlChanged and are passed to the window, its menus or the control's view.
 * User actions leave through Post, which queues them, and Deliver, which hands them to
 * QtForms::Dispatch. Geometry set from the model is remembered, so that the window system's later
 * report of it is not taken for the user's. The flags dead_ and closingByModel_ stop this traffic
 * once the form or the window is going away, and running_ puts off deletion while a handler is
 * still on the stack.
 */
#include "qtui/FormWidget.h"

#include "qtui/ControlView.h"
#include "qtui/FixedDialogFrame.h"
#include "qtui/MenuBarView.h"
#include "qtui/QtForms.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/MenuItem.h"
#include "ui/TabControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace qtui {

// The form's client area: its back colour and picture behind the controls.
class ClientArea : public QWidget {
public:
    explicit ClientArea(FormWidget& owner) : QWidget(&owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const ui::Form& form = owner_.Model();
        QPainter painter(this);
        if (const auto& back = form.BackColor()) {
            painter.fillRect(rect(), QColor(back->red, back->green, back->blue));
        }
        // The picture is drawn unscaled from the top left corner, over the back colour.
        if (!form.FormPicture().Empty()) {
            painter.drawPixmap(0, 0,
                               QPixmap(QString::fromStdString(form.FormPicture().Location())));
        }
    }

private:
    FormWidget& owner_;
};

namespace {

// The window system may report a geometry we set after we set the next one; those reports
// are ours, not the user's. They arrive within moments: once the model has set none for this
// long, every size and place reported is the user's, also one the model set before.
constexpr std::size_t kRememberedGeometries = 8;
constexpr std::chrono::milliseconds kOwnReportsWithin{2000};

} // namespace

// Setting the same value twice running adds one entry, and the oldest entry goes once there are
// more than eight.
template <class T> void FormWidget::Remember(std::deque<T>& applied, const T& value) {
    if (!applied.empty() && applied.back() == value) {
        return;
    }
    applied.push_back(value);
    if (applied.size() > kRememberedGeometries) {
        applied.pop_front();
    }
}

// A match also drops the entries before it, on the footing that reports come in the order in which
// the values were set. The matched entry itself stays, so a second report of it is recognised too.
// With 100, 200 and 300 remembered, a report of 200 leaves 200 and 300.
template <class T> bool FormWidget::WasApplied(std::deque<T>& applied, const T& value) {
    const auto found = std::find(applied.begin(), applied.end(), value);
    if (found == applied.end()) {
        return false;
    }
    applied.erase(applied.begin(), found);
    return true;
}

// Has to run before WasApplied, or an old entry could swallow the user's move back to a place the
// model once set.
void FormWidget::ForgetAppliedOnceSettled() {
    if (std::chrono::steady_clock::now() - lastApplied_ > kOwnReportsWithin) {
        appliedSizes_.clear();
        appliedPositions_.clear();
    }
}

FormWidget::FormWidget(ui::Form& form, QtForms& forms)
    : QWidget(nullptr), form_(form), forms_(forms) {
    setObjectName(QString::fromStdString(form.Name()));
    ApplyFlags();
    if (!form.TopMenus().empty()) {
        menuBar_ = new QMenuBar(this);
        menus_ = std::make_unique<MenuBarView>(*this, *menuBar_);
    }
    client_ = new ClientArea(*this);

    // All views are made before the first one is synced, so that ContainerOf and WidgetOf can find
    // a view whatever the order of the controls. A control for which no view is made gets no
    // entry, and lookups treat it as having no widget.
    for (ui::Control* control : form.Controls()) {
        if (auto view = MakeControlView(*this, *control, client_)) {
            views_[control] = std::move(view);
        }
    }
    for (ui::Control* control : form.Controls()) {
        if (auto found = views_.find(control); found != views_.end()) {
            found->second->SyncAll();
        }
    }
    const auto& controls = form.Controls();
    // Each lower() puts a widget beneath its siblings, so going through the list backwards leaves
    // the first graphical control lowest, the later ones above it, and the other controls over
    // them all.
    for (auto at = controls.rbegin(); at != controls.rend(); ++at) {
        auto found = views_.find(*at);
        if (found != views_.end() && found->second->Graphical() && found->second->Widget()) {
            found->second->Widget()->lower();
        }
    }

    FormChanged(ui::Change::Caption);
    FormChanged(ui::Change::Appearance);
}

FormWidget::~FormWidget() = default;

void FormWidget::ApplyFlags() {
    switch (form_.Border()) {
    case ui::BorderStyle::None:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    case ui::BorderStyle::FixedDialog:
        setWindowFlags(FixedDialogFlags(form_.ShowInTaskbar()));
        break;
    case ui::BorderStyle::Sizable:
        setWindowFlags(Qt::Window);
        break;
    }
}

int FormWidget::Px(int twips) const {
    return ui::TwipsToPixels(twips, forms_.Dpi());
}

QRect FormWidget::PxRect(const ui::Rect& twips) const {
    return QRect(Px(twips.left), Px(twips.top), Px(twips.width), Px(twips.height));
}

int FormWidget::MenuBarHeight() const {
    return menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
}

QWidget* FormWidget::ClientWidget() const {
    return client_;
}

QWidget* FormWidget::WidgetOf(const ui::Control& control) const {
    const auto found = views_.find(&control);
    return found == views_.end() ? nullptr : found->second->Widget();
}

QAction* FormWidget::ActionOf(const ui::Control& menuItem) const {
    return menus_ != nullptr ? menus_->ActionOf(menuItem) : nullptr;
}

QWidget* FormWidget::ContainerOf(const ui::Control& control) const {
    // A control on a tab page falls back to the client area when its tab control has no view or
    // the view has no such page.
    if (const ui::TabControl* tabs = control.ContainerTabs()) {
        const auto found = views_.find(tabs);
        if (found != views_.end()) {
            if (QWidget* page = found->second->Page(control.ContainerPage())) {
                return page;
            }
        }
    }
    return client_;
}

// The thickness of both sides together, outer size less inner size. It is zero while the window is
// hidden or the window manager has not framed it yet.
QSize FormWidget::FramePixels() const {
    return isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
}

void FormWidget::ApplyGeometry() {
    // Resize and move events that arrive while applying_ is set are ignored. The earlier value is
    // restored at the end instead of false, so that a nested call does not end the protection of
    // the outer one.
    const bool was = applying_;
    applying_ = true;
    const int menu = MenuBarHeight();
    const QSize client(Px(form_.ScaleWidth()), Px(form_.ScaleHeight()));
    // The window holds the menu bar on top of the model's client area. With a client height of 300
    // pixels and a menu bar of 22 the window is 322 high, and the client area starts at y 22.
    const QSize outer(client.width(), client.height() + menu);
    const QPoint position(Px(form_.Left()), Px(form_.Top()));
    Remember(appliedSizes_, outer);
    Remember(appliedPositions_, position);
    lastApplied_ = std::chrono::steady_clock::now();
    if (form_.Border() == ui::BorderStyle::Sizable) {
        // The limits are lifted before resize(), which they would otherwise clamp.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(outer);
    } else {
        setFixedSize(outer);
    }
    move(position);
    if (menuBar_ != nullptr) {
        menuBar_->setGeometry(0, 0, outer.width(), menu);
    }
    client_->setGeometry(0, menu, client.width(), client.height());
    applying_ = was;
}

void FormWidget::ApplyWindowState() {
    switch (form_.CurrentWindowState()) {
    case ui::WindowState::Normal:
        setWindowState(Qt::WindowNoState);
        break;
    case ui::WindowState::Minimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case ui::WindowState::Maximized:
        setWindowState(Qt::WindowMaximized);
        break;
    }
}

void FormWidget::MeasureFrame() {
    if (!isVisible() || dead_) {
        return;
    }
    // A real frame is remembered for its border kind, so that later windows of that kind have a
    // value to use before they are framed.
    QSize frame = FramePixels();
    if (frame.isNull()) {
        // The window manager frames a window a little after it is shown; until then the
        // window has the frame of its kind.
        frame = forms_.FrameOf(form_.Border());
    } else {
        forms_.RememberFrame(form_.Border(), frame);
    }
    // To the model the menu bar is part of the frame. With 30 pixels of title bar and borders and
    // a menu bar of 22, the height passed on is 52 pixels in twips.
    const ui::Size measured{ui::PixelsToTwips(frame.width(), forms_.Dpi()),
                            ui::PixelsToTwips(frame.height() + MenuBarHeight(), forms_.Dpi())};
    // Resize and move events measure again and again, so only a measurement that differs from the
    // model's is dispatched.
    if (!(measured == form_.Frame())) {
        forms_.Dispatch(ui::Forms::Source::System, [&] { forms_.FrameMeasured(form_, measured); });
    }
}

void FormWidget::ShowForm() {
    const QPoint stored(Px(form_.Left()), Px(form_.Top()));
    const QPoint shown = OnScreen(stored);
    // A corrected place goes into the model first, because ApplyGeometry reads the place from
    // there.
    if (shown != stored) {
        form_.UserMoved(ui::PixelsToTwips(shown.x(), forms_.Dpi()),
                        ui::PixelsToTwips(shown.y(), forms_.Dpi()));
    }
    ApplyGeometry();
    setWindowModality(form_.IsModal() ? Qt::ApplicationModal : Qt::NonModal);
    ApplyWindowState();
    // Set before show(), so that move events caused by showing can already put the frame in its
    // place.
    placing_ = true;
    show();
    raise();
    activateWindow();
    MeasureFrame();
    CheckPlaceLater();
}

// A frame whose title bar would lie on no screen is moved onto the nearest one, so the
// window can be seen and dragged.
QPoint FormWidget::OnScreen(QPoint framePosition) const {
    if (form_.Border() == ui::BorderStyle::None) {
        return framePosition;
    }
    constexpr int kTitleHeight = 24;
    constexpr int kGrip = 48;
    // Only a strip at the top of the frame is tested. It counts as reachable when a single screen
    // shows at least 48 by 12 pixels of it.
    const QRect title(framePosition, QSize(std::max(width(), kGrip), kTitleHeight));
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect overlap = screen->availableGeometry().intersected(title);
        if (overlap.width() >= kGrip && overlap.height() >= kTitleHeight / 2) {
            return framePosition;
        }
    }
    // The screen that holds the frame's corner is used, or the primary one when the corner lies on
    // none.
    const QScreen* screen = QGuiApplication::screenAt(framePosition);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return framePosition;
    }
    const QRect area = screen->availableGeometry();
    // The outer max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a window wider than the screen then starts at its left edge. On an area 1920 wide
    // starting at 0, a window of 400 may start at 1919 - 400 = 1519 at most.
    const int right = std::max(area.left(), area.right() - std::max(width(), kGrip));
    const int bottom = std::max(area.top(), area.bottom() - kGrip);
    return {std::clamp(framePosition.x(), area.left(), right),
            std::clamp(framePosition.y(), area.top(), bottom)};
}

// Before a window manager has framed a new window, the window system may put its client
// area where the frame belongs; once the frame is known the frame is moved to its place. The
// window manager need not report that with a move, so the place is checked again a few times
// after showing.
bool FormWidget::PlaceFrame() {
    if (!placing_ || FramePixels().isNull() || appliedPositions_.empty()) {
        return false;
    }
    const QPoint target = appliedPositions_.back();
    // A correction is due only when the client area sits exactly where the frame's corner belongs;
    // any other difference may be the user's own move. With a target of (100,100), a client area
    // at (100,100) and a frame at (96,70), the window is moved.
    if (frameGeometry().topLeft() == target || geometry().topLeft() != target) {
        return false;
    }
    const bool was = applying_;
    applying_ = true;
    move(target);
    applying_ = was;
    return true;
}

void FormWidget::CheckPlaceLater() {
    // The last check ends the placing, so moves after it are not corrected until the form is shown
    // again. The window is the timers' context, so they do not fire after it is deleted.
    for (const int delay : {50, 200, 500}) {
        QTimer::singleShot(delay, this, [this, delay] {
            PlaceFrame();
            if (delay == 500) {
                placing_ = false;
            }
        });
    }
}

void FormWidget::Dismiss() {
    closingByModel_ = true;
    hide();
    // Deliver still uses the window after a handler returns, so the window must outlive the
    // handlers now running. Deletion is then left to Deliver, once the count is back to 0.
    if (running_ > 0) {
        dismissPending_ = true;
        forms_.Retire(this);
        return;
    }
    deleteLater();
}

void FormWidget::ControlDestroyed(const ui::Control& control) {
    if (control.Kind() == ui::ControlKind::MenuItem) {
        if (menus_ != nullptr) {
            menus_->Forget(control);
        }
        return;
    }
    // Deleting the widget here comes before the view is erased, since the view is what gives
    // access to it.
    const auto found = views_.find(&control);
    if (found == views_.end()) {
        return;
    }
    // Deleted at once, so no queued call reaches the view that goes with it.
    delete found->second->Widget();
    views_.erase(found);
}

void FormWidget::FormDestroyed() {
    // Set before the calls below, so that events they cause find the flag and leave form_ alone.
    dead_ = true;
    forms_.ViewGone(form_);
    Dismiss();
}

// The two flags are tested before form_.View(), and this order is what keeps a destroyed form from
// being read. The result is false for a refused event, otherwise what Dispatch returns.
bool FormWidget::Deliver(ui::Forms::Source source, const std::function<void()>& handler) {
    // A dismissed window's form may be gone already: its queued events are dropped unread.
    if (dead_ || closingByModel_ || form_.View() != this) {
        return false;
    }
    const QWidget* modal = QApplication::activeModalWidget();
    if (source == ui::Forms::Source::UserInput && modal != nullptr && modal != this) {
        return false;
    }
    // Deliveries can nest, as a handler that opens a dialog runs an event loop in which more
    // events arrive. Only the outermost one brings the count back to 0 and carries out a waiting
    // dismissal. It uses deleteLater because this method is still running in the window.
    ++running_;
    const bool delivered = forms_.Dispatch(source, handler);
    if (--running_ == 0 && dismissPending_) {
        dismissPending_ = false;
        deleteLater();
    }
    return delivered;
}

void FormWidget::Post(ui::Forms::Source source, std::function<void()> handler,
                      std::function<void()> refused) {
    // The window is the context of the queued call, so calls still waiting when it is deleted are
    // dropped.
    QMetaObject::invokeMethod(
        this,
        [this, source, handler = std::move(handler), refused = std::move(refused)] {
            // Deliver also returns false for a dismissed window, so the same conditions are tested
            // again before refused may read the form.
            if (!Deliver(source, handler) && refused && !dead_ && !closingByModel_ &&
                form_.View() == this) {
                refused();
            }
        },
        Qt::QueuedConnection);
}

void FormWidget::FormChanged(ui::Change what) {
    switch (what) {
    case ui::Change::Caption:
        setWindowTitle(QString::fromStdString(form_.Caption()));
        break;
    case ui::Change::Geometry:
        ApplyGeometry();
        break;
    case ui::Change::WindowState:
        // A hidden window is left as it is; ShowForm applies the state when the window is shown.
        if (isVisible()) {
            ApplyWindowState();
        }
        break;
    case ui::Change::Appearance:
    case ui::Change::Picture:
        client_->update();
        break;
    default:
        break;
    }
}

void FormWidget::ControlChanged(const ui::Control& control, ui::Change what) {
    if (control.Kind() == ui::ControlKind::MenuItem) {
        if (menus_ != nullptr) {
            menus_->Sync(control);
        }
        return;
    }
    if (auto found = views_.find(&control); found != views_.end()) {
        found->second->Sync(what);
    }
}

bool FormWidget::TakeDialogKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, which is therefore masked out. With Shift, Ctrl
    // or Alt held the key is not a dialog key.
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain) {
        return false;
    }
    // The key counts as taken even if the button is disabled or hidden, since that is tested only
    // when the queued call runs.
    if (enter && form_.DefaultButton() != nullptr) {
        Post(ui::Forms::Source::UserInput, [this] { PressDefault(); });
        return true;
    }
    if (event.key() == Qt::Key_Escape && form_.CancelButton() != nullptr) {
        Post(ui::Forms::Source::UserInput, [this] { PressCancel(); });
        return true;
    }
    return false;
}

// Keys that no control used arrive here.
void FormWidget::keyPressEvent(QKeyEvent* event) {
    if (TakeDialogKey(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWidget::PressDefault() {
    // A button with the focus takes Enter itself.
    for (ui::Control* control : form_.Controls()) {
        QWidget* widget = WidgetOf(*control);
        // The test of the kind is what makes the cast to Button valid.
        if (control->Kind() == ui::ControlKind::Button && widget != nullptr && widget->hasFocus()) {
            static_cast<ui::Button*>(control)->Click();
            return;
        }
    }
    ui::Button* button = form_.DefaultButton();
    if (button != nullptr && button->Enabled() && button->Visible()) {
        button->Click();
    }
}

void FormWidget::PressCancel() {
    ui::Button* button = form_.CancelButton();
    if (button != nullptr && button->Enabled() && button->Visible()) {
        button->Click();
    }
}

void FormWidget::closeEvent(QCloseEvent* event) {
    if (closingByModel_ || dead_) {
        event->accept();
        return;
    }
    // The user's close is only a request to the model, and the window stays open meanwhile. Once
    // Dismiss has set closingByModel_, a close event is accepted.
    event->ignore();
    Post(ui::Forms::Source::UserInput, [this] { forms_.UserClose(form_); });
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (dead_ || closingByModel_ || applying_) {
        return;
    }
    // Measured before Frame() is read below, so that a new frame size can reach the model first.
    MeasureFrame();
    ForgetAppliedOnceSettled();
    const int menu = MenuBarHeight();
    const QSize client(width(), height() - menu);
    // ApplyGeometry has already laid out a size that came from the model, so there is nothing to
    // arrange or report.
    if (WasApplied(appliedSizes_, size())) {
        return;
    }
    if (menuBar_ != nullptr) {
        menuBar_->setGeometry(0, 0, width(), menu);
    }
    client_->setGeometry(0, menu, client.width(), client.height());
    // The model's outer size is the client area plus the frame, and Frame() already counts the
    // menu bar. Of a window 322 high with a menu bar of 22, only 300 is converted here; the 22
    // come back with the frame.
    const int outerWidth = ui::PixelsToTwips(client.width(), forms_.Dpi()) + form_.Frame().width;
    const int outerHeight = ui::PixelsToTwips(client.height(), forms_.Dpi()) + form_.Frame().height;
    Post(ui::Forms::Source::System,
         [this, outerWidth, outerHeight] { form_.UserResized(outerWidth, outerHeight); });
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (dead_ || closingByModel_ || applying_) {
        return;
    }
    MeasureFrame();
    ForgetAppliedOnceSettled();
    // PlaceFrame goes first, because a place it has just corrected is not the user's. Both pos()
    // and move() refer to the frame's corner, so the remembered positions compare directly.
    if (PlaceFrame() || WasApplied(appliedPositions_, pos())) {
        return;
    }
    const int left = ui::PixelsToTwips(pos().x(), forms_.Dpi());
    const int top = ui::PixelsToTwips(pos().y(), forms_.Dpi());
    Post(ui::Forms::Source::System, [this, left, top] { form_.UserMoved(left, top); });
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || dead_ || closingByModel_) {
        return;
    }
    ui::WindowState state = ui::WindowState::Normal;
    // Minimized is tested first, since a maximised window that is minimised can carry both flags.
    if (windowState() & Qt::WindowMinimized) {
        state = ui::WindowState::Minimized;
    } else if (windowState() & Qt::WindowMaximized) {
        state = ui::WindowState::Maximized;
    }
    // A state that the model itself set is equal here and is not sent back.
    if (state != form_.CurrentWindowState()) {
        Post(ui::Forms::Source::System, [this, state] { form_.UserChangedWindowState(state); });
    }
}

} // namespace qtui
