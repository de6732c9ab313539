#include "platform/PrinterDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<QString> QtPrinterDialogs::choosePrinter(QWidget *parent,
                                                       const PrinterList &printers,
                                                       const QString &current)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    auto *label = new QLabel(QStringLiteral("Print the register report on:"), &dialog);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("printerList"));
    label->setBuddy(list);
    const QString selected = printers.names.contains(current) ? current : printers.defaultName;
    for (const QString &name : printers.names) {
        const bool isDefault = name == printers.defaultName;
        auto *item = new QListWidgetItem(
            isDefault ? name + QStringLiteral(" (default)") : name, list);
        item->setData(Qt::UserRole, name);
        if (name == selected)
            list->setCurrentItem(item);
    }
    if (!list->currentItem())
        list->setCurrentRow(0);

    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("Use Printer"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->data(Qt::UserRole).toString();
}
