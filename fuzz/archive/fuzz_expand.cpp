// Any bytes as a stored article resource: LoadArticle checks the header and ExpandBlock expands
// the block, and neither may read or write outside its buffers, whatever the bytes say.
#include "archive/archive.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/allocation.h"
#include "platform/system/resource_table.h"

#include <cstddef>
#include <cstdint>

namespace {

int AnswerQuietly(const MessageBoxRecord&) {
    return IDOK;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetMessageBoxTestHook(AnswerQuietly);
    const ResourceEntry entry = {RcDataResourceType, 1001, data, static_cast<DWORD>(size)};
    const ResourceTable table = {&entry, 1};
    SetResourceTableForTesting(&table);
    ArchiveError error{};
    BYTE* text = LoadArticle(1, &error);
    if (text) {
        // The whole buffer is the caller's: the terminator and the byte after it are in bounds.
        const std::size_t expandedLength = static_cast<std::size_t>(data[8] << 8 | data[9]);
        volatile BYTE last = text[expandedLength + 1];
        (void)last;
        if (text[expandedLength] != 0) {
            __builtin_trap();
        }
        FreeMemory(text);
    }
    SetResourceTableForTesting(nullptr);
    return 0;
}
