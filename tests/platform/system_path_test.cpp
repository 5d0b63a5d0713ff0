// A path's bytes survive the trip through the program's UTF-16 text and back, whatever they are.
#include "platform/qt/system/system_path.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemPath, EveryByteSequenceComesBackAsItWas) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"/home/reader", u"/home/reader"_qs},
        {"caf\xc3\xa9", u"caf\u00e9"_qs},
        {"caf\xe9", u"caf\xdce9"_qs},                         // Latin-1
        {"\xf0\x9f\x93\x96", u"\U0001F4D6"_qs},               // four bytes
        {"\xe2\x82", u"\xdce2\xdc82"_qs},                     // cut short
        {"\xc0\xaf", u"\xdcc0\xdcaf"_qs},                     // overlong
        {"\xed\xb2\x80", u"\xdced\xdcb2\xdc80"_qs},           // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\xdcf4\xdc90\xdc80\xdc80"_qs}, // past U+10FFFF
        {"a\xff/b", u"a\xdcff/b"_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemPathText(c.bytes), c.text) << c.bytes.toHex().constData();
        EXPECT_EQ(SystemPathBytes(SystemPathText(c.bytes)), c.bytes) << c.bytes.toHex().constData();
    }
}

} // namespace
