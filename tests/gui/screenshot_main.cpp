// Renders the main window, or the find window with what it finds for a frequency, to a PNG
// for looking at the layout:
//   tarnvel_screenshot OUT.png [FORMAT [BAND [power [CLASS]]]]
//   tarnvel_screenshot --find FREQUENCY OUT.png
#include "gui/find_dialog.h"
#include "gui/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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
    if (QByteArray(argv[1]) == "--find") {
        if (argc < 4) {
            return 2;
        }
        window.cmdFind_Click();
        window.findWindow()->txtFrequency->setText(QString::fromLocal8Bit(argv[2]));
        // The table lays out its rows in a second round of events.
        app.processEvents();
        app.processEvents();
        return window.findWindow()->grab().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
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
