#include "platform/qt/reg_file.h"

#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr DWORD RegSz = 1;
constexpr DWORD RegBinary = 3;
constexpr DWORD RegDword = 4;
const QString Header = QStringLiteral("Windows Registry Editor Version 5.00");

QString DecodeText(const QByteArray& bytes, bool* lossy) {
    if (bytes.startsWith("\xFF\xFE")) {
        if (bytes.size() % 2 != 0) {
            *lossy = true;
        }
        QByteArray body = bytes.mid(2, (bytes.size() - 2) & ~qsizetype{1});
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        QString text = decoder.decode(body);
        *lossy |= decoder.hasError();
        return text;
    }
    QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(body);
    *lossy |= decoder.hasError();
    return text;
}

// Reads a quoted text starting at `at` (on the opening quote); leaves `at` after the closing one.
bool ReadQuoted(const QString& line, qsizetype* at, QString* text) {
    qsizetype i = *at + 1;
    text->clear();
    while (i < line.size()) {
        QChar c = line[i];
        if (c == u'"') {
            *at = i + 1;
            return true;
        }
        if (c == u'\\') {
            if (i + 1 >= line.size() || (line[i + 1] != u'\\' && line[i + 1] != u'"')) {
                return false;
            }
            c = line[i + 1];
            ++i;
        }
        text->append(c);
        ++i;
    }
    return false;
}

bool ReadHexBytes(const QString& text, QByteArray* bytes) {
    bytes->clear();
    if (text.trimmed().isEmpty()) {
        return true;
    }
    for (const QString& part : text.split(u',')) {
        QString digits = part.trimmed();
        bool ok = false;
        uint value = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 2 || digits.isEmpty()) {
            return false;
        }
        bytes->append(static_cast<char>(value));
    }
    return true;
}

QByteArray Utf16Bytes(const QString& text) {
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    bytes.append(2, '\0');
    return bytes;
}

bool ReadData(const QString& data, DWORD* type, QByteArray* bytes) {
    if (data.startsWith(u'"')) {
        qsizetype at = 0;
        QString text;
        if (!ReadQuoted(data, &at, &text) || !data.mid(at).trimmed().isEmpty()) {
            return false;
        }
        *type = RegSz;
        *bytes = Utf16Bytes(text);
        return true;
    }
    if (data.startsWith(QStringLiteral("dword:"), Qt::CaseInsensitive)) {
        QString digits = data.mid(6).trimmed();
        bool ok = false;
        uint value = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 8 || digits.startsWith(u'+') || digits.startsWith(u'-')) {
            return false;
        }
        *type = RegDword;
        bytes->resize(4);
        for (int i = 0; i < 4; ++i) {
            (*bytes)[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        return true;
    }
    if (data.startsWith(QStringLiteral("hex:"), Qt::CaseInsensitive)) {
        *type = RegBinary;
        return ReadHexBytes(data.mid(4), bytes);
    }
    if (data.startsWith(QStringLiteral("hex("), Qt::CaseInsensitive)) {
        qsizetype close = data.indexOf(QStringLiteral("):"));
        bool ok = false;
        QString digits = data.mid(4, close - 4);
        uint value = close > 4 ? digits.toUInt(&ok, 16) : 0;
        if (!ok || digits.size() > 8) {
            return false;
        }
        *type = value;
        return ReadHexBytes(data.mid(close + 2), bytes);
    }
    return false;
}

bool ReadValueLine(const QString& line, RegKey* key) {
    QString name;
    qsizetype at = 0;
    if (line.startsWith(u'@')) {
        at = 1;
    } else if (!ReadQuoted(line, &at, &name)) {
        return false;
    }
    while (at < line.size() && line[at].isSpace()) {
        ++at;
    }
    if (at >= line.size() || line[at] != u'=') {
        return false;
    }
    DWORD type = 0;
    QByteArray bytes;
    if (!ReadData(line.mid(at + 1).trimmed(), &type, &bytes)) {
        return false;
    }
    SetRegValue(*key, name, type, bytes);
    return true;
}

// Joins a hex value's continuation lines ("...,\" followed by more bytes) into one line.
QStringList LogicalLines(const QString& text) {
    QStringList lines;
    QString pending;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        QString trimmed = line.trimmed();
        if (!pending.isEmpty()) {
            trimmed = pending + trimmed;
            pending.clear();
        }
        if (trimmed.endsWith(u'\\') &&
            trimmed.contains(QStringLiteral("=hex"), Qt::CaseInsensitive)) {
            trimmed.chop(1);
            pending = trimmed;
            continue;
        }
        lines.append(trimmed);
    }
    if (!pending.isEmpty()) {
        lines.append(pending);
    }
    return lines;
}

