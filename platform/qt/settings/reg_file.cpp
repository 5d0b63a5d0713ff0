#include "platform/qt/settings/reg_file.h"

#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <memory>

namespace {

constexpr DWORD RegSz = 1;
constexpr DWORD RegBinary = 3;
constexpr DWORD RegDword = 4;
const QString Header = QStringLiteral("Windows Registry Editor Version 5.00");
// A key with no more values than this is searched value by value; a larger one gets an index.
constexpr std::size_t SmallKey = 16;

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

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// One to `most` hex digits, with spaces around them and nothing else.
bool ReadHexNumber(QStringView text, int most, uint* value) {
    text = text.trimmed();
    if (text.isEmpty() || text.size() > most) {
        return false;
    }
    uint number = 0;
    for (QChar c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            return false;
        }
        number = number << 4 | static_cast<uint>(digit);
    }
    *value = number;
    return true;
}

// Reads a quoted text starting at `at` (on the opening quote); leaves `at` after the closing one.
bool ReadQuoted(QStringView line, qsizetype* at, QString* text) {
    qsizetype i = *at + 1;
    text->truncate(0); // keeps its room, for the next line
    while (i < line.size()) {
        // The run up to the next quote or backslash goes over whole.
        qsizetype run = i;
        while (run < line.size() && line[run] != u'"' && line[run] != u'\\') {
            ++run;
        }
        text->append(line.sliced(i, run - i));
        i = run;
        if (i >= line.size()) {
            break;
        }
        if (line[i] == u'"') {
            *at = i + 1;
            return true;
        }
        if (i + 1 >= line.size() || (line[i + 1] != u'\\' && line[i + 1] != u'"')) {
            return false;
        }
        text->append(line[i + 1]);
        i += 2;
    }
    return false;
}

bool ReadHexBytes(QStringView text, QByteArray* bytes) {
    if (text.trimmed().isEmpty()) {
        return true;
    }
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = text.indexOf(u',', start);
        uint value = 0;
        if (!ReadHexNumber(text.sliced(start, (comma < 0 ? text.size() : comma) - start), 2,
                           &value)) {
            return false;
        }
        bytes->append(static_cast<char>(value));
        if (comma < 0) {
            return true;
        }
        start = comma + 1;
    }
}

// One value line read: its name, type and bytes. Kept from line to line, so that checking the
// lines of a key that is never looked at allocates nothing.
struct ValueLine {
    QString name;
    DWORD type = 0;
    QByteArray bytes;
    QString text; // a quoted text before it becomes bytes
};

bool ReadData(QStringView data, ValueLine* value) {
    QByteArray* bytes = &value->bytes;
    bytes->truncate(0);
    if (data.startsWith(u'"')) {
        qsizetype at = 0;
        if (!ReadQuoted(data, &at, &value->text) || !data.sliced(at).trimmed().isEmpty()) {
            return false;
        }
        value->type = RegSz;
        bytes->append(reinterpret_cast<const char*>(value->text.utf16()), value->text.size() * 2);
        bytes->append(2, '\0');
        return true;
    }
    if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        uint number = 0;
        if (!ReadHexNumber(data.sliced(6), 8, &number)) {
            return false;
        }
        value->type = RegDword;
        for (int i = 0; i < 4; ++i) {
            bytes->append(static_cast<char>((number >> (8 * i)) & 0xFF));
        }
        return true;
    }
    if (data.startsWith(u"hex:", Qt::CaseInsensitive)) {
        value->type = RegBinary;
        return ReadHexBytes(data.sliced(4), bytes);
    }
    if (data.startsWith(u"hex(", Qt::CaseInsensitive)) {
        const qsizetype close = data.indexOf(u"):");
        uint type = 0;
        if (close <= 4 || !ReadHexNumber(data.sliced(4, close - 4), 8, &type)) {
            return false;
        }
        value->type = type;
        return ReadHexBytes(data.sliced(close + 2), bytes);
    }
    return false;
}

bool ReadValueLine(QStringView line, ValueLine* value) {
    qsizetype at = 0;
    if (line.startsWith(u'@')) {
        value->name.truncate(0);
        at = 1;
    } else if (!ReadQuoted(line, &at, &value->name)) {
        return false;
    }
    while (at < line.size() && line[at].isSpace()) {
        ++at;
    }
    return at < line.size() && line[at] == u'=' && ReadData(line.sliced(at + 1).trimmed(), value);
}

// Whether the path is written as NormalisedPath would write it: parts neither empty nor with
// spaces around them.
bool IsNormalised(QStringView path) {
    if (path.isEmpty() || path.front() == u'\\' || path.back() == u'\\' || path.front().isSpace() ||
        path.back().isSpace()) {
        return false;
    }
    for (qsizetype at = path.indexOf(u'\\'); at >= 0; at = path.indexOf(u'\\', at + 1)) {
        if (path[at + 1] == u'\\' || path[at + 1].isSpace() || path[at - 1].isSpace()) {
            return false;
        }
    }
    return true;
}

