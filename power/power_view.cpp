// The power view: the power classes of the format and band, and their maximum output power.
#include "main_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "channel_box.h"
#include "scale_frame.h"

void frmTarnvel::cmdPower_Click() {
    optPower_Click();
}

void frmTarnvel::optPower_Click() {
    optPower->setChecked(true);
    frmFreq->hide();
    frmChan->hide();
    frmPower->show();
    frmPwrClass->show();
    txtULChan->setEnabled(false);
    txtChan->setEnabled(false);
    sbChannel->setEnabled(false);
    lblUL->hide();
    lblDL->hide();
    lblValidChannels->hide();
    ShowPowerView();
}

void frmTarnvel::ShowPowerView() {
    ShowMaxOutputPower();
}

void frmTarnvel::optPC_Click(int index) {
    s_.PowerClass = optPC[static_cast<std::size_t>(index)]->text();
    ShowMaxOutputPower();
}

void frmTarnvel::ShowMaxOutputPower() {}
