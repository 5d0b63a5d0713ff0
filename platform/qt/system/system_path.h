// Paths as the system gives them: bytes, which need not be valid in any encoding. The program's
// calls carry paths as UTF-16 text, so a path's bytes travel in it losslessly: valid UTF-8 as the
// characters it encodes, and each byte that is not part of a valid sequence as the lone
// surrogate U+DC00 plus the byte, which no real character is.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

QString SystemPathText(const QByteArray& path);
QByteArray SystemPathBytes(QStringView text);

// Where a chain of symbolic links ends: the path itself when it is no link. Relative targets
// are taken from the link's folder.
QByteArray FinalLinkTarget(const QByteArray& path);

QByteArray FolderOf(const QByteArray& path); // "/" for a file at the top
bool FolderOfFileIsThere(QStringView path);  // the path as SystemPathText gives it
QByteArray FileNameOf(const QByteArray& path);

// The folder and the folders above it, each made as the umask allows when missing; true when the
// folder is there in the end.
bool MakeFolderPath(const QByteArray& folder);

// Every byte written, through interruptions; false on the first failed write.
bool WriteAllBytes(int fd, const char* data, qsizetype size);
