#pragma once

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// What the printer set-up dialog showed.
struct SeenPrinterDialog {
    QString title;
    QStringList items;   // the list's texts, in order
    QString selected;    // the item selected when it opened
    QStringList buttons; // the buttons' captions, without '&'
};

// Acts as the user in the next printer set-up dialog that opens, while
// this object lives: notes what the dialog shows, clicks the printer named
// `pick` (none: leaves the selection), then presses the button captioned
// `press`, or, for "double-click", double-clicks the printer instead.
class PrinterDialogUser {
public:
    PrinterDialogUser(const QString &pick, const QString &press) : pick_(pick), press_(press)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { lookForDialog(); });
        timer_.start();
    }
    PrinterDialogUser(const PrinterDialogUser &) = delete;
    PrinterDialogUser &operator=(const PrinterDialogUser &) = delete;

    SeenPrinterDialog seen;
    bool acted = false;

private:
    void lookForDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            QListWidget *list =
                dialog ? dialog->findChild<QListWidget *>(QStringLiteral("printerList")) : nullptr;
            if (list && dialog->isVisible()) {
                timer_.stop();
                act(dialog, list);
                return;
            }
        }
    }

    void act(QDialog *dialog, QListWidget *list)
    {
        acted = true;
        seen.title = dialog->windowTitle();
        for (int i = 0; i < list->count(); ++i)
            seen.items << list->item(i)->text();
        seen.selected = list->currentItem() ? list->currentItem()->text() : QString();
        QPushButton *pressed = nullptr;
        for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
            seen.buttons << b->text().remove(QLatin1Char('&'));
            if (seen.buttons.last() == press_)
                pressed = b;
        }
        QListWidgetItem *picked = nullptr;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == pick_)
                picked = list->item(i);
        }
        if (picked) {
            const QPoint at = list->visualItemRect(picked).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            if (press_ == QLatin1String("double-click"))
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
        if (pressed)
            pressed->click();
        // A dialog left open would hold the test: close it as Escape would.
        if (dialog->isVisible())
            dialog->reject();
    }

    QString pick_;
    QString press_;
    QTimer timer_;
};
