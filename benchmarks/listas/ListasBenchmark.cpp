// Lists over a table of one size, through the dataset layer and, beside it in the same run, the
// client library alone: reading the whole result at once, and a cursor read in batches.
//
// Measures: open to the first row, first paint of a grid over the list, walk of every row,
// Last, Locate of the last key, close after the open and close after the walk. Each measure
// gives its time and its peak memory (the growth of the resident memory over what the process
// held when it began); the table at the end puts the layer beside the two readings of the
// client library and prints the ratios.
//
// One size per process, so that the memory of one size never hides another's:
//   build/benchmarks/listas/bench_listas --linhas=1000000
// benchmarks/listas/listas.sh runs the sizes 10k, 100k, 1M and 3M one after the other (the
// private cluster is started when it is not running).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <malloc.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestDb.h"
#include "core/DateTime.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Forms.h"

using namespace korva;

namespace {

int Linhas = 100000;
constexpr const char* kSql = "select id, nome, valor, emissao, situacao from korva.t_lista order by id";
constexpr int kLoteCursor = 10000;  // rows a FETCH of the plain cursor reading asks for

// ---- memory ----------------------------------------------------------------------------

long StatusKb(const char* chave) {
    std::ifstream in("/proc/self/status");
    std::string linha;
    const size_t n = std::strlen(chave);
    while (std::getline(in, linha))
        if (linha.compare(0, n, chave) == 0) return std::atol(linha.c_str() + n);
    return 0;
}

// The highest resident size seen by any measure (the kernel's own peak starts again at each).
long PicoProcessoKb = 0;

// The peak of the resident memory from its creation on, over what the process held then.
class TPico {
public:
    TPico() {
        malloc_trim(0);
        // 5: the peak resident size starts again from the current size.
        std::ofstream("/proc/self/clear_refs") << "5";
        base_ = StatusKb("VmRSS:");
    }
    double Mb() const {
        const long pico = StatusKb("VmHWM:");
        PicoProcessoKb = std::max(PicoProcessoKb, pico);
        return static_cast<double>(std::max(0L, pico - base_)) / 1024.0;
    }

private:
    long base_ = 0;
};

// ---- the table -------------------------------------------------------------------------

struct TBase {
    testdb::TFreshDatabase fresh{"bench_listas"};
    std::unique_ptr<db::TDatabase> db;
    PGconn* raw = nullptr;
    TBase() {
        db = fresh.OpenDatabase();
        db->Execute("create table korva.t_lista (id numeric(10) primary key, nome varchar2(40), valor numeric(14,2), "
                    "emissao oracle.date, situacao varchar2(12))");
        db->Execute("insert into korva.t_lista select g, 'Cliente número ' || g, g * 1.25, "
                    "timestamp '2024-01-01 08:00:00' + g * interval '1 minute', "
                    "case when mod(g, 3) = 0 then 'Liquidado' else 'Aberto' end from generate_series(1, " +
                    std::to_string(Linhas) + ") g");
        db->Execute("vacuum analyze korva.t_lista");
        raw = PQconnectdb(fresh.ConnInfo().c_str());
    }
    ~TBase() { PQfinish(raw); }
};

TBase& Base() {
    static TBase b;
    return b;
}

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// What a walk reads of each row, so that nothing is optimised away.
struct TSoma {
    double numeros = 0;
    size_t letras = 0;
};

void Conta(benchmark::State& state, int lidas) {
    if (lidas != Linhas) state.SkipWithError("wrong row count");
}

// ---- the dataset layer -----------------------------------------------------------------

db::TQuery& NovaLista(std::unique_ptr<db::TQuery>& q) {
    q = std::make_unique<db::TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(kSql);
    return *q;
}

TSoma LeLinha(db::TQuery& q, TSoma s) {
    s.numeros += q.Fields(0).AsFloat() + q.Fields(2).AsFloat() + q.Fields(3).AsDateTime().Value();
    s.letras += q.Fields(1).AsString().size() + q.Fields(4).AsString().size();
    return s;
}

// Runs `vez` once per iteration, which gives the time of its measure; keeps the highest peak
// of memory of the iterations.
void Mede(benchmark::State& state, const std::function<double(benchmark::State&)>& vez) {
    Base();
    double pico = 0;
    for (auto _ : state) {
        TPico p;
        state.SetIterationTime(vez(state));
        pico = std::max(pico, p.Mb());
    }
    state.counters["pico_MB"] = pico;
}

// Open and what the measure does with the list, timed together; `confere` checks the outcome
// afterwards (an error message when it is wrong).
void Conjunto(benchmark::State& state, const std::function<TSoma(db::TQuery&)>& faz,
              const std::function<const char*(db::TQuery&)>& confere) {
    Mede(state, [&](benchmark::State& st) {
        std::unique_ptr<db::TQuery> q;
        NovaLista(q);
        const auto t = Clock::now();
        q->Open();
        const TSoma s = faz(*q);
        const double tempo = Seconds(t);
        benchmark::DoNotOptimize(s);
        if (const char* erro = confere(*q)) st.SkipWithError(erro);
        return tempo;
    });
}

void ConjuntoAbrir(benchmark::State& state) {
    Conjunto(state, [](db::TQuery& q) { return LeLinha(q, {}); }, [](db::TQuery&) -> const char* { return nullptr; });
}

void ConjuntoPercorrer(benchmark::State& state) {
    int lidas = 0;
    Conjunto(
        state,
        [&](db::TQuery& q) {
            TSoma s;
            lidas = 0;
            while (!q.Eof()) {
                s = LeLinha(q, s);
                ++lidas;
                q.Next();
            }
            return s;
        },
        [&](db::TQuery&) { return lidas == Linhas ? nullptr : "wrong row count"; });
}

void ConjuntoUltima(benchmark::State& state) {
    Conjunto(
        state,
        [](db::TQuery& q) {
            q.Last();
            return LeLinha(q, {});
        },
        [](db::TQuery& q) { return q.Fields(0).AsInteger() == Linhas ? nullptr : "Last is not on the last row"; });
}

void ConjuntoLocalizar(benchmark::State& state) {
    Conjunto(
        state,
        [](db::TQuery& q) {
            q.Locate("ID", {db::TValue(static_cast<int64_t>(Linhas))});
            return TSoma{};
        },
        [](db::TQuery& q) { return q.RecNo() == Linhas ? nullptr : "Locate did not find the last key"; });
}

void ConjuntoPintar(benchmark::State& state) {
    Base();
    double pico = 0;
    for (auto _ : state) {
        std::unique_ptr<db::TQuery> q;
        NovaLista(q);
        ui::TForm* form = nullptr;
        ui::Application()->CreateForm(form);
        auto* fonte = new ui::TDataSource(form, "DS_Lista");
        fonte->SetDataSet(q.get());
        auto* grade = new ui::TDBGrid(form, "Grade");
        grade->SetParent(form);
        grade->SetBounds(0, 0, 900, 600);
        grade->SetDataSource(fonte);
        form->SetBounds(0, 0, 900, 600);
        form->Show();
        QApplication::processEvents();
        TPico p;
        const auto t = Clock::now();
        q->Open();
        const QImage foto = grade->Widget()->grab().toImage();
        state.SetIterationTime(Seconds(t));
        pico = std::max(pico, p.Mb());
        benchmark::DoNotOptimize(foto.width());
        if (grade->CellText(0, 0) != "1") state.SkipWithError("the grid shows no first row");
        delete form;
        q.reset();
    }
    state.counters["pico_MB"] = pico;
}

// Close after the open (`percorrer` false) or after a walk of every row.
void ConjuntoFechar(benchmark::State& state, bool percorrer) {
    Base();
    for (auto _ : state) {
        std::unique_ptr<db::TQuery> q;
        NovaLista(q);
        q->Open();
        if (percorrer)
            while (!q->Eof()) q->Next();
        const auto t = Clock::now();
        q->Close();
        state.SetIterationTime(Seconds(t));
    }
}

// ---- the client library alone ----------------------------------------------------------

double DaysOf(const char* s) {
    auto num = [&](int at, int n) {
        int v = 0;
        for (int i = 0; i < n; ++i) v = v * 10 + (s[at + i] - '0');
        return v;
    };
    return EncodeDate(num(0, 4), num(5, 2), num(8, 2)).Value() + ((num(11, 2) * 60 + num(14, 2)) * 60 + num(17, 2)) / 86400.0;
}

double Numero(PGresult* r, int i, int c) {
    double d = 0;
    const char* s = PQgetvalue(r, i, c);
    std::from_chars(s, s + PQgetlength(r, i, c), d);
    return d;
}

TSoma LeLinha(PGresult* r, int i, TSoma s) {
    s.numeros += Numero(r, i, 0) + Numero(r, i, 2) + DaysOf(PQgetvalue(r, i, 3));
    s.letras += std::string(PQgetvalue(r, i, 1), static_cast<size_t>(PQgetlength(r, i, 1))).size() +
                std::string(PQgetvalue(r, i, 4), static_cast<size_t>(PQgetlength(r, i, 4))).size();
    return s;
}

PGresult* Exec(const std::string& sql) {
    PGresult* r = PQexec(Base().raw, sql.c_str());
    const auto st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        std::fprintf(stderr, "%s: %s", sql.c_str(), PQresultErrorMessage(r));
        std::exit(1);
    }
    return r;
}

void Comando(const std::string& sql) { PQclear(Exec(sql)); }

// What a measure does with the rows of the plain readings.
enum class TUso { Primeira, Percorrer, Ultima, Localizar, Fechar };

void Inteiro(benchmark::State& state, TUso uso) {
    Mede(state, [uso](benchmark::State& st) {
        auto t = Clock::now();
        PGresult* r = Exec(kSql);
        const int n = PQntuples(r);
        TSoma s;
        switch (uso) {
        case TUso::Primeira: s = LeLinha(r, 0, s); break;
        case TUso::Percorrer:
            for (int i = 0; i < n; ++i) s = LeLinha(r, i, s);
            Conta(st, n);
            break;
        case TUso::Ultima: s = LeLinha(r, n - 1, s); break;
        case TUso::Localizar: {
            int i = 0;
            while (i < n && Numero(r, i, 0) != Linhas) ++i;
            if (i != Linhas - 1) st.SkipWithError("the last key was not found");
            break;
        }
        case TUso::Fechar: break;
        }
        double tempo = Seconds(t);
        if (uso == TUso::Fechar) t = Clock::now();
        PQclear(r);
        if (uso == TUso::Fechar) tempo = Seconds(t);
        benchmark::DoNotOptimize(s);
        return tempo;
    });
}

