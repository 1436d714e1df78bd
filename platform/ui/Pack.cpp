/*
 * Keeps the pack's initialized flag and swaps built-in texts for those of a translation file.
 * Loading parses the file into one name-to-text table per section; lookups then read the table of
 * the selected language while the localizer is active. A language is chosen after loading, since
 * with no languages the index falls back to 0.
 */
#include "Pack.h"

#include <algorithm>
#include <fstream>

#include "core/SysUtils.h"

namespace korva::ui {

namespace {
bool g_packInitialized = false;
}

void dxInitialize() { g_packInitialized = true; }
void dxFinalize() { g_packInitialized = false; }
bool dxInitialized() { return g_packInitialized; }

void TcxLocalizer::LoadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw Exception("Não foi possível ler o arquivo de tradução: " + fileName);
    // Parsed aside and moved in at the end, so a file that raises leaves the previous languages in
    // place.
    std::vector<Language> languages;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t.front() == '[' && t.back() == ']') {
            languages.push_back({t.substr(1, t.size() - 2), {}});
            continue;
        }
        const size_t eq = t.find('=');
        if (languages.empty() || eq == std::string::npos)
            throw Exception("Arquivo de tradução inválido: " + fileName + ", linha " +
                            std::to_string(lineNo));
        // Splits at the first '=': "A=B=C" stores "B=C" under "A". A repeated name keeps its last
        // text.
        languages.back().Texts[Trim(t.substr(0, eq))] = t.substr(eq + 1);
    }
    // The loop ends on a read error as it does at the end of the file; this tells them apart.
    if (in.bad()) throw Exception("Não foi possível ler o arquivo de tradução: " + fileName);
    languages_ = std::move(languages);
    fileName_ = fileName;
    // Clamps the kept index to the new file: index 3 with two languages becomes 1.
    SetLanguageIndex(languageIndex_);
}

std::string TcxLocalizer::LanguageName(int index) const {
    if (index < 0 || index >= LanguageCount()) return {};
    return languages_[static_cast<size_t>(index)].Name;
}

void TcxLocalizer::SetLanguageIndex(int index) {
    languageIndex_ = languages_.empty() ? 0 : std::clamp(index, 0, LanguageCount() - 1);
}

std::string TcxLocalizer::Text(const std::string& resource, const std::string& builtIn) const {
    if (!active_ || languages_.empty()) return builtIn;
    const auto& texts = languages_[static_cast<size_t>(languageIndex_)].Texts;
    auto it = texts.find(resource);
    // An entry with nothing after '=' counts as found and gives an empty text, not `builtIn`.
    return it == texts.end() ? builtIn : it->second;
}

}  // namespace korva::ui
