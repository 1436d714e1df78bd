#pragma once
// The loaded and attached library over a fresh copy of the stand-in, for the error-form and
// base-form tests: message boxes and modal shows are scripted, the server clock is pinned at
// 15/12/2026 12:00 and the inconsistency routines record their calls in public.teste_chamada.

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include "Biblioteca.h"
#include "DataModule_Library.h"
#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace korva::erro_test {

/// The copy of the stand-in shared by every test of the program (made on first use).
testdb::TFreshDatabase& Fresh();

/// Runs statements on the copy through a connection of its own (set-up rows, checks).
void Sql(const std::string& sql);
/// The first column of the first row as text (empty for null or no row).
std::string SqlValue(const std::string& sql);

/// What an action raised, as the exception handler would get it.
std::exception_ptr Raised(const std::function<void()>& action);
/// The exception that a statement raises on the library's connection ("Data_Base").
std::exception_ptr ErroDoBanco(const std::string& sql);
/// The message of an exception.
std::string Texto(const std::exception_ptr& e);

/// Where the running test's screenshots go: a folder of its own (Fotos.h).
std::filesystem::path ScreenshotDir();

class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The clipboard's text now.
    static std::string Clipboard();
    /// Shows the form's window as the active window (shortcuts need one).
    static void Activate(ui::TForm& form);

    std::unique_ptr<db::TDatabase> host;
    ui::TScriptedMessageService messages;
    ui::TScriptedModalRunner runner;
};

}  // namespace korva::erro_test
