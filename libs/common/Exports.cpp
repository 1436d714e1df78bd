#include "Exports.h"

#include "Biblioteca.h"
#include "Lifetime.h"

// No export catches exceptions: a failure of the attach reaches the host. A library whose load
// step failed refuses, saying why, instead of reaching objects it never made.
void DBSync(void*, void* databaseHandle, void*) {
    korva::libs::RequireStarted();
    korva::frame::DBSync(databaseHandle);
}

// The shutdown frees what the load made; after a failed load there is nothing to free.
void LibExit() {
    if (korva::libs::Started()) korva::frame::LibExit();
}
