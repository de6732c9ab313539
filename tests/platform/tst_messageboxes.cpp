/*
 * Drives real message boxes from inside the event loop that runs while they are open. Because
 * show() returns only with the answer, the tests queue a zero-delay timer before calling it; the
 * timer finds the open box among the top-level widgets and presses its keys or buttons. What the
 * timer sees is captured by reference and compared after show() has returned.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Passes over hidden boxes and returns null when none is visible.
QMessageBox *openBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Compares captions without the mnemonic ampersand, so "&Retry" is found as "Retry"; null when no
// button matches.
QAbstractButton *buttonNamed(QMessageBox *box, const QString &caption)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text().remove(QLatin1Char('&')) == caption)
            return b;
    }
    return nullptr;
}

} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void escapeDoesNotAnswer_data();
    void escapeDoesNotAnswer();
    void escapeCancels();
    void textAndDefault();
};

void TestMessageBoxes::escapeDoesNotAnswer_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("abort/retry/ignore") << int(MsgButtons::AbortRetryIgnore) << "Retry"
                                        << int(MsgAnswer::Retry);
    QTest::newRow("yes/no") << int(MsgButtons::YesNo) << "Yes" << int(MsgAnswer::Yes);
}

// Neither Escape nor close() may end a box without a Cancel button.
void TestMessageBoxes::escapeDoesNotAnswer()
{
    QFETCH(int, buttons);
    QFETCH(QString, press);
    QFETCH(int, answer);
    bool stillOpenAfterEscape = false;
    QTimer::singleShot(0, [&] {
        QMessageBox *box = openBox();
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        // The second timer lets the event loop act on Escape and close() before the box is looked
        // at; the QPointer is null if the box was destroyed meanwhile.
        QTimer::singleShot(0, [&, box = QPointer<QMessageBox>(box)] {
            stillOpenAfterEscape = box && box->isVisible();
            if (!box)
                return;
            QAbstractButton *b = buttonNamed(box, press);
            QVERIFY(b);
            b->click();
        });
    });
    QtMessageBoxes boxes;
    const MsgAnswer got = boxes.show(QStringLiteral("Question?"), MsgButtons(buttons),
                                     QStringLiteral("Warning..."), MsgIcon::None);
    QVERIFY(stillOpenAfterEscape);
    QCOMPARE(int(got), answer);
}

void TestMessageBoxes::escapeCancels()
{
    QTimer::singleShot(0, [] {
        QMessageBox *box = openBox();
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QtMessageBoxes boxes;
    // With Cancel among the buttons, one Escape ends the box and counts as Cancel.
    QCOMPARE(boxes.show(QStringLiteral("Overwrite?"), MsgButtons::YesNoCancel, kDefaultBoxTitle,
                        MsgIcon::Exclamation),
             MsgAnswer::Cancel);
}

void TestMessageBoxes::textAndDefault()
{
    QString shownText;
    QString defaultCaption;
    QTimer::singleShot(0, [&] {
        QMessageBox *box = openBox();
        QVERIFY(box);
        shownText = box->text();
        defaultCaption = box->defaultButton()->text().remove(QLatin1Char('&'));
        box->defaultButton()->click();
    });
    QtMessageBoxes boxes;
    // The carriage return must reach the box as a newline, and Abort must be the default button.
    QCOMPARE(boxes.show(QStringLiteral("line one\rline two"), MsgButtons::AbortRetryIgnore,
                        kDefaultBoxTitle, MsgIcon::None),
             MsgAnswer::Abort);
    QCOMPARE(shownText, QStringLiteral("line one\nline two"));
    QCOMPARE(defaultCaption, QStringLiteral("Abort"));
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
