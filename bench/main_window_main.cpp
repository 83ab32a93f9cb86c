// Start-up of the calculator as main() runs it, ended at the main window's first paint.
#include "first_paint.h"
#include "gui/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    bench::UseOffscreenUnlessGiven();
    QApplication app(argc, argv);
    frmTarnvel window;
    bench::FirstPaintReporter reporter(&window);
    window.Form_Load();
    return app.exec();
}
