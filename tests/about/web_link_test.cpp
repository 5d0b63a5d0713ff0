/*
 * Checks how web addresses are built and which ones reach the shell. The escaping tests call
 * AppendEscaped on a local buffer and need no set-up. The others run under a fixture whose hook
 * records each address instead of opening it, and compare that record with the expected address or
 * with none at all.
 */
#include "about/web_link.h"
#include "platform/system/shell_execute.h"
#include "product/product_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Global because the hook is a plain function. SetUp empties it, so each test on the fixture
// starts from none.
std::vector<std::u16string> opened;

BOOL RecordOpen(const WCHAR* address) {
    opened.emplace_back(address);
    return TRUE;
}

class WebLink : public testing::Test {
  protected:
    void SetUp() override {
        opened.clear();
        SetShellOpenTestHook(RecordOpen);
    }
    void TearDown() override { SetShellOpenTestHook(nullptr); }
};

// AppendEscaped adds to text already in the buffer, so the buffer starts as an empty string. The
// rest is filled with '#', which would show up in the result if the closing 0 were missing. The
// capacity must be at least 1.
std::u16string Escaped(const char16_t* text, std::size_t capacity = 64) {
    std::u16string buffer(capacity, u'#');
    buffer[0] = 0;
    AppendEscaped(buffer.data(), capacity, text);
    return std::u16string(buffer.c_str());
}

TEST(IdentifierEscaping, SpacesDigitsLettersDotsAndSlashes) {
    // A space becomes '+'; letters, digits, dots and slashes stay. Other characters become '%' and
    // their code in upper-case hex without padding, so U+05D0 gives three digits, "%5D0".
    const struct {
        const char16_t* text;
        const char16_t* escaped;
    } cases[] = {
        {u"a b", u"a+b"},         {u"x-y", u"x%2Dy"},
        {u"Ab.c/9", u"Ab.c/9"},   {u"Brannick/Lumera", u"Brannick/Lumera"},
        {u"a&v=2", u"a%26v%3D2"}, {u"\u00e9", u"%E9"},
        {u"\u05d0", u"%5D0"},     {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Escaped(c.text), c.escaped);
    }
}

TEST(IdentifierEscaping, AnEscapeThatDoesNotFitIsLeftOffWhole) {
    // Five places hold four characters and the 0. After "ab" two are left, but "%2D" needs three,
    // so none of it is written.
    EXPECT_EQ(Escaped(u"ab-", 5), u"ab");
    EXPECT_EQ(Escaped(u"abcdef", 4), u"abc");
}

TEST_F(WebLink, UpdatePageCarriesTheIdentifierAndVersion) {
    OpenUpdatePage(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    // The slashes in the identifier and the dot in the version come through unescaped.
    EXPECT_EQ(opened[0], std::u16string(ProductWebSite) +
                             u"/cgi-bin/upgrade?p=windows/Brannick/Lumera&v=1.84a");
}

TEST_F(WebLink, WebSiteOpensItsAddressAndTheLinkShowsItsHost) {
    OpenWebSite(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ProductWebSite);
    WCHAR host[100];
    WebSiteHost(host, 100);
    std::u16string site(ProductWebSite);
    // The host must begin right behind the "://", three characters after the place where that is
    // found.
    EXPECT_EQ(site.find(host), site.find(u"://") + 3);
    EXPECT_EQ(std::u16string(host).find(u'/'), std::u16string::npos);
}

TEST_F(WebLink, ShellOpensOnlyWebAddresses) {
    const struct {
        const char16_t* verb;
        const char16_t* address;
        bool opens;
    } cases[] = {
        {u"Open", u"https://lumera.example.org/x?y=1", true},
        {u"open", u"HTTP://Lumera.Example.org", true},
        {u"Open", u"file:///etc/passwd", false},
        {u"Open", u"/usr/bin/xterm", false},
        {u"Open", u"javascript:alert(1)", false},
        {u"Open", u"ftp://lumera.example.org/", false},
        {u"Open", u"http://", false},
        {u"Open", u"", false},
        {u"runas", u"https://lumera.example.org/", false},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the size checked below counts this call alone.
        opened.clear();
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_FLAG_NO_UI;
        info.lpVerb = c.verb;
        info.lpFile = c.address;
        EXPECT_EQ(ShellExecuteExW(&info) != 0, c.opens) << std::string(c.address, c.address + 0);
        // The result alone is not enough: a refused address must not have reached the hook either,
        // and an accepted one must reach it exactly once.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
}

} // namespace
