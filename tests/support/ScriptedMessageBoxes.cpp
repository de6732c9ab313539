/*
 * Checks each box the code under test shows against a queue that expect fills beforehand, and
 * answers from that queue. A differing box or an empty queue is reported to QTest and kept as text
 * in failures, and show still has an answer to give.
 */
#include "ScriptedMessageBoxes.h"

#include <QTest>

namespace {
QString describe(const ScriptedMessageBoxes::Box &box)
{
    return QStringLiteral("\"%1\" buttons=%2 title=\"%3\" icon=%4")
        .arg(QString(box.text).replace(QLatin1Char('\r'), QStringLiteral("<CR>")))
        .arg(int(box.buttons))
        .arg(box.title)
        .arg(int(box.icon));
}

MsgAnswer firstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Ignore; // never end the test program by surprise
    default:
        return MsgAnswer::OK;
    }
}
} // namespace

void ScriptedMessageBoxes::expect(const QString &text, MsgAnswer answer, MsgButtons buttons,
                                  const QString &title, MsgIcon icon)
{
    pending_.append({text, buttons, title, icon, answer});
}

MsgAnswer ScriptedMessageBoxes::show(const QString &text, MsgButtons buttons,
                                     const QString &title, MsgIcon icon)
{
    // The fallback answer holds only when nothing is queued; a scripted answer replaces it below.
    Box box{text, buttons, title, icon, firstButton(buttons)};
    shown.append(box);
    if (pending_.isEmpty()) {
        const QString failure = QStringLiteral("unexpected box: ") + describe(box);
        failures.append(failure);
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
    } else {
        // Taken off even when it differs, so one wrong box does not shift the later comparisons.
        const Box want = pending_.takeFirst();
        if (want.text != text || want.buttons != buttons || want.title != title
            || want.icon != icon) {
            const QString failure = QStringLiteral("box differs:\n   shown    ") + describe(box)
                                    + QStringLiteral("\n   expected ") + describe(want);
            failures.append(failure);
            QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
        }
        box.answer = want.answer;
    }
    // Runs after the queue entry is gone, so a box shown from inside the callback is matched
    // against the next expected one.
    if (whileShown)
        whileShown(box);
    return box.answer;
}
