// Lines and rectangles placed in twips, and the containers that paint them. They are plain
// objects rather than widgets so that tests read exactly the coordinates that are painted.
#pragma once

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QObject>
#include <QWidget>

class QPainter;

constexpr double kTwipsPerPixel = 15.0;

class TwipsLine : public QObject {
    Q_OBJECT
    Q_PROPERTY(float X1 READ X1 WRITE setX1)
    Q_PROPERTY(float Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(float X2 READ X2 WRITE setX2)
    Q_PROPERTY(float Y2 READ Y2 WRITE setY2)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
public:
    TwipsLine(const QString& name, QWidget* canvas, float x1, float y1, float x2, float y2,
              QColor color, double widthPixels = 1.0);

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    bool Visible() const { return visible_; }
    QColor Colour() const { return color_; }
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);
    void setVisible(bool v);
    void setColour(const QColor& colour);

    void paint(QPainter& painter) const;

private:
    void changed();
    float x1_, y1_, x2_, y2_;
    bool visible_ = true;
    QColor color_;
    double widthPixels_;
};

class TwipsShape : public QObject {
    Q_OBJECT
    Q_PROPERTY(float Left READ Left WRITE setLeft)
    Q_PROPERTY(float Top READ Top WRITE setTop)
    Q_PROPERTY(float Width READ Width WRITE setWidth)
    Q_PROPERTY(float Height READ Height WRITE setHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
public:
    // A transparent fill draws only the border; a transparent border only the fill.
    TwipsShape(const QString& name, QWidget* canvas, float left, float top, float width,
               float height, QColor fill, QColor border = Qt::transparent);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    bool Visible() const { return visible_; }
    QColor BorderColour() const { return border_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void setVisible(bool v);
    void setBorderColour(const QColor& colour);

    void paint(QPainter& painter) const;

private:
    void changed();
    float left_, top_, width_, height_;
    bool visible_ = true;
    QColor fill_, border_;
};

// Paints the twips lines and shapes that are children of the widget, shapes first, in the
// order they were made, under the widget's child widgets.
void PaintTwipsItems(QWidget* canvas);

// A group frame that paints its twips items. Its caption sits on the top border, as the window
// design draws frames, rather than on a band of its own above the border, so that the frame's
// small height goes to what it holds.
class TwipsGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

    // In the frame's own pixels: the rectangle of the border, and the room inside the border
    // below the caption.
    QRect BorderRect() const;
    QRect InnerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A frame without border that paints its twips items.
class TwipsFrame : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A see-through layer over the whole of a frame that paints its own twips items above the
// frame's widgets, and lets the mouse through to them. Raise it once the frame's widgets are
// made.
class TwipsOverlay : public QWidget {
    Q_OBJECT
public:
    explicit TwipsOverlay(QWidget* frame);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Places a widget by the twips of the window design.
void PlaceTwips(QWidget* widget, double left, double top, double width, double height);
void SetLeftTwips(QWidget* widget, double left);
void SetTopTwips(QWidget* widget, double top);
double LeftTwips(const QWidget* widget);
double TopTwips(const QWidget* widget);
double WidthTwips(const QWidget* widget);
