#include "engine/base/StackTrace.h"

#include <cxxabi.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unwind.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

extern char** environ;

namespace Engine::StackTrace {
namespace {

constexpr int kMaxCaptured = 48;
constexpr std::size_t kMaxNameLength = 160;
constexpr const char* kExecutable = "/proc/self/exe";
constexpr std::string_view kLongString =
    "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";

// Frames of these belong to the log and its mirror, not to the caller.
constexpr std::string_view kPlumbing[] = {
    "Engine::StackTrace::", "Engine::Log::", "TARN::Scripts::Misc::DockerStateTracker::", "std::", "__"};

bool ReadAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
    return ::pread(fd, into, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

// The executable's function symbols, sorted by address; names are read from
// the file when a frame needs one.
class SymbolTable {
public:
    SymbolTable() {
        _fd = ::open(kExecutable, O_RDONLY | O_CLOEXEC);
        if (_fd < 0 || !Load()) _symbols.clear();
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* self) {
                static_cast<SymbolTable*>(self)->_base = info->dlpi_addr;
                return 1;  // the first entry is the executable
            },
            this);
    }
    ~SymbolTable() {
        if (_fd >= 0) ::close(_fd);
    }

    // The demangled name of the function holding pc; empty outside the
    // executable's own functions. Names are kept once made: the same few
    // call sites log again and again, and demangling is the dear part.
    std::string NameAt(std::uintptr_t pc) const {
        const std::uint64_t address = pc - _base;
        auto it = std::upper_bound(_symbols.begin(), _symbols.end(), address,
                                   [](std::uint64_t a, const Symbol& s) { return a < s.start; });
        if (it == _symbols.begin()) return {};
        --it;
        if (address >= it->start + it->size) return {};
        std::lock_guard lock(_namesMutex);
        auto [known, added] = _names.try_emplace(it->start);
        if (added) known->second = Demangled(*it);
        return known->second;
    }

    std::uintptr_t Base() const { return _base; }

private:
    struct Symbol {
        std::uint64_t start, size;
        std::uint32_t name;
    };

    std::string Demangled(const Symbol& symbol) const {
        char raw[1024];
        const ssize_t got = ::pread(_fd, raw, sizeof raw - 1, static_cast<off_t>(_nameTable + symbol.name));
        if (got <= 0) return {};
        raw[got] = '\0';
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(raw, nullptr, nullptr, &status), &std::free);
        std::string name = status == 0 && demangled ? demangled.get() : raw;
        for (std::size_t at; (at = name.find(kLongString)) != std::string::npos;)
            name.replace(at, kLongString.size(), "std::string");
        if (name.size() > kMaxNameLength) name = name.substr(0, kMaxNameLength) + "...";
        return name;
    }

    // A byte a pass over the bytes the highest address uses (least
    // significant first, stable): a few linear passes where a comparison
    // sort of the whole table cost more than the rest of the first trace.
    // Aliases of one address keep the table's order.
    static void SortByStart(std::vector<Symbol>& symbols) {
        std::uint64_t highest = 0;
        for (const Symbol& s : symbols) highest = std::max(highest, s.start);
        std::vector<Symbol> sorted(symbols.size());
        for (unsigned shift = 0; shift < 64 && (highest >> shift) != 0; shift += 8) {
            std::size_t next[257] = {};
            for (const Symbol& s : symbols) ++next[((s.start >> shift) & 0xff) + 1];
            for (std::size_t digit = 1; digit < 257; ++digit) next[digit] += next[digit - 1];
            for (const Symbol& s : symbols) sorted[next[(s.start >> shift) & 0xff]++] = s;
            symbols.swap(sorted);
        }
    }

    bool Load() {
        Elf64_Ehdr header;
        if (!ReadAt(_fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
            header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr))
            return false;
        std::vector<Elf64_Shdr> sections(header.e_shnum);
        if (!ReadAt(_fd, sections.data(), sections.size() * sizeof(Elf64_Shdr), header.e_shoff)) return false;
        for (const Elf64_Shdr& section : sections) {
            if (section.sh_type != SHT_SYMTAB || section.sh_link >= sections.size()) continue;
            // Read in slices through one small buffer: the whole table at
            // once would be a megabyte of fresh pages, written and read once.
            const std::size_t total = section.sh_size / sizeof(Elf64_Sym);
            std::vector<Elf64_Sym> slice(std::min<std::size_t>(total, 4096));
            _symbols.reserve(total);  // pages past the functions are never touched
            for (std::size_t first = 0; first < total; first += slice.size()) {
                const std::size_t count = std::min(slice.size(), total - first);
                if (!ReadAt(_fd, slice.data(), count * sizeof(Elf64_Sym),
                            section.sh_offset + first * sizeof(Elf64_Sym)))
                    return false;
                for (std::size_t i = 0; i < count; ++i) {
                    const Elf64_Sym& s = slice[i];
                    if (ELF64_ST_TYPE(s.st_info) == STT_FUNC && s.st_size > 0 && s.st_value != 0)
                        _symbols.push_back({s.st_value, s.st_size, s.st_name});
                }
            }
            _nameTable = sections[section.sh_link].sh_offset;
            SortByStart(_symbols);
            return true;
        }
        return false;
    }

