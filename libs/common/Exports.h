#pragma once
// The export signatures both plug-in libraries share with the host. Arguments by position:
// DBSync takes three and reads only the second (the host's database handle); a screen export
// takes an ignored value and a one-byte modal flag; a file export takes the host's form object.

#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))

KORVA_EXPORT void DBSync(void* ignored1, void* databaseHandle, void* ignored2);
KORVA_EXPORT void LibExit();
