/*
 * Reads and writes registry files as text and looks up their keys and values without regard to
 * case. ParseRegFile decodes the bytes, ParseLines joins continued lines, and Parser puts each
 * value under the key opened last. Input that cannot be taken is skipped and raises the document's
 * lossy flag, while the rest still loads. FormatRegFile turns a document back into text that this
 * parser can read. The indexes hold positions in the key and value arrays, so reordering or
 * removing entries would require rebuilding them.
 */
#include "platform/qt/reg_file.h"

#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

namespace {

constexpr DWORD RegSz = 1;
constexpr DWORD RegBinary = 3;
constexpr DWORD RegDword = 4;
const QString Header = QStringLiteral("Windows Registry Editor Version 5.00");
// A key with no more values than this is searched value by value; a larger one gets an index.
constexpr std::size_t SmallKey = 16;

// The byte order mark picks the encoding: FF FE means UTF-16 little-endian, anything else is read
// as UTF-8, with or without its own mark. The flag is raised on damage and never cleared here.
QString DecodeText(const QByteArray& bytes, bool* lossy) {
    if (bytes.startsWith("\xFF\xFE")) {
        if (bytes.size() % 2 != 0) {
            *lossy = true;
        }
        // Rounds the length down to whole UTF-16 units: a 7-byte file has 5 bytes after the mark,
        // of which 4 are decoded.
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
    // Measured after trimming. The callers allow 2 or 8 digits, and 8 are as many as 32 bits hold.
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
    text->clear();
    while (i < line.size()) {
        QChar c = line[i];
        if (c == u'"') {
            *at = i + 1;
            return true;
        }
        // A backslash may stand only before another backslash or a quote, so "a\\b" reads as a\b;
        // before anything else it fails the whole text.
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

bool ReadHexBytes(QStringView text, QByteArray* bytes) {
    bytes->clear();
    // Nothing after the prefix is a valid value of no bytes. An empty piece beside a comma is not:
    // "01," fails in ReadHexNumber.
    if (text.trimmed().isEmpty()) {
        return true;
    }
    bytes->reserve(text.size() / 3 + 1);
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

// Registry text is kept with its closing 0 unit, so "ab" becomes 6 bytes.
QByteArray Utf16Bytes(const QString& text) {
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    bytes.append(2, '\0');
    return bytes;
}

// The prefix decides the form: quoted text, dword:, hex: for binary, or hex(n): for a type given
// by number. Other data is refused.
bool ReadData(QStringView data, DWORD* type, QByteArray* bytes) {
    if (data.startsWith(u'"')) {
        qsizetype at = 0;
        QString text;
        if (!ReadQuoted(data, &at, &text) || !data.sliced(at).trimmed().isEmpty()) {
            return false;
        }
        *type = RegSz;
        *bytes = Utf16Bytes(text);
        return true;
    }
    if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        uint value = 0;
        if (!ReadHexNumber(data.sliced(6), 8, &value)) {
            return false;
        }
        *type = RegDword;
        bytes->resize(4);
        // Stored low byte first: dword:00000102 becomes 02 01 00 00.
        for (int i = 0; i < 4; ++i) {
            (*bytes)[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        return true;
    }
    if (data.startsWith(u"hex:", Qt::CaseInsensitive)) {
        *type = RegBinary;
        return ReadHexBytes(data.sliced(4), bytes);
    }
    if (data.startsWith(u"hex(", Qt::CaseInsensitive)) {
        const qsizetype close = data.indexOf(u"):");
        uint value = 0;
        // For "hex(2):" close is 5, so one digit is read from position 4 and the bytes start at 7.
        // A close of 4 means empty brackets and -1 means none were closed; both fail.
        if (close <= 4 || !ReadHexNumber(data.sliced(4, close - 4), 8, &value)) {
            return false;
        }
        *type = value;
        return ReadHexBytes(data.sliced(close + 2), bytes);
    }
    return false;
}

bool ReadValueLine(QStringView line, RegKey* key) {
    QString name;
    qsizetype at = 0;
    // @ stands for the key's default value, which is kept under an empty name.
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
    if (!ReadData(line.sliced(at + 1).trimmed(), &type, &bytes)) {
        return false;
    }
    // Reached only when the whole line was read, so a bad line leaves the key untouched. A name
    // that occurs twice keeps the later data.
    SetRegValue(*key, name, type, bytes);
    return true;
}

// Whether the path is written as NormalisedPath would write it: parts neither empty nor with
// spaces around them.
bool IsNormalised(QStringView path) {
    if (path.isEmpty()) {
        return false;
    }
    for (qsizetype i = 0; i < path.size(); ++i) {
        // The first two tests also guard the neighbours: path[i - 1] and path[i + 1] are not read
        // at the ends of the path.
        const bool partEdge =
            i == 0 || i + 1 == path.size() || path[i - 1] == u'\\' || path[i + 1] == u'\\';
        if ((partEdge && path[i].isSpace()) ||
            (path[i] == u'\\' && (i == 0 || i + 1 == path.size() || path[i + 1] == u'\\'))) {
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

// Index entries are stored and sought in this folded form; the spelling first given stays in the
// key or value itself.
QString IndexName(QStringView text) {
    return text.toString().toCaseFolded();
}

// Takes trimmed, joined lines in file order, since a value line means nothing without the key line
// before it. The current key is held as a position, because adding a key can move the array.
class Parser {
  public:
    explicit Parser(RegDocument* document) : document_(document) {}

    void Line(QStringView line) {
        if (line.isEmpty()) {
            return;
        }
        // The first line that is not empty should be the header. If it is not, the document is
        // marked lossy and the line is still parsed below as ordinary content.
        if (!headerSeen_) {
            headerSeen_ = true;
            if (line == Header || line == u"REGEDIT4") {
                return;
            }
            document_->lossy = true;
        }
        if (line.startsWith(u'[')) {
            KeyLine(line);
        } else if (key_ == SIZE_MAX || !ReadValueLine(line, &document_->keys[key_])) {
            document_->lossy = true;
        }
    }

  private:
    void KeyLine(QStringView line) {
        QString path =
            line.endsWith(u']') ? NormalisedPath(line.sliced(1, line.size() - 2)) : QString();
        // Cleared before the checks, so that values under a refused key are not added to the key
        // before it.
        key_ = SIZE_MAX;
        // A leading - asks for a key to be deleted, which is not carried out here. Such a line,
        // one without its closing bracket and a path outside HKEY_ are all dropped as lossy.
        if (path.isEmpty() || path.startsWith(u'-') || !path.startsWith(u"HKEY_")) {
            document_->lossy = true;
            return;
        }
        RegKey& key = AddRegKey(*document_, path);
        // AddRegKey may return a key that was already there, so the position comes from the
        // address and not from the array's size.
        key_ = static_cast<std::size_t>(&key - document_->keys.data());
    }

    RegDocument* document_;
    bool headerSeen_ = false;
    std::size_t key_ = SIZE_MAX; // the key the value lines belong to
};

// Hands the parser one line at a time, with a hex value's continuation lines ("...,\" followed
// by more bytes) joined into one.
void ParseLines(const QString& text, Parser* parser) {
    QString pending;
    qsizetype start = 0;
    // Using <= lets the last line through when no newline ends it. After a final newline it gives
    // one empty line, which Line ignores.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        QStringView line = QStringView(text).sliced(start, end - start);
        start = end + 1;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        line = line.trimmed();
        // A trailing backslash continues a line only in hex data or once a continuation has begun:
        // "=hex:01,\" followed by "  02" is handed on as "=hex:01,02".
        const bool continued = line.endsWith(u'\\') &&
                               (!pending.isEmpty() || line.contains(u"=hex", Qt::CaseInsensitive));
        if (continued) {
            pending += line.chopped(1);
            continue;
        }
        if (!pending.isEmpty()) {
            pending += line;
            parser->Line(pending);
            pending.clear();
        } else {
            parser->Line(line);
        }
    }
    // The text ended in the middle of a continuation; what was gathered is still handed on, and a
    // comma left at its end makes it lossy.
    if (!pending.isEmpty()) {
        parser->Line(pending);
    }
}

// The reverse of ReadQuoted: the two characters it unescapes are escaped here.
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
    // Removes a single closing 0. The 6 bytes of "ab" and its 0 give ab; with a second 0 the text
    // is refused and AppendValue writes hex(1): instead.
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
    // The name and prefix already on the line count towards its length.
    qsizetype lineLength = out->size() - lineStart;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto byte = static_cast<uchar>(data[i]);
        const bool last = i + 1 == data.size();
        const qsizetype width = last ? 2 : 3;
        // Lines are kept to 78 characters before the backslash. A continuation line starts with
        // two spaces and holds 25 bytes, 2 + 25 * 3 = 77, and the next byte breaks it. The test on
        // i keeps the first byte beside its prefix, however long the name is.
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
    // Text and dword forms are used only when the data fits them. A dword that is not 4 bytes long
    // goes out as hex(4):, so its bytes are kept.
    if (value.type == RegSz && PlainText(value.data, &text)) {
        AppendQuoted(out, text);
    } else if (value.type == RegDword && value.data.size() == 4) {
        DWORD number = 0;
        // Built from the highest byte down, undoing the order ReadData stores: 02 01 00 00 is
        // written as 00000102.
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

// Has no failure result: damaged input gives a document with whatever could be read and lossy set.
RegDocument ParseRegFile(const QByteArray& bytes) {
    RegDocument document;
    Parser parser(&document);
    ParseLines(DecodeText(bytes, &document.lossy), &parser);
    return document;
}

// Writes UTF-8 without a mark, which DecodeText takes as its default, with keys and values in
// stored order.
QByteArray FormatRegFile(const RegDocument& document) {
    QString text = Header + u'\n';
    for (const RegKey& key : document.keys) {
        text += QStringLiteral("\n[") + key.path + QStringLiteral("]\n");
        for (const RegValue& value : key.values) {
            AppendValue(&text, value);
        }
    }
    return text.toUtf8();
}

// Null when there is no such key. The pointer holds until a key is added, which can move the
// array.
RegKey* FindRegKey(RegDocument& document, const QString& path) {
    auto found = document.byPath.constFind(IndexName(NormalisedPath(path)));
    return found == document.byPath.constEnd() ? nullptr : &document.keys[*found];
}

RegKey& AddRegKey(RegDocument& document, const QString& path) {
    const QString normalised = NormalisedPath(path);
    const QString name = IndexName(normalised);
    auto found = document.byPath.constFind(name);
    // A path that is already there gives the existing key, so a key listed twice in a file
    // collects the values of both sections.
    if (found != document.byPath.constEnd()) {
        return document.keys[*found];
    }
    // The size before push_back is the position the new key will take.
    document.byPath.insert(name, document.keys.size());
    document.keys.push_back({normalised, {}, {}});
    return document.keys.back();
}

RegValue* FindRegValue(RegKey& key, const QString& name) {
    // An empty index means the key is still small, and its values are compared one by one.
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

void SetRegValue(RegKey& key, const QString& name, DWORD type, const QByteArray& data) {
    // Replacing a value keeps its place and the spelling of its name.
    if (RegValue* value = FindRegValue(key, name)) {
        value->type = type;
        value->data = data;
        return;
    }
    key.values.push_back({name, type, data});
    // Once there is an index, each new value must enter it or FindRegValue would miss it. It is
    // first built when the 17th value arrives, covering positions 0 to 16.
    if (!key.byName.isEmpty()) {
        key.byName.insert(IndexName(name), key.values.size() - 1);
    } else if (key.values.size() > SmallKey) {
        for (std::size_t i = 0; i < key.values.size(); ++i) {
            key.byName.insert(IndexName(key.values[i].name), i);
        }
    }
}
