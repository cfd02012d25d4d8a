/*
 * Reads the client's settings from the environment; a variable set to nothing still replaces its
 * default.
 */
#include "app/client.h"

namespace quelmarin::app {

Settings settings_from_environment()
{
    return {
        .config_base = qEnvironmentVariable("QUELMARIN_CONFIG_BASE", DEFAULT_CONFIG_BASE),
        .access_code = qEnvironmentVariable("QUELMARIN_ACCESS_CODE", DEFAULT_ACCESS_CODE),
    };
}

} // namespace quelmarin::app
