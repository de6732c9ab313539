#pragma once

class App;

// The File menu's Config 1..4: store, overwrite or clear memory Index.
void StoreOrClearConfig(App &app, int Index);
// True when any of the four memories is in use.
bool AnyConfigSaved(const App &app);

// Memory k := the present register values. Neither the chip nor the flags
// are touched.
void StorePresentRegisters(App &app, int k);
// Ticks the menu item Config k, or removes its tick.
void SetConfigTick(App &app, int k, bool ticked);
// Option buttons 1..4 as the current-configuration marks say: the panel
// shows the current memory again, or none.
void ShowCurrentConfigOption(App &app);

// A memory number the memories have.
inline bool isConfigIndex(int k)
{
    return k >= 1 && k <= 4;
}
