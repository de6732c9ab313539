#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QStringList>
#include <functional>

// Message boxes for tests: each box must match the next expected one
// exactly (text, buttons, title, icon) and gets its scripted answer. An
// unexpected or different box fails the running test.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    struct Box {
        QString text;
        MsgButtons buttons = MsgButtons::OK;
        QString title = kDefaultBoxTitle;
        MsgIcon icon = MsgIcon::None;
        MsgAnswer answer = MsgAnswer::OK;
    };

    void expect(const QString &text, MsgAnswer answer = MsgAnswer::OK,
                MsgButtons buttons = MsgButtons::OK, const QString &title = kDefaultBoxTitle,
                MsgIcon icon = MsgIcon::None);

    MsgAnswer show(const QString &text, MsgButtons buttons, const QString &title,
                   MsgIcon icon) override;

    // Runs while a box "waits", as the event loop of a real box would let
    // a timer tick in.
    std::function<void(const Box &)> whileShown;

    bool allShown() const { return pending_.isEmpty(); }
    QList<Box> shown;
    QStringList failures;

private:
    QList<Box> pending_;
};
