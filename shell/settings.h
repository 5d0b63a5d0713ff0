// Filling AppSettings from the stored settings at start-up, and writing them back at shutdown.
#pragma once

// Fills AppSettings. When the stored settings are there but cannot be read, the reader is told
// once that the program starts on its defaults and will not save this time.
void LoadSettings();
void SaveSettings();

// Around every write of a shutdown: they are stored together or not at all, and a failure to
// store them is told once, in a box when someone is there to answer it, else on standard error.
void BeginSavingSettings();
void EndSavingSettings(bool readerPresent);
