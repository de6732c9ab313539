#pragma once

#include <QtGlobal>

class CommandButton3D;
class ListBox;
class QLineEdit;
class QPushButton;
class Slider;

// The controls and timing values of one LED flasher section, so that both
// flashers share one set of handlers.
struct LedSection {
    int number;   // 1 or 2
    qint16 onReg; // LEDn_ON: on-time code, low mode digit in bit 7
    qint16 perReg; // LEDn_PER: period code, high mode digit in bit 7
    ListBox *mode;
    Slider *on;
    Slider *period;
    QLineEdit *onText;
    QLineEdit *periodText;
    QLineEdit *rate;
    QPushButton *duty;
    CommandButton3D *read;
    CommandButton3D *write;
    double &onTime;        // ms
    double &periodSeconds; // s
};
