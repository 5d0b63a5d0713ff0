// Inside the win32 backend only: the parts of SAPI 5 the program calls, declared from Microsoft's
// documentation of the interfaces. A COM interface is its table of methods in their documented
// order, so every method before the last one called is declared, used or not.
#pragma once

#include "platform/win32/windows_api.h"

namespace win {
#include <objbase.h>
} // namespace win

namespace sapi {

using win::HRESULT;
using win::ULONG;
using win::ULONGLONG;

// SPEVENT: the kind and the type of lParam share the first 32 bits.
struct Event {
    WORD eventId;
    WORD lParamType;
    ULONG streamNumber;
    // Starts at byte 8 without padding, after two 16-bit fields and one of 32 bits.
    ULONGLONG audioStreamOffset;
    win::WPARAM wParam; // a boundary's length
    win::LPARAM lParam; // a boundary's character position
};

// SPEVENTENUM's bits for SetInterest, and the two reserved bits that must be set with them.
constexpr ULONGLONG EventBit(int kind) {
    // The 64-bit one is needed because kinds may lie above 31; kind must stay between 0 and 63.
    // EventBit(5) is 32.
    return 1ull << kind;
}
// Bit 33 does not fit in 32 bits, so masks must stay ULONGLONG all the way to SetInterest.
constexpr ULONGLONG EventFlagCheck = (1ull << 30) | (1ull << 33);

// E_NOTIMPL: a method an engine leaves out (Wine's file stream, for one).
constexpr HRESULT NotImplemented = static_cast<HRESULT>(0x80004001);

// SPEAKFLAGS.
constexpr win::DWORD SpeakAsync = 1;
// Drops what is being spoken or still waits. With a null text it only silences the voice.
constexpr win::DWORD SpeakPurge = 2;
// Needed for markup such as a silence element.
constexpr win::DWORD SpeakIsXml = 8;
// Makes a text with angle brackets be read as it stands. It excludes SpeakIsXml, while the other
// flags combine: 1 | 2 | 16 is 19.
constexpr win::DWORD SpeakIsNotXml = 16;

// SPFILEMODE, and WAVEFORMATEX for the PCM a wave file is bound with (18 bytes, unpadded).
constexpr int FileCreateAlways = 3;
#pragma pack(push, 1)
// With ordinary alignment the 18 bytes of fields would be padded to 20, hence the packing around
// it.
struct WaveFormat {
    WORD formatTag; // 1, PCM
    WORD channels;
    win::DWORD samplesPerSecond;
    // samplesPerSecond times blockAlign: 22050 samples of 2 bytes give 44100.
    win::DWORD bytesPerSecond;
    // Bytes for one sample of every channel, channels * bitsPerSample / 8: mono at 16 bits gives
    // 2.
    WORD blockAlign;
    WORD bitsPerSample;
    // Bytes that follow this structure; 0 for plain PCM.
    WORD extraSize;
};
#pragma pack(pop)
static_assert(sizeof(WaveFormat) == 18);

// IUnknown holds slots 0 to 2 of the table, so these seven take 3 to 9. Moving, adding or dropping
// one would send every later call, in derived interfaces too, to the wrong method.
struct ISpNotifySource : win::IUnknown {
    virtual HRESULT __stdcall SetNotifySink(win::IUnknown* sink) = 0;
    // The message only says that events wait; they are fetched with GetEvents. wParam and lParam
    // come back with it as given here.
    virtual HRESULT __stdcall SetNotifyWindowMessage(win::HWND window, win::UINT message,
                                                     win::WPARAM wParam, win::LPARAM lParam) = 0;
    virtual HRESULT __stdcall SetNotifyCallbackFunction(void* callback, win::WPARAM wParam,
                                                        win::LPARAM lParam) = 0;
    virtual HRESULT __stdcall SetNotifyCallbackInterface(void* callback, win::WPARAM wParam,
                                                         win::LPARAM lParam) = 0;
    virtual HRESULT __stdcall SetNotifyWin32Event() = 0;
    virtual HRESULT __stdcall WaitForNotifyEvent(win::DWORD milliseconds) = 0;
    virtual win::HANDLE __stdcall GetNotifyEventHandle() = 0;
};

struct ISpEventSource : ISpNotifySource {
    // The first mask picks the events that notify, the second those kept in the queue. Whatever
    // notifies must also be queued, so the second has to include the first.
    virtual HRESULT __stdcall SetInterest(ULONGLONG eventInterest, ULONGLONG queuedInterest) = 0;
    // Succeeds even when fewer events than count were waiting, so fetched must be checked as well
    // as the result.
    virtual HRESULT __stdcall GetEvents(ULONG count, Event* events, ULONG* fetched) = 0;
    virtual HRESULT __stdcall GetInfo(void* info) = 0;
};

// These twelve methods fill slots 3 to 14, which puts SetId at 15 and GetId at 16 in the token
// below.
struct ISpDataKey : win::IUnknown {
    virtual HRESULT __stdcall SetData(const wchar_t* name, ULONG size, const BYTE* data) = 0;
    virtual HRESULT __stdcall GetData(const wchar_t* name, ULONG* size, BYTE* data) = 0;
    virtual HRESULT __stdcall SetStringValue(const wchar_t* name, const wchar_t* value) = 0;
    // The string is allocated for the caller, who frees it with CoTaskMemFree.
    virtual HRESULT __stdcall GetStringValue(const wchar_t* name, wchar_t** value) = 0;
    virtual HRESULT __stdcall SetDWORD(const wchar_t* name, win::DWORD value) = 0;
    virtual HRESULT __stdcall GetDWORD(const wchar_t* name, win::DWORD* value) = 0;
    virtual HRESULT __stdcall OpenKey(const wchar_t* name, ISpDataKey** key) = 0;
    virtual HRESULT __stdcall CreateKey(const wchar_t* name, ISpDataKey** key) = 0;
    virtual HRESULT __stdcall DeleteKey(const wchar_t* name) = 0;
    virtual HRESULT __stdcall DeleteValue(const wchar_t* name) = 0;
    virtual HRESULT __stdcall EnumKeys(ULONG index, wchar_t** name) = 0;
    virtual HRESULT __stdcall EnumValues(ULONG index, wchar_t** name) = 0;
};

struct ISpObjectToken : ISpDataKey {
    // categoryId may be null when tokenId is a full path. FALSE for createIfMissing makes an
    // unknown id fail instead of adding a key.
    virtual HRESULT __stdcall SetId(const wchar_t* categoryId, const wchar_t* tokenId,
                                    win::BOOL createIfMissing) = 0;
    virtual HRESULT __stdcall GetId(wchar_t** tokenId) = 0; // freed with CoTaskMemFree
};

// Its own methods begin at slot 13, after the ten inherited from the notify and event sources and
// IUnknown's three, so Speak is slot 20.
struct ISpVoice : ISpEventSource {
    virtual HRESULT __stdcall SetOutput(win::IUnknown* output, win::BOOL allowFormatChanges) = 0;
    virtual HRESULT __stdcall GetOutputObjectToken(ISpObjectToken** token) = 0;
    // A plain IUnknown stands for the stream's own interface; a pointer's type does not change the
    // slot.
    virtual HRESULT __stdcall GetOutputStream(win::IUnknown** stream) = 0;
    virtual HRESULT __stdcall Pause() = 0;
    virtual HRESULT __stdcall Resume() = 0;
    virtual HRESULT __stdcall SetVoice(ISpObjectToken* token) = 0;
    // The token comes with a reference that the caller must release.
    virtual HRESULT __stdcall GetVoice(ISpObjectToken** token) = 0;
    // With SpeakAsync it returns before the text is spoken. The number stored in stream is the one
    // events carry as streamNumber, and the pointer may be null when nobody needs it.
    virtual HRESULT __stdcall Speak(const wchar_t* text, win::DWORD flags, ULONG* stream) = 0;
    virtual HRESULT __stdcall SpeakStream(win::IUnknown* stream, win::DWORD flags,
                                          ULONG* streamNumber) = 0;
    virtual HRESULT __stdcall GetStatus(void* status, wchar_t** lastBookmark) = 0;
    virtual HRESULT __stdcall Skip(const wchar_t* type, long count, ULONG* skipped) = 0;
    virtual HRESULT __stdcall SetPriority(int priority) = 0;
    virtual HRESULT __stdcall GetPriority(int* priority) = 0;
    virtual HRESULT __stdcall SetAlertBoundary(int boundary) = 0;
    virtual HRESULT __stdcall GetAlertBoundary(int* boundary) = 0;
    // Takes -10 to 10, with 0 the normal speed.
    virtual HRESULT __stdcall SetRate(long rate) = 0;
    virtual HRESULT __stdcall GetRate(long* rate) = 0;
    // Takes 0 to 100, a percentage of full volume.
    virtual HRESULT __stdcall SetVolume(win::USHORT volume) = 0;
    virtual HRESULT __stdcall GetVolume(win::USHORT* volume) = 0;
    virtual HRESULT __stdcall WaitUntilDone(ULONG milliseconds) = 0;
};

// ISpStream, after IStream's methods and ISpStreamFormat's one.
struct ISpStream : win::IStream {
    // IStream, with what it inherits, fills slots 0 to 13, so this is slot 14 and BindToFile is
    // 17.
    virtual HRESULT __stdcall GetFormat(win::GUID* formatId, void** format) = 0;
    virtual HRESULT __stdcall SetBaseStream(win::IStream* stream, const win::GUID& formatId,
                                            const void* format) = 0;
    virtual HRESULT __stdcall GetBaseStream(win::IStream** stream) = 0;
    // For a wave file, formatId points to WaveFormatExFormat and format to a WaveFormat; the two
    // must agree, since format is untyped.
    virtual HRESULT __stdcall BindToFile(const wchar_t* file, int mode, const win::GUID* formatId,
                                         const void* format, ULONGLONG eventInterest) = 0;
    virtual HRESULT __stdcall Close() = 0;
};

// A CLSID names the object to create and an IID the interface asked of it. The pointer comes back
// untyped, so the IID must match the type it is stored in, or calls would go through the wrong
// table.
inline constexpr win::GUID CLSID_SpVoice{
    0x96749377, 0x3391, 0x11D2, {0x9E, 0xE3, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};
inline constexpr win::GUID IID_ISpVoice{
    0x6C44DF74, 0x72B9, 0x4992, {0xA1, 0xEC, 0xEF, 0x99, 0x6E, 0x04, 0x22, 0xD4}};
inline constexpr win::GUID CLSID_SpObjectToken{
    0xEF411752, 0x3736, 0x4CB4, {0x9C, 0x8C, 0x8E, 0xF4, 0xCC, 0xB5, 0x8E, 0xFE}};
inline constexpr win::GUID IID_ISpObjectToken{
    0x14056589, 0xE16C, 0x11D2, {0xBB, 0x90, 0x00, 0xC0, 0x4F, 0x8E, 0xE6, 0xC0}};
inline constexpr win::GUID CLSID_SpFileStream{
    0x947812B3, 0x2AE1, 0x4644, {0xBA, 0x86, 0x9E, 0x90, 0xDE, 0xD7, 0xEC, 0x91}};
inline constexpr win::GUID IID_ISpStream{
    0x12E3CCA9, 0x7518, 0x44C5, {0xA5, 0xE7, 0xBA, 0x5A, 0x79, 0xCB, 0x92, 0x9E}};
// Neither a class nor an interface: it tells a stream that its format pointer leads to a
// WAVEFORMATEX.
inline constexpr win::GUID WaveFormatExFormat{
    0xC31ADBAE, 0x527F, 0x4FF5, {0xA2, 0x30, 0xF6, 0x2B, 0xB6, 0x1F, 0xF7, 0x0C}};

} // namespace sapi
