// The benchmarks' main: one QApplication for the reports printed through the Qt back end,
// offscreen. It lives on main's stack, so that it is gone before the thread storage and
// the statics that its destruction still uses (a static application crashed at exit).
#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/qt/fonts.h"
#include "qt/runtime_folder.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    RuntimeFolder runtime;
    QApplication app(argc, argv);
    plat::qt::registerFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
