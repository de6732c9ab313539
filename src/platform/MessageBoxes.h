#pragma once

#include <QString>

// Every modal box the program shows goes through this interface, so that a
// test can script the answers and check each box's exact wording.
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, AbortRetryIgnore };
enum class MsgIcon { None, Exclamation, Question, Information, Critical };
enum class MsgAnswer { OK, Cancel, Yes, No, Abort, Retry, Ignore };

// The title a box shows when its caller gives none.
inline const QString kDefaultBoxTitle = QStringLiteral("QMX81340EVM");

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Shows a modal box and returns the button pressed. Lines of `text` are
    // separated by a carriage return alone; only the display turns them into
    // line breaks. The first button is the default.
    virtual MsgAnswer show(const QString &text, MsgButtons buttons = MsgButtons::OK,
                           const QString &title = kDefaultBoxTitle,
                           MsgIcon icon = MsgIcon::None) = 0;
};

// The real boxes: QMessageBox::exec(), which runs its own event loop so that
// timers keep ticking while a box waits.
class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const QString &text, MsgButtons buttons, const QString &title,
                   MsgIcon icon) override;
};
