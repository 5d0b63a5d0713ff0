// Modules found beside the program or along its run path, loaded once each.
#include "platform/qt/system/module_loading.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <map>
#include <string>

namespace {

using ModuleEntry = const void* (*)(std::uint32_t tableSize, const void* host);

// The folder the program runs from, from the kernel's link to its file.
std::string ProgramFolder() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

void* OpenModule(const std::string& file) {
    std::string folder = ProgramFolder();
    if (!folder.empty()) {
        std::string installed = folder + "/" LUMERA_MODULE_FOLDER "/" + file;
        if (void* module = dlopen(installed.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return module;
        }
    }
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

const void* Load(const char* name, std::uint32_t tableSize, const void* host) {
    void* module = OpenModule(std::string("lumera-") + name + ".so");
    if (!module) {
        return nullptr;
    }
    auto entry = reinterpret_cast<ModuleEntry>(dlsym(module, "LumeraModuleEntry"));
    const void* table = entry ? entry(tableSize, host) : nullptr;
    if (!table) {
        dlclose(module);
    }
    return table;
}

} // namespace

const void* LoadFirstUseModule(const char* name, std::uint32_t tableSize, const void* host) {
    // A module that could not be loaded is not looked for again.
    static std::map<std::string, const void*> loaded;
    auto [place, first] = loaded.try_emplace(name, nullptr);
    if (first) {
        place->second = Load(name, tableSize, host);
    }
    return place->second;
}
