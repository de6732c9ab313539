#pragma once

#include <QString>

class QWidget;

// How a file dialog opens: its title, the name in its name box, the filter
// list in Qt's syntax (";;" between entries) with the entry shown first, the
// extension (without the dot) added to a name typed without one, and whether
// the dialog itself asks before a save over an existing file.
struct FileDialogSetup {
    QString title;
    QString fileName;
    QString filter;
    QString selectedFilter;
    QString defaultSuffix;
    bool confirmOverwrite = true;
};

// The file-open and file-save dialogs. An empty name means the user
// cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString getOpenFileName(QWidget *parent, const QString &title,
                                    const QString &fileName, const QString &filter) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &title,
                                    const QString &fileName, const QString &filter) = 0;

    // The same dialogs with the whole set-up. Dialogs that cannot preselect
    // a filter or complete an extension show the plain form.
    virtual QString openFile(QWidget *parent, const FileDialogSetup &setup)
    {
        return getOpenFileName(parent, setup.title, setup.fileName, setup.filter);
    }
    virtual QString saveFile(QWidget *parent, const FileDialogSetup &setup)
    {
        return getSaveFileName(parent, setup.title, setup.fileName, setup.filter);
    }
};

class QtFileDialogs : public FileDialogs {
public:
    QString getOpenFileName(QWidget *parent, const QString &title, const QString &fileName,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &title, const QString &fileName,
                            const QString &filter) override;
    QString openFile(QWidget *parent, const FileDialogSetup &setup) override;
    QString saveFile(QWidget *parent, const FileDialogSetup &setup) override;
};