    int _fd = -1;
    std::uintptr_t _base = 0;
    std::uint64_t _nameTable = 0;  // file offset of the symbol names
    std::vector<Symbol> _symbols;
    mutable std::mutex _namesMutex;
    mutable std::unordered_map<std::uint64_t, std::string> _names;  // by symbol start
};

const SymbolTable& Symbols() {
    static const SymbolTable table;
    return table;
}

bool IsPlumbing(std::string_view name) {
    for (std::string_view prefix : kPlumbing)
        if (name.starts_with(prefix)) return true;
    return false;
}

// A source path as the build wrote it ("/src/match/Ball.cpp", or
// "/x/build/../match/Ball.cpp" from a shared compiler cache), from the
// source root on: "match/Ball.cpp".
std::string SourcePath(std::string path) {
    path = std::filesystem::path(path).lexically_normal().string();
#ifdef TARN_SOURCE_ROOT
    constexpr std::string_view root = TARN_SOURCE_ROOT;
    if (path.starts_with(root)) return path.substr(root.size());
#endif
    const std::size_t up = path.rfind("/../");
    if (up != std::string::npos) return path.substr(up + 4);
    return path;
}

// "file:line" of each address (executable-relative, hex), from addr2line;
// empty entries where it knows nothing.
std::vector<std::string> FileAndLine(const std::vector<std::uint64_t>& addresses) {
    std::vector<std::string> out(addresses.size());
    if (addresses.empty()) return out;
    // The helper's own /proc/self/exe would be itself: name the file.
    char self[4096];
    const ssize_t length = ::readlink(kExecutable, self, sizeof self - 1);
    if (length <= 0) return out;
    std::vector<std::string> args{"addr2line", "-e", std::string(self, static_cast<std::size_t>(length))};
    for (std::uint64_t a : addresses) {
        char hex[32];
        std::snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(a));
        args.emplace_back(hex);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, "addr2line", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    ::close(pipeFds[0]);
    std::size_t line = 0, at = 0;
    while (line < out.size() && at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        if (!entry.starts_with("??")) {
            const std::size_t discriminator = entry.find(" (discriminator");
            if (discriminator != std::string::npos) entry.resize(discriminator);
            out[line] = SourcePath(entry);
        }
        ++line;
    }
    return out;
}

// Walks the stack one frame at a time and stops once the trace is whole:
// past the caller's few named frames lie the frame loop and start-up, and
// each frame unwound costs the unwinder a table search.
struct Walk {
    const SymbolTable& symbols;
    int toSkip;     // frames still to pass over: this function's, then the caller's `skip`
    int left;       // frames the walk may still look at
    int maxFrames;  // names wanted
    std::vector<std::string> names;
    std::vector<std::uint64_t> addresses;
};

_Unwind_Reason_Code TakeFrame(_Unwind_Context* context, void* argument) {
    Walk& walk = *static_cast<Walk*>(argument);
    if (walk.left-- <= 0) return _URC_END_OF_STACK;
    const auto ip = static_cast<std::uintptr_t>(_Unwind_GetIP(context));
    if (ip == 0) return _URC_END_OF_STACK;
    if (walk.toSkip > 0) {
        --walk.toSkip;
        return _URC_NO_REASON;
    }
    // A return address points after the call, which may be the first
    // byte of the next function; the call itself is one byte back.
    const std::uintptr_t pc = ip - 1;
    std::string name = walk.symbols.NameAt(pc);
    if (name.empty() || IsPlumbing(name)) return _URC_NO_REASON;
    walk.names.push_back(std::move(name));
    walk.addresses.push_back(pc - walk.symbols.Base());
    const bool whole = walk.names.back() == "main" || static_cast<int>(walk.names.size()) >= walk.maxFrames;
    return whole ? _URC_END_OF_STACK : _URC_NO_REASON;
}

}  // namespace

std::string Current(Detail detail, int skip, int maxFrames) {
    // The first frame the unwinder reports is this function's.
    Walk walk{Symbols(), 1 + skip, kMaxCaptured, maxFrames, {}, {}};
    if (maxFrames > 0) _Unwind_Backtrace(&TakeFrame, &walk);
    const std::vector<std::string>& names = walk.names;
    const std::vector<std::uint64_t>& addresses = walk.addresses;
    std::vector<std::string> places;
    if (detail == Detail::WithFileAndLine) places = FileAndLine(addresses);

    std::string trace;
    for (std::size_t i = 0; i < names.size(); ++i) {
        trace += "\n    ";
        trace += names[i];
        if (i < places.size() && !places[i].empty()) trace += " (" + places[i] + ")";
    }
    return trace;
}

}  // namespace Engine::StackTrace
