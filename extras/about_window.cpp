#include "main_window.h"

void frmTarnvel::cmdHelp_Click() {}
