/*
 * Wraps one dlopen handle: exports are looked up by name, cast to the signature their caller
 * expects and called. Handle and path are set and cleared together.
 */
#include "PluginLibrary.h"

#include <dlfcn.h>

namespace korva::host {

TPluginLibrary::~TPluginLibrary() { Unload(); }

void TPluginLibrary::Load(const std::string& path) {
    // The old library goes first, so a failed load leaves the object empty.
    Unload();
    // Drops any earlier loader error, so the message read below belongs to this dlopen.
    dlerror();
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        throw EPluginError("Não foi possível carregar a biblioteca " + path + ": " +
                           (why ? why : "erro desconhecido"));
    }
    handle_ = h;
    path_ = path;
}

void* TPluginLibrary::Find(const std::string& name) const {
    // On Linux a null handle means RTLD_DEFAULT, and dlsym would search the whole process.
    if (!handle_) return nullptr;
    return dlsym(handle_, name.c_str());
}

void* TPluginLibrary::Require(const std::string& name) const {
    void* p = Find(name);
    if (!p) throw EPluginError("A biblioteca " + path_ + " não exporta " + name);
    return p;
}

void TPluginLibrary::DBSync(void* databaseHandle) {
    reinterpret_cast<TDBSyncProc>(Require("DBSync"))(nullptr, databaseHandle, nullptr);
}

void TPluginLibrary::CallScreen(const std::string& exportName, bool modal) {
    // Nothing checks the cast: the named export must have this signature.
    reinterpret_cast<TScreenProc>(Require(exportName))(nullptr, modal ? 1 : 0);
}

void TPluginLibrary::CallFile(const std::string& exportName, void* hostForm) {
    reinterpret_cast<TFileProc>(Require(exportName))(hostForm);
}

void TPluginLibrary::LibExit() { reinterpret_cast<TLibExitProc>(Require("LibExit"))(); }

void TPluginLibrary::Unload() {
    if (!handle_) return;
    dlclose(handle_);
    handle_ = nullptr;
    path_.clear();
}

}  // namespace korva::host
