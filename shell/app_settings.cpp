/*
 * Defines the global settings record, value-initialised at program start.
 */
#include "shell/app_settings.h"

AppSettingsRecord AppSettings{};
