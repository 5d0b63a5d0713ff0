// lumera-pack as the build runs it: a good set of sources gives a table, a malformed article
// stops it with file:line.
#include "tools/article_source.h"
#include "tools/resource_image.h"
#include "tools/tool_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The status is what std::system returns, which on Linux is a wait status and not the plain exit
// code, so the tests only compare it with 0.
struct PackRun {
    int status;
    std::string errors;
};

// `mode` is "" for the table, "--files " for the files of the resource compiler.
PackRun Pack(const std::string& output, const std::string& arguments,
             const std::string& mode = "") {
    // The log lies beside the output, so a test whose output is a folder finds it outside that
    // folder and removes it separately.
    const std::string log = output + ".log";
    // The shell splits this line at spaces. That is how one `arguments` string carries several
    // paths, why `mode` ends in a space, and why no path may contain one.
    const std::string command =
        std::string(LUMERA_PACK) + " " + mode + output + " " + arguments + " 2>" + log;
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    return {status, text.str()};
}

// The process id keeps test processes that run at the same time apart, and the name keeps the
// tests within one process apart.
std::string TemporaryPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string("lumera-pack-test-") + std::to_string(getpid()) + "-" + name))
        .string();
}

const std::string Fixtures = LUMERA_FIXTURES;

TEST(PackerRun, WritesTheTableForGoodSources) {
    const std::string output = TemporaryPath("good.cpp");
    const PackRun run = Pack(output, Fixtures + "/index.txt " + Fixtures + "/articles/07.txt");
    EXPECT_EQ(run.status, 0) << run.errors;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    // Article 07 is stored as 1000 + 7 and the index as 32767. Only the start of each row is
    // matched, so the rest of it may change freely.
    EXPECT_NE(text.str().find("{RcDataResourceType, 1007, resource1007"), std::string::npos);
    EXPECT_NE(text.str().find("{RcDataResourceType, 32767, resource32767"), std::string::npos);
    std::filesystem::remove(output);
    std::filesystem::remove(output + ".log");
}

TEST(PackerRun, AMalformedArticleFailsWithFileAndLine) {
    const std::string output = TemporaryPath("bad.cpp");
    // The good article comes before the malformed one, so the run fails after a source that would
    // have compiled.
    const PackRun run = Pack(output, Fixtures + "/index.txt " + Fixtures + "/articles/07.txt " +
                                         Fixtures + "/malformed/12.txt");
    EXPECT_NE(run.status, 0);
    // The 4 is the line of the trailing space in the fixture; adding or removing lines above it
    // there moves this number.
    EXPECT_NE(run.errors.find("malformed/12.txt:4: trailing space"), std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(output)) << "no table from a failed run";
    std::filesystem::remove(output + ".log");
}

TEST(PackerRun, WritesOneFilePerResourceForTheResourceCompiler) {
    const std::string folder = TemporaryPath("files");
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the packer starts. The exact list of names below then requires the packer to have
    // deleted it.
    std::ofstream(folder + "/1033.bin") << "left from an article since removed";
    const PackRun run =
        Pack(folder, Fixtures + "/index.txt " + Fixtures + "/articles/07.txt", "--files ");
    EXPECT_EQ(run.status, 0) << run.errors;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no set order. Sorted as text, "1007.bin" comes before "32767.bin"
    // because '1' is less than '3'.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"1007.bin", "32767.bin"}));
    // Each file is the stored image itself, which the archive expands back to the article.
    std::string source;
    std::string image;
    ASSERT_TRUE(ReadWholeFile(Fixtures + "/articles/07.txt", &source));
    ASSERT_TRUE(ReadWholeFile(folder + "/1007.bin", &image));
    std::vector<BYTE> expanded;
    SourceError error;
    // The expected bytes are compiled here from the source, so the image is checked against the
    // article and not against the packer's own account of it.
    ASSERT_TRUE(CompileArticle(source, &expanded, &error)) << error.message;
    std::string problem;
    EXPECT_TRUE(VerifyResource(std::vector<BYTE>(image.begin(), image.end()), expanded, &problem))
        << problem;
    std::filesystem::remove_all(folder);
    // The log is named after the folder but lies next to it, so remove_all does not reach it.
    std::filesystem::remove(folder + ".log");
}

TEST(PackerRun, RefusesFilesNotNamedForAnArticle) {
    const std::string output = TemporaryPath("name.cpp");
    // The same file is given twice: first as the index, where it is accepted, then in an article's
    // place, where its name is refused.
    const PackRun run = Pack(output, Fixtures + "/index.txt " + Fixtures + "/index.txt");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("index.txt: an article's file is named 01.txt to 60.txt"),
              std::string::npos)
        << run.errors;
    std::filesystem::remove(output + ".log");
}

// The Qt build's step for the menus and accelerator tables: an unknown command stops the build
// with file:line, and nothing is written.
TEST(PackerRun, ACommandNameNotInTheListFailsWithFileAndLine) {
    const std::string folder = TemporaryPath("commands");
    std::filesystem::create_directories(folder);
    const std::string source = folder + "/menu_9.txt";
    // The output lies inside the folder, and so does its log, so the single remove_all at the end
    // clears everything.
    const std::string output = folder + "/resolved.txt";
    ASSERT_TRUE(WriteAtomically(source, "popup \"&File\"\n    item CommandExit \"E&xit\"\n"
                                        "    item CommandLeave \"&Leave\"\nend\n"));
    const PackRun run = Pack(output, source, "--commands ");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find(source + ":3: not a command: CommandLeave"), std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(output));
    std::filesystem::remove_all(folder);
}

} // namespace
