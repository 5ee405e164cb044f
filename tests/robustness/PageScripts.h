#pragma once

#include "tests/support/ShellCommand.h"
#include "tests/support/TestFiles.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// The texts of a page's inline scripts, in order.
inline std::vector<std::string> inlineScripts(std::string_view page)
{
    std::vector<std::string> scripts;
    for (std::size_t start = page.find("<script"); start != std::string_view::npos;
         start = page.find("<script", start + 1)) {
        const std::size_t tagEnd = page.find('>', start);
        const std::size_t end = page.find("</script>", tagEnd);
        if (tagEnd == std::string_view::npos || end == std::string_view::npos)
            break;
        const std::string_view tag = page.substr(start, tagEnd - start);
        if (tag.find(" src=") == std::string_view::npos)
            scripts.emplace_back(page.substr(tagEnd + 1, end - tagEnd - 1));
    }
    return scripts;
}

// What `node --check` says of a script, empty when it parses. The script is
// written to path first.
inline std::string scriptSyntaxError(const std::string& script, const std::filesystem::path& path)
{
    writeTestFile(path.string(), script);
    const ShellRun node = runShellCommand("'" TARNIVO_TEST_NODE "' --check '" + path.string() + "' 2>&1");
    if (node.status == 0)
        return {};
    return node.out.empty() ? "node --check failed" : node.out;
}

} // namespace tarnivo
