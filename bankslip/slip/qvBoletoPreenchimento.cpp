/*
 * Writes one title into a slip form: texts, logos, instruction lines, bar code and the choice of
 * bands. Four public functions, one per form class, each run a single-use filler that first works
 * out the values common to the copies and then fills the copies from top to bottom. Components are
 * reached by a base name plus the copy's suffix, and labels a form lacks are skipped, which lets
 * one body of code serve four layouts. Bank differences are decided by the bank code, the
 * correspondent bank's code and the kind of form. The bar-code object is built on first need and
 * shared by the copies.
 */
#include "bankslip/slip/qvBoletoPreenchimento.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <QImage>
#include <QString>

#include "bankslip/qvCobrancaBancos.h"
#include "bankslip/qvCobrancaCampos.h"
#include "bankslip/slip/qvBoleto.h"
#include "bankslip/slip/qvBoleto021.h"
#include "bankslip/slip/qvBoleto104.h"
#include "bankslip/slip/qvBoleto5SemRegistro.h"
#include "bankslip/slip/qvBoletoSaida.h"
#include "core/DateTime.h"
#include "report/QRPrintables.h"

namespace korva::bankslip {

using report::TQRImage;
using report::TQRLabel;
using report::TQRMemo;
using report::TQuickRep;

// Works on whole cents and inserts the separators itself. With "." and "," as separators,
// 1234567.89 becomes 123456789 cents, then "1234567" and 89, and comes out as "1.234.567,89".
std::string FormatarValorBoleto(Currency valor, const TFormatSettings& fs) {
    const int64_t cents = valor.RoundToCents();
    const bool negativo = cents < 0;
    // Adding 1 before the negation and again after it keeps the lowest int64_t from overflowing:
    // for -5 this is -(-4) + 1 = 5.
    const uint64_t abs = negativo ? static_cast<uint64_t>(-(cents + 1)) + 1 : static_cast<uint64_t>(cents);
    const std::string inteiro = std::to_string(abs / 100);
    std::string out;
    for (size_t i = 0; i < inteiro.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: with seven digits that
        // is before index 1 (six left) and index 4 (three left). The test i > 0 prevents a leading
        // separator on "123".
        if (i > 0 && (inteiro.size() - i) % 3 == 0) out += fs.ThousandSeparator;
        out += inteiro[i];
    }
    const unsigned centavos = static_cast<unsigned>(abs % 100);
    out += fs.DecimalSeparator;
    // Both digits are written separately, so 5 cents give "05" and a whole amount ends in "00".
    out += static_cast<char>('0' + centavos / 10);
    out += static_cast<char>('0' + centavos % 10);
    // The sign is added last, which keeps it out of the digit grouping and also preserves it for
    // amounts below one: -0.05 gives "-0,05".
    return negativo ? "-" + out : out;
}

// Goes through QString because its upper-casing knows Unicode; a byte-wise conversion would leave
// the "ç" of a UTF-8 text as it is.
std::string MaiusculasBoleto(const std::string& texto) {
    return QString::fromStdString(texto).toUpper().toStdString();
}

namespace {

// The filler holds the form by its base class, so this value tells it which layout rules apply.
enum class TFormaBoleto { Geral, B021, B104, SemRegistro };

// The logo components of each bank, per copy: delivery receipt, copies 1, 2 and 3 (empty where
// the copy has none).
struct TLogoBanco {
    const char* Banco;
    // Indexed by copy number, in the same order as kSufixo.
    std::array<const char*, 4> Componentes;
};
// A bank that isn't listed has no logo to restore and shows its name as text. The component names
// don't follow one pattern, so they are spelt out rather than built from the suffix.
constexpr TLogoBanco kLogos[] = {
    {"399", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}},
    {"356", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}},
    {"341", {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"}},
    {"033", {"imgNomeBancoEntregaSantander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3"}},
    {"246", {"imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3"}},
    {"212", {"imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3"}},
    {"653", {"imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3"}},
    {"329", {"imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3"}},
    {"457", {"imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33"}},
    {"094", {"imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3"}},
    {"748", {"imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3"}},
    {"756", {"imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3"}},
    {"643", {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"}},
    {"604", {"imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2", "imgNomeBancoIndustrial3"}},
    {"707", {"", "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"}},
    {"224", {"", "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"}},
};

// Copies: 0 delivery receipt, 1 payer's receipt, 2 registration copy, 3 clearing form.
constexpr const char* kSufixo[] = {"Entrega", "", "2", "3"};

// Codes are compared as whole text, so leading zeros count: "033" matches, "33" does not.
bool Um(std::string_view banco, std::initializer_list<std::string_view> codigos) {
    for (std::string_view c : codigos)
        if (banco == c) return true;
    return false;
}

// One filling of one form. Run is meant to be called once per object, because the instruction
// lines accumulate and the bar code is kept.
class TPreenchimento {
public:
    // Only references are stored, the account being a part of the title, so title, form and format
    // settings have to outlive the object.
    TPreenchimento(TqvTitulo& titulo, TQuickRep& form, TFormaBoleto forma, const TFormatSettings& fs)
        : t_(titulo), f_(form), forma_(forma), fs_(fs), conta_(titulo.Cedente.ContaBancaria) {}

    // The order matters: the bank's texts need the preset working strings, and the copies need the
    // finished strings, instruction lines, bank name and date.
    void Run() {
        // 1. Nothing is written before the nosso número is known to be usable.
        VerificarNossoNumeroBoleto(t_.NossoNumero);
        // 2. Working values.
        banco_ = conta_.Banco.Codigo();
        corr_ = conta_.BancoCorrespondente;
        // Bank 399 shows the beneficiary code alone; other banks show branch and code, so "1234"
        // and "56789" give "1234/56789".
        agencia_ = banco_ == "399" ? t_.Cedente.CodigoCedente : conta_.CodigoAgencia + "/" + t_.Cedente.CodigoCedente;
        nosso_ = t_.NossoNumero;
        // The check digit is joined with a hyphen, "12345" and "7" giving "12345-7", and only when
        // the account setting is exactly 1.
        if (conta_.ImprimirDigitoBoleto == 1 && forma_ != TFormaBoleto::SemRegistro)
            nosso_ += "-" + t_.CalcularDigitoNossoNumero();
        carteira_ = t_.Carteira;
        // 3. The bank's slip texts.
        if (forma_ == TFormaBoleto::SemRegistro) {
            // Saved before the call, so the number printed is the one the title had on entry,
            // whatever the call leaves in the title or in the working string.
            const std::string nossoOriginal = t_.NossoNumero;
            ChamarFormatarBoleto(t_, agencia_, nosso_, carteira_, especie_, uso_);
            nosso_ = nossoOriginal;  // printed as it stands, without a digit
            agencia_ = t_.Cedente.CodigoCedente;
            // Of the strings handed to the call, only carteira_ keeps its result on this form; the
            // kind and bank-use boxes stay blank.
            especie_.clear();
            uso_.clear();
        } else {
            // The strings go in already set to the general values, and whatever they hold after
            // the call is what the copies print.
            ChamarFormatarBoleto(t_, agencia_, nosso_, carteira_, especie_, uso_);
        }
        // 4. Instruction lines.
        MontarInstrucoes();
        // 5. Title of the preview.
        nomeBanco_ = conta_.Banco.Nome();
        if (forma_ == TFormaBoleto::SemRegistro)
            f_.ReportTitle = "Cobrança - " + t_.NumeroDocumento + " - " + nomeBanco_ + " - Sacado: " + t_.Sacado.Nome;
        else
            f_.ReportTitle = " Cobrança - " + t_.NumeroDocumento + "  " + nomeBanco_ + " - Sacado: " + t_.Sacado.Nome;
        // Taken once, so the copies show the same processing date even when the filling runs past
        // midnight.
        hoje_ = Data(Hoje());
        // 6 to 9. The copies.
        ComprovanteEntrega();
        ReciboPagador();
        FichaRegistro();
        FichaCompensacao();
    }

private:
    // ---- helpers ----

    std::string Data(TDateTime d) const { return FormatDateTime("dd/mm/yyyy", d, fs_); }
    std::string Valor(Currency v) const { return FormatarValorBoleto(v, fs_); }
    std::string Reais(Currency v) const { return "R$ " + Valor(v); }

    // May give null, since the four forms don't have the same labels; callers have to test the
    // result.
    TQRLabel* Rotulo(const std::string& nome) const { return f_.Find<TQRLabel>(nome); }
    // A label the form lacks is skipped without an error. A mistyped name therefore shows up only
    // as an unfilled label on the printed slip.
    void Texto(const std::string& nome, const std::string& texto) const {
        if (TQRLabel* l = Rotulo(nome)) l->Caption = texto;
    }
    std::string Legenda(const std::string& nome) const {
        const TQRLabel* l = Rotulo(nome);
        return l ? l->Caption : std::string();
    }
    void Mover(const std::string& nome, double left, double top) const {
        if (TQRLabel* l = Rotulo(nome)) {
            l->Left = left;
            l->Top = top;
        }
    }
    // Uses Get, not Find: unlike the labels, the bands switched here are required on each form.
    void DefinirBanda(const char* nome, bool ligada) const { f_.Get<report::TQRBand>(nome).Enabled = ligada; }

    TqvCobCodBar& CodigoBarra() {
        // Built from the title at the first request and reused afterwards, so a change to the
        // title after that no longer reaches the bar code or the typeable line.
        if (!codigoBarra_) codigoBarra_ = t_.CodigoBarra();
        return *codigoBarra_;
    }

    // Builds one list that copies 1, 2 and 3 share: generated sentences, the title's own lines
    // and, for correspondent 320, the assignment notice.
    void MontarInstrucoes() {
        // Bank 329 on the general form puts the title's own lines before the generated ones;
        // everywhere else they follow. The two opposite tests make sure they are added exactly
        // once.
        const bool b329 = forma_ == TFormaBoleto::Geral && banco_ == "329";
        if (b329) Acrescentar(t_.Instrucoes);
        if (t_.GeraObsevacaoPadraoVariaveis == 1) {
            // A date value of 0 counts as not set.
            if (t_.DataProtesto.Value() != 0) instrucoes_.push_back("Protestar em " + Data(t_.DataProtesto));
            // An abatement without a date falls back on the due date, so its sentence always names
            // a day; the discount and interest sentences below drop that phrase instead.
            if (t_.ValorAbatimento != Currency())
                instrucoes_.push_back("Conceder abatimento de " + Reais(t_.ValorAbatimento) + " para pagamento até " +
                                      Data(t_.DataAbatimento.Value() != 0 ? t_.DataAbatimento : t_.DataVencimento));
            if (t_.ValorDesconto != Currency()) {
                std::string linha = "Conceder desconto de " + Reais(t_.ValorDesconto);
                if (t_.DataDesconto.Value() != 0) linha += " para pagamento até " + Data(t_.DataDesconto);
                instrucoes_.push_back(linha);
            }
            if (t_.ValorMoraJuros != Currency()) {
                std::string linha = "Cobrar juros de " + Reais(t_.ValorMoraJuros) + " por dia de atraso";
                if (t_.DataMoraJuros.Value() != 0) linha += " para pagamento a partir de " + Data(t_.DataMoraJuros);
                instrucoes_.push_back(linha);
            }
        }
        if (!b329) Acrescentar(t_.Instrucoes);
        // The notice closes the list. Form 021 doesn't get it, and the unregistered form gets the
        // company and address lines without the sentence on the assignment.
        if (corr_ == "320" && forma_ != TFormaBoleto::B021) {
            const TqvCedente& c = t_.Cedente;
            const TqvEndereco& e = c.Endereco;
            if (forma_ != TFormaBoleto::SemRegistro)
                instrucoes_.push_back("Titulo cedido fiduciariamente, não pagar diretamente a " + c.RazaoSocial);
            instrucoes_.push_back(c.RazaoSocial + " CNPJ: " + c.NumeroCPFCGC);
            instrucoes_.push_back(e.Rua + ", " + e.Numero + " - " + e.CEP + " " + e.Bairro + " " + e.Cidade + " " +
                                  e.Estado.str());
        }
    }
    void Acrescentar(const TStringList& linhas) { instrucoes_.insert(instrucoes_.end(), linhas.begin(), linhas.end()); }

    // ---- per-copy pieces ----

    /// Logo step of one copy: name label and logos.
    void Logotipo(int copia) {
        const std::string sufixo = kSufixo[copia];
        const std::string rotuloNome = "txtNomeBanco" + sufixo;
        // Leaving here also keeps the logo table away from this form, whose fixed pictures would
        // otherwise risk being emptied.
        if (forma_ == TFormaBoleto::B021) return;  // one fixed logo per copy, kept as designed
        if (forma_ == TFormaBoleto::B104) {
            Texto(rotuloNome, "");
            if (copia == 3)
                if (TQRImage* hsbc = f_.Find<TQRImage>("imgNomeBancox3")) hsbc->Picture = QImage();
            return;
        }
        // Written before the logo is chosen, because the branches below clear it again for banks
        // whose logo takes the place of the name.
        Texto(rotuloNome, nomeBanco_);
        // Every logo is emptied; the bank's own gets its picture back.
        TQRImage* restaurar = nullptr;
        // QImage shares its pixels between copies, so holding the picture while its component is
        // emptied costs little.
        QImage guardada;
        for (const TLogoBanco& logo : kLogos) {
            const char* nome = logo.Componentes[static_cast<size_t>(copia)];
            TQRImage* img = *nome ? f_.Find<TQRImage>(nome) : nullptr;
            if (!img) continue;
            if (banco_ == logo.Banco) {
                restaurar = img;
                // Has to be read before the component is emptied two lines below, or there would
                // be nothing to put back.
                guardada = img->Picture;
            }
            // The pictures of the other banks are lost to this form object, so it has to be loaded
            // anew before it can show another bank's logo.
            img->Picture = QImage();
        }
        if (forma_ == TFormaBoleto::SemRegistro) {
            if (restaurar) restaurar->Picture = guardada;  // the bank-399 logo; the name label keeps its design font
            return;
        }
        TQRLabel* rotulo = Rotulo(rotuloNome);
        // These two banks show logo and name together, so the label keeps its text.
        if (Um(banco_, {"399", "356"})) {
            if (restaurar) restaurar->Picture = guardada;
        } else if (Um(banco_, {"341", "653", "033", "246"})) {
            if (restaurar) restaurar->Picture = guardada;
            if (rotulo) rotulo->Caption.clear();
        } else if (banco_ == "212") {
            if (restaurar) {
                restaurar->Picture = guardada;
                // Only the delivery receipt needs the logo raised for this bank; the other copies
                // keep the design order.
                if (copia == 0) restaurar->BringToFront();
            }
            if (rotulo) rotulo->Caption.clear();
        } else if (Um(banco_, {"748", "756", "643", "329", "604", "457", "094", "707", "224"})) {
            if (restaurar) {
                restaurar->Picture = guardada;
                restaurar->BringToFront();
            }
            if (rotulo) rotulo->Caption.clear();
        } else if (rotulo) {
            // No logo in the table: the name stands as text at size 10, or 8 for bank 004.
            rotulo->Font().Size = banco_ == "004" ? 8 : 10;
        }
    }

    /// Caption over the local of payment, read after the logo step.
    std::string LegendaLocalPagamento(int copia) const {
        // The tests run from form to bank, and the first match wins: form 104 gets the short
        // caption before any bank code is looked at.
        if (forma_ == TFormaBoleto::B104) return "Local de Pagamento";
        if (forma_ == TFormaBoleto::SemRegistro || banco_ == "399")
            return "Local de Pagamento (Pagar preferencialmente em agência do HSBC)";
        if (banco_ == "341") return "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)";
        if (banco_ == "409") return "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.";
        // Bank 237 gets the short caption only together with correspondent 229 or 707; otherwise
        // it falls through to the general sentence.
        if (Um(banco_, {"001", "329"}) || (banco_ == "237" && Um(corr_, {"229", "707"}))) return "Local de Pagamento";
        // Takes the bank name from the copy's own label, so the sentence depends on what the logo
        // step left there.
        return "Local de Pagamento (Pagável preferencialmente em qualquer Agência " +
               Legenda("txtNomeBanco" + std::string(kSufixo[copia])) + ")";
    }

    std::string CodigoBanco() const {
        if (forma_ == TFormaBoleto::Geral) {
            // Here the correspondent decides the digit of bank 237: 229 gives "237-2" and 707
            // gives "237-4". With another correspondent the bank's own digit is used at the end.
            if (banco_ == "237" && corr_ == "229") return "237-2";
            if (banco_ == "237" && corr_ == "707") return "237-4";
            if (banco_ == "094") return "094-1";
            if (banco_ == "748") return "748-X";
            if (banco_ == "329") return "329-8";
        }
        return banco_ + "-" + conta_.Banco.Digito();
    }

    /// Logo, local-of-payment caption and code box of a copy.
    void Cabecalho(int copia) {
        const std::string s = kSufixo[copia];
        // Has to come before the caption, which reads the name label this step writes or clears.
        Logotipo(copia);
        if (forma_ != TFormaBoleto::B021) Texto("lblLocalPagamento" + s, LegendaLocalPagamento(copia));
        Texto("txtCodigoBanco" + s, CodigoBanco());
    }

    std::string LocalPagamento() const {
        // Bank 409 on the general form prints the text with its own capitals; elsewhere it is
        // upper-cased.
        return banco_ == "409" && forma_ == TFormaBoleto::Geral ? t_.LocalPagamento : MaiusculasBoleto(t_.LocalPagamento);
    }

    std::string NomeCedente(int copia) const {
        const std::string nome = MaiusculasBoleto(t_.Cedente.Nome);
        // On form 021 the additions to the name apply to the registration copy only; the other
        // copies print the plain name.
        const bool regras = forma_ != TFormaBoleto::B021 || copia == 2;
        if (!regras) return nome;
        // Tested first, so correspondent 707 takes precedence over the CNPJ addition and reaches
        // the delivery receipt too.
        if (corr_ == "707") return nome + " / BANCO DAYCOVAL S.A";
        if (copia == 0) return nome;
        const bool cnpj = forma_ == TFormaBoleto::SemRegistro || corr_ == "637";
        // An empty number leaves the name alone, so no "CNPJ:" is printed without a value.
        if (cnpj && !t_.Cedente.NumeroCPFCGC.empty()) return nome + "      CNPJ: " + t_.Cedente.NumeroCPFCGC;
        return nome;
    }

    // Eleven digits are laid out as 000.000.000-00 and fourteen as 00.000.000/0000-00. The kind of
    // person picks the mask, not the length of the number.
    static std::string Inscricao(const TqvPessoa& p) {
        switch (p.TipoInscricao) {
            case TTipoInscricao::tiPessoaFisica: return "CPF: " + AplicarMascara("!000\\.000\\.000\\-00;0; ", p.NumeroCPFCGC);
            case TTipoInscricao::tiPessoaJuridica:
                return "CNPJ: " + AplicarMascara("!00\\.000\\.000\\/0000\\-00;0; ", p.NumeroCPFCGC);
            case TTipoInscricao::tiOutro: break;
        }
        // Reached for tiOutro and for ordinals outside the enumeration: the number is printed as
        // stored, without heading or mask.
        return p.NumeroCPFCGC;
    }

    // Valid for copies 1 to 3 only, because the position tables are indexed with copia - 1.
    void EnderecoCedente(int copia) {
        const std::string s = kSufixo[copia];
        TQRLabel* endereco = Rotulo("txtEnderecoCedente" + s);
        // A form without the address label also keeps the designed positions of the name and its
        // caption.
        if (!endereco) return;
        struct TPosicao {
            double NomeTopo, NomeEsquerda, LegendaTopo;
        };
        // With address / without address, copies 1 to 3. Without the address the name sits half
        // a pixel higher than the forms were drawn with, so that a letter under the line (Ç, J)
        // stays clear of the rule below it.
        static constexpr TPosicao kCom[] = {{61, 48, 63}, {59, 48, 61}, {63, 48, 65}};
        static constexpr TPosicao kSem[] = {{70.5, 8, 61}, {67.5, 8, 59}, {71.5, 8, 61}};
        // The clearing form of 021 is laid out without the address even when the beneficiary has
        // one.
        const bool semEndereco = t_.Cedente.EnderecoCedente.empty() || (forma_ == TFormaBoleto::B021 && copia == 3);
        const TPosicao& p = (semEndereco ? kSem : kCom)[copia - 1];
        if (semEndereco) {
            endereco->Caption.clear();
            endereco->Visible = false;
            endereco->SendToBack();
        } else {
            endereco->Caption = t_.Cedente.EnderecoCedente;
            endereco->Visible = true;
        }
        // On copy 1 the name goes to left 48, top 61 with an address, and to left 8, top 70.5
        // without one, where it takes up the freed room; the caption's top changes from 63 to 61.
        Mover("txtNomeCedente" + s, p.NomeEsquerda, p.NomeTopo);
        if (TQRLabel* legenda = Rotulo("lblNomeCedente" + s)) legenda->Top = p.LegendaTopo;
    }

    std::string LegendaInstrucoes(int copia) const {
        // Only the exact value "S" names the guarantor; an empty or other setting names the
        // beneficiary.
        const bool sacador = conta_.BoletoResponsabilidade == "S";
        if (forma_ == TFormaBoleto::B104) {
            if (!sacador) return "Instruções (Texto de Responsabilidade do Beneficiário)";
            return copia == 2 ? "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"
                              : "Instruções (Texto de Responsabilidade do Sacador/Avalista)";
        }
        return sacador ? "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)"
                       : "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)";
    }

    /// The fields that copies 1, 2 and 3 share.
    void CamposComuns(int copia) {
        const std::string s = kSufixo[copia];
        // An unregistered title of bank 341 leaves the portfolio and the amounts blank and also
        // loses two captions; the flag gathers these exceptions.
        const bool b341SemRegistro = forma_ == TFormaBoleto::Geral && banco_ == "341" && t_.CobrancaRegistrada == 0;
        const bool sr = forma_ == TFormaBoleto::SemRegistro;
        if (TQRLabel* local = Rotulo("txtLocalPagamento" + s)) {
            local->Caption = LocalPagamento();
            // The font is set only on the general and 021 forms; the other two keep their designed
            // size. Bank 001 gets the smaller 7.
            if (forma_ == TFormaBoleto::Geral || forma_ == TFormaBoleto::B021)
                local->Font().Size = forma_ == TFormaBoleto::Geral && banco_ == "001" ? 7 : 8;
        }
        Texto("txtDataVencimento" + s, Data(t_.DataVencimento));
        Texto("txtNomeCedente" + s, NomeCedente(copia));
        EnderecoCedente(copia);
        Texto("txtAgenciaCodigoCedente" + s, agencia_);
        Texto("lblInstrucoes" + s, LegendaInstrucoes(copia));
        Texto("txtDataDocumento" + s, Data(t_.DataDocumento));
        Texto("txtNumeroDocumento" + s, t_.NumeroDocumento);
        // The registration copy spells this label differently, so the usual base name plus suffix
        // wouldn't find it.
        Texto(copia == 2 ? "txtCip2" : "txtCIP" + s, conta_.CIP);
        // Read from left to right: blank on the unregistered form, "PD" for bank 399 on the
        // general form, otherwise the text the bank's formatting left.
        Texto("txtEspecieDocumento" + s, sr ? "" : forma_ == TFormaBoleto::Geral && banco_ == "399" ? "PD" : especie_);
        Texto("txtAceite" + s, sr ? "" : t_.AceiteDocumento == TAceiteDocumento::adSim ? "S" : "N");
        Texto("txtDataProcessamento" + s, sr ? "" : hoje_);
        Texto("txtNossoNumero" + s, nosso_);
        Texto("txtUsoBanco" + s, uso_);
        Texto("txtEspecieMoeda" + s, Moeda());
        // Emptied on purpose rather than skipped, so that no text from the form design is printed
        // in these boxes.
        Texto("txtQuantidadeMoeda" + s, "");
        Texto("txtValorMoeda" + s, "");
        Texto("txtValorDocumento" + s, Valor(t_.ValorDocumento));
        if (TQRMemo* memo = f_.Find<TQRMemo>("txtInstrucoes" + s)) memo->Lines = instrucoes_;
        std::string carteira = carteira_;
        // Changes a local copy, so the working value stays "101" for the other uses.
        if (forma_ == TFormaBoleto::Geral && banco_ == "033" && carteira_ == "101") carteira = "RCR";
        Texto("txtCarteira" + s, b341SemRegistro ? "" : carteira);
        // Zero and negative amounts give an empty box instead of "0,00".
        auto positivo = [&](Currency v) { return v > Currency() && !b341SemRegistro ? Valor(v) : std::string(); };
        Texto("txtValorDescontoAbatimento" + s, positivo(t_.DescontoAbatimento));
        Texto("txtValorCobrado" + s, positivo(t_.ValorCobrado));
        Texto("txtValorMoraMultaB" + s, positivo(t_.ValorOutrosCreditos));
        if (b341SemRegistro) {
            Texto("lblOutrasDeducoes" + s, "");
            Texto("lblOutrosAcrescimos" + s, "");
        }
        Texto("txtValorDescontoAbatimentoB" + s, "");
        Texto("txtValorMoraMulta" + s, "");
        const TqvPessoa& sacado = t_.Sacado;
        const TqvEndereco& e = sacado.Endereco;
        Texto("txtSacadoNome" + s, MaiusculasBoleto(sacado.Nome));
        Texto("txtSacadoCPFCGC" + s, Inscricao(sacado));
        Texto("txtSacadoRuaNumeroComplemento" + s, MaiusculasBoleto(e.Rua + ", " + e.Numero + "   " + e.Complemento));
        // The mask puts in its own hyphen, so the postal code goes through SemPontuacao first;
        // eight digits such as 01234567 come out as 01234-567.
        Texto("txtSacadoCEPBairroCidadeEstado" + s,
              MaiusculasBoleto(AplicarMascara("00000-000;0; ", SemPontuacao(e.CEP)) + "    " + e.Bairro + "    " + e.Cidade + "    " +
                               e.Estado.str()));
        // Depends on bank and registration, not on the form, so it also holds for bank 399 on the
        // general form.
        const bool semBaixa = banco_ == "399" && t_.CobrancaRegistrada == 0;
        Texto("txtCodigoBaixa" + s, semBaixa ? "" : nosso_);
        if (sr) Texto("txtParcela" + s, t_.Parcela);
        // Uses the copy number and not the suffix: the payer's receipt has an empty suffix, but
        // its key label ends in 1.
        if (forma_ == TFormaBoleto::B021) Texto("txtChaveASBACE" + std::to_string(copia), "CHAVE ASBACE: " + ChaveASBACE());
    }

    std::string ChaveASBACE() {
        // The result is dropped because only the side effect counts; reading the field without
        // this call could give a key that hasn't been set yet.
        CodigoBarra();  // sets the title's key
        return t_.ChaveASBACE;
    }

    std::string Moeda() const { return banco_ == "399" ? "REAL" : "R$"; }

    /// Copies 1 and 3: the guarantor's name and number, or nothing.
    void Avalista(int copia) {
        const std::string s = kSufixo[copia];
        const TqvPessoa& a = t_.SacadoAvalista;
        // The name alone decides: a guarantor with a number but no name is treated as absent.
        if (!a.Nome.empty()) {
            Texto("txtSacadoAvalistaNome" + s, MaiusculasBoleto(a.Nome));
            Texto("txtSacadoAvalistaCPFCGC" + s, Inscricao(a));
        } else {
            // The caption goes too, so that no heading stands over an empty place.
            Texto("lblSacadoAvalista" + s, "");
            Texto("txtSacadoAvalistaNome" + s, "");
            Texto("txtSacadoAvalistaCPFCGC" + s, "");
        }
    }

    void ComprovanteEntrega() {
        // Anything but an explicit no prints the receipt.
        const bool liga = t_.ImprimeComprovanteEntrega != TImprimeComprovanteEntrega::aNao;
        DefinirBanda("QRBandComprovanteEntrega", liga);
        // The band takes no room when disabled, so its labels are left as they are.
        if (!liga) return;
        Cabecalho(0);
        Texto("txtLocalPagamentoEntrega", LocalPagamento());
        Texto("txtDataVencimentoEntrega", Data(t_.DataVencimento));
        Texto("txtNomeCedenteEntrega", NomeCedente(0));
        Texto("txtAgenciaCodigoCedenteEntrega", agencia_);
        Texto("txtNumeroDocumentoEntrega", t_.NumeroDocumento);
        // Printed on every form here, while copies 1 to 3 leave the processing date blank on the
        // unregistered form.
        Texto("txtDataProcessamentoEntrega", hoje_);
        Texto("txtNossoNumeroEntrega", nosso_);
        Texto("txtEspecieMoedaEntrega", Moeda());
        Texto("txtValorDocumentoEntrega", Valor(t_.ValorDocumento));
        Texto("txtSacadoNomeEntrega", MaiusculasBoleto(t_.Sacado.Nome));
    }

    void ReciboPagador() {
        Cabecalho(1);
        CamposComuns(1);
        if (forma_ == TFormaBoleto::Geral || forma_ == TFormaBoleto::B021) {
            TQRLabel& linha = f_.Get<TQRLabel>("txtLinhaDigitavel");
            TQRLabel& sacado = f_.Get<TQRLabel>("lblReciboSacado");
            TQRLabel& pagador = f_.Get<TQRLabel>("lblReciboPagador");
            // The typeable line and the "Recibo do Sacado" style label exclude each other. Each
            // branch sets visibility and stacking for both, so the outcome doesn't depend on the
            // form's earlier state.
            if (t_.Cedente.LinhaDigitavelRecibPagador == "1") {
                linha.Caption = CodigoBarra().LinhaDigitavel();
                linha.Visible = true;
                linha.BringToFront();
                sacado.Visible = false;
                sacado.SendToBack();
                pagador.Visible = true;
                pagador.Caption = "Recibo Pagador";
            } else {
                linha.Caption.clear();
                linha.Visible = false;
                linha.SendToBack();
                sacado.Visible = true;
                sacado.BringToFront();
                pagador.Caption.clear();
                pagador.Visible = false;
            }
        }
        if (forma_ == TFormaBoleto::SemRegistro) {
            Texto("txtCedenteRuaNumeroComplementoBairro", t_.Cedente.Endereco.Rua);
            Texto("txtCedenteCEPEstado", t_.Cedente.Endereco.Complemento);
        }
        Avalista(1);
    }

    // Switched like the delivery receipt, but filled with the shared fields; the guarantor's
    // labels aren't touched on this copy.
    void FichaRegistro() {
        const bool liga = t_.ImprimeFichaRegistro != TImprimeFichaRegistro::tNao;
        DefinirBanda("QRFichaRegistro", liga);
        if (!liga) return;
        Cabecalho(2);
        CamposComuns(2);
    }

    // Has no switch: this copy is filled for every title.
    void FichaCompensacao() {
        Cabecalho(3);
        CamposComuns(3);
        Avalista(3);
        // Line and picture come from the same object, so the digits typed and the bars scanned
        // agree.
        const TqvCobCodBar& cb = CodigoBarra();
        const std::string linha = cb.LinhaDigitavel();
        Texto("txtLinhaDigitavel3", linha);
        f_.Get<TQRImage>("imgCodigoBarras3").Picture = ImagemCodigoBarras(cb);
        // This label sits on the payer's receipt, although it is filled together with the clearing
        // form.
        if (forma_ == TFormaBoleto::B104) Texto("txtLinhaDigitavel4", linha);
    }

    // Not const, because asking for the bar code also sets the title's ASBACE key.
    TqvTitulo& t_;
    TQuickRep& f_;
    TFormaBoleto forma_;
    const TFormatSettings& fs_;
    const TqvContaBancaria& conta_;
    std::string banco_, corr_, nomeBanco_, hoje_;
    // Texts as printed, after the bank's formatting; they may differ from the title's own fields
    // of the same meaning.
    std::string agencia_, nosso_, carteira_, especie_, uso_;
    TStringList instrucoes_;
    // Empty until the first use, so a slip whose bar code isn't asked for yet costs no
    // computation.
    std::optional<TqvCobCodBar> codigoBarra_;
};

}  // namespace

// The form's type fixes the layout kind at compile time, so the two can't be mismatched by a
// caller. The filler is a temporary that lives until Run returns.
void PreencherBoleto(TqvTitulo& titulo, TBoleto& form, const TFormatSettings& fs) {
    TPreenchimento(titulo, form, TFormaBoleto::Geral, fs).Run();
}

void PreencherBoleto021(TqvTitulo& titulo, TBoleto021& form, const TFormatSettings& fs) {
    TPreenchimento(titulo, form, TFormaBoleto::B021, fs).Run();
}

void PreencherBoleto104(TqvTitulo& titulo, TBoleto104& form, const TFormatSettings& fs) {
    TPreenchimento(titulo, form, TFormaBoleto::B104, fs).Run();
}

// Passes the kind that blanks the boxes this form doesn't use and fills its instalment labels.
void PreencherBoletoSemRegistro(TqvTitulo& titulo, TBoletoSemRegistro& form, const TFormatSettings& fs) {
    TPreenchimento(titulo, form, TFormaBoleto::SemRegistro, fs).Run();
}

}  // namespace korva::bankslip
