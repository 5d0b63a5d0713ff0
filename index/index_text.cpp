#include "index/index_text.h"
#include "archive/archive.h"

BYTE* LoadIndexText() {
    // FIXME: the Bookmarks group goes in front once the bookmark list builds it.
    return LoadArticle(IndexArticleNumber);
}
