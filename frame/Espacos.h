#pragma once

#include <string>

/// A text of `n` blanks; empty for `n` of 0 or less.
std::string Espacos(int n);
