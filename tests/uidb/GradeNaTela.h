#pragma once
// A grid over a list on a form shown on screen, as the list tests watch it.

#include <QApplication>

#include "db/DataSet.h"
#include "ui/DBCtrls.h"
#include "ui/Forms.h"

namespace korva::uidb_test {

struct TGradeNaTela {
    ui::TDataSource* Fonte = nullptr;
    ui::TDBGrid* Grade = nullptr;
};

/// A data source over `lista` and a 600 × 400 grid on `form` (both owned by the form); the form
/// is shown and painted.
inline TGradeNaTela MostraGrade(ui::TForm& form, db::TDataSet& lista) {
    TGradeNaTela g;
    g.Fonte = new ui::TDataSource(&form, "DS_Lista");
    g.Fonte->SetDataSet(&lista);
    g.Grade = new ui::TDBGrid(&form, "Grade");
    g.Grade->SetParent(&form);
    g.Grade->SetBounds(0, 0, 600, 400);
    g.Grade->SetDataSource(g.Fonte);
    form.SetBounds(0, 0, 620, 420);
    form.Show();
    QApplication::processEvents();
    return g;
}

}  // namespace korva::uidb_test
