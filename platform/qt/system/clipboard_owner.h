// Inside the Qt backend only: whether the program that holds the X clipboard answers at all.
// Qt waits five seconds for each of the two answers a read needs from an owner that never
// answers; this asks once, on a connection of its own, and waits no longer than it is told.
#pragma once

// True when another program holds the clipboard and sent no answer within `timeoutMs`; false
// when it answered, when no one holds it, and away from X11.
bool ClipboardOwnerIsSilent(int timeoutMs);