// A path from its parts, without empty parts or spaces around them.
QString NormalisedPath(QStringView path) {
    if (IsNormalised(path)) {
        return path.toString();
    }
    QStringList parts;
    for (QStringView part : path.split(u'\\', Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (!part.isEmpty()) {
            parts.append(part.toString());
        }
    }
    return parts.join(u'\\');
}

// Names compare without case. Most are plain ASCII, folded here without the Unicode tables.
QString IndexName(const QString& text) {
    QString folded(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            return text.toCaseFolded();
        }
        out[i] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    }
    return folded;
}

RegKey& AddNormalisedKey(RegDocument& document, QString path) {
    const qsizetype known = document.byPath.size();
    std::size_t& position = document.byPath[IndexName(path)]; // one look-up, made when missing
    if (document.byPath.size() == known) {
        return document.keys[position];
    }
    position = document.keys.size();
    RegKey& key = document.keys.emplace_back();
    key.path = std::move(path);
    return key;
}

// One line of the text, a hex value's continuation lines ("...,\" followed by more bytes) joined
// into it, and where its first line starts and its last ends in the text.
struct TextLine {
    QStringView text;
    qsizetype start;
    qsizetype end;
};

template <typename Handle> void ForEachLine(QStringView text, const Handle& handle) {
    QString pending;
    qsizetype pendingStart = 0;
    qsizetype pendingEnd = 0;
    qsizetype start = 0;
    // The text's last line break ends its last line; no empty line follows it. A continued line
    // at the end so ends where it ends with or without a final line break.
    while (start < text.size() || (start == 0 && text.isEmpty())) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        QStringView line = text.sliced(start, end - start);
        const qsizetype lineStart = start;
        start = end + 1;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        line = line.trimmed();
        const bool continued = line.endsWith(u'\\') &&
                               (!pending.isEmpty() || line.contains(u"=hex", Qt::CaseInsensitive));
        if (continued) {
            if (pending.isEmpty()) {
                pendingStart = lineStart;
            }
            pending += line.chopped(1);
            pendingEnd = end;
            continue;
        }
        if (!pending.isEmpty()) {
            pending += line;
            handle(TextLine{pending, pendingStart, end});
            pending.clear();
        } else {
            handle(TextLine{line, lineStart, end});
        }
    }
    if (!pending.isEmpty()) {
        handle(TextLine{pending, pendingStart, pendingEnd});
    }
}

void StoreValue(RegKey* key, const ValueLine& value) {
    SetRegValue(*key, value.name, value.type, value.bytes);
}

// Reads the value lines a key kept as text, now that its values are wanted.
void ReadKeptLines(RegKey& key) {
    if (!key.keptText) {
        return;
    }
    const std::shared_ptr<const QString> kept = std::move(key.keptText);
    key.keptText.reset();
    ValueLine value;
    ForEachLine(QStringView(*kept).sliced(key.keptStart, key.keptLength), [&](TextLine line) {
        if (!line.text.isEmpty() && ReadValueLine(line.text, &value)) {
            StoreValue(&key, value);
        }
    });
}

// Most keys of a large file are another program's and are never looked at: their value lines are
// only checked, and kept as text to be written back as they were. A key whose lines cannot all
// be read, or that comes twice, is read into values instead, which leaves out what cannot be read.
class Parser {
  public:
    Parser(RegDocument* document, std::shared_ptr<const QString> text)
        : document_(document), text_(std::move(text)) {}

    void Line(const TextLine& line) {
        if (line.text.isEmpty()) {
            return;
        }
        if (!headerSeen_) {
            headerSeen_ = true;
            if (line.text == Header || line.text == u"REGEDIT4") {
                return;
            }
            document_->lossy = true;
        }
        if (line.text.startsWith(u'[')) {
            KeyLine(line.text);
        } else if (key_ == SIZE_MAX || !TakeValueLine(line)) {
            document_->lossy = true;
        }
    }

    void Finish() { KeepLines(); }

  private:
    RegKey& Key() { return document_->keys[key_]; }

    bool TakeValueLine(const TextLine& line) {
        if (!ReadValueLine(line.text, &value_)) {
            ReadKeptLines(Key()); // the key is read, and the line left out
            keeping_ = false;
            return false;
        }
        if (!keeping_) {
            StoreValue(&Key(), value_);
            return true;
        }
        RegKey& key = Key();
        if (!key.keptText) {
            key.keptText = text_;
            key.keptStart = line.start;
        }
        key.keptLength = line.end - key.keptStart;
        return true;
    }

    void KeepLines() { key_ = SIZE_MAX; }

    void KeyLine(QStringView line) {
        KeepLines();
        QString path =
            line.endsWith(u']') ? NormalisedPath(line.sliced(1, line.size() - 2)) : QString();
        if (path.isEmpty() || path.startsWith(u'-') || !path.startsWith(u"HKEY_")) {
            document_->lossy = true;
            return;
        }
        const std::size_t before = document_->keys.size();
        RegKey& key = AddNormalisedKey(*document_, std::move(path));
        key_ = static_cast<std::size_t>(&key - document_->keys.data());
        keeping_ = document_->keys.size() > before;
        if (!keeping_) {
            ReadKeptLines(key); // a second section of a key is added to its values
        }
    }

