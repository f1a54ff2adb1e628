#pragma once

#include "ui/Form.h"
#include "ui/FormView.h"
#include "ui/Forms.h"

#include <QWidget>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QMenuBar;
class QAction;
class QKeyEvent;

namespace qtui {

class ClientArea;
class ControlView;
class MenuBarView;
class QtForms;

// The window of one loaded form: menu bar, client area and a view per control, all at the
// model's twips geometry. It draws every change the model reports; what the user does goes
// back to the model through QtForms::Dispatch, and only the user's own moves and resizes
// change the model's geometry.
class FormWidget : public QWidget, public ui::FormView {
    Q_OBJECT
public:
    FormWidget(ui::Form& form, QtForms& forms);
    ~FormWidget() override;

    ui::Form& Model() const { return form_; }
    QtForms& Service() const { return forms_; }

    void FormChanged(ui::Change what) override;
    void ControlChanged(const ui::Control& control, ui::Change what) override;
    void ControlDestroyed(const ui::Control& control) override;
    void FormDestroyed() override;

    void ShowForm();
    // Hides the window and deletes it once control is back in the event loop and no handler
    // of the form is running (one may wait in a message box or dialog that it opened).
    void Dismiss();

    // Runs a handler for this form's model, unless the form was unloaded meanwhile. The
    // user's input is refused while a modal window other than this one is open: it was
    // typed or clicked before that window came up.
    bool Deliver(ui::Forms::Source source, const std::function<void()>& handler);
    // Enter for the default button, Esc for the cancel button, when the form has one; true
    // when the key was taken. Controls pass on the keys they do not use themselves.
    bool TakeDialogKey(const QKeyEvent& event);
    // The same once control is back in the event loop, so no handler runs inside a widget's
    // signal; refused runs when the event was refused and the form is still shown.
    void Post(ui::Forms::Source source, std::function<void()> handler,
              std::function<void()> refused = {});

    int Px(int twips) const;
    QRect PxRect(const ui::Rect& twips) const;
    int MenuBarHeight() const;
    QWidget* ClientWidget() const;
    // The widget drawing a control (null for timers and menus) and the action of a menu item.
    QWidget* WidgetOf(const ui::Control& control) const;
    QAction* ActionOf(const ui::Control& menuItem) const;
    // The widget that holds a control: the client area or a page of a tab control.
    QWidget* ContainerOf(const ui::Control& control) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyFlags();
    void ApplyGeometry();
    void ApplyWindowState();
    void MeasureFrame();
    bool PlaceFrame();
    void CheckPlaceLater();
    QPoint OnScreen(QPoint framePosition) const;
    void PressDefault();
    void PressCancel();
    QSize FramePixels() const;
    template <class T> static void Remember(std::deque<T>& applied, const T& value);
    template <class T> static bool WasApplied(std::deque<T>& applied, const T& value);
    void ForgetAppliedOnceSettled();

    ui::Form& form_;
    QtForms& forms_;
    bool dead_ = false;
    bool applying_ = false;
    bool closingByModel_ = false;
    // Handlers of this form now running, and a dismissal waiting for them to return.
    int running_ = 0;
    bool dismissPending_ = false;
    // Sizes and positions set from the model, in pixels, the newest last, and when the last
    // was set.
    std::deque<QSize> appliedSizes_;
    std::deque<QPoint> appliedPositions_;
    std::chrono::steady_clock::time_point lastApplied_;
    // Set from showing until the frame stands where the model puts it.
    bool placing_ = false;
    QMenuBar* menuBar_ = nullptr;
    ClientArea* client_ = nullptr;
    std::unique_ptr<MenuBarView> menus_;
    std::map<const ui::Control*, std::unique_ptr<ControlView>> views_;
};

} // namespace qtui
