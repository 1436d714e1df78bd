#pragma once
// A stored routine called by name ("KORVA.PKG_KORVA.SET_EMPRESA", "korva.permissao_empresa")
// with input and output parameters. Output parameters take the routine's result columns by
// name, or by position when the names differ; a function's single result goes to the ptResult
// parameter (or the only output parameter).

#include <string>

#include "DataSet.h"
#include "Params.h"

namespace korva::db {

class TStoredProc : public TDataSet {
public:
    explicit TStoredProc(std::string name = {});
    ~TStoredProc() override;

    std::string DatabaseName;
    std::string StoredProcName;

    /// Without parameters, ExecProc first reads them from the server's catalog (Prepare).
    TParams& Params() { return params_; }
    TParam& ParamByName(std::string_view name) { return params_.ParamByName(name); }
    /// Reads the routine's parameters from the catalog; raises EDatabaseError for an unknown
    /// routine.
    void Prepare();
    void ExecProc();

    TDatabase& GetDatabase() override;

protected:
    std::shared_ptr<TResultSet> InternalOpenResult() override;

private:
    std::string CallSql() const;
    std::shared_ptr<TResultSet> Run();
    TParams params_;
};

}  // namespace korva::db
