#pragma once
// What both typical-request programs share: a fresh copy of the demo database with the host's
// connection and a checking one, the server's clock and the local one pinned together, the
// modal runner and the message service scripted; at the end LibExit (when the test did not)
// and the unload of the library the test loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "DataModule_Library.h"
#include "Exports.h"
#include "Lifetime.h"
#include "TestDb.h"
#include "core/DateTime.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace korva::pedido {

class TPedidoFixture : public ::testing::Test {
protected:
    /// `prefixo` names the test's copy of the database (with the test's name after it).
    explicit TPedidoFixture(std::string prefixo) : prefixo_(std::move(prefixo)) {}

    void SetUp() override {
        fresh = std::make_unique<testdb::TFreshDatabase>(
            prefixo_ + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        host = fresh->OpenDatabase("HostDatabase");
        conferencia = fresh->OpenDatabase("Conferencia");
        // The server's clock and the local one, pinned together.
        conferencia->Execute("create or replace function oracle.sysdate() returns oracle.date language sql as "
                             "$$ select '2025-03-21 10:00:00'::oracle.date $$");
        frame::SetRelogioLocal(&relogio);
        ui::SetMessageService(&messages);
        ui::SetModalRunner(&runner);
    }
    void TearDown() override {
        if (DataModule_Library) LibExit();
        biblioteca.reset();  // the unload
        ui::SetMessageService(nullptr);
        ui::SetModalRunner(nullptr);
        frame::SetRelogioLocal(nullptr);
        conferencia.reset();
        host.reset();
        fresh.reset();
    }

    /// The first column of the first row `sql` gives on the checking connection.
    std::string Conferido(const std::string& sql) {
        db::TQuery c;
        c.SetDatabaseName("Conferencia");
        c.SQL().Add(sql);
        c.Open();
        return c.IsEmpty() ? std::string("<nenhuma>") : c.Fields(0).AsString();
    }
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> out;
        for (const ui::TMessageRequest& m : messages.Shown()) out.push_back(m.Text);
        return out;
    }

    TFixedClock relogio{EncodeDateTime({2025, 3, 21, 10, 0, 0, 0})};
    std::unique_ptr<testdb::TFreshDatabase> fresh;
    std::unique_ptr<db::TDatabase> host, conferencia;
    std::unique_ptr<libs::TLibraryLifetime> biblioteca;
    ui::TScriptedMessageService messages;
    ui::TScriptedModalRunner runner;

private:
    std::string prefixo_;
};

}  // namespace korva::pedido
