/*
 * Turns resource text into menu trees and accelerator tables. Each line is trimmed, split into
 * words and handed to a line parser, whose first refusal ends the whole parse. Menu lines share a
 * stack of open popups from one line to the next, while each accelerator line stands alone.
 * Results are built in a local vector and moved to the caller only on success, so a failed parse
 * leaves the caller's records as they were.
 */
#include "platform/qt/bars/ui_resources.h"
#include "platform/windows/virtual_keys.h"

#include <QFile>
#include <QStringList>

namespace {

// Words split at white space, where a word in double quotes may hold spaces; false for an
// unterminated quote.
bool SplitResourceWords(const QString& line, QStringList* words) {
    int i = 0;
    const int n = static_cast<int>(line.size());
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        if (line[i] == u'"') {
            // A quote opens a quoted word only at the word's start; inside an unquoted word it is
            // an ordinary character. Two quotes together give an empty word, and there is no
            // escape for a quote.
            int end = static_cast<int>(line.indexOf(u'"', i + 1));
            if (end < 0) {
                return false;
            }
            words->append(line.mid(i + 1, end - i - 1));
            i = end + 1;
        } else {
            int start = i;
            while (i < n && !line[i].isSpace()) {
                ++i;
            }
            words->append(line.mid(start, i - start));
        }
    }
    return true;
}

// Accepts 1 to 65535, so 65536 is refused rather than cut down to 0 by the cast.
bool ParseId(const QString& word, WORD* id) {
    bool ok = false;
    uint value = word.toUInt(&ok);
    if (!ok || value == 0 || value > 0xFFFF) {
        return false;
    }
    *id = static_cast<WORD>(value);
    return true;
}

// `open` holds the popups being filled, innermost last; a popup inside a popup is a submenu.
bool ParseMenuLine(const QStringList& words, std::vector<MenuResourceItem>* items,
                   std::vector<MenuResourceItem*>* open) {
    // There is at least one word here, as ForEachResourceLine refuses an empty list.
    const QString& keyword = words[0];
    if (keyword == u"popup" && words.size() == 2) {
        std::vector<MenuResourceItem>& siblings = open->empty() ? *items : open->back()->children;
        siblings.push_back({MenuResourceItem::Popup, 0, words[1], {}, {}});
        // This pointer stays good while the popup is open: new items go only into the innermost
        // popup's children, so the vector holding an open popup cannot grow and move it until
        // "end" has popped it.
        open->push_back(&siblings.back());
        return true;
    }
    if (keyword == u"end" && words.size() == 1 && !open->empty()) {
        open->pop_back();
        return true;
    }
    // Only popups may stand at the top level. An "end" with nothing open also lands here and is
    // refused.
    if (open->empty()) {
        return false;
    }
    MenuResourceItem* openPopup = open->back();
    if (keyword == u"separator" && words.size() == 1) {
        openPopup->children.push_back({MenuResourceItem::Separator, 0, {}, {}, {}});
        return true;
    }
    MenuResourceItem item{MenuResourceItem::Command, 0, {}, {}, {}};
    if (keyword != u"item" || words.size() < 3 || words.size() > 4 ||
        !ParseId(words[1], &item.id)) {
        return false;
    }
    item.label = words[2];
    item.hint = words.size() == 4 ? words[3] : QString();
    openPopup->children.push_back(item);
    return true;
}

