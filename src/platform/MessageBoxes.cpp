#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

ButtonSet buttonSet(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK:
        return {QMessageBox::Ok, QMessageBox::Ok};
    case MsgButtons::OKCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
    case MsgButtons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    case MsgButtons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
    case MsgButtons::AbortRetryIgnore:
        return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
                QMessageBox::Abort};
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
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

MsgAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Abort:
        return MsgAnswer::Abort;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    case QMessageBox::Ignore:
        return MsgAnswer::Ignore;
    default:
        return MsgAnswer::OK;
    }
}

} // namespace

MsgAnswer QtMessageBoxes::show(const QString &text, MsgButtons buttons, const QString &title,
                               MsgIcon icon)
{
    const ButtonSet set = buttonSet(buttons);
    QMessageBox box(qtIcon(icon), title, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    set.buttons, QApplication::activeWindow());
    box.setDefaultButton(set.defaultButton);
    // A box without Cancel still closes from its title bar; treat that like
    // the last button, as the boxes of the original platform did.
    return answerOf(box.exec());
}
