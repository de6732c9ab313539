#pragma once

class App;

// Prints the register status report on the default printer.
void PrintRegisterStatus(App &app);
