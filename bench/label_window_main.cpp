// A reference between the floor and the main window: the bare window with one caption in
// it. Whatever text costs the toolkit (finding, loading and shaping a font) shows here.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    bench::UseOffscreenUnlessGiven();
    QApplication app(argc, argv);
    QWidget window;
    bench::FirstPaintReporter reporter(&window);
    window.setFixedSize(602, 272);
    QLabel caption(QStringLiteral("Radio Format"), &window);
    caption.move(12, 16);
    window.show();
    return app.exec();
}
