/*
 * Asks the user for one file name through Qt's file dialogs. The plain calls use Qt's static
 * functions; the set-up calls share runDialog, which builds the dialog step by step so that the
 * filter, suffix and overwrite question can be chosen. Each returns an empty string on cancel.
 */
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

namespace {

QString runDialog(QWidget *parent, const FileDialogSetup &setup, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, setup.title, QString(), setup.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // An empty selectedFilter leaves Qt's own choice, the first entry of the list.
    if (!setup.selectedFilter.isEmpty())
        dialog.selectNameFilter(setup.selectedFilter);
    dialog.setDefaultSuffix(setup.defaultSuffix);
    // The option is a negative, so the flag is inverted: confirmOverwrite true leaves Qt's
    // question on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !setup.confirmOverwrite);
    dialog.selectFile(setup.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtFileDialogs::openFile(QWidget *parent, const FileDialogSetup &setup)
{
    return runDialog(parent, setup, QFileDialog::AcceptOpen);
}

QString QtFileDialogs::saveFile(QWidget *parent, const FileDialogSetup &setup)
{
    return runDialog(parent, setup, QFileDialog::AcceptSave);
}
