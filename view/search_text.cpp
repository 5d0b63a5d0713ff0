// The search text as typed: UTF-16 units from the Search box or the command line, kept as the
// single bytes the articles are made of.
#include "view/search.h"

#include "state/app_settings.h"

#include <cstring>

bool StoreSearchText(const WCHAR* typed) {
    int length = 0;
    while (length < SearchTextLimit && typed[length] != 0) {
        if (typed[length] > 0xFF) {
            return false;
        }
        ++length;
    }
    std::memset(AppSettings.SearchString, 0, sizeof AppSettings.SearchString);
    for (int i = 0; i < length; ++i) {
        AppSettings.SearchString[i] = static_cast<char>(typed[i]);
    }
    return true;
}
