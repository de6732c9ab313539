// The panel's configuration-memory option buttons and the current mark.

#include "panel/frmDisplay.h"

#include "app/App.h"

void frmDisplay::SetCurrentConfig(int)
{
}

void frmDisplay::optConfig_Click(int)
{
}
