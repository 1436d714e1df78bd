// Opening and walking a 100,000-row query through the dataset layer, beside a plain client
// library loop that reads and converts the same columns. The layer should stay within 1.1 times
// the plain loop's time; the ratio of the two, measured in the same run, is printed at the end.
// Run by hand: build/benchmarks/db/bench_db (the private cluster is started when it is not
// running).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "TestDb.h"
#include "db/Query.h"

using namespace korva;
using namespace korva::db;

namespace {

constexpr const char* kSql = "select id, nome, valor, emissao from korva.t_bench order by id";

struct Fixture {
    // Declared before `db`, so it is destroyed after it: the connection object goes first, then
    // the database it was opened on.
    testdb::TFreshDatabase fresh{"bench"};
    std::unique_ptr<TDatabase> db;
    Fixture() {
        db = fresh.OpenDatabase();
        db->Execute("create table korva.t_bench (id numeric(10) primary key, nome varchar2(40), valor numeric(14,2), "
                    "emissao oracle.date)");
        db->Execute("insert into korva.t_bench select g, 'Cliente ' || g, g * 1.25, "
                    "timestamp '2024-01-01 08:00:00' + g * interval '1 minute' from generate_series(1, 100000) g");
        // Gives the planner real statistics for the new table before either benchmark runs the
        // query.
        db->Execute("analyze korva.t_bench");
    }
};

Fixture& Shared() {
    // Built on the first call only, so both benchmarks read the same table and neither counts its
    // creation in its loop.
    static Fixture f;
    return f;
}

// Reads digits at fixed positions with no check, so the text must have exactly this layout.
double DaysOf(const char* s) {
    // "YYYY-MM-DD HH:MM:SS"
    auto num = [&](int at, int n) {
        int v = 0;
        for (int i = 0; i < n; ++i) v = v * 10 + (s[at + i] - '0');
        return v;
    };
    const double date = EncodeDate(num(0, 4), num(5, 2), num(8, 2)).Value();
    // The time becomes a fraction of a day: 08:01:00 gives (8 * 60 + 1) * 60 = 28860 seconds, and
    // 28860 / 86400 is about 0.334.
    return date + ((num(11, 2) * 60 + num(14, 2)) * 60 + num(17, 2)) / 86400.0;
}

void BM_DataSetOpenAndWalk(benchmark::State& state) {
    // Called for its effect alone: the table must exist before the loop opens a query on it.
    Shared();
    for (auto _ : state) {
        TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(kSql);
        q.Open();
        // The fields are looked up once per open, which keeps the search by name out of the row
        // loop.
        TField& id = q.FieldByName("ID");
        TField& nome = q.FieldByName("NOME");
        TField& valor = q.FieldByName("VALOR");
        TField& emissao = q.FieldByName("EMISSAO");
        double sum = 0;
        size_t chars = 0;
        int rows = 0;
        while (!q.Eof()) {
            sum += id.AsFloat() + valor.AsFloat() + emissao.AsDateTime().Value();
            chars += nome.AsString().size();
            ++rows;
            q.Next();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
        if (rows != 100000) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}

void BM_PlainClientLoop(benchmark::State& state) {
    Fixture& f = Shared();
    // Connecting stays outside the timed loop; only the query and the reading of its rows are
    // measured.
    PGconn* conn = PQconnectdb(f.fresh.ConnInfo().c_str());
    for (auto _ : state) {
        // `PQexec` returns once the whole result is in client memory, so the loop below waits for
        // no more rows.
        PGresult* r = PQexec(conn, kSql);
        const int n = PQntuples(r);
        double sum = 0;
        size_t chars = 0;
        for (int i = 0; i < n; ++i) {
            double id = 0, valor = 0;
            // Columns are taken by their position in `kSql` (0 id, 1 nome, 2 valor, 3 emissao); a
            // change to the select list must be repeated here.
            const char* s = PQgetvalue(r, i, 0);
            std::from_chars(s, s + PQgetlength(r, i, 0), id);
            s = PQgetvalue(r, i, 2);
            std::from_chars(s, s + PQgetlength(r, i, 2), valor);
            sum += id + valor + DaysOf(PQgetvalue(r, i, 3));
            // Building the string makes this loop pay for a copy of each name, not just for
            // reading its length.
            chars += std::string(PQgetvalue(r, i, 1), static_cast<size_t>(PQgetlength(r, i, 1))).size();
        }
        PQclear(r);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
        // A failed query has no tuples, so this check catches it too.
        if (n != 100000) state.SkipWithError("wrong row count");
    }
    PQfinish(conn);
    state.SetItemsProcessed(state.iterations() * 100000);
}

// Keeps the mean time of each benchmark for the ratio.
class TimesReporter final : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred) times[r.benchmark_name().substr(0, r.benchmark_name().find('/'))] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_DataSetOpenAndWalk)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainClientLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto layer = reporter.times.find("BM_DataSetOpenAndWalk");
    const auto plain = reporter.times.find("BM_PlainClientLoop");
    // A command-line filter or an error can leave either time out, and then no ratio is printed.
    // With 110 ms against 100 ms it prints 1.100x.
    if (layer != reporter.times.end() && plain != reporter.times.end() && plain->second > 0)
        std::printf("\ndataset walk / plain client loop: %.3fx (%.2f ms / %.2f ms; goal 1.1x)\n",
                    layer->second / plain->second, layer->second, plain->second);
    benchmark::Shutdown();
    return 0;
}
