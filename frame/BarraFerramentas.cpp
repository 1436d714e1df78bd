/*
 * Builds the strip at the top of a form and fills its tool bar from left to right. The strip must
 * exist first, because the button and divider functions take the bar it returns. Each of them
 * measures the space in use, places its control there and has the bar arrange itself, so the order
 * of calls decides the order on screen.
 */
#include "BarraFerramentas.h"

#include <algorithm>

#include "ui/Controls.h"
#include "ui/Forms.h"

using namespace korva;

namespace barra {

ui::TToolBar* CriaBarraFerramentas(ui::TForm* form, const std::string& nomeBarra) {
    auto* strip = new ui::TPanel(form, "Panel_ToolBar");
    strip->SetParent(form);
    strip->SetBounds(0, 0, 400, 37);
    strip->SetAlign(ui::TAlign::alTop);
    strip->SetColor(ui::clWhite);
    strip->BevelOuter = false;
    auto* top = new ui::TPanel(form, "Panel_TopToolBar");
    top->SetParent(strip);
    top->SetBounds(0, 0, 400, 5);
    top->SetAlign(ui::TAlign::alTop);
    top->SetColor(ui::clWhite);
    top->BevelOuter = false;
    auto* bar = new ui::TToolBar(form, nomeBarra);
    bar->SetParent(strip);
    // The strip's 37 pixels hold the 5-pixel top panel, this bar from 5 to 35 and the bevel from
    // 34 to 37, so bar and bevel share one pixel as first placed.
    bar->SetBounds(0, 5, 400, 30);
    bar->SetAlign(ui::TAlign::alTop);
    bar->SetColor(ui::clWhite);
    bar->ButtonHeight = 26;
    bar->ButtonWidth = 70;
    auto* bevel = new ui::TBevel(form, "Bevel_Panel");
    bevel->SetParent(strip);
    bevel->SetBounds(0, 34, 400, 3);
    bevel->SetAlign(ui::TAlign::alBottom);
    auto* sep = new ui::TPanel(form, "Panel_Separator_1");
    sep->SetParent(bar);
    sep->SetBounds(0, 0, 1, 26);
    sep->SetColor(ui::clWhite);
    sep->BevelOuter = false;
    return bar;
}

ui::TToolBar* CriaBarraFerramentas(ui::TForm* form, const std::string& nomeBarra, ui::TPanel*& faixa,
                                   ui::TPanel*& topo, ui::TBevel*& bevel) {
    ui::TToolBar* bar = CriaBarraFerramentas(form, nomeBarra);
    // The parts are found again by the fixed names given at creation, so renaming one there means
    // renaming it here.
    faixa = form->Find<ui::TPanel>("Panel_ToolBar");
    topo = form->Find<ui::TPanel>("Panel_TopToolBar");
    bevel = form->Find<ui::TBevel>("Bevel_Panel");
    return bar;
}

namespace {

int ProximaPosicao(ui::TToolBar* barra) {
    int x = 0;
    for (int i = 0; i < barra->ControlCount(); ++i) {
        ui::TControl* c = barra->Controls(i);
        // Hidden controls take no space. With just the 1-pixel separator the result is 1; a
        // 70-pixel button placed there ends at 71, the next position unless Arrange moves it.
        if (c->Visible()) x = std::max(x, c->Left() + c->Width());
    }
    return x;
}

}  // namespace

ui::TSpeedButton* CriaBotaoBarra(ui::TForm* form, ui::TToolBar* barra, const std::string& nome,
                                 const std::string& caption) {
    // Measured before the new button joins the bar, so it is not counted itself.
    const int x = ProximaPosicao(barra);
    auto* b = new ui::TSpeedButton(form, nome);
    b->SetParent(barra);
    b->SetBounds(x, 2, barra->ButtonWidth, barra->ButtonHeight);
    b->SetCaption(caption);
    barra->Arrange();
    return b;
}

void CriaDivisorBarra(ui::TForm* form, ui::TToolBar* barra, const std::string& nome) {
    const int x = ProximaPosicao(barra);
    auto* d = new ui::TToolButton(form, nome);
    d->SetParent(barra);
    d->SetBounds(x, 4, 8, barra->ButtonHeight - 4);
    barra->Arrange();
}

void CriaOkCancela(ui::TForm* form, ui::TToolBar* barra, ui::TSpeedButton*& ok, ui::TSpeedButton*& cancela) {
    ok = CriaBotaoBarra(form, barra, "B_OK", "&OK");
    cancela = CriaBotaoBarra(form, barra, "B_Cancela", "&Cancela");
}

}  // namespace barra
