#pragma once
// The spreadsheet pack's workbook as a component of a form, as its resource declares it
// (`TXLSReadWriteII5 XLS`): one workbook in memory with its worksheet "Sheet1", owned by the form
// and made and freed with it. It has no properties of its own in a resource.

#include <string>

#include "ui/Component.h"
#include "xls/Workbook.h"

namespace korva::ui {

class TWorkbookComponent final : public TComponent, public xls::TWorkbook {
public:
    explicit TWorkbookComponent(TComponent* owner, std::string name = {}) : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TXLSReadWriteII5"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

}  // namespace korva::ui
