#pragma once
// Inside the ui layer only: the layer's texts (UTF-8 std::string) as Qt strings.

#include <QString>
#include <string>

namespace korva::ui {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace korva::ui
