// Renders the main window to a PNG for looking at the layout:
//   tarnvel_screenshot OUT.png [FORMAT [BAND [power [CLASS]]]]
#include "gui/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    frmTarnvel window;
    window.Form_Load();
    if (argc > 2) {
        window.cmbRadioFormat->setCurrentText(QString::fromLocal8Bit(argv[2]));
    }
    if (argc > 3) {
        window.cmbBand->setCurrentText(QString::fromLocal8Bit(argv[3]));
    }
    if (argc > 4 && QByteArray(argv[4]) == "power") {
        window.cmdPower->click();
        for (auto* option : window.optPC) {
            if (argc > 5 && option->text() == QString::fromLocal8Bit(argv[5])) {
                option->click();
            }
        }
    }
    app.processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
