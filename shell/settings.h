// Filling AppSettings from the stored settings at start-up, and writing them back at shutdown.
#pragma once

void LoadSettings();
void SaveSettings();
