// lumera-pack: checks the article and index sources, compresses them, proves that each one expands
// back exactly, and writes the resource table the program links, or, for the Windows resource
// compiler, one file a resource, named by its id ("1007.bin"), in a folder of their own.
//
//     lumera-pack OUTPUT.cpp INDEX.txt [ARTICLE.txt ...]
//     lumera-pack --files FOLDER INDEX.txt [ARTICLE.txt ...]
//     lumera-pack --commands OUTPUT.txt menu_N.txt|accelerators_N.txt
//
// The third form writes a menu or accelerator text with its command names turned into numbers,
// for the Qt build, which reads those texts as they stand.
// Articles are named NN.txt for article NN (01 to 60). Every fault is reported as file:line and
// makes the tool fail, so a malformed source stops the build.
#include "archive/archive.h"
#include "tools/article_source.h"
#include "tools/command_names.h"
#include "tools/index_source.h"
#include "tools/resource_image.h"
#include "tools/table_source.h"
#include "tools/tool_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr WORD IndexResourceId = ArticleResourceId(IndexArticleNumber);

// The article number in a name like "07.txt"; 0 when the name is not one.
int ArticleNumberFromName(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.size() != 6 || name.substr(2) != ".txt" ||
        !std::isdigit(static_cast<unsigned char>(name[0])) ||
        !std::isdigit(static_cast<unsigned char>(name[1]))) {
        return 0;
    }
    const int number = (name[0] - '0') * 10 + (name[1] - '0');
    return number >= 1 && number <= 60 ? number : 0;
}

void Report(const std::string& path, const SourceError& error) {
    std::fprintf(stderr, "%s\n", FormatSourceError(path, error).c_str());
}

// Compiles one source and packs it; reports the fault and gives false on any failure.
template <typename Compile>
bool PackSource(const std::string& path, Compile compile, ResourceCodes codes, WORD id,
                std::vector<PackedResource>* resources) {
    std::string source;
    if (!ReadWholeFile(path, &source)) {
        Report(path, {0, "cannot be read"});
        return false;
    }
    std::vector<BYTE> expanded;
    SourceError error;
    if (!compile(source, &expanded, &error)) {
        Report(path, error);
        return false;
    }
    PackedResource resource{id, {}};
    std::string problem;
    if (!PackResource(codes, expanded, &resource.image, &problem)) {
        Report(path, {0, problem});
        return false;
    }
    resources->push_back(std::move(resource));
    return true;
}

// The folder holds exactly the resources afterwards: one left from an article since removed would
// still be compiled in.
bool WriteResourceFiles(const std::string& folder, const std::vector<PackedResource>& resources) {
    std::error_code failure;
    std::filesystem::remove_all(folder, failure);
    std::filesystem::create_directories(folder, failure);
    for (const PackedResource& resource : resources) {
        const std::string path = folder + "/" + std::to_string(resource.id) + ".bin";
        if (failure ||
            !WriteAtomically(path, std::string(resource.image.begin(), resource.image.end()))) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return false;
        }
    }
    return true;
}

bool WriteTable(const std::string& path, const std::vector<PackedResource>& resources) {
    if (!WriteAtomically(path, ResourceTableSource(resources))) {
        std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        return false;
    }
    return true;
}

int ResolveCommandText(const std::string& output, const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (!name.starts_with("menu_") && !name.starts_with("accelerators_")) {
        Report(path, {0, "commands are named only in menu_N.txt and accelerators_N.txt"});
        return 1;
    }
    const CommandText kind =
        name.starts_with("menu_") ? CommandText::Menu : CommandText::Accelerators;
    std::string source;
    std::string resolved;
    SourceError error;
    if (!ReadWholeFile(path, &source)) {
        Report(path, {0, "cannot be read"});
        return 1;
    }
    if (!ResolveCommandNames(source, kind, &resolved, &error)) {
        Report(path, error);
        return 1;
    }
    if (!WriteAtomically(output, resolved)) {
        std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--commands") {
        return ResolveCommandText(argv[2], argv[3]);
    }
    const bool files = argc >= 2 && std::string(argv[1]) == "--files";
    const int first = files ? 3 : 2; // the index source
    if (argc < first + 1) {
        std::fprintf(stderr, "usage: lumera-pack OUTPUT.cpp INDEX.txt [ARTICLE.txt ...]\n"
                             "       lumera-pack --files FOLDER INDEX.txt [ARTICLE.txt ...]\n"
                             "       lumera-pack --commands OUTPUT.txt MENU_OR_ACCELERATORS.txt\n");
        return 2;
    }
    std::vector<PackedResource> resources;
    bool ok = PackSource(argv[first], CompileIndex, IndexCodes, IndexResourceId, &resources);
    for (int i = first + 1; i < argc; ++i) {
        const int number = ArticleNumberFromName(argv[i]);
        if (number == 0) {
            Report(argv[i], {0, "an article's file is named 01.txt to 60.txt"});
            ok = false;
            continue;
        }
        const WORD code = ArticleCode(number);
        ok = PackSource(argv[i], CompileArticle, {code, code}, ArticleResourceId(number),
                        &resources) &&
             ok;
    }
    if (!ok) {
        return 1;
    }
    std::sort(resources.begin(), resources.end(),
              [](const PackedResource& a, const PackedResource& b) { return a.id < b.id; });
    const std::string output = argv[first - 1];
    return (files ? WriteResourceFiles(output, resources) : WriteTable(output, resources)) ? 0 : 1;
}
