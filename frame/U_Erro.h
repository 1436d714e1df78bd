#pragma once
// The error form: every exception that escapes an event handler of the library ends in
// `F_Erro->Translate`, which the attach installs as the application object's exception handler.

#include <exception>
#include <string>
#include <string_view>

#include "ui/Forms.h"

namespace korva::lang {
class TsiLang;
}
namespace korva::ui {
class TImage;
class TMemo;
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
}  // namespace korva::ui

/// The error dialog: no border, white, 479 × 208, the ERP's message in `Memo1` and an OK
/// button; the memo's pop-up menu copies the shown and the technical text to the clipboard.
/// One instance, `F_Erro`, created at load and reused for every error.
class TF_Erro : public korva::ui::TForm {
public:
    explicit TF_Erro(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_Erro"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// The application object's exception handler. Never raises.
    /// - The silent abort shows nothing.
    /// - A message holding "CTB_ONLINE" (case-sensitive) is an accounting-posting error: the
    ///   ERP records its inconsistencies, `TF_ProcessarContabilizacaoInconsistencia` lists them
    ///   modally and they are cleared again. When none was recorded, the error is shown as an
    ///   ordinary one.
    /// - Any other: the message, with connection parameters and passwords masked, becomes
    ///   `sMensagemTecnica`; the ERP's message for it (`KORVA.PKG_ERRO.mensagem_erro`) goes into
    ///   `Memo1` and the dialog is shown modally.
    /// - A lost connection to the database: the dialog names it in the interface language ("A
    ///   conexão com o banco de dados foi perdida") with the server's own text below it, and
    ///   asks the ERP for nothing.
    /// - When the translation itself fails (the connection is gone, a package fails), an error
    ///   box with the original exception's technical text is shown instead.
    void Translate(korva::ui::TComponent* sender, const std::exception& e);

    /// Ends the dialog with OK (also the handler of `Fechar1`).
    void SpeedButton1Click(korva::ui::TComponent* sender);
    /// Puts `TextoCopia()` on the clipboard.
    void Copiarinformaestcnicas1Click(korva::ui::TComponent* sender);
    /// What the copy puts on the clipboard: "****** Mensagem Exibida ******", the memo's text,
    /// an empty line, "****** Mensagem Técnica ******" and `sMensagemTecnica`, each line ended
    /// by a line break.
    std::string TextoCopia() const;

    /// The message of the last ordinary exception, as raised (secrets masked).
    std::string sMensagemTecnica;

    korva::ui::TImage* Image1 = nullptr;  // background over the whole client area
    korva::ui::TImage* Image2 = nullptr;  // icon above the memo
    korva::ui::TMemo* Memo1 = nullptr;
    korva::ui::TSpeedButton* SpeedButton1 = nullptr;
    korva::ui::TPopupMenu* PopupMenu1 = nullptr;
    korva::ui::TMenuItem* Copiarinformaestcnicas1 = nullptr;
    korva::ui::TMenuItem* Fechar1 = nullptr;
    /// The form's texts per language: `IDS_0` names the lost connection.
    korva::lang::TsiLang* siLang_F_Erro = nullptr;

private:
    /// `IDS_0` in the library's interface language.
    std::string TextoConexaoPerdida();
    void TraduzOrdinario(const std::string& tecnica);
    /// Shows `mensagem` with `tecnica` kept behind it.
    void Mostra(const std::string& mensagem, const std::string& tecnica);
    /// True when the inconsistencies were listed.
    bool TraduzContabilizacao();
};

extern TF_Erro* F_Erro;

/// The text with connection parameters and passwords masked as "***": `name=value` pairs of
/// connection parameters (libpq's password, user, host, hostaddr, port, dbname, service and
/// the connection's PASSWORD, USER NAME, SERVER NAME), a connection URI's user and password,
/// the word after IDENTIFIED BY, and every occurrence of the password settings in force
/// (KORVA_DB_PASSWORD, KORVA_ROLE_PASSWORD, the library connection's PASSWORD).
std::string OcultaSegredos(std::string_view text);
