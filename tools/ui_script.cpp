#include "tools/ui_script.h"
#include "platform/windows/virtual_keys.h"
#include "tools/command_names.h"
#include "tools/resource_words.h"

#include <cstdio>

namespace {

// Pads to eight digits, so 0x80 becomes 0x00000080; with the prefix and the terminator a 32-bit
// value needs 11 of the 16 bytes.
std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

// --- menus: popup "label" / item command "label" ["hint"] / separator / end

// `depth` counts the popups open around the line; a popup inside a popup is a submenu.
bool MenuLine(const ResourceWords& words, int* depth, std::string* body, SourceError* error) {
    // There is at least one word, because ForEachStatement passes over blank lines.
    const std::string& keyword = words[0];
    // Taken from the depth before this line changes it: 4 spaces at the top level, 8 inside one
    // popup. The `end` branch works out its own after lowering the depth, so that END lines up
    // with its POPUP.
    const std::string indent(4 * static_cast<std::size_t>(*depth + 1), ' ');
    if (keyword == "popup" && words.size() == 2) {
        *body += indent + "POPUP " + ScriptString(words[1]) + "\n" + indent + "BEGIN\n";
        ++*depth;
        return true;
    }
    // Without the depth test a stray `end` would close the menu's own BEGIN and take the depth
    // below zero; instead it falls through to the failure at the bottom.
    if (keyword == "end" && words.size() == 1 && *depth > 0) {
        --*depth;
        *body += std::string(4 * static_cast<std::size_t>(*depth + 1), ' ') + "END\n";
        return true;
    }
    // Separators and items are taken only inside a popup, so the top level of a menu holds nothing
    // but popups.
    if (*depth > 0 && keyword == "separator" && words.size() == 1) {
        *body += indent + "MENUITEM SEPARATOR\n";
        return true;
    }
    if (*depth > 0 && keyword == "item" && (words.size() == 3 || words.size() == 4)) {
        WORD id = 0;
        if (!ParseCommand(words[1], &id)) {
            return Fail(0, "not a command: " + words[1], error);
        }
        // Label and hint become one string with a tab between them, which ScriptString writes as
        // \t: "Open" and "Ctrl+O" give "Open\tCtrl+O". Windows sets the part after the tab in a
        // column of its own.
        const std::string label = words.size() == 4 ? words[2] + '\t' + words[3] : words[2];
        *body += indent + "MENUITEM " + ScriptString(label) + ", " + std::to_string(id) + "\n";
        return true;
    }
    // Known keywords also end up here when their word count is wrong or they stand at the wrong
    // depth.
    return Fail(0, "not a menu statement here: " + keyword, error);
}

// --- accelerators: key, modifier (Ctrl, Alt, Shift, Ctrl+Shift or -), command

bool ParseKey(const std::string& word, WORD* key) {
    static const struct {
        const char* name;
        WORD key;
    } named[] = {{"Home", VK_HOME},
                 {"End", VK_END},
                 {"PageUp", VK_PRIOR},
                 {"PageDown", VK_NEXT},
                 {"Left", VK_LEFT},
                 {"Right", VK_RIGHT},
                 {"Up", VK_UP},
                 {"Down", VK_DOWN},
                 {"Enter", VK_RETURN},
                 {"Insert", VK_INSERT},
                 {"Delete", VK_DELETE},
                 {"Escape", VK_ESCAPE},
                 {"Space", VK_SPACE},
                 {"Add", VK_ADD},
                 {"Subtract", VK_SUBTRACT},
                 {"OemPlus", VK_OEM_PLUS},
                 {"OemMinus", VK_OEM_MINUS}};
    // Names are compared exactly, including case.
    for (const auto& entry : named) {
        if (word == entry.name) {
            *key = entry.key;
            return true;
        }
    }
    // The virtual-key codes of capital letters and digits equal their ASCII codes, so 'A' is 0x41.
    // Lower-case letters must stay refused, since their ASCII codes belong to other keys: 'a' is
    // 0x61, the numeric pad's 1.
    if (word.size() == 1 &&
        ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= '0' && word[0] <= '9'))) {
        *key = static_cast<WORD>(word[0]);
        return true;
    }
    // A lone "F" was already taken as the letter. The function keys are consecutive, so F5 is
    // VK_F1 + 5 - 1 = 0x74.
    long n = 0;
    if (word.size() >= 2 && word[0] == 'F' && ParseResourceNumber(word.substr(1), 1, 24, &n)) {
        *key = static_cast<WORD>(VK_F1 + n - 1);
        return true;
    }
    return false;
}

// Each flag text brings its own leading comma, so "-" can add nothing and still leave the
// statement well formed.
bool ParseModifier(const std::string& word, std::string* flags) {
    static const struct {
        const char* name;
        const char* flags;
    } named[] = {{"-", ""},
                 {"Ctrl", ", CONTROL"},
                 {"Alt", ", ALT"},
                 {"Shift", ", SHIFT"},
                 {"Ctrl+Shift", ", CONTROL, SHIFT"}};
    for (const auto& entry : named) {
        if (word == entry.name) {
            *flags = entry.flags;
            return true;
        }
    }
    return false;
}

bool AcceleratorLine(const ResourceWords& words, std::string* body, SourceError* error) {
    WORD key = 0;
    WORD command = 0;
    std::string modifier;
    if (words.size() != 3 || !ParseKey(words[0], &key) || !ParseModifier(words[1], &modifier)) {
        return Fail(0, "an accelerator is: key, modifier, command", error);
    }
    if (!ParseCommand(words[2], &command)) {
        return Fail(0, "not a command: " + words[2], error);
    }
    // The keys ParseKey yields all fit two hex digits, so the text takes five bytes with its
    // terminator.
    char keyText[8];
    std::snprintf(keyText, sizeof keyText, "0x%02X", key);
    *body += std::string("    ") + keyText + ", " + std::to_string(command) + ", VIRTKEY" +
             modifier + ", NOINVERT\n";
    return true;
}

// --- dialog templates: caption / size / font / style / exstyle / control

struct NamedStyle {
    const char* name;
    DWORD bits;
};

// The low bits depend on the control's class: LBS_NOTIFY and BS_DEFPUSHBUTTON are both 0x0001. The
// table does not know the class, so a source line must name styles that belong to its own control.
constexpr NamedStyle WindowStyles[] = {
    {"WS_POPUP", 0x80000000},    {"WS_VISIBLE", 0x10000000},
    {"WS_CAPTION", 0x00C00000},  {"WS_BORDER", 0x00800000},
    {"WS_VSCROLL", 0x00200000},  {"WS_HSCROLL", 0x00100000},
    {"WS_SYSMENU", 0x00080000},  {"WS_THICKFRAME", 0x00040000},
    {"WS_GROUP", 0x00020000},    {"WS_TABSTOP", 0x00010000},
    {"DS_SETFONT", 0x00000040},  {"DS_MODALFRAME", 0x00000080},
    {"DS_CENTER", 0x00000800},   {"LBS_NOTIFY", 0x0001},
    {"LBS_SORT", 0x0002},        {"LBS_NOINTEGRALHEIGHT", 0x0100},
    {"ES_MULTILINE", 0x0004},    {"ES_AUTOVSCROLL", 0x0040},
    {"ES_AUTOHSCROLL", 0x0080},  {"ES_WANTRETURN", 0x1000},
    {"BS_PUSHBUTTON", 0x0000},   {"BS_DEFPUSHBUTTON", 0x0001},
    {"BS_AUTOCHECKBOX", 0x0003}, {"BS_OWNERDRAW", 0x000B},
    {"SS_BITMAP", 0x000E}};
constexpr NamedStyle ExtendedStyles[] = {{"WS_EX_TOOLWINDOW", 0x00000080}};

// WS_CHILD (0x40000000) together with WS_VISIBLE (0x10000000).
constexpr DWORD WS_CHILD_VISIBLE = 0x50000000;

// Adds to `bits` rather than replacing it, so a caller's starting value survives and several style
// lines accumulate. No words from `first` onwards is valid and changes nothing. On an unknown name
// the styles before it have already been added, so the result is usable only on success.
template <std::size_t N>
bool ParseStyles(const ResourceWords& words, std::size_t first, const NamedStyle (&table)[N],
                 DWORD* bits, SourceError* error) {
    for (std::size_t i = first; i < words.size(); ++i) {
        bool known = false;
        for (const NamedStyle& style : table) {
            if (words[i] == style.name) {
                *bits |= style.bits;
                known = true;
            }
        }
        if (!known) {
            return Fail(0, "unknown style " + words[i], error);
        }
    }
    return true;
}

// Looks at the words rather than the combined bits, because the same low bits can come from styles
// of other classes.
bool HasWord(const ResourceWords& words, std::size_t first, std::string_view word) {
    for (std::size_t i = first; i < words.size(); ++i) {
        if (words[i] == word) {
            return true;
        }
    }
    return false;
}

