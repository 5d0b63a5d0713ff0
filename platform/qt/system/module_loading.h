// Inside the Qt backend only: pieces that load a large library on first use.
//
// A piece of the backend that needs a library most runs never touch (Qt Print Support for page
// setup and printing) is built as a module of its own: a shared object that only this program
// loads, with the calls the backend makes into it gathered in one table. The program does not
// link the library; the module is loaded, and the library with it, when the piece is first used.
// A start therefore maps, relocates and initialises none of it.
//
// Making one, for a piece called "speech":
//  1. Its code goes in platform/qt/speech_module*.cpp. Files so named are left out of the
//     backend and built into the module instead, by `lumera_qt_module(speech Qt6::TextToSpeech)`
//     in platform/qt/CMakeLists.txt, which also installs it where the program looks for it.
//  2. A header (platform/qt/speech/speech_module.h) declares the table: a struct of plain function
//     pointers, with anything of the program's that the module needs handed in as arguments or
//     through a host table. The module sees none of the program's own symbols.
//  3. One file of the module defines the entry that gives the table out:
//         LUMERA_MODULE_ENTRY(SpeechCalls, SpeechHost) { ...fill a static table...; return &calls;
//         }
//     where `host` is the host table given to the first FirstUseModule call.
//  4. The backend asks for it where the piece is used:
//         const SpeechCalls* speech = FirstUseModule<SpeechCalls>("speech", &host);
//     The first call loads the module; every later call gives the same table. None when the
//     module is not there or does not match this program (it was built for another version):
//     the caller then fails the way the platform's call fails when its service is missing.
//
// The module is looked for in the program's own folder of modules (lib/lumera/modules beside its
// bin folder), then along the program's run path, which in a build folder names the folder all
// modules are built into. Loaded modules stay loaded.
#pragma once

#include <cstdint>

// The table of module `name` (the file lumera-<name>.so) for a table of `tableSize` bytes, or
// none. Loads it on the first call for that name.
const void* LoadFirstUseModule(const char* name, std::uint32_t tableSize, const void* host);

template <typename Calls, typename Host>
const Calls* FirstUseModule(const char* name, const Host* host) {
    return static_cast<const Calls*>(LoadFirstUseModule(name, sizeof(Calls), host));
}

// The module's end: the entry, checked against the table the host expects.
#define LUMERA_MODULE_ENTRY(Calls, Host)                                                           \
    static const Calls* LumeraModuleTable(const Host* host);                                       \
    extern "C" __attribute__((visibility("default"))) const void* LumeraModuleEntry(               \
        std::uint32_t tableSize, const void* host) {                                               \
        return tableSize == sizeof(Calls) ? LumeraModuleTable(static_cast<const Host*>(host))      \
                                          : nullptr;                                               \
    }                                                                                              \
    static const Calls* LumeraModuleTable(const Host* host)
