// lumera-pack: checks the article and index sources, compresses them, proves that each one expands
// back exactly, and writes the resource table the program links.
//
//     lumera-pack OUTPUT.cpp INDEX.txt [ARTICLE.txt ...]
//
// Articles are named NN.txt for article NN (01 to 60). Every fault is reported as file:line and
// makes the tool fail, so a malformed source stops the build.
#include "archive/archive.h"
#include "tools/article_source.h"
#include "tools/index_source.h"
#include "tools/resource_image.h"
#include "tools/table_source.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr WORD IndexResourceId = ArticleResourceId(IndexArticleNumber);

bool ReadFile(const std::string& path, std::string* contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    *contents = text.str();
    return !in.bad();
}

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
    if (!ReadFile(path, &source)) {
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

bool WriteAtomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(temporary, path, failure);
    return !failure;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lumera-pack OUTPUT.cpp INDEX.txt [ARTICLE.txt ...]\n");
        return 2;
    }
    std::vector<PackedResource> resources;
    bool ok = PackSource(argv[2], CompileIndex, IndexCodes, IndexResourceId, &resources);
    for (int i = 3; i < argc; ++i) {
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
    if (!WriteAtomically(argv[1], ResourceTableSource(resources))) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
