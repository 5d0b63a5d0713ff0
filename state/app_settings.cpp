/*
 * Defines the shared settings record, zero-initialised so its pointers start null.
 */
#include "state/app_settings.h"

AppSettingsRecord AppSettings{};
