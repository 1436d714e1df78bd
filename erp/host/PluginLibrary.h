#pragma once
// A plug-in library loaded by the host: opened with RTLD_LOCAL, its exports resolved by name
// and called with the host's arguments.

#include <string>

namespace korva::host {

/// Signatures of the plug-in exports, by position of their arguments.
extern "C" {
using TDBSyncProc = void (*)(void* ignored1, void* databaseHandle, void* ignored2);
using TLibExitProc = void (*)();
using TScreenProc = void (*)(void* ignored, unsigned char modal);
using TFileProc = void (*)(void* hostForm);
}

/// Raised when a library or an export can't be found.
class EPluginError : public std::exception {
public:
    explicit EPluginError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class TPluginLibrary {
public:
    TPluginLibrary() = default;
    ~TPluginLibrary();
    TPluginLibrary(const TPluginLibrary&) = delete;
    TPluginLibrary& operator=(const TPluginLibrary&) = delete;

    /// Opens the library (its load-time steps run here). Raises EPluginError with the loader's
    /// message when it can't be opened.
    void Load(const std::string& path);
    bool Loaded() const { return handle_ != nullptr; }
    const std::string& Path() const { return path_; }

    /// The address of an export, or null.
    void* Find(const std::string& name) const;
    /// The address of an export; raises EPluginError naming it when missing.
    void* Require(const std::string& name) const;

    void DBSync(void* databaseHandle);
    void CallScreen(const std::string& exportName, bool modal);
    void CallFile(const std::string& exportName, void* hostForm);
    void LibExit();
    /// Closes the library (its unload steps run here).
    void Unload();

private:
    void* handle_ = nullptr;
    std::string path_;
};

}  // namespace korva::host
