/*
 * Draws a form's shapes and lines with widgets that only paint and let mouse events through to
 * what lies beneath. Each widget keeps a reference to its model object and reads colours, border
 * and figure from it at paint time, so a change in the model needs no more than an update() call.
 * A line also needs its two ends in widget coordinates, and SyncGeometry works these out and
 * stores them before it asks for a repaint.
 */
#include "qtui/ControlViews.h"
#include "qtui/FormWidget.h"
#include "ui/Shape.h"

#include <QPainter>
#include <algorithm>

namespace qtui {

namespace {

QColor ToQColor(const ui::Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

class ShapeWidget : public QWidget {
public:
    ShapeWidget(const ui::Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int border = std::max(1, shape_.BorderWidth());
        painter.setPen(QPen(ToQColor(shape_.BorderColor()), border));
        // Without an opaque back style and a back colour the painter keeps its default of no
        // brush, so only the outline is drawn and what lies behind shows through.
        if (shape_.BackStyle() == ui::BackStyle::Opaque && shape_.BackColor()) {
            painter.setBrush(ToQColor(*shape_.BackColor()));
        }
        // The pen straddles the edge it draws, so the area shrinks by half a pen on each side to
        // keep the outline inside the widget. A border of 3 moves left and top in by 1 and right
        // and bottom by 2.
        QRect area = rect().adjusted(border / 2, border / 2, -(border + 1) / 2, -(border + 1) / 2);
        const bool square = shape_.Figure() == ui::ShapeKind::Square ||
                            shape_.Figure() == ui::ShapeKind::Circle ||
                            shape_.Figure() == ui::ShapeKind::RoundedSquare;
        if (square) {
            // The figure fills the largest centred square: an area of 100 by 60 gives a side of
            // 60.
            const int side = std::min(area.width(), area.height());
            area = QRect(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        }
        switch (shape_.Figure()) {
        case ui::ShapeKind::Oval:
        case ui::ShapeKind::Circle:
            painter.drawEllipse(area);
            break;
        case ui::ShapeKind::RoundedRectangle:
        case ui::ShapeKind::RoundedSquare:
            painter.drawRoundedRect(area, 8, 8);
            break;
        case ui::ShapeKind::Rectangle:
        case ui::ShapeKind::Square:
            painter.drawRect(area);
            break;
        }
    }

private:
    const ui::Shape& shape_;
};

class LineWidget : public QWidget {
public:
    LineWidget(const ui::Line& line, QWidget* parent) : QWidget(parent), line_(line) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPoint from;
    QPoint to;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(ToQColor(line_.BorderColor()), std::max(1, line_.BorderWidth())));
        painter.drawLine(from, to);
    }

private:
    const ui::Line& line_;
};

} // namespace

ShapeView::ShapeView(FormWidget& owner, ui::Shape& shape, QWidget* parent)
    : ControlView(owner, shape), widget_(new ShapeWidget(shape, parent)) {}

QWidget* ShapeView::Widget() const {
    return widget_;
}

void ShapeView::SyncOwn(ui::Change) {
    widget_->update();
}

LineView::LineView(FormWidget& owner, ui::Line& line, QWidget* parent)
    : ControlView(owner, line), line_(line), widget_(new LineWidget(line, parent)) {}

QWidget* LineView::Widget() const {
    return widget_;
}

void LineView::SyncOwn(ui::Change) {
    widget_->update();
}

void LineView::SyncGeometry() {
    ControlView::SyncGeometry();
    const QPoint a(owner_.Px(line_.X1()), owner_.Px(line_.Y1()));
    const QPoint b(owner_.Px(line_.X2()), owner_.Px(line_.Y2()));
    const int pen = std::max(1, line_.BorderWidth());
    // Normalizing lets the line run in either direction, and the margin of one pen width keeps
    // thick or level lines from being clipped. Ends (10,20) and (50,20) with a pen of 2 give a box
    // starting at (8,18), so from becomes (2,2) and to becomes (42,2).
    const QRect box = QRect(a, b).normalized().adjusted(-pen, -pen, pen, pen);
    widget_->setGeometry(box);
    auto* drawn = static_cast<LineWidget*>(widget_);
    drawn->from = a - box.topLeft();
    drawn->to = b - box.topLeft();
    widget_->update();
}

} // namespace qtui
