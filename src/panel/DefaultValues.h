#pragma once

class App;

// The panel's start values (the main window's DefaultValues): builds the
// register table, then fills the panel's lists and start selections.
void DefaultValues(App &app);
