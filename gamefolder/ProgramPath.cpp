#include "ProgramPath.h"

#include <algorithm>

#include "Ascii.h"

namespace vdhpromo::gamefolder {
namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The variables whose value differs for a 32-bit program on 64-bit Windows (WOW64).
std::optional<std::string> Win32View(const VariableLookup& lookup, std::string_view name) {
    const std::string lower = AsciiLower(std::string(name));
    if (lower == "programfiles" || lower == "commonprogramfiles") {
        if (std::optional<std::string> x86 = lookup(std::string(name) + "(x86)")) {
            return x86;
        }
    }
    return lookup(name);
}

}  // namespace

std::string ExpandVariables(std::string_view text, const VariableLookup& lookup) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('%', pos);
        const std::size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
        if (close == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, open - pos));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const std::optional<std::string> value = name.empty() ? std::nullopt : lookup(name);
        if (value) {
            out.append(*value);
            pos = close + 1;
        } else {
            // Kept as written; its closing % may open the next name.
            out.append(text.substr(open, close - open));
            pos = close;
        }
    }
    return out;
}

std::string CleanProgramPath(std::string_view path) {
    path = Trimmed(path);
    if (path.starts_with('"')) {
        path.remove_prefix(1);
        path = path.substr(0, path.find('"'));
    }
    return std::string(Trimmed(path));
}

std::string StartFolderFromProgramPath(std::string_view programPath) {
    const auto slash = programPath.rfind('\\');
    if (slash == std::string_view::npos) {
        return {};
    }
    return std::string(programPath.substr(0, slash + 1)) + "SaveGames";
}

std::vector<std::string> SaveFolderCandidates(const RegistryText& value,
                                              const VariableLookup& lookup) {
    std::vector<std::string> programs;
    if (value.expandable) {
        programs.push_back(ExpandVariables(value.text, lookup));
        programs.push_back(ExpandVariables(
            value.text, [&lookup](std::string_view name) { return Win32View(lookup, name); }));
    } else {
        programs.push_back(value.text);
    }
    std::vector<std::string> folders;
    for (const std::string& program : programs) {
        std::string folder = StartFolderFromProgramPath(CleanProgramPath(program));
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}

}  // namespace vdhpromo::gamefolder
