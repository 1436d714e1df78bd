#pragma once
// Programs that tests run as the ERP or a user would, in processes of their own.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace korva::testproc {

/// A text in single quotes for the shell (no single quote inside it).
inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

/// A command started at once (standard error goes with its output), read when it ends.
class TProcesso {
public:
    explicit TProcesso(const std::string& command) : f_(popen((command + " 2>&1").c_str(), "r")) {}
    ~TProcesso() {
        if (f_) Espera();
    }
    TProcesso(const TProcesso&) = delete;
    TProcesso& operator=(const TProcesso&) = delete;

    /// The exit status (-1 when the program ended by a signal) and everything it printed.
    std::pair<int, std::string> Espera() {
        std::string out;
        if (!f_) return {-1, "popen failed"};
        std::array<char, 4096> buf{};
        size_t n = 0;
        while ((n = fread(buf.data(), 1, buf.size(), f_)) > 0) out.append(buf.data(), n);
        const int status = pclose(f_);
        f_ = nullptr;
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
    }

private:
    FILE* f_;
};

/// Runs a command to its end: its exit status and what it printed.
inline std::pair<int, std::string> Executa(const std::string& command) { return TProcesso(command).Espera(); }

}  // namespace korva::testproc
