// The two pop-up menus that copy a shown frequency to the clipboard.
#include "main_window.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace {
void CopyCaption(const QLabel* label) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(label->text());
}
} // namespace

void frmTarnvel::lblFwdFreq_MouseUp() {
    mnuCopyDL->popup(QCursor::pos());
}

void frmTarnvel::lblRevFreq_MouseUp() {
    mnuCopyUL->popup(QCursor::pos());
}

void frmTarnvel::mnuCopyDLFreq_Click() {
    CopyCaption(lblFwdFreq);
}

void frmTarnvel::mnuCopyULFreq_Click() {
    CopyCaption(lblRevFreq);
}
