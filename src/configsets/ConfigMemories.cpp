#include "configsets/ConfigMemories.h"

#include "app/App.h"

void StoreOrClearConfig(App &, int)
{
}

bool AnyConfigSaved(const App &app)
{
    for (int k = 1; k <= 4; ++k) {
        if (app.ConfigSaved[size_t(k)] != 0)
            return true;
    }
    return false;
}
