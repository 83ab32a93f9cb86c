// The help button opens the About window.
#include "gui/about_window.h"
#include "gui/main_window.h"
#include "gui/url_opener.h"

void frmTarnvel::cmdHelp_Click() {
    UrlOpener desktop;
    // Built for this opening only: the window loads afresh every time and is gone once closed.
    frmAbout about(*this, urlOpener_ != nullptr ? *urlOpener_ : desktop);
    about.Form_Load();
    about.exec();
}
