// Inside the platform layer only: the menu and accelerator resources, kept as text among the
// program's built-in files and read into plain records.
#pragma once

#include "platform/bars/accelerators.h"
#include "platform/system/types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct MenuResourceItem {
    enum Kind { Popup, Command, Separator } kind = Command;
    WORD id = 0;
    QString label; // with its "&" access letter
    QString hint;  // shown flush right; empty for none
    std::vector<MenuResourceItem> children;
};

// Hands each line of a resource text to `parseLine` as its words, where a word in double quotes
// may hold spaces; blank lines and lines that start with # are passed over. False at the first
// line that is not understood: an unterminated quote, or a line `parseLine` refuses.
bool ForEachResourceLine(const QString& text,
                         const std::function<bool(const QStringList& words)>& parseLine);

// Both give false, and no records, for text they do not fully understand.
bool ParseMenuResource(const QString& text, std::vector<MenuResourceItem>* items);
bool ParseAcceleratorResource(const QString& text, std::vector<ACCEL>* entries);

// The text of a built-in resource file ("menu_102.txt"), empty when there is none.
QString ReadUiResource(const QString& fileName);
