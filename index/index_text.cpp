/*
 * Loads the index article and hands it straight to BuildIndexText.
 */
#include "index/index_text.h"
#include "archive/archive.h"
#include "shell/bookmarks.h"

BYTE* LoadIndexText() {
    return BuildIndexText(LoadArticle(IndexArticleNumber));
}
