// The .reg text format the registry is kept in: a header line, [key path] sections and one
// "name"=data line per value (dword:, "text", hex: and hex(type): with \ continuation lines).
#pragma once

#include "platform/types.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct RegValue {
    QString name; // empty for the key's default value, written @
    DWORD type;
    QByteArray data;
};

struct RegKey {
    QString path; // from the root, "HKEY_CURRENT_USER\Software\..."
    std::vector<RegValue> values;
};

struct RegDocument {
    std::vector<RegKey> keys;
    // The text held something that writing the document back would not reproduce: a line that
    // could not be read, a comment, a deletion, a missing header, text that is not valid UTF-8.
    bool lossy = false;
};

// Reads UTF-8 (with or without a byte-order mark) and UTF-16LE with a byte-order mark. Whatever
// can be read is kept; the rest only sets `lossy`.
RegDocument ParseRegFile(const QByteArray& bytes);
QByteArray FormatRegFile(const RegDocument& document); // UTF-8

RegKey* FindRegKey(RegDocument& document, const QString& path);
RegValue* FindRegValue(RegKey& key, const QString& name);
void SetRegValue(RegKey& key, const QString& name, DWORD type, const QByteArray& data);
