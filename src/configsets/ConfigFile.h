#pragma once

#include <QtGlobal>

class App;
class QByteArray;
class QString;

// The configuration file: all four memories, saved and loaded.
void SaveFile(App &app, const QString &Name);
void LoadFile(App &app, const QString &Name);

// Writes Text into the file image at the 1-based Position as a field of
// exactly Width characters, blanks behind. A longer text is not written:
// a box says which bytes stay empty.
void PutFixedString(App &app, QByteArray &file, const QString &Text, qint32 Position,
                    qint16 Width);

// The base name kept for a chosen file: its last part less the last four
// characters (the extension); a shorter last part is kept whole.
QString configBaseName(const QString &path);
