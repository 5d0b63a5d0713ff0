#include "archive/archive.h"
#include "archive/token_stream.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/allocation.h"

BYTE* ExpandBlock(const BYTE* compressed, WORD compressedLength, WORD expandedLength,
                  ArchiveError* error) {
    auto* buffer = static_cast<BYTE*>(AllocMemory(expandedLength + 2u));
    if (!buffer) {
        if (error) {
            *error = ArchiveNoData;
        }
        return nullptr;
    }
    if (ExpandTokenStream(compressed, compressedLength, buffer, expandedLength) !=
        TokenStreamComplete) {
        FreeMemory(buffer);
        MessageBoxW(nullptr, u"UnCompress() buffer error!", nullptr, MB_OK);
        if (error) {
            *error = ArchiveBufferError;
        }
        return nullptr;
    }
    buffer[expandedLength] = 0;
    // The last byte carries nothing; it is set only so that no byte of the buffer is undefined.
    buffer[expandedLength + 1] = 0;
    return buffer;
}
