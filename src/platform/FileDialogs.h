#pragma once

#include <QString>

class QWidget;

// The file-open and file-save dialogs. An empty name means the user
// cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString getOpenFileName(QWidget *parent, const QString &title,
                                    const QString &fileName, const QString &filter) = 0;
    virtual QString getSaveFileName(QWidget *parent, const QString &title,
                                    const QString &fileName, const QString &filter) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    QString getOpenFileName(QWidget *parent, const QString &title, const QString &fileName,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &title, const QString &fileName,
                            const QString &filter) override;
};
