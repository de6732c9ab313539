#pragma once

// What assistive tools see of the controls whose Qt defaults answer a tool
// otherwise than the pointer: Qt's toggle action on a selected option button
// does nothing where a click runs its handler, and Qt's slider takes a value
// while it is disabled. Installed once, by the first such control.
void installControlAccessibility();
