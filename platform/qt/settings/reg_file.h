// The .reg text format the registry is kept in: a header line, [key path] sections and one
// "name"=data line per value (dword:, "text", hex: and hex(type): with \ continuation lines).
#pragma once

#include "platform/system/types.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

struct RegValue {
    QString name; // empty for the key's default value, written @
    DWORD type;
    QByteArray data;
};

struct RegKey {
    QString path; // from the root, "HKEY_CURRENT_USER\Software\..."
    // Complete only through RegKeyValues, FindRegValue and SetRegValue: a key read from a file
    // keeps its value lines as text (checked, and written back as they were) until its values
    // are first wanted.
    std::vector<RegValue> values;
    QHash<QString, std::size_t> byName; // case-folded name -> position, for a key of many values
    std::shared_ptr<const QString> keptText;
    qsizetype keptStart = 0;
    qsizetype keptLength = 0;
};

struct RegDocument {
    std::vector<RegKey> keys;
    QHash<QString, std::size_t> byPath; // case-folded path -> position in `keys`
    // The text held something that writing the document back would not reproduce: a line that
    // could not be read, a comment, a deletion, a missing header, text that is not valid UTF-8.
    bool lossy = false;
};

// Reads UTF-8 (with or without a byte-order mark) and UTF-16LE with a byte-order mark. Whatever
// can be read is kept; the rest only sets `lossy`. Each line costs the same however many keys
// and values come before it, and a key's values are only made when they are first wanted.
RegDocument ParseRegFile(const QByteArray& bytes);
QByteArray FormatRegFile(const RegDocument& document); // UTF-8

// Keys and values are found through the documents' indexes: a pointer stays valid until the next
// key (or value of that key) is added.
RegKey* FindRegKey(RegDocument& document, const QString& path);
RegKey& AddRegKey(RegDocument& document, const QString& path); // the key, made when missing
const std::vector<RegValue>& RegKeyValues(RegKey& key);
RegValue* FindRegValue(RegKey& key, const QString& name);
void SetRegValue(RegKey& key, const QString& name, DWORD type, const QByteArray& data);
void RemoveRegValue(RegKey& key, const QString& name); // nothing when there is no such value
