// lumera-cli speak: article N spoken into a WAV file, with the pieces and pauses Read Aloud
// speaks.
#include "cli/article_number.h"
#include "cli/article_options.h"
#include "cli/command.h"
#include "cli/speech_file.h"
#include "platform/system/allocation.h"
#include "view/speech_script.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* Usage = "N -o FILE.wav";

int RunSpeak(int argc, char** argv) {
    int number = 0;
    const char* output = nullptr;
    // Turns down any option but -o, and an empty file name with it, which brings up the usage
    // line.
    auto option = [&output](const char* name, const char* value) {
        if (std::strcmp(name, "-o") != 0 || value[0] == 0) {
            return false;
        }
        output = value;
        return true;
    };
    // The parser does not know that -o is required, so its absence is tested separately.
    if (!ParseArticleOptions(argc, argv, &number, option) || !output) {
        std::fprintf(stderr, "usage: lumera-cli speak %s\n", Usage);
        return 1;
    }
    ArticleText* article = LoadArticleOrReport(number);
    if (!article) {
        return 1;
    }
    // Both calls read the article, so it is freed only after them. From here on the speech needs
    // just the streams.
    const std::vector<SpokenStream> streams = SpokenStreams(article, SpokenPieces(article), 0);
    FreeMemory(article);
    std::string error;
    // The sentence is filled in on failure, so it is printed only then, behind the program's name.
    if (!SpeakToWaveFile(streams, output, &error)) {
        std::fprintf(stderr, "lumera-cli: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const CliCommandRegistration registration({"speak", Usage, RunSpeak});

} // namespace
