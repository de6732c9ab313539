#include "registers/RegisterReport.h"

#include "app/App.h"

void PrintRegisterStatus(App &)
{
}