bool ParseKey(const QString& word, WORD* key) {
    static const struct {
        const char16_t* name;
        WORD key;
    } named[] = {{u"Home", VK_HOME},
                 {u"End", VK_END},
                 {u"PageUp", VK_PRIOR},
                 {u"PageDown", VK_NEXT},
                 {u"Left", VK_LEFT},
                 {u"Right", VK_RIGHT},
                 {u"Up", VK_UP},
                 {u"Down", VK_DOWN},
                 {u"Enter", VK_RETURN},
                 {u"Insert", VK_INSERT},
                 {u"Delete", VK_DELETE},
                 {u"Escape", VK_ESCAPE},
                 {u"Space", VK_SPACE},
                 {u"Add", VK_ADD},
                 {u"Subtract", VK_SUBTRACT},
                 {u"OemPlus", VK_OEM_PLUS},
                 {u"OemMinus", VK_OEM_MINUS}};
    for (const auto& entry : named) {
        if (word == QStringView(entry.name)) {
            *key = entry.key;
            return true;
        }
    }
    // Virtual-key codes of the letters and digits equal their ASCII codes, so "A" gives 65. The
    // limit of 128 keeps out other alphabets' capitals and digits; lower-case letters are refused.
    if (word.size() == 1 && (word[0].isUpper() || word[0].isDigit()) && word[0].unicode() < 128) {
        *key = word[0].unicode();
        return true;
    }
    // A lone "F" was taken as the letter above. "F5" gives VK_F1 + 4; "F0" and "F25" are refused.
    if (word.size() >= 2 && word[0] == u'F') {
        bool ok = false;
        uint n = word.mid(1).toUInt(&ok);
        if (ok && n >= 1 && n <= 24) {
            *key = static_cast<WORD>(VK_F1 + n - 1);
            return true;
        }
    }
    return false;
}

// Matches whole words, so "Shift+Ctrl" is refused. The "-" for no modifier keeps an accelerator
// line at three words.
bool ParseModifier(const QString& word, BYTE* flags) {
    if (word == u"-") {
        *flags = 0;
    } else if (word == u"Ctrl") {
        *flags = FCONTROL;
    } else if (word == u"Alt") {
        *flags = FALT;
    } else if (word == u"Shift") {
        *flags = FSHIFT;
    } else if (word == u"Ctrl+Shift") {
        *flags = FCONTROL | FSHIFT;
    } else {
        return false;
    }
    return true;
}

} // namespace

bool ForEachResourceLine(const QString& text,
                         const std::function<bool(const QStringList& words)>& parseLine) {
    for (const QString& rawLine : text.split(u'\n')) {
        // Trimming also drops the carriage return of a CRLF line. A # further along the line is
        // not a comment.
        QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        QStringList words;
        if (!SplitResourceWords(line, &words) || words.isEmpty() || !parseLine(words)) {
            return false;
        }
    }
    return true;
}

bool ParseMenuResource(const QString& text, std::vector<MenuResourceItem>* items) {
    std::vector<MenuResourceItem> parsed;
    std::vector<MenuResourceItem*> open;
    bool ok = ForEachResourceLine(
        text, [&](const QStringList& words) { return ParseMenuLine(words, &parsed, &open); });
    // A popup left without its "end" is refused, and so is text with no items at all.
    if (!ok || !open.empty() || parsed.empty()) {
        return false;
    }
    *items = std::move(parsed);
    return true;
}

bool ParseAcceleratorResource(const QString& text, std::vector<ACCEL>* entries) {
    std::vector<ACCEL> parsed;
    bool ok = ForEachResourceLine(text, [&](const QStringList& words) {
        // A line is key, modifier, command: "F5 Ctrl 200" gives key VK_F1 + 4, command 200 and
        // FCONTROL added to the two flags set here.
        ACCEL entry{FVIRTKEY | FNOINVERT, 0, 0};
        BYTE modifier = 0;
        if (words.size() != 3 || !ParseKey(words[0], &entry.key) ||
            !ParseModifier(words[1], &modifier) || !ParseId(words[2], &entry.cmd)) {
            return false;
        }
        entry.fVirt |= modifier;
        parsed.push_back(entry);
        return true;
    });
    if (!ok || parsed.empty()) {
        return false;
    }
    *entries = std::move(parsed);
    return true;
}

// A file that cannot be opened reads as empty text, which both parsers refuse because it yields no
// records.
QString ReadUiResource(const QString& fileName) {
    QFile file(QStringLiteral(":/ui/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}
