#include "panel/DefaultValues.h"

#include "app/App.h"

void DefaultValues(App &app)
{
    app.core.InitRegisterTable();
}
