#pragma once
// The grid and editor pack: its pack-wide initialize and finalize calls, and its localizer.

#include <map>
#include <string>
#include <vector>

#include "ui/Component.h"

namespace korva::ui {

/// The pack's initialize and finalize calls: the library initializes the pack when it loads and
/// finalizes it last when the host lets it go (the pack must be finalized before the library is
/// freed).
void dxInitialize();
void dxFinalize();
/// The pack is initialized: between its initialize call and its finalize call.
bool dxInitialized();

/// The pack's localizer: replaces the built-in texts of the grids and editors with those of a
/// translation file.
///
/// Translation file format (UTF-8 text, like an INI file): each "[Section]" is one language, in
/// file order (language 0, 1, ...); inside it, "Name=Text" lines give the text for one built-in
/// resource name. Blank lines and lines starting with ';' or '#' are ignored. A line before the
/// first section, or a line without '=', makes the file unreadable.
class TcxLocalizer final : public TComponent {
public:
    using TComponent::TComponent;
    std::string ClassName() const override { return "TcxLocalizer"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// Raises korva::Exception with "Arquivo de tradução inválido: <file>, linha <n>" for a
    /// malformed line, "Não foi possível ler o arquivo de tradução: <file>" when it can't be read.
    void LoadFromFile(const std::string& fileName);
    int LanguageCount() const { return static_cast<int>(languages_.size()); }
    std::string LanguageName(int index) const;
    /// Selects a language counted from 0, clamped to the languages the file has.
    void SetLanguageIndex(int index);
    int LanguageIndex() const { return languageIndex_; }
    void SetActive(bool active) { active_ = active; }
    bool Active() const { return active_; }
    const std::string& FileName() const { return fileName_; }
    /// The text for a resource name: the active language's, or `builtIn`.
    std::string Text(const std::string& resource, const std::string& builtIn) const;

private:
    struct Language {
        std::string Name;
        std::map<std::string, std::string> Texts;
    };
    std::vector<Language> languages_;
    std::string fileName_;
    int languageIndex_ = 0;
    bool active_ = false;
};

}  // namespace korva::ui