QString Quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

// The text of a REG_SZ value when it can be written as "text": whole UTF-16 units, one final
// 0 at most, and nothing that would break the line.
bool PlainText(const QByteArray& data, QString* text) {
    if (data.size() % 2 != 0) {
        return false;
    }
    QString units =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()), data.size() / 2);
    if (units.endsWith(QChar(u'\0'))) {
        units.chop(1);
    }
    if (units.contains(QChar(u'\0')) || units.contains(u'\n') || units.contains(u'\r')) {
        return false;
    }
    *text = units;
    return true;
}

QString HexData(const QString& prefix, const QByteArray& data) {
    QString out = prefix;
    qsizetype lineLength = out.size();
    for (qsizetype i = 0; i < data.size(); ++i) {
        QString byte = QStringLiteral("%1").arg(static_cast<uchar>(data[i]), 2, 16, QChar(u'0'));
        if (i + 1 < data.size()) {
            byte += u',';
        }
        if (lineLength + byte.size() > 78 && i > 0) {
            out += QStringLiteral("\\\n  ");
            lineLength = 2;
        }
        out += byte;
        lineLength += byte.size();
    }
    return out;
}

QString FormatValue(const RegValue& value) {
    QString line = (value.name.isEmpty() ? QStringLiteral("@") : Quoted(value.name)) + u'=';
    QString text;
    if (value.type == RegSz && PlainText(value.data, &text)) {
        return line + Quoted(text);
    }
    if (value.type == RegDword && value.data.size() == 4) {
        DWORD number = 0;
        for (int i = 3; i >= 0; --i) {
            number = (number << 8) | static_cast<uchar>(value.data[i]);
        }
        return line + QStringLiteral("dword:%1").arg(number, 8, 16, QChar(u'0'));
    }
    QString prefix = value.type == RegBinary ? QStringLiteral("hex:")
                                             : QStringLiteral("hex(%1):").arg(value.type, 0, 16);
    return HexData(line + prefix, value.data);
}

QString NormalisedPath(QString path) {
    QStringList parts = path.split(u'\\', Qt::SkipEmptyParts);
    for (QString& part : parts) {
        part = part.trimmed();
    }
    parts.removeAll(QString());
    return parts.join(u'\\');
}

} // namespace

RegDocument ParseRegFile(const QByteArray& bytes) {
    RegDocument document;
    const QStringList lines = LogicalLines(DecodeText(bytes, &document.lossy));
    bool headerSeen = false;
    RegKey* key = nullptr;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        if (!headerSeen) {
            headerSeen = true;
            if (line == Header || line == u"REGEDIT4") {
                continue;
            }
            document.lossy = true;
        }
        if (line.startsWith(u'[')) {
            QString path =
                line.endsWith(u']') ? NormalisedPath(line.mid(1, line.size() - 2)) : QString();
            key = nullptr;
            if (path.isEmpty() || path.startsWith(u'-') || !path.startsWith(u"HKEY_")) {
                document.lossy = true;
                continue;
            }
            key = FindRegKey(document, path);
            if (!key) {
                document.keys.push_back({path, {}});
                key = &document.keys.back();
            }
            continue;
        }
        if (!key || !ReadValueLine(line, key)) {
            document.lossy = true;
        }
    }
    return document;
}

QByteArray FormatRegFile(const RegDocument& document) {
    QString text = Header + u'\n';
    for (const RegKey& key : document.keys) {
        text += QStringLiteral("\n[") + key.path + QStringLiteral("]\n");
        for (const RegValue& value : key.values) {
            text += FormatValue(value) + u'\n';
        }
    }
    return text.toUtf8();
}

RegKey* FindRegKey(RegDocument& document, const QString& path) {
    const QString wanted = NormalisedPath(path);
    for (RegKey& key : document.keys) {
        if (key.path.compare(wanted, Qt::CaseInsensitive) == 0) {
            return &key;
        }
    }
    return nullptr;
}

RegValue* FindRegValue(RegKey& key, const QString& name) {
    for (RegValue& value : key.values) {
        if (value.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &value;
        }
    }
    return nullptr;
}

void SetRegValue(RegKey& key, const QString& name, DWORD type, const QByteArray& data) {
    if (RegValue* value = FindRegValue(key, name)) {
        value->type = type;
        value->data = data;
    } else {
        key.values.push_back({name, type, data});
    }
}
