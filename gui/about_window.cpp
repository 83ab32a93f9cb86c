#include "gui/about_window.h"

#include "gui/focus_outline.h"
#include "gui/main_window.h"
#include "gui/url_opener.h"

#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

QUrl TermsOfUseUrl() {
    return QUrl(
        QStringLiteral("https://%1/en/Terms_of_Use/").arg(QString::fromUtf8(TARNVEL_TERMS_HOST)));
}

namespace {
QLabel* MakeLabel(const char* name, QWidget* parent, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Bold, underlined, in the link colour, with a pointing hand, and reachable with Tab.
void StyleAsLink(QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    // The desktop's link colour: blue on a light desktop, readable on a dark one.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label->setPalette(palette);
    // Room for the focus outline around the words, not across them.
    label->setContentsMargins(3, 2, 3, 2);
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus);
}

bool ActivatesLink(const QKeyEvent* key) {
    return key->modifiers() == Qt::NoModifier &&
           (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Space);
}
} // namespace

frmAbout::frmAbout(frmTarnvel& owner, UrlOpener& opener)
    : QDialog(&owner), owner_(owner), opener_(opener) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tarnvel"));
    // A window does not take its parent's font by itself; the About window reads like the
    // main window.
    setFont(owner.font());

    lblTitle = MakeLabel("lblTitle", this, QStringLiteral("Tarnvel"));
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(font().pointSizeF() * 1.5);
    lblTitle->setFont(titleFont);
    lblVersion = MakeLabel("lblVersion", this, QStringLiteral("Version xxx"));
    lblDescription = MakeLabel("lblDescription", this);

    // A sunken line is the etched pair, a shadow line over a light one, in the desktop's colours.
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    lblDisclaimer = MakeLabel("lblDisclaimer", this,
                              QStringLiteral("This program is provided subject to the Veltmark "));
    lblTermsLink = MakeLabel("lblTermsLink", this, QStringLiteral("Terms of Use"));
    StyleAsLink(lblTermsLink);
    lblTermsLink->setToolTip(TermsOfUseUrl().toString());
    lblTermsLink->installEventFilter(this);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    LayOut();
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmAbout::LayOut() {
    auto* sentence = new QHBoxLayout;
    // The disclaimer's own trailing space and the link's margin part the two.
    sentence->setSpacing(0);
    sentence->addWidget(lblDisclaimer);
    sentence->addWidget(lblTermsLink);
    sentence->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    layout->addWidget(lblDescription);
    layout->addSpacing(4);
    layout->addWidget(Line1);
    layout->addSpacing(4);
    layout->addLayout(sentence);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The window is as large as its texts need, and no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAbout::Form_Load() {
    const CalculatorState& state = owner_.state();
    lblVersion->setText(QStringLiteral("Version ") + state.Ver);
    // The text keeps its carriage return: a label breaks the line at the line feed and draws
    // the carriage return as an unseen space at the end of the first line, so the description
    // shows as exactly two lines.
    lblDescription->setText(QStringLiteral("Veltmark\r\n") + state.Ver_Date);
}

void frmAbout::lblTermsLink_Click() {
    // A failure is not reported and the window stays open.
    opener_.open(TermsOfUseUrl());
}

void frmAbout::cmdOK_Click() {
    accept();
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lblTermsLink) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            lblTermsLink->rect().contains(mouse->position().toPoint())) {
            lblTermsLink_Click();
        }
        return true;
    }
    case QEvent::KeyPress:
        if (ActivatesLink(static_cast<QKeyEvent*>(event))) {
            lblTermsLink_Click();
            return true;
        }
        return false;
    default:
        return PaintWithFocusOutline(lblTermsLink, event);
    }
}
