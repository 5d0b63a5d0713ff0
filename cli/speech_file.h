// What the system gives lumera-cli speak: the streams of an article spoken into a WAV file.
#pragma once

#include "view/speech_script.h"

#include <string>
#include <vector>

// Speaks the streams one after another into the file named by the argument, which is written
// whole or not at all. False with a sentence saying why: no voice, or the file cannot be written
// (then the sentence begins "cannot write").
bool SpeakToWaveFile(const std::vector<SpokenStream>& streams, const char* path,
                     std::string* error);
