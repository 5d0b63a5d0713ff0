// A stored printer-settings block is outside bytes: whatever it holds, reading it stays inside
// it, and a block that is accepted has both of its names ended inside their fields.
#include "platform/printing/printer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DEVMODEW settings{};
    if (!ReadPrinterSettingsBlock(data, size, &settings)) {
        return 0;
    }
    auto ended = [](const auto& field) {
        return std::find(std::begin(field), std::end(field), WCHAR{0}) != std::end(field);
    };
    if (!ended(settings.dmDeviceName) || !ended(settings.dmOutputFile)) {
        std::abort();
    }
    return 0;
}
