#include "platform/FileDialogs.h"

#include <QFileDialog>

QString QtFileDialogs::getOpenFileName(QWidget *parent, const QString &title,
                                       const QString &fileName, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, fileName, filter);
}

QString QtFileDialogs::getSaveFileName(QWidget *parent, const QString &title,
                                       const QString &fileName, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, fileName, filter);
}
