// The whole report (nine pages) printed by the print run into a PDF file through the Qt
// back end, offscreen: of the wall with heel, toe and key, an everyday wall; of a crowded
// wall, whose drawings are laid out again at smaller scales; and of two walls of unusual
// part sizes, opened from their files, whose part numbers once took most of a second to
// place. Each should take about as long as the everyday wall. The Qt application is
// bench_main.cpp's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/forms.h"
#include "app/main_window.h"
#include "report/print_range_dialog.h"
#include "support/crowded_walls.h"
#include "support/fixture_walls.h"
#include "support/pdf_services.h"

namespace {

// The report of the wall that `enter` puts in place, printed whole on every iteration.
// With MIRANOSU_KEEP_PDF set to a folder, the last report is kept there under the name.
void wholeReportToPdf(benchmark::State& state, const std::string& name,
                      const std::function<void(Program&, ScriptedServices&)>& enter) {
    const auto pdf = std::filesystem::temp_directory_path() / "miranosu-bench-report.pdf";
    PdfServices svc(pdf.string());
    Program prog(svc);
    registerForms(prog);
    prog.form<MDIForm1>();
    enter(prog, svc);
    if (prog.sectionCheckDoneValue() != 1 || !svc.messages.empty()) {
        state.SkipWithError("the wall has no current section check");
        return;
    }
    for (auto _ : state) printWholeReport(prog, svc);
    if (!svc.messages.empty()) state.SkipWithError("the print run reported a failure");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
    keepPdf(name, pdf.string());
    std::filesystem::remove(pdf);
}

void BM_WholeReportToPdf(benchmark::State& state) {
    wholeReportToPdf(state, fixture::name(fixture::Wall::HeelToeKey),
                     [](Program& p, ScriptedServices&) { fixture::enterWall(p, fixture::Wall::HeelToeKey); });
}
BENCHMARK(BM_WholeReportToPdf)->Unit(benchmark::kMillisecond);

// The crowded wall whose every part under the base is narrower than its figure.
void BM_WholeReportOfACrowdedWall(benchmark::State& state) {
    const std::string name = "two-sided 6.2 m, span 0.8, every part under the base narrower than its figure";
    for (const crowded::Wall& wall : crowded::walls())
        if (wall.name == name)
            return wholeReportToPdf(state, name, [&wall](Program& p, ScriptedServices&) { crowded::enterWall(p, wall); });
    state.SkipWithError("no such crowded wall");
}
BENCHMARK(BM_WholeReportOfACrowdedWall)->Unit(benchmark::kMillisecond);

void openedWall(benchmark::State& state, const char* name) {
    wholeReportToPdf(state, name, [name](Program& p, ScriptedServices& svc) {
        svc.fileAnswers.push_back(std::string(MIRANOSU_FIXTURES) + "/" + name);
        p.form<MDIForm1>().FileOpen();
        // What opening said of the file (a key left to compute) is no failure of the print.
        svc.clear();
    });
}
void BM_WholeReportOfUnusualParts1(benchmark::State& state) { openedWall(state, "slow-wall-drawing-1.ywd"); }
void BM_WholeReportOfUnusualParts2(benchmark::State& state) { openedWall(state, "slow-wall-drawing-2.ywd"); }
BENCHMARK(BM_WholeReportOfUnusualParts1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeReportOfUnusualParts2)->Unit(benchmark::kMillisecond);

}  // namespace
