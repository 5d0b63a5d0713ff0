// The typeface names the system reported, in its order, in nodes taken from blocks of 25 so that
// several hundred faces cost a few allocations. A block is released through its first node.
#pragma once

#include "platform/system/types.h"

struct FaceNode {
    FaceNode* Next;
    WCHAR FaceName[32];
    bool FirstOfBlock;
};

struct FaceList {
    FaceNode* First;
    FaceNode* Last;
    FaceNode* Block; // the block nodes are taken from
    int BlockUsed;
};

constexpr int FaceBlockSize = 25;

// Appends a copy of the name (cut to 31 units); false when no new block could be had.
bool AppendFace(FaceList* list, const WCHAR* name);

// Frees every block and leaves the list empty.
void ReleaseFaces(FaceList* list);
