/*
 * Keeps a linked list of names whose nodes are handed out one by one from larger zeroed blocks.
 * The list links are the only way back to older blocks, so ReleaseFaces walks them to find each
 * block's first node.
 */
#include "fontdialog/face_list.h"

#include "platform/system/allocation.h"

#include <cstring>

namespace {

FaceNode* TakeNode(FaceList* list) {
    if (!list->Block || list->BlockUsed == FaceBlockSize) {
        auto* block = static_cast<FaceNode*>(AllocMemory(FaceBlockSize * sizeof(FaceNode)));
        if (!block) {
            return nullptr;
        }
        // AppendFace relies on these zeros for the null Next and the name's ending 0.
        std::memset(block, 0, FaceBlockSize * sizeof(FaceNode));
        block->FirstOfBlock = true;
        list->Block = block;
        list->BlockUsed = 0;
    }
    return &list->Block[list->BlockUsed++];
}

} // namespace

bool AppendFace(FaceList* list, const WCHAR* name) {
    FaceNode* node = TakeNode(list);
    if (!node) {
        return false;
    }
    // Stops at 31 units so that the last one stays 0.
    for (int i = 0; i < 31 && name[i] != 0; ++i) {
        node->FaceName[i] = name[i];
    }
    if (list->Last) {
        list->Last->Next = node;
    } else {
        list->First = node;
    }
    list->Last = node;
    return true;
}

void ReleaseFaces(FaceList* list) {
    FaceNode* node = list->First;
    while (node) {
        // Find where the next block starts before this one is freed.
        FaceNode* next = node->Next;
        while (next && !next->FirstOfBlock) {
            next = next->Next;
        }
        if (node->FirstOfBlock) {
            FreeMemory(node);
        }
        node = next;
    }
    *list = FaceList{};
}
