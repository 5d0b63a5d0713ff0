/*
 * Fetches the stored index article and hands it to BuildIndexText.
 */
#include "index/index_text.h"
#include "archive/archive.h"
#include "index/bookmarks_group.h"

BYTE* LoadIndexText() {
    return BuildIndexText(LoadArticle(IndexArticleNumber));
}
