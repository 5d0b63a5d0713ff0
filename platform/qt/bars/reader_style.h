// The widgets' style of the program.
#pragma once

// The style the platform would use, except that the pictures of the bars' extension buttons (the
// arrow shown when a bar is too narrow for its items) are read when they are first drawn. Qt
// reads them as each bar is made, and reading them there loads every image format plug-in, to ask
// each whether it knows the file, before the window is first painted.
void UseReaderStyle();
