/*
 * Builds the query and stored-procedure components, handing one name to both component and
 * database base.
 */
#include "ui/DBComponents.h"

namespace korva::ui {

TQueryComponent::TQueryComponent(TComponent* owner, std::string name)
    : TComponent(owner, name), db::TQuery(name) {}

TStoredProcComponent::TStoredProcComponent(TComponent* owner, std::string name)
    : TComponent(owner, name), db::TStoredProc(name) {}

}  // namespace korva::ui
