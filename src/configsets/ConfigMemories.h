#pragma once

class App;

// The File menu's Config 1..4: store, overwrite or clear memory Index.
void StoreOrClearConfig(App &app, int Index);
// True when any of the four memories is in use.
bool AnyConfigSaved(const App &app);
