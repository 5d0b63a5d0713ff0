// The article source format, turned into article markup.
//
//     = text          the book's heading                  style 0xCC, layout 0x00
//     == text         the portion's name                  0xC1 0x00
//     plain text      a body paragraph                    0x81 0x00
//     ---             a rule, then an empty body record   0xC7 0xC5, then 0x81 0x00
//     12. text        a numbered list item, label "12."   0x81 0x40
//     ** text         closing words                       0x89 0x00
//     {SS LL} text    any record: style and layout in hex (the text may be left out)
//     # ...           a comment
//
// A blank line ends a paragraph; the lines of one paragraph are joined with single spaces. A line
// that begins with a marker always starts a new paragraph.
#pragma once

#include "tools/source_text.h"

#include <string_view>
#include <vector>

// The article's bytes: its records, the 0 style byte that ends them and three more 0 bytes.
// False, with the line and the fault, when the source breaks a rule or the reader would refuse
// the article.
bool CompileArticle(std::string_view source, std::vector<unsigned char>* article,
                    SourceError* error);
