/*
 * Walks the stored index once and copies each article entry's text into a list by article number.
 */
#include "archive/article_titles.h"
#include "archive/archive.h"
#include "archive/index_records.h"
#include "platform/system/allocation.h"

std::vector<std::string> LoadArticleTitles() {
    std::vector<std::string> titles(61);
    BYTE* index = LoadArticle(IndexArticleNumber);
    IndexRecord record;
    for (std::size_t offset = 0; index != nullptr && ReadIndexRecord(index, offset, &record);
         offset = NextIndexRecordOffset(record)) {
        const WORD article = record.id & IndexNumberMask;
        // Group headers carry numbers in the same bits, so the flag is tested first; the size test
        // keeps numbers above 60 out.
        if ((record.id & IndexArticleEntry) && article < titles.size()) {
            titles[article].assign(reinterpret_cast<const char*>(record.text), record.length);
        }
    }
    FreeMemory(index);
    return titles;
}
