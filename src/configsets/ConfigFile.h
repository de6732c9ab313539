#pragma once

class App;
class QString;

// The configuration file: all four memories, saved and loaded.
void SaveFile(App &app, const QString &Name);
void LoadFile(App &app, const QString &Name);
