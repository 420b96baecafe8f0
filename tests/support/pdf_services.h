// Scripted message boxes and dialogs, with printing into a PDF file (A4) through the Qt
// back end's print job. For the tests and benchmarks that link the Qt back end.
#pragma once
#include <QPageSize>
#include <QPrinter>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/forms.h"
#include "app/main_window.h"
#include "platform/qt/qt_services.h"
#include "support/fixture_walls.h"
#include "support/print_run.h"
#include "support/scripted_services.h"

class PdfServices : public ScriptedServices {
public:
    // What the printer dialog is answered with: the file, and the copies, their collation
    // and order, and greyscale or colour.
    struct Choice {
        std::string file;
        int copies = 1;
        bool collate = true;
        bool reverse = false;
        bool grey = false;
    };
    explicit PdfServices(std::string file, int copies = 1, bool collate = true, bool reverse = false)
        : choice{std::move(file), copies, collate, reverse} {
        qt_.printerChoice = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setOutputFileName(QString::fromStdString(choice.file));
            printer.setCopyCount(choice.copies);
            printer.setCollateCopies(choice.collate);
            printer.setPageOrder(choice.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
            printer.setColorMode(choice.grey ? QPrinter::GrayScale : QPrinter::Color);
            return true;
        };
    }
    plat::PrinterPage printerPage() override { return qt_.printerPage(); }
    plat::PrintStart beginPrint(const std::string& title) override { return qt_.beginPrint(title); }
    bool endPrint() override { return qt_.endPrint(); }

    // The answer of the next printer dialogs; the printer itself stays from job to job.
    Choice choice;

private:
    plat::qt::QtServices qt_;
};

// What a fresh program left after a fixture wall was entered and its whole report printed.
struct PrintRun {
    int sectionCheckDone = 0;           // the stress check's flag before printing
    std::vector<std::string> messages;  // every message of the run
    plat::PrinterPage printerPage;      // the page the report was printed on
};

// Enters a wall through the screens in a fresh program and prints its whole report into
// the PDF file.
template <class Enter>
inline PrintRun printWall(Enter enter, const std::string& pdf) {
    PdfServices svc(pdf);
    Program prog(svc);
    registerForms(prog);
    prog.form<MDIForm1>();
    enter(prog);
    PrintRun run;
    run.sectionCheckDone = prog.sectionCheckDoneValue();
    printWholeReport(prog, svc);
    run.messages = svc.messageTexts();
    run.printerPage = svc.printerPage();
    return run;
}
inline PrintRun printFixtureWall(fixture::Wall wall, const std::string& pdf) {
    return printWall([wall](Program& prog) { fixture::enterWall(prog, wall); }, pdf);
}

// With MIRANOSU_KEEP_PDF set to a folder, a copy of the wall's PDF there to look at.
inline void keepPdf(const std::string& name, const std::string& pdf) {
    if (const char* keep = std::getenv("MIRANOSU_KEEP_PDF"))
        std::filesystem::copy_file(pdf, std::filesystem::path(keep) / (name + ".pdf"),
                                   std::filesystem::copy_options::overwrite_existing);
}
inline void keepPdf(fixture::Wall wall, const std::string& pdf) { keepPdf(fixture::name(wall), pdf); }