// The empty word needs its own test, since a search in it finds no offending character either.
bool IsDigits(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// Collects the parts so that statements may come in any order while DialogScript writes them in a
// fixed one. A repeated caption, size or font replaces the earlier one, styles accumulate and
// controls keep their source order.
struct DialogParts {
    std::string caption;
    long width = 0, height = 0;
    std::string font; // "points, face"
    DWORD style = 0, exStyle = 0;
    std::string controls;
};

bool ControlLine(const ResourceWords& words, DialogParts* dialog, SourceError* error) {
    long numbers[5];
    // The word count is tested first, so words[2] to words[7] exist. Words 8 onwards are styles
    // and may be absent. Only the id may be -1, the customary id of controls that are never looked
    // up.
    if (words.size() < 8 || !ParseResourceNumber(words[2], -1, 0x7FFF, &numbers[0])) {
        return Fail(0, "a control is: class, id, x, y, width, height, text, styles", error);
    }
    for (std::size_t i = 1; i < 5; ++i) {
        if (!ParseResourceNumber(words[2 + i], 0, 0x7FFF, &numbers[i])) {
            return Fail(0, "a control's place is four numbers", error);
        }
    }
    DWORD style = WS_CHILD_VISIBLE;
    if (!ParseStyles(words, 8, WindowStyles, &style, error)) {
        return false;
    }
    // A bitmap control names its picture by resource number.
    const bool picture = HasWord(words, 8, "SS_BITMAP") && IsDigits(words[7]);
    // The script wants another order than the source: text, id, class, style, then the place.
    // `control Button 1 10 20 50 14 OK WS_TABSTOP` becomes CONTROL "OK", 1, "Button", 0x50010000,
    // 10, 20, 50, 14. A picture's number stays unquoted, because quotes would make it a name.
    dialog->controls += "    CONTROL " + (picture ? words[7] : ScriptString(words[7])) + ", " +
                        std::to_string(numbers[0]) + ", " + ScriptString(words[1]) + ", " +
                        Hex(style);
    for (std::size_t i = 1; i < 5; ++i) {
        dialog->controls += ", " + std::to_string(numbers[i]);
    }
    dialog->controls += "\n";
    return true;
}

bool DialogLine(const ResourceWords& words, DialogParts* dialog, SourceError* error) {
    const std::string& keyword = words[0];
    if (keyword == "caption" && words.size() == 2) {
        dialog->caption = words[1];
        return true;
    }
    if (keyword == "size" && words.size() == 3) {
        if (!ParseResourceNumber(words[1], 1, 0x7FFF, &dialog->width) ||
            !ParseResourceNumber(words[2], 1, 0x7FFF, &dialog->height)) {
            return Fail(0, "a size is two numbers", error);
        }
        return true;
    }
    if (keyword == "font" && words.size() == 3) {
        long points = 0;
        if (!ParseResourceNumber(words[1], 1, 0x7FFF, &points)) {
            return Fail(0, "a font's size is a number", error);
        }
        dialog->font = std::to_string(points) + ", " + ScriptString(words[2]);
        return true;
    }
    if (keyword == "style") {
        return ParseStyles(words, 1, WindowStyles, &dialog->style, error);
    }
    if (keyword == "exstyle") {
        return ParseStyles(words, 1, ExtendedStyles, &dialog->exStyle, error);
    }
    if (keyword == "control") {
        return ControlLine(words, dialog, error);
    }
    return Fail(0, "not a dialog statement: " + keyword, error);
}

} // namespace

// A quote is doubled rather than given a backslash, so a"b becomes "a""b". Characters other than
// quotes, backslashes and tabs are copied unchanged.
std::string ScriptString(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') {
            quoted += "\"\"";
        } else if (c == '\\') {
            quoted += "\\\\";
        } else if (c == '\t') {
            quoted += "\\t";
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

bool MenuScript(WORD id, std::string_view source, std::string* script, SourceError* error) {
    std::string body;
    int depth = 0;
    if (!ForEachStatement(
            source,
            [&](const ResourceWords& words, SourceError* fault) {
                return MenuLine(words, &depth, &body, fault);
            },
            error)) {
        return false;
    }
    // MenuLine never lets the depth fall below zero, so what is left here can only be popups still
    // open.
    if (depth > 0 || body.empty()) {
        return Fail(0, depth > 0 ? "a popup is not ended" : "the menu is empty", error);
    }
    *script = std::to_string(id) + " MENU\nBEGIN\n" + body + "END\n";
    return true;
}

bool AcceleratorScript(WORD id, std::string_view source, std::string* script, SourceError* error) {
    std::string body;
    if (!ForEachStatement(
            source,
            [&](const ResourceWords& words, SourceError* fault) {
                return AcceleratorLine(words, &body, fault);
            },
            error)) {
        return false;
    }
    // A source of only blank and comment lines passes the loop and is caught here.
    if (body.empty()) {
        return Fail(0, "the table is empty", error);
    }
    *script = std::to_string(id) + " ACCELERATORS\nBEGIN\n" + body + "END\n";
    return true;
}

bool DialogScript(WORD id, std::string_view source, std::string* script, SourceError* error) {
    DialogParts dialog;
    if (!ForEachStatement(
            source,
            [&](const ResourceWords& words, SourceError* fault) {
                return DialogLine(words, &dialog, fault);
            },
            error)) {
        return false;
    }
    // Width alone is enough to test: a size statement accepts nothing below 1 and fails unless
    // both numbers parse, so 0 means that none was given.
    if (dialog.width == 0) {
        return Fail(0, "a dialog needs a size", error);
    }
    *script = std::to_string(id) + " DIALOGEX 0, 0, " + std::to_string(dialog.width) + ", " +
              std::to_string(dialog.height) + "\nSTYLE " + Hex(dialog.style) + "\n";
    // EXSTYLE and FONT are left out when not given, whereas STYLE and CAPTION are written even
    // when zero or empty.
    if (dialog.exStyle != 0) {
        *script += "EXSTYLE " + Hex(dialog.exStyle) + "\n";
    }
    *script += "CAPTION " + ScriptString(dialog.caption) + "\n";
    if (!dialog.font.empty()) {
        *script += "FONT " + dialog.font + "\n";
    }
    *script += "BEGIN\n" + dialog.controls + "END\n";
    return true;
}
