// The face list's blocks of 25 nodes: appended in order, released as wholes.
#include "fontdialog/face_list.h"
#include "platform/system/allocation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FaceList, NodesComeFromBlocksOf25AndKeepTheirOrder) {
    // Sixty faces fill two blocks and ten nodes of a third, so nodes 0, 25 and 50 are the marked
    // ones.
    FaceList list{};
    for (int i = 0; i < 60; ++i) {
        // "Face " takes units 0 to 4, so unit 5 tells the nodes apart and shows their order.
        const std::u16string name = u"Face " + std::u16string(1, static_cast<char16_t>(u'A' + i));
        ASSERT_TRUE(AppendFace(&list, name.c_str()));
    }
    int count = 0, marked = 0;
    for (const FaceNode* node = list.First; node; node = node->Next, ++count) {
        EXPECT_EQ(node->FaceName[5], static_cast<char16_t>(u'A' + count));
        EXPECT_EQ(node->FirstOfBlock, count % FaceBlockSize == 0) << count;
        marked += node->FirstOfBlock;
    }
    EXPECT_EQ(count, 60);
    EXPECT_EQ(marked, 3);
    ReleaseFaces(&list);
    EXPECT_EQ(list.First, nullptr);
    // A second release finds First null and must do nothing.
    ReleaseFaces(&list);
}

TEST(FaceList, ALongNameIsCutTo31UnitsAndAFailedBlockStopsTheList) {
    FaceList list{};
    const std::u16string longName(40, u'x');
    ASSERT_TRUE(AppendFace(&list, longName.c_str()));
    // The string is read up to the null in FaceName, so this also checks that the cut name is
    // terminated.
    EXPECT_EQ(std::u16string(list.First->FaceName), longName.substr(0, 31));
    // The long name took the first node, so 24 more fill the block and the next append needs a new
    // one.
    for (int i = 1; i < FaceBlockSize; ++i) {
        ASSERT_TRUE(AppendFace(&list, u"f"));
    }
    FailAllocationsAfter(0);
    EXPECT_FALSE(AppendFace(&list, u"one too many"));
    AllowAllAllocations();
    int count = 0;
    for (const FaceNode* node = list.First; node; node = node->Next) {
        ++count;
    }
    // The failed append must leave the 25 linked nodes as they were.
    EXPECT_EQ(count, FaceBlockSize);
    ReleaseFaces(&list);
}

} // namespace
