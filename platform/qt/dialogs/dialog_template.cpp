/*
 * Turns the text of a dialog resource into a DialogTemplate. Loading reads the resource by its id
 * and hands the text to the parser, which goes through it line by line and lets the first word of
 * each line decide how the rest is read. A line that is not understood fails the whole template.
 * The result is gathered in a local object, so the caller's template changes only on success.
 */
#include "platform/qt/dialogs/dialog_template.h"
#include "platform/qt/bars/ui_resources.h"
#include "platform/windows/window.h"

namespace {

// Adds to the bits already in style, so several style lines combine.
bool ParseStyles(const QStringList& words, qsizetype first, DWORD* style) {
    static const struct {
        const char16_t* name;
        DWORD bits;
    } named[] = {{u"WS_POPUP", WS_POPUP},           {u"WS_VISIBLE", WS_VISIBLE},
                 {u"WS_CAPTION", WS_CAPTION},       {u"WS_SYSMENU", WS_SYSMENU},
                 {u"WS_THICKFRAME", WS_THICKFRAME}, {u"DS_CENTER", DS_CENTER},
                 {u"DS_SETFONT", DS_SETFONT},       {u"DS_MODALFRAME", DS_MODALFRAME}};
    for (qsizetype i = first; i < words.size(); ++i) {
        bool known = false;
        for (const auto& entry : named) {
            if (words[i] == QStringView(entry.name)) {
                *style |= entry.bits;
                known = true;
            }
        }
        if (!known) {
            return false;
        }
    }
    return true;
}

// Accepts lowest to 32767 and leaves value alone on failure. A number too big for an int fails in
// toInt.
bool ParseNumber(const QString& word, int lowest, int* value) {
    bool ok = false;
    int number = word.toInt(&ok);
    if (!ok || number < lowest || number > 0x7FFF) {
        return false;
    }
    *value = number;
    return true;
}

bool ParseControl(const QStringList& words, DialogTemplate* dialog) {
    DialogControlTemplate control;
    // The count is tested first, which keeps the indexes below within the list. The order is:
    // control BUTTON 1 10 20 50 14 OK, then any styles. Only the id may be -1.
    if (words.size() < 8 || !ParseNumber(words[2], -1, &control.id) ||
        !ParseNumber(words[3], 0, &control.x) || !ParseNumber(words[4], 0, &control.y) ||
        !ParseNumber(words[5], 0, &control.width) || !ParseNumber(words[6], 0, &control.height)) {
        return false;
    }
    control.className = words[1];
    control.text = words[7];
    // Kept as words for HasStyle to look up; with exactly 8 words the list is empty.
    control.styles = words.mid(8);
    dialog->controls.push_back(control);
    return true;
}

bool ParseStatement(const QStringList& words, DialogTemplate* dialog) {
    // Needs a line of at least one word.
    const QString& keyword = words[0];
    if (keyword == u"caption" && words.size() == 2) {
        dialog->caption = words[1];
        return true;
    }
    if (keyword == u"size" && words.size() == 3) {
        return ParseNumber(words[1], 1, &dialog->width) &&
               ParseNumber(words[2], 1, &dialog->height);
    }
    if (keyword == u"font" && words.size() == 3) {
        dialog->fontFace = words[2];
        return ParseNumber(words[1], 1, &dialog->fontPoints);
    }
    if (keyword == u"style") {
        return ParseStyles(words, 1, &dialog->style);
    }
    if (keyword == u"exstyle") {
        return words.size() == 2 && words[1] == u"WS_EX_TOOLWINDOW";
    }
    if (keyword == u"control") {
        return ParseControl(words, dialog);
    }
    return false;
}

} // namespace

bool ParseDialogTemplate(const QString& text, DialogTemplate* dialog) {
    DialogTemplate parsed;
    const bool understood = ForEachResourceLine(
        text, [&parsed](const QStringList& words) { return ParseStatement(words, &parsed); });
    // A size line cannot give 0, so 0 means that there was none.
    if (!understood || parsed.width == 0 || parsed.height == 0) {
        return false;
    }
    *dialog = std::move(parsed);
    return true;
}

bool LoadDialogTemplate(WORD id, DialogTemplate* dialog) {
    // Id 100 reads dialog_100.txt; an empty text counts as a failure.
    QString text = ReadUiResource(QStringLiteral("dialog_%1.txt").arg(id));
    return !text.isEmpty() && ParseDialogTemplate(text, dialog);
}
