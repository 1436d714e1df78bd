#pragma once
// The user's rights on the current screen, as the list and record base forms of both libraries
// read them from the ERP package, and the warnings a refused write shows.

namespace direitos {

/// What the user may not do on the screen (true: denied).
struct TDireitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

/// Reads the rights with a query of its own on "Data_Base" (a flag is set when its column is 1).
/// The query is freed on every exit; a failure propagates.
TDireitos LeDireitos();

inline constexpr const char* kSemInclusao = "Usuário sem permissão para incluir registros nesta tela.";
inline constexpr const char* kSemAlteracao = "Usuário sem permissão para alterar registros nesta tela.";
inline constexpr const char* kSemExclusao = "Usuário sem permissão para excluir registros nesta tela.";

/// Shows the warning (OK button) and ends the action silently.
[[noreturn]] void Recusa(const char* mensagem);

}  // namespace direitos
