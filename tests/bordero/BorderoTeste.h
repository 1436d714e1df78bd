#pragma once
// The bordereau list and record screens on a fresh copy of the demo database, with the library
// attached to a host session as the host attaches it; boxes and modal shows go through the
// scripted services, errors through the error form (shown through the modal runner).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestDb.h"
#include "U_Bordero.h"
#include "U_Bordero_Detalhe.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace korva::bordero {

/// Clicks a button the way a user does.
void Clica(ui::TControl* botao);
/// Makes the new bordereau being edited a factoring one of company 1 that passes the save:
/// factoring 1, portfolio 2, dated 18/03/2025.
void Factoring(TF_Bordero_Detalhe& d, db::TDataSet& b);

class BorderoTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The session's user for the rights and the companies; the screen is always BORDERO.
    void Usuario(const std::string& usuario);
    /// Makes the list and shows it modeless, as `ex_bordero` does with the flag off.
    TF_Bordero& AbreLista();
    /// What another session sees: the first column of the first row ("<nenhuma>" for no row,
    /// empty for null).
    std::string Conferido(const std::string& sql);
    /// Runs SQL on the copy through another session (set-up rows, injected faults).
    void Sql(const std::string& sql);
    /// The keys the list shows, in order.
    std::vector<int> Chaves();
    /// Moves the list to the bordereau with this key.
    void VaiPara(int chave);
    /// The texts of the boxes shown so far.
    std::vector<std::string> Mensagens() const;

    db::TDatabase& Biblioteca();

    std::unique_ptr<testdb::TFreshDatabase> fresh;
    std::unique_ptr<db::TDatabase> host;
    std::unique_ptr<db::TDatabase> conferencia;
    ui::TScriptedMessageService messages;
    ui::TScriptedModalRunner runner;
};

}  // namespace korva::bordero
