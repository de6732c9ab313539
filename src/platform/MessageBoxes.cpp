#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct ButtonSpec {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
};

QList<ButtonSpec> buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK:
        return {{QMessageBox::Ok, MsgAnswer::OK}};
    case MsgButtons::OKCancel:
        return {{QMessageBox::Ok, MsgAnswer::OK}, {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::YesNo:
        return {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}};
    case MsgButtons::YesNoCancel:
        return {{QMessageBox::Yes, MsgAnswer::Yes},
                {QMessageBox::No, MsgAnswer::No},
                {QMessageBox::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgAnswer::Abort},
                {QMessageBox::Retry, MsgAnswer::Retry},
                {QMessageBox::Ignore, MsgAnswer::Ignore}};
    }
    return {{QMessageBox::Ok, MsgAnswer::OK}};
}

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Where a box has no Cancel button, Escape and the title bar's close box
// must not pick an answer: Qt would take No or Abort for them, and those
// end the program from the detection questions and the communication
// dialog. Buttons in the action role leave the box no escape button.
bool hasCancel(MsgButtons buttons)
{
    return buttons == MsgButtons::OKCancel || buttons == MsgButtons::YesNoCancel
           || buttons == MsgButtons::OK;
}

} // namespace

MsgAnswer QtMessageBoxes::show(const QString &text, MsgButtons buttons, const QString &title,
                               MsgIcon icon)
{
    QMessageBox box(qtIcon(icon), title, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, QApplication::activeWindow());
    const QList<ButtonSpec> specs = buttonsOf(buttons);
    QList<QAbstractButton *> added;
    for (const ButtonSpec &spec : specs) {
        if (hasCancel(buttons)) {
            added.append(box.addButton(spec.button));
        } else {
            QPushButton *standard = box.addButton(spec.button);
            const QString caption = standard->text();
            box.removeButton(standard);
            delete standard;
            added.append(box.addButton(caption, QMessageBox::ActionRole));
        }
    }
    // The first button is the default.
    box.setDefaultButton(qobject_cast<QPushButton *>(added.first()));
    box.exec();
    const qsizetype chosen = added.indexOf(box.clickedButton());
    if (chosen >= 0)
        return specs.at(chosen).answer;
    // Closed without a button (only boxes with a Cancel, or the OK box).
    return buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::Cancel;
}
