// The Windows program's real resource script, compiled by windres as the Windows build compiles
// it, and read back from the compiled resources: every resource the program loads is there, under
// its number and of its kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// The compiled resources written back as a resource script by windres itself.
class CompiledResources : public testing::Test {
  protected:
    // Runs once, before the first test of the suite, because the tests only read the result. The
    // script is compiled to a .res file, which windres then turns back into script text for the
    // tests to search.
    static void SetUpTestSuite() {
        const std::string base = (std::filesystem::temp_directory_path() /
                                  ("lumera-windres-" + std::to_string(getpid())))
                                     .string();
        const std::string windres = LUMERA_WINDRES;
        // The second step runs only if the first succeeds, so a zero status means that both did.
        const std::string command = windres + " -O res -i " + LUMERA_RESOURCE_SCRIPT + " -o " +
                                    base + ".res && " + windres + " -i " + base + ".res -O rc -o " +
                                    base + ".rc";
        status = std::system(command.c_str());
        std::ifstream in(base + ".rc");
        std::stringstream text;
        text << in.rdbuf();
        decompiled = text.str();
        // The text is in memory by now, so the files can go whatever the outcome; removing one
        // that was never written does no harm.
        std::filesystem::remove(base + ".res");
        std::filesystem::remove(base + ".rc");
    }

    // The newline ties the match to the start of a line; without it "1 VERSIONINFO" would also be
    // found in "101 VERSIONINFO". The end is left open, so the rest of the line may be anything.
    static bool Has(const std::string& line) {
        return decompiled.find("\n" + line) != std::string::npos;
    }

    // The statements of one dialog, up to its END.
    static std::string Dialog(int id) {
        // An empty result means that there is no such dialog. The text returned starts with the
        // newline before the id and stops short of the one before END, so searches for whole lines
        // work inside it.
        const std::size_t start = decompiled.find("\n" + std::to_string(id) + " DIALOGEX");
        if (start == std::string::npos) {
            return {};
        }
        return decompiled.substr(start, decompiled.find("\nEND", start) - start);
    }

    static int status;
    static std::string decompiled;
};

// Starts as a failure, so only a completed run of windres can make it zero.
int CompiledResources::status = -1;
std::string CompiledResources::decompiled;

TEST_F(CompiledResources, HoldEveryResourceTheProgramLoads) {
    // Stops here if the compilation failed; otherwise each search below would fail for want of
    // text and hide the cause.
    ASSERT_EQ(status, 0);
    for (const char* line :
         {"102 MENU", "3 ACCELERATORS", "113 2 /* RT_BITMAP */", "114 2 /* RT_BITMAP */",
          "201 2 /* RT_BITMAP */", "202 2 /* RT_BITMAP */", "203 2 /* RT_BITMAP */",
          "101 14 /* RT_GROUP_ICON */", "1 VERSIONINFO", "1 24 /* RT_MANIFEST */"}) {
        EXPECT_TRUE(Has(line)) << line;
    }
    // One resource for each of the 60 articles, numbered 1000 plus the article.
    for (int id = 1001; id <= 1060; ++id) {
        EXPECT_TRUE(Has(std::to_string(id) + " RCDATA")) << id;
    }
    EXPECT_TRUE(Has("32767 RCDATA"));
}

TEST_F(CompiledResources, OnlyTheAboutAndFontDialogsHaveToolWindowFrames) {
    ASSERT_EQ(status, 0);
    for (int id : {103, 105, 115, 118}) {
        const std::string dialog = Dialog(id);
        // Has to come first: an empty text holds no EXSTYLE line, so a missing 115 or 118 would
        // pass the next check.
        ASSERT_FALSE(dialog.empty()) << id;
        // Checks both ways: 103 and 105 must have exactly this extended style, and 115 and 118
        // must not have it.
        EXPECT_EQ(dialog.find("\nEXSTYLE 0x80\n") != std::string::npos, id == 103 || id == 105)
            << dialog;
        EXPECT_NE(dialog.find("\nFONT 8, \"MS Sans Serif\""), std::string::npos) << dialog;
    }
    EXPECT_NE(Dialog(103).find("CONTROL 113, -1, \"STATIC\", 0x5000000e"), std::string::npos)
        << "the about box's picture names bitmap 113 by number";
}

TEST_F(CompiledResources, CarryTheVersionIconSizesAndManifest) {
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(Has("      VALUE \"FileVersion\", \"1.84a\""));
    // The numeric version has no place for the letter of "1.84a", so it is checked apart from the
    // text.
    EXPECT_TRUE(Has(" FILEVERSION 1, 84, 0, 0"));
    EXPECT_NE(decompiled.find("Has 7 elements"), std::string::npos);
    EXPECT_NE(decompiled.find("PerMonitorV2"), std::string::npos);
    // Inside a script string a quote is written twice, hence the doubled quotes around the
    // version.
    EXPECT_NE(decompiled.find("Microsoft.Windows.Common-Controls\"\" version=\"\"6.0.0.0"),
              std::string::npos);
}

} // namespace
