// The floor for start-up: a bare window of the main window's size, shown until its first
// paint. Whatever the toolkit costs by itself shows here.
#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    bench::UseOffscreenUnlessGiven();
    QApplication app(argc, argv);
    QWidget window;
    bench::FirstPaintReporter reporter(&window);
    window.setFixedSize(602, 272);
    window.show();
    return app.exec();
}
