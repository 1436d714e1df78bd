#pragma once
// Helpers of the cheque-custody tests: fixture files, a private folder per test, host forms
// freed through the component layer.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FormulariosHost.h"
#include "ui/Component.h"

namespace custodia_test {

inline std::string Fixture(const std::string& name) { return std::string(CUSTODIA_FIXTURES) + "/" + name; }

inline std::string ReadBytes(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        std::fclose(f);
    }
    return bytes;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// The lines of a CR LF file, without their line ends.
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t end = bytes.find("\r\n", i);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(i));
            break;
        }
        lines.push_back(bytes.substr(i, end - i));
        i = end + 2;
    }
    return lines;
}

inline std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

/// Replaces the text at column `col` (from 1) of a line.
inline std::string Patch(std::string line, size_t col, const std::string& text) {
    return line.replace(col - 1, text.size(), text);
}

/// A new empty folder, removed with its contents when the object goes.
class TTempDir {
public:
    TTempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "custodia.XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }
    /// Names of the files in the folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
        return names;
    }

private:
    std::string path_;
};

struct TFreeComponent {
    void operator()(korva::ui::TComponent* c) const { korva::ui::Free(c); }
};
template <typename T>
using TOwned = std::unique_ptr<T, TFreeComponent>;

/// Creates a host form the way its owner would (the creation handler runs).
template <typename T>
TOwned<T> CreateHostForm(const std::string& databaseName) {
    korva::host::RegistraFormularios();  // as the host starts
    TOwned<T> form(new T(nullptr, databaseName));
    form->AfterConstruction();
    return form;
}

}  // namespace custodia_test
