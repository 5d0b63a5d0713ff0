// The product's web site and the update check, opened in the reader's browser.
#pragma once

#include "platform/system/types.h"

#include <cstddef>

inline constexpr const char16_t* ProgramVersion = u"1.84a";
inline constexpr const char16_t* ProductIdentifier = u"Brannick/Lumera";

// Hands the address to the shell's "Open"; gives its success flag, which callers may ignore.
BOOL OpenUrl(HWND owner, const WCHAR* address);
void OpenWebSite(HWND owner);
void OpenUpdatePage(HWND owner);

// The web site's host alone, as the link shows it, cut to capacity - 1 units.
void WebSiteHost(WCHAR* host, std::size_t capacity);

// Appends the text to the 0-terminated address in a buffer of `capacity` units, escaped for a
// query: a space becomes "+", digits, letters, "." and "/" stay, anything else becomes "%XX".
// What does not fit is left off, and the address stays 0-terminated.
void AppendEscaped(WCHAR* address, std::size_t capacity, const WCHAR* text);