void Cursor(benchmark::State& state, TUso uso) {
    Mede(state, [uso](benchmark::State& st) {
        auto t = Clock::now();
        Comando("begin");
        Comando(std::string("declare c_lista no scroll cursor for ") + kSql);
        TSoma s;
        int lidas = 0;
        bool achou = false;
        const std::string primeiro = "fetch 500 from c_lista", lote = "fetch " + std::to_string(kLoteCursor) + " from c_lista";
        for (bool inicio = true;; inicio = false) {
            PGresult* r = Exec(inicio ? primeiro : lote);
            const int n = PQntuples(r);
            if (uso == TUso::Primeira || uso == TUso::Fechar) {
                s = LeLinha(r, 0, s);
                PQclear(r);
                break;
            }
            for (int i = 0; i < n; ++i) {
                if (uso == TUso::Percorrer) s = LeLinha(r, i, s);
                if (uso == TUso::Localizar && Numero(r, i, 0) == Linhas) achou = true;
                if (uso == TUso::Ultima && lidas + i == Linhas - 1) s = LeLinha(r, i, s);
            }
            lidas += n;
            PQclear(r);
            if (achou || n < (inicio ? 500 : kLoteCursor)) break;
        }
        double tempo = Seconds(t);
        if (uso == TUso::Fechar) t = Clock::now();
        Comando("close c_lista");
        Comando("commit");
        if (uso == TUso::Fechar) tempo = Seconds(t);
        if (uso == TUso::Percorrer || uso == TUso::Ultima) Conta(st, lidas);
        if (uso == TUso::Localizar && !achou) st.SkipWithError("the last key was not found");
        benchmark::DoNotOptimize(s);
        return tempo;
    });
}

// ---- the table of ratios ---------------------------------------------------------------

struct TMedida {
    double ms = -1, pico = -1;
};

