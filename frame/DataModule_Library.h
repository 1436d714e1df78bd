#pragma once
// The library's data module: the one database connection "Data_Base" that every query of the
// library runs on, the language dispatcher the translated forms follow, and the grid pack's
// localizer.

#include <string>

#include "ui/DBComponents.h"
#include "ui/Forms.h"

namespace korva::lang {
class TsiLangDispatcher;
}
namespace korva::ui {
class TcxLocalizer;
}

class TDataModule_Library final : public korva::ui::TDataModule {
public:
    explicit TDataModule_Library(korva::ui::TComponent* owner);
    ~TDataModule_Library() override;
    std::string ClassName() const override { return "TDataModule_Library"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// Languages 1 "Portuguese", 2 "Spanish", 3 "English"; 1 until the attach sets it. Owned.
    korva::lang::TsiLangDispatcher* siLangDispatcher_Main = nullptr;
    /// Database "Data_Base", closed at load, with its configured parameters. Owned.
    korva::ui::TDatabaseComponent* Database1 = nullptr;
    /// Inactive until a translation file is found. Owned.
    korva::ui::TcxLocalizer* cxLocalizer = nullptr;

    /// Creation handler: loads "traducaodevexpress.ini" from the host executable's folder.
    void DataModuleCreate(korva::ui::TComponent* sender);
    /// After-connect handler: role, NLS settings and the default company of the session.
    void Database1AfterConnect(korva::db::TDatabase& sender);
    /// Makes the company the session's current company.
    void SetEmpresa(double codigo_empresa);

    /// Folder the translation file is looked for in (the host executable's, by default).
    static std::string TranslationFolder();
};

/// The library's data module (null before load and after the shutdown).
extern TDataModule_Library* DataModule_Library;
