/*
 * Turns a cheque remittance into a return file. The input is read whole and its header checked,
 * then the output lines are built in memory and written last, so an unreadable or headerless
 * remittance leaves the return file untouched. Column numbers count from 1.
 */
#include "RetornoBanco.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace korva::host {

namespace {

// Gives exactly `quantos` characters, blank-padded, so short lines don't shift columns: on a
// 40-character line, Copia(s, 39, 4) gives two characters and two blanks.
std::string Copia(const std::string& s, size_t de, size_t quantos) {
    if (de - 1 >= s.size()) return std::string(quantos, ' ');
    std::string r = s.substr(de - 1, quantos);
    r.resize(quantos, ' ');
    return r;
}

// Overwrites in place; the line keeps its length while the text ends within it.
void Poe(std::string& linha, size_t de, const std::string& texto) { linha.replace(de - 1, texto.size(), texto); }

}  // namespace

void MontaRetornoCustodia(const std::string& remessa, const std::string& retorno, bool comItem) {
    std::ifstream in(remessa, std::ios::binary);
    if (!in) throw std::runtime_error("Não foi possível ler a remessa " + remessa);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::vector<std::string> linhas;
    std::string l;
    std::istringstream texto(buffer.str());
    while (std::getline(texto, l)) {
        // A CR left by getline would count as a column.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        linhas.push_back(l);
    }
    if (linhas.empty() || linhas.front().rfind("0", 0) != 0)
        throw std::runtime_error("A remessa " + remessa + " não tem cabeçalho");

    std::vector<std::string> saida;
    const std::string& cab = linhas.front();
    std::string h(250, ' ');
    Poe(h, 1, "0");
    Poe(h, 48, Copia(cab, 39, 4));   // agency: the last 4 of columns 38-42
    Poe(h, 56, Copia(cab, 46, 10));  // account: the last 10 of columns 43-55
    Poe(h, 78, "COMPE");
    saida.push_back(h);
    for (size_t i = 1; i < linhas.size(); ++i) {
        const std::string& d = linhas[i];
        // Other record types, such as a trailer, yield no return line.
        if (d.rfind("1", 0) != 0) continue;
        std::string r(250, ' ');
        Poe(r, 1, Copia(d, 2, 3));     // clearing code of origin
        Poe(r, 4, Copia(d, 5, 3));     // bank
        Poe(r, 7, Copia(d, 8, 4));     // agency
        // C1 precedes the account and C2 follows it in the remittance; here they swap sides.
        Poe(r, 11, Copia(d, 25, 1));   // C2
        Poe(r, 12, Copia(d, 13, 12));  // account, 12 digits
        Poe(r, 24, Copia(d, 12, 1));   // C1
        Poe(r, 25, Copia(d, 26, 6));   // cheque number
        Poe(r, 31, Copia(d, 32, 1));   // C3
        Poe(r, 51, Copia(d, 50, 1));   // cheque type
        if (comItem) Poe(r, 132, Copia(d, 132, 13));
        saida.push_back(r);
    }
    std::string t(250, ' ');
    Poe(t, 1, std::string(47, '9'));
    saida.push_back(t);

    std::ofstream out(retorno, std::ios::binary | std::ios::trunc);
    for (const std::string& s : saida) out << s << "\r\n";
    // Closing flushes, so a late write error shows in the test below.
    out.close();
    if (!out) throw std::runtime_error("Não foi possível gravar o retorno " + retorno);
}

}  // namespace korva::host
