#pragma once
// What a form resource of the source tree declares, read as the form loader reads it, for the
// tests that run a screen's statements on the stand-in without the screen: the lines of a
// query's statement or of an update object's.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>
#include <string>

#include "core/ResourceText.h"
#include "core/SysUtils.h"

namespace korva::testrecurso {

/// The lines of the property `propriedade` ("SQL", "InsertSQL", ...) of the component
/// `componente` of the form resource `arquivo` (relative to the source folder), joined by line
/// breaks, as the component holds them. Kept for the whole program; raises when the resource or
/// the component is not there.
inline const char* Texto(const std::string& arquivo, const std::string& componente,
                         const std::string& propriedade = "SQL") {
    static std::list<std::string> textos;
    const char* fonte = std::getenv("KORVA_SOURCE_DIR");
    const std::filesystem::path caminho = std::filesystem::path(fonte ? fonte : ".") / arquivo;
    std::ifstream in(caminho, std::ios::binary);
    if (!in) throw Exception(caminho.string() + ": no such form resource");
    std::stringstream texto;
    texto << in.rdbuf();
    bool dentro = false, achado = false;
    int linhas = 0;
    std::string out;
    for (const TResourceStatement& s : ReadResourceText(texto.str(), arquivo)) {
        if (s.Header) {
            // A component's own block: its header is "<class> <name>"; any other header ends it.
            dentro = s.Words.size() == 2 && s.Words[1] == componente;
            achado = achado || dentro;
            continue;
        }
        if (!dentro || s.Key != propriedade) continue;
        for (const TResourceValue& v : s.Values) out += (linhas++ ? "\n" : "") + v.Text;
    }
    if (!achado) throw Exception(arquivo + ": no component " + componente);
    return textos.emplace_back(std::move(out)).c_str();
}

}  // namespace korva::testrecurso
