// The modal About window: the program's name, version and version date, its maker, and a link
// to the maker's terms of use. It is built afresh for every opening and gone once closed.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QUrl;
class UrlOpener;
class frmTarnvel;

// The maker's terms-of-use page. Its host is chosen when the program is configured.
QUrl TermsOfUseUrl();

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // The version texts are read from owner on load; the link is handed to opener.
    frmAbout(frmTarnvel& owner, UrlOpener& opener);

    void Form_Load();
    void lblTermsLink_Click();
    void cmdOK_Click();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* lblTermsLink = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();

    const frmTarnvel& owner_;
    UrlOpener& opener_;
};
