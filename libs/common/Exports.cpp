#include "Exports.h"

#include "Biblioteca.h"

// No export catches exceptions: a failure of the attach reaches the host.
void DBSync(void*, void* databaseHandle, void*) { korva::frame::DBSync(databaseHandle); }

void LibExit() { korva::frame::LibExit(); }
