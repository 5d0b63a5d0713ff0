#include "tools/resource_codes.h"

#include <iterator>

namespace {

// Article n's code at [n - 1]. The single-portion articles count the portions in reading order
// (portions 41 and 42, Matos and Masai, have no article of their own: article 47 serves both);
// the combined readings 24, 30, 33, 37, 45, 47, 57 are 81 to 87 and the holiday article 88.
constexpr WORD Codes[] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, //  1-20
    21, 22, 23, 81, 24, 25, 26, 27, 28, 82, 29, 30, 83, 31, 32, 33, 84, 34, 35, 36, // 21-40
    37, 38, 39, 40, 85, 41, 86, 44, 45, 46, 47, 48, 49, 50, 51, 52, 87, 53, 54, 88, // 41-60
};

} // namespace

WORD ArticleCode(int article) {
    return article >= 1 && article <= static_cast<int>(std::size(Codes)) ? Codes[article - 1] : 0;
}
