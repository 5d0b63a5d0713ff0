/*
 * Parses arbitrary bytes as registry text, formats the result, then parses and formats that again;
 * the run aborts if the second parse is lossy or the texts differ.
 */
#include "platform/qt/settings/reg_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RegDocument document = ParseRegFile(bytes);
    const QByteArray written = FormatRegFile(document);
    const RegDocument again = ParseRegFile(written);
    if (again.lossy || FormatRegFile(again) != written) {
        std::abort(); // what the program writes it must read back unchanged
    }
    return 0;
}