class TColeta final : public benchmark::ConsoleReporter {
public:
    std::map<std::string, TMedida> medidas;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            TMedida m;
            m.ms = r.GetAdjustedRealTime();
            if (auto it = r.counters.find("pico_MB"); it != r.counters.end()) m.pico = it->second.value;
            std::string nome = r.benchmark_name();
            nome = nome.substr(0, nome.find('/'));
            medidas[nome] = m;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string Celula(double v, const char* formato) {
    if (v < 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, formato, v);
    return buf;
}

// A title padded to `largura` characters as they show (UTF-8: the continuation bytes take no
// place of their own).
std::string Titulo(const char* t, size_t largura) {
    std::string s = t;
    size_t mostrados = 0;
    for (unsigned char c : s) mostrados += (c & 0xC0) != 0x80;
    if (mostrados < largura) s.append(largura - mostrados, ' ');
    return s;
}

std::string Razao(const TMedida& a, const TMedida& b) {
    if (a.ms < 0 || b.ms <= 0) return "-";
    return Celula(a.ms / b.ms, "%.2fx");
}

void Tabela(const TColeta& c) {
    auto get = [&](const std::string& n) {
        auto it = c.medidas.find(n);
        return it == c.medidas.end() ? TMedida{} : it->second;
    };
    std::printf("\nLista de %d linhas (ms; pico de memória em MB; razão = conjunto / libpq)\n", Linhas);
    std::printf("%-22s %10s %8s | %10s %8s %8s | %10s %8s %8s\n", "medida", "conjunto", "pico", "pq inteiro", "pico",
                "razão", "pq cursor", "pico", "razão");
    const struct {
        const char* titulo;
        const char* conjunto;
        const char* base;
    } linhas[] = {{"abrir até 1a linha", "Conjunto_Abrir", "Primeira"},
                  {"primeira pintura", "Conjunto_Pintar", "Primeira"},
                  {"percorrer tudo", "Conjunto_Percorrer", "Percorrer"},
                  {"Last", "Conjunto_Ultima", "Ultima"},
                  {"Locate da última", "Conjunto_Localizar", "Localizar"},
                  {"Close após abrir", "Conjunto_FecharAberta", "Fechar"},
                  {"Close após percorrer", "Conjunto_FecharLida", "Fechar"}};
    for (const auto& l : linhas) {
        const TMedida d = get(l.conjunto), i = get(std::string("Pq_Inteiro_") + l.base),
                      k = get(std::string("Pq_Cursor_") + l.base);
        std::printf("%s %10s %8s | %10s %8s %8s | %10s %8s %8s\n", Titulo(l.titulo, 22).c_str(), Celula(d.ms, "%.2f").c_str(),
                    Celula(d.pico, "%.1f").c_str(), Celula(i.ms, "%.2f").c_str(), Celula(i.pico, "%.1f").c_str(),
                    Razao(d, i).c_str(), Celula(k.ms, "%.2f").c_str(), Celula(k.pico, "%.1f").c_str(),
                    Razao(d, k).c_str());
    }
    std::printf("pico do processo: %.1f MB\n", static_cast<double>(PicoProcessoKb) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--linhas=", 9) == 0) Linhas = std::atoi(argv[i] + 9);
        else args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    QApplication app(n, args.data());
    ui::CreateApplication();
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;

    const int vezes = Linhas >= 1000000 ? 2 : Linhas >= 100000 ? 5 : 20;
    auto registra = [&](const char* nome, auto fn) {
        benchmark::RegisterBenchmark(nome, fn)->UseManualTime()->Iterations(vezes)->Unit(benchmark::kMillisecond);
    };
    registra("Conjunto_Abrir", ConjuntoAbrir);
    registra("Conjunto_Pintar", ConjuntoPintar);
    registra("Conjunto_FecharAberta", [](benchmark::State& s) { ConjuntoFechar(s, false); });
    registra("Conjunto_Percorrer", ConjuntoPercorrer);
    registra("Conjunto_Ultima", ConjuntoUltima);
    registra("Conjunto_Localizar", ConjuntoLocalizar);
    registra("Conjunto_FecharLida", [](benchmark::State& s) { ConjuntoFechar(s, true); });
    const std::pair<const char*, TUso> usos[] = {{"Primeira", TUso::Primeira},   {"Percorrer", TUso::Percorrer},
                                                 {"Ultima", TUso::Ultima},       {"Localizar", TUso::Localizar},
                                                 {"Fechar", TUso::Fechar}};
    for (const auto& [nome, uso] : usos) {
        const TUso u = uso;
        benchmark::RegisterBenchmark((std::string("Pq_Inteiro_") + nome).c_str(),
                                     [u](benchmark::State& s) { Inteiro(s, u); })
            ->UseManualTime()->Iterations(vezes)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Pq_Cursor_") + nome).c_str(),
                                     [u](benchmark::State& s) { Cursor(s, u); })
            ->UseManualTime()->Iterations(vezes)->Unit(benchmark::kMillisecond);
    }
    TColeta coleta;
    benchmark::RunSpecifiedBenchmarks(&coleta);
    Tabela(coleta);
    benchmark::Shutdown();
    ui::DestroyApplication();
    return 0;
}
