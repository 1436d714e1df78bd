#include "RotinasTelas.h"

#include <cstdlib>
#include <set>
#include <sstream>

#include "core/SysUtils.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"

using namespace korva;

void HabilitaControles(ui::TWinControl* container, int modo) {
    if (!container) return;
    static const std::set<std::string> kEditors{"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox",
                                                "TcxDBCalcEdit", "TDBComboBox"};
    for (int i = 0; i < container->ControlCount(); ++i) {
        ui::TControl* child = container->Controls(i);
        auto* win = dynamic_cast<ui::TWinControl*>(child);
        if (win && win->ControlCount() >= 2) {
            HabilitaControles(win, modo);
        } else if (dynamic_cast<ui::TCustomEdit*>(child)) {
            HabilitaCampo(child, modo);
        } else if (dynamic_cast<ui::TButton*>(child) || dynamic_cast<ui::TSpeedButton*>(child) ||
                   dynamic_cast<ui::TCustomRadioGroup*>(child) || dynamic_cast<ui::TCheckBox*>(child) ||
                   child->ClassName() == "TcxRadioGroup") {
            child->SetEnabled(modo == 1);
        } else if (kEditors.count(child->ClassName())) {
            HabilitaCampo(child, modo);
        }
    }
}

void HabilitaCampo(ui::TControl* campo, int flag) {
    if (!campo) return;
    static const std::set<std::string> kEdits{"TEdit", "TDBEdit", "TDBLookupComboBox", "TDBComboBox",
                                              "TDBDateEdit"};
    static const std::set<std::string> kMemos{"TMemo", "TDBMemo"};
    static const std::set<std::string> kCxEdits{"TcxDateEdit", "TcxDBDateEdit", "TcxDBCalcEdit"};
    const std::string cls = campo->ClassName();
    const bool editable = flag != 0;
    if (kEdits.count(cls) || kMemos.count(cls)) {
        auto* ro = dynamic_cast<ui::IReadOnlyControl*>(campo);
        if (!ro) return;
        if (editable) campo->SetEnabled(true);
        ro->SetReadOnly(!editable);
        campo->SetTabStop(editable || kMemos.count(cls) > 0);
        campo->SetColor(editable ? ui::clWhite : ui::clMenu);
    } else if (kCxEdits.count(cls) || cls == "TcxDBMemo") {
        auto* cx = dynamic_cast<ui::IcxEditControl*>(campo);
        if (!cx) return;
        const bool memo = cls == "TcxDBMemo";
        if (editable && !memo) campo->SetEnabled(true);
        cx->Properties().ReadOnly = !editable;
        if (!memo) campo->SetTabStop(editable);
        cx->Style().Color = editable ? ui::clWhite : ui::clMenu;
        cx->ApplyProperties();
    }
}

void HabilitaCampoDB(ui::TControl* campo, unsigned char flag) { HabilitaCampo(campo, flag & 0x7F); }

std::string JuntaLinhas(const std::string& texto) {
    std::string out;
    std::istringstream in(texto);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out += Trim(line) + " ";
    }
    return Trim(out);
}

std::string DiretorioTemporario() {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = tmp && *tmp ? tmp : "/tmp";
    if (dir.back() != '/') dir += '/';
    return dir;
}
