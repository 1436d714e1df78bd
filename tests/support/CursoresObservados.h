#pragma once
// The library's screen cursor watched through its cursor service (ui/Application.h) while this
// lives: every change, in order. Nothing changes on the real screen meanwhile.

#include <vector>

#include "ui/Application.h"

namespace korva::testes {

class TCursoresObservados final : public ui::ICursorService {
public:
    TCursoresObservados() : anterior_(ui::SetCursorService(this)) {}
    ~TCursoresObservados() override { ui::SetCursorService(anterior_); }
    TCursoresObservados(const TCursoresObservados&) = delete;
    TCursoresObservados& operator=(const TCursoresObservados&) = delete;

    void Change(ui::TCursor, ui::TCursor to) override { mudancas_.push_back(to); }
    /// The cursors set, in order.
    const std::vector<ui::TCursor>& Mudancas() const { return mudancas_; }
    void Esquece() { mudancas_.clear(); }

private:
    std::vector<ui::TCursor> mudancas_;
    ui::ICursorService* anterior_;
};

}  // namespace korva::testes
