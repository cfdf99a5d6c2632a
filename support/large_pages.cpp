#include "support/large_pages.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

namespace support {
namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kLargePages = "glibc.malloc.hugetlb";

// "[never]" among the kernel's choices: the allocator's asking would change nothing.
bool SystemGivesLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string choices;
    return std::getline(setting, choices) && choices.find("[never]") == std::string::npos;
}

}  // namespace

void StartWithLargePages(char** argv) {
    const char* tunables = std::getenv(kTunables);
    const std::string given = tunables ? tunables : "";
    if (given.find(kLargePages) != std::string::npos || !SystemGivesLargePages()) return;

    // The program's own file, as the system knows it; under a tool that runs programs, the
    // program's and not the tool's.
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0 || std::size_t(length) >= path.size() - 1) return;

    const std::string wanted = (given.empty() ? "" : given + ":") + kLargePages + "=1";
    if (setenv(kTunables, wanted.c_str(), 1) != 0) return;
    execv(path.data(), argv);
    // Not started again: it goes on as it is, and what it starts gets the environment it got.
    if (tunables) {
        setenv(kTunables, tunables, 1);
    } else {
        unsetenv(kTunables);
    }
}

}  // namespace support
