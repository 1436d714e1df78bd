#pragma once
// A list screen and its record screen over a table of titles, built on the base forms as the
// system's screens are: money with its display format, a date, a flag and a memo.

#include "C_DetailGrid2.h"
#include "C_EntryGrid2.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/DBCtrls.h"

namespace telas {

/// The SQL that creates and fills the table (run once per suite).
const char* const kCriaTabela =
    "create table korva_fin.titulo_tela (codigo numeric(6) primary key, descricao varchar2(80), "
    "valor numeric(15,2), vencimento oracle.date, ativo numeric(1), observacao varchar2(200))";
const char* const kLinhas =
    "insert into korva_fin.titulo_tela values "
    "(1, 'Duplicata Ana Souza', 1500.75, to_date('10/03/2025', 'DD/MM/YYYY'), 1, null), "
    "(2, 'Duplicata Bruno Lima', 320, to_date('15/03/2025', 'DD/MM/YYYY'), 1, null), "
    "(3, 'Cheque Carla Dias', 99.99, to_date('20/03/2025', 'DD/MM/YYYY'), 0, null), "
    "(4, 'Nota promissória Daniel Ferreira de Albuquerque e Vasconcelos', 1234567.5, "
    "to_date('25/03/2025', 'DD/MM/YYYY'), 1, null), "
    "(5, 'Recibo Elisa', 0, to_date('31/03/2025', 'DD/MM/YYYY'), 0, null)";

class TF_TituloDetalhe : public TF_DetailGrid2 {
public:
    explicit TF_TituloDetalhe(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_TituloDetalhe"; }
    korva::ui::TDataSource* DS_Titulo = nullptr;
    korva::ui::TDBEdit* edtCodigo = nullptr;
    korva::ui::TDBEdit* edtDescricao = nullptr;
    korva::ui::TDBEdit* edtValor = nullptr;
    korva::ui::TDBEdit* edtVencimento = nullptr;
    korva::ui::TDBMemo* mmoObservacao = nullptr;
};

class TF_Titulo : public TF_EntryGrid2 {
public:
    explicit TF_Titulo(korva::ui::TComponent* owner);
    ~TF_Titulo() override;
    std::string ClassName() const override { return "TF_Titulo"; }
    void B_AlteraClick(korva::ui::TComponent* sender) override;
    void B_ExcluiClick(korva::ui::TComponent* sender) override;

    korva::db::TQuery Q_Titulo;
    korva::db::TUpdateSQL Upd_Titulo;
    korva::ui::TDataSource* DS_Titulo = nullptr;
    korva::ui::TDBGrid* DBGrid1 = nullptr;
    TF_TituloDetalhe* Detalhe = nullptr;
};

}  // namespace telas
