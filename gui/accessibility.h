// The main window for keyboard and screen-reader users: the order in which Tab visits the
// controls, and names and descriptions for controls whose caption does not say what they are.
#pragma once

class frmTarnvel;

// Called once from the window's constructor, after every control exists.
void SetUpAccessibility(frmTarnvel& window);
