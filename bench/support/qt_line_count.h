// The reference the layout benchmarks measure against: QTextLayout breaking a paragraph.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

// How many lines QTextLayout breaks `text` into at `width` pixels in `font`.
inline int QtLineCount(const QString& text, const QFont& font, int width) {
    int lines = 0;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}
