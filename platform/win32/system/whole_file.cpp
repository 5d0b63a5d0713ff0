// A file written beside its place and moved over it once whole: a failed write leaves the old
// file as it was and no part of the new one.
#include "platform/win32/windows_api.h"

namespace {

// The system's INVALID_HANDLE_VALUE names its HANDLE outside the namespace it lives in here.
const win::HANDLE NoFile = reinterpret_cast<win::HANDLE>(static_cast<std::intptr_t>(-1));

bool WriteAll(win::HANDLE file, const BYTE* bytes, std::size_t size) {
    while (size > 0) {
        const win::DWORD chunk = size > 0x10000000u ? 0x10000000u : static_cast<win::DWORD>(size);
        win::DWORD written = 0;
        if (!win::WriteFile(file, bytes, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes += written;
        size -= written;
    }
    return win::FlushFileBuffers(file) != 0;
}

} // namespace

BOOL WriteWholeFile(const WCHAR* path, const BYTE* bytes, std::size_t size) {
    const win::DWORD attributes = win::GetFileAttributesW(Real(path));
    if (attributes != static_cast<win::DWORD>(-1) && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return FALSE;
    }
    std::wstring temporary(reinterpret_cast<const wchar_t*>(Real(path)));
    temporary += L".part";
    win::HANDLE file = win::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == NoFile) {
        return FALSE;
    }
    const bool written = WriteAll(file, bytes, size);
    const bool closed = win::CloseHandle(file) != 0;
    if (!written || !closed ||
        !win::MoveFileExW(temporary.c_str(), Real(path),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        win::DeleteFileW(temporary.c_str());
        return FALSE;
    }
    return TRUE;
}
