// Inside the platform layer only: the link between the running instance and a later start of the
// program by the same user in the same graphical session, over a local socket in the user's private
// runtime folder. The first process to find no window takes a lock and answers later ones; they see
// its windows as remote handles that only SendMessageW, GetParent and SetForegroundWindow act on.
#pragma once

#include "platform/system/types.h"

#include <QString>

// A start that handed over tells the running instance it is done, as it ends.
void FinishHandOver();

// The folder the socket and its lock live in: $XDG_RUNTIME_DIR when no one else can write in it
// and this process can, else a folder of this user's alone in the temporary folder, else one in
// their cache folder, else a new one of a name no one knows. Empty when none can be had.
QString InstanceRuntimeFolder();

// The socket of the running instance of this graphical session, in that folder; its lock is the
// same path with ".lock" after it. Empty when there is no folder.
QString InstanceSocketPath();