    RegDocument* document_;
    std::shared_ptr<const QString> text_;
    bool headerSeen_ = false;
    std::size_t key_ = SIZE_MAX; // the key the value lines belong to
    bool keeping_ = false;       // its lines are kept as text
    ValueLine value_;
};

void AppendQuoted(QString* out, const QString& text) {
    out->append(u'"');
    for (QChar c : text) {
        if (c == u'\\' || c == u'"') {
            out->append(u'\\');
        }
        out->append(c);
    }
    out->append(u'"');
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

void AppendHexData(QString* out, qsizetype lineStart, const QByteArray& data) {
    static constexpr char16_t Digits[] = u"0123456789abcdef";
    qsizetype lineLength = out->size() - lineStart;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto byte = static_cast<uchar>(data[i]);
        const bool last = i + 1 == data.size();
        const qsizetype width = last ? 2 : 3;
        if (lineLength + width > 78 && i > 0) {
            out->append(u"\\\n  ");
            lineLength = 2;
        }
        out->append(QChar(Digits[byte >> 4]));
        out->append(QChar(Digits[byte & 0xF]));
        if (!last) {
            out->append(u',');
        }
        lineLength += width;
    }
}

void AppendValue(QString* out, const RegValue& value) {
    const qsizetype lineStart = out->size();
    if (value.name.isEmpty()) {
        out->append(u'@');
    } else {
        AppendQuoted(out, value.name);
    }
    out->append(u'=');
    QString text;
    if (value.type == RegSz && PlainText(value.data, &text)) {
        AppendQuoted(out, text);
    } else if (value.type == RegDword && value.data.size() == 4) {
        DWORD number = 0;
        for (int i = 3; i >= 0; --i) {
            number = (number << 8) | static_cast<uchar>(value.data[i]);
        }
        out->append(QStringLiteral("dword:%1").arg(number, 8, 16, QChar(u'0')));
    } else {
        out->append(value.type == RegBinary ? QStringLiteral("hex:")
                                            : QStringLiteral("hex(%1):").arg(value.type, 0, 16));
        AppendHexData(out, lineStart, value.data);
    }
    out->append(u'\n');
}

} // namespace

RegDocument ParseRegFile(const QByteArray& bytes) {
    RegDocument document;
    auto text = std::make_shared<const QString>(DecodeText(bytes, &document.lossy));
    const auto keyLines = static_cast<std::size_t>(text->count(u"\n[") + 1);
    document.keys.reserve(keyLines);
    document.byPath.reserve(static_cast<qsizetype>(keyLines));
    Parser parser(&document, text);
    ForEachLine(*text, [&](const TextLine& line) { parser.Line(line); });
    parser.Finish();
    return document;
}

QByteArray FormatRegFile(const RegDocument& document) {
    QString text = Header + u'\n';
    for (const RegKey& key : document.keys) {
        text += QStringLiteral("\n[") + key.path + QStringLiteral("]\n");
        if (key.keptText) {
            text += QStringView(*key.keptText).sliced(key.keptStart, key.keptLength);
            text += u'\n';
            continue;
        }
        for (const RegValue& value : key.values) {
            AppendValue(&text, value);
        }
    }
    return text.toUtf8();
}

RegKey* FindRegKey(RegDocument& document, const QString& path) {
    auto found = document.byPath.constFind(IndexName(NormalisedPath(path)));
    return found == document.byPath.constEnd() ? nullptr : &document.keys[*found];
}

RegKey& AddRegKey(RegDocument& document, const QString& path) {
    return AddNormalisedKey(document, NormalisedPath(path));
}

const std::vector<RegValue>& RegKeyValues(RegKey& key) {
    ReadKeptLines(key);
    return key.values;
}

RegValue* FindRegValue(RegKey& key, const QString& name) {
    ReadKeptLines(key);
    if (key.byName.isEmpty()) {
        for (RegValue& value : key.values) {
            if (value.name.compare(name, Qt::CaseInsensitive) == 0) {
                return &value;
            }
        }
        return nullptr;
    }
    auto found = key.byName.constFind(IndexName(name));
    return found == key.byName.constEnd() ? nullptr : &key.values[*found];
}

void RemoveRegValue(RegKey& key, const QString& name) {
    const RegValue* value = FindRegValue(key, name);
    if (!value) {
        return;
    }
    key.values.erase(key.values.begin() + (value - key.values.data()));
    if (!key.byName.isEmpty()) {
        key.byName.clear();
        for (std::size_t i = 0; i < key.values.size(); ++i) {
            key.byName.insert(IndexName(key.values[i].name), i);
        }
    }
}

void SetRegValue(RegKey& key, const QString& name, DWORD type, const QByteArray& data) {
    if (RegValue* value = FindRegValue(key, name)) {
        value->type = type;
        value->data = data;
        return;
    }
    key.values.push_back({name, type, data});
    if (!key.byName.isEmpty()) {
        key.byName.insert(IndexName(name), key.values.size() - 1);
    } else if (key.values.size() > SmallKey) {
        for (std::size_t i = 0; i < key.values.size(); ++i) {
            key.byName.insert(IndexName(key.values[i].name), i);
        }
    }
}
