// The game's program path as installers really write it into the registry, and the SaveGames
// folder beside the program.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdhpromo::gamefolder {

// A registry text value, UTF-8: REG_SZ, or REG_EXPAND_SZ (`expandable`), whose %NAME% parts the
// reader expands.
struct RegistryText {
    std::string text;
    bool expandable = false;
    friend bool operator==(const RegistryText&, const RegistryText&) = default;
};

// The value of an environment variable (the name without its % signs); nothing where it is not
// set.
using VariableLookup = std::function<std::optional<std::string>(std::string_view name)>;

// `text` with every %NAME% that `lookup` knows replaced by its value, as Windows expands a
// REG_EXPAND_SZ value: names in any case, unknown names and a lone % kept as written.
std::string ExpandVariables(std::string_view text, const VariableLookup& lookup);

// A program path without the blanks around it and without its quotes: "C:\Game\vdh.exe" (a
// quoted path followed by arguments gives the quoted part).
std::string CleanProgramPath(std::string_view path);

// The folder the Load dialog first opens: the program path up to and including its last
// backslash, followed by "SaveGames"; empty when there is no backslash.
std::string StartFolderFromProgramPath(std::string_view programPath);

// The SaveGames folders a registry value may mean, the likeliest first, each once: the value
// expanded as a 64-bit program sees the environment, then (for %ProgramFiles% and
// %CommonProgramFiles%) as a 32-bit installer saw it, in "Program Files (x86)"; cleaned of
// quotes and blanks. None for a value without a backslash.
std::vector<std::string> SaveFolderCandidates(const RegistryText& value,
                                              const VariableLookup& lookup);

}  // namespace vdhpromo::gamefolder
