// The VERSIONINFO resource: what Windows shows as the program's file properties.
#pragma once

#include <string>
#include <string_view>

// `version` is the program's own ("1.84a"), `numeric` the four numbers that the file properties
// sort by ("1.84.0.0").
std::string VersionScript(std::string_view version, std::string_view numeric,
                          std::string_view company, std::string_view copyright);
