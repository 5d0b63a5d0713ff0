// The two code words in each stored resource's header. The program never reads them; the stored
// resources carry them, so the packer writes them the same way.
#pragma once

#include "platform/system/types.h"

struct ResourceCodes {
    WORD a;
    WORD b;
};

// An article on a portion read alone carries the portion's number + 1 (portions 0 to 53 in
// reading order); the articles on combined readings carry 81 to 87, the holiday article 88.
// 0 for a number outside 1 to 60.
WORD ArticleCode(int article);

constexpr ResourceCodes IndexCodes = {1, 255};
