#pragma once
// The database layer's objects as components of a form or data module, as its resource declares
// them: a query, an update object, a stored procedure and a database, each owned by the form and
// named as the resource names it (the dataset's `Name` is the component's name).

#include <string>

#include "db/Database.h"
#include "db/Query.h"
#include "db/StoredProc.h"
#include "db/UpdateSQL.h"
#include "ui/Component.h"

namespace korva::ui {

class TQueryComponent final : public TComponent, public db::TQuery {
public:
    explicit TQueryComponent(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TQuery"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

class TUpdateSQLComponent final : public TComponent, public db::TUpdateSQL {
public:
    explicit TUpdateSQLComponent(TComponent* owner, std::string name = {}) : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TUpdateSQL"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

class TStoredProcComponent final : public TComponent, public db::TStoredProc {
public:
    explicit TStoredProcComponent(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TStoredProc"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

/// A database object: its `DatabaseName` ("Data_Base") is what datasets name, apart from the
/// component's name ("Database1").
class TDatabaseComponent final : public TComponent, public db::TDatabase {
public:
    explicit TDatabaseComponent(TComponent* owner, std::string name = {}) : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TDatabase"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

}  // namespace korva::ui
