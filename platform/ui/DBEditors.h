#pragma once
// More data-aware editors: a radio group storing one code per item, a spin edit with bounds, an
// edit that masks what it shows, and the pack's check box storing numbers.

#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/DBCtrls.h"

namespace korva::ui {

/// A radio group over a field: item i stores `Values[i]` (a one-letter code, say); a field value
/// of no item checks none.
class TDBRadioGroup : public TRadioGroup, public TFieldDataLink, public IReadOnlyControl {
public:
    TDBRadioGroup(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBRadioGroup"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    std::vector<std::string> Values;
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override;
    void Click() override;
    void Refresh();
    void DataChanged(db::TDataEvent event, const db::TField* field) override;

private:
    bool readOnly_ = false;
    bool refreshing_ = false;
};

/// A whole-number edit over a field, kept between `MinValue` and `MaxValue`: it takes digits and
/// a leading sign, a typed number outside them is stored as the nearer bound; text that is not a
/// whole number is refused ("Valor inválido: ..."), keeping the focus. Its up and down arrows,
/// on its right, step the value by one within the bounds; read-only, they are greyed and do
/// nothing.
class TDBSpinEdit : public TDBEdit {
public:
    TDBSpinEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TDBSpinEdit"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    int MinValue = 0;
    int MaxValue = 0;
    void BeforeExit() override;
    void SetReadOnly(bool readOnly) override;
    /// What an arrow does: the value shown (`MinValue` when it is no whole number) plus `delta`,
    /// within the bounds, into the field; nothing while read-only or when the field cannot change.
    void Step(int delta);
    /// The arrow that steps up (+1) or down.
    QWidget* Arrow(int delta) const;

protected:
    TFieldInput Input(const db::TField& field) const override;
    std::string Refusal(const db::TField& field, const std::string& text) const override;
};

/// The pack's check box over a number field: ticked when the field is 1, unticked otherwise (an
/// empty field included); a click stores 1 or 0.
class TcxDBCheckBox : public TCheckBox, public TFieldDataLink, public IcxEditControl {
public:
    TcxDBCheckBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TcxDBCheckBox"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetDataSource(TDataSource* source) { TDataLink::SetDataSource(source); Refresh(); }
    void SetDataField(std::string field) { DataField = std::move(field); Refresh(); }
    void Click() override;
    void Refresh();
    void DataChanged(db::TDataEvent event, const db::TField* field) override;
    TcxEditProperties& Properties() override { return properties_; }
    TcxEditStyle& Style() override { return style_; }
    void ApplyProperties() override;

private:
    TcxEditProperties properties_;
    TcxEditStyle style_;
    bool refreshing_ = false;
};

/// Makes an edit show a mask character for each typed one (a password); the field keeps the text.
void MascaraTexto(TEdit& edit, bool mascara);

}  // namespace korva::ui
