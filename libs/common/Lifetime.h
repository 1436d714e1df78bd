#pragma once
// What a plug-in library does when it is loaded and unloaded, the same for both libraries: the
// units' load steps in table order, then the frame's main block; at unload the frame's last step
// and the units' unload steps backwards, of the units that started only.
//
// A failure at load can't reach the host (the loader has no way to report it): it is written
// to standard error and kept, and every export refuses to run with it (RequireStarted).

#include <cstddef>

#include "UnitTable.h"

namespace korva::libs {

/// Lives as a static object of the library's own code, linked after everything else, so that
/// it is made after every static initializer of the library and destroyed before them.
class TLibraryLifetime {
public:
    template <size_t N>
    TLibraryLifetime(const char* library, const TUnitStep (&units)[N]) noexcept : TLibraryLifetime(library, units, N) {}
    TLibraryLifetime(const char* library, const TUnitStep* units, size_t count) noexcept;
    ~TLibraryLifetime();
    TLibraryLifetime(const TLibraryLifetime&) = delete;
    TLibraryLifetime& operator=(const TLibraryLifetime&) = delete;
};

/// True when the load steps all ran.
bool Started();
/// Raises korva::Exception "A biblioteca <name> não foi iniciada: <why>" when they did not.
void RequireStarted();

}  // namespace korva::libs
