/*
 * Builds blank padding; a negative count never reaches the unsigned cast.
 */
#include "Espacos.h"

std::string Espacos(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }
