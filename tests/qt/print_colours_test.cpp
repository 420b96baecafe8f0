// The colours of a printed report as they reach the PDF file: each print in the colours of
// its own wall, whatever the print before it in the same program left in the printer. A
// wall whose report ends on an NG line (drawn in colour 13) printed first, then a wall
// whose every check is O.K, or the same wall again: every sheet as the same print makes it
// in a fresh program. Only the file shows it: the program draws the same on every run.
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/forms.h"
#include "platform/qt/painter_surface.h"
#include "support/pdf_services.h"
#include "support/pdf_text.h"

namespace {

// Pixels of one rendered sheet: pure magenta (colour 13) and black. The sheets are
// rendered without smoothing, so that every inked pixel is in its colour.
struct SheetColours {
    int magenta = 0;
    int black = 0;
    bool operator==(const SheetColours&) const = default;
};

void PrintTo(const SheetColours& c, std::ostream* os) { *os << "{magenta " << c.magenta << ", black " << c.black << "}"; }

// The sheets of a PDF file rendered by poppler's pdftoppm, in file order.
std::vector<SheetColours> sheetColours(const std::string& pdf) {
    const std::string ppm = pdf_text::commandOutput("pdftoppm -r 40 -aa no -aaVector no '" + pdf + "' 2>/dev/null");
    std::vector<SheetColours> sheets;
    size_t at = 0;
    while (at < ppm.size()) {
        int width = 0, height = 0, max = 0, used = 0;
        if (std::sscanf(ppm.c_str() + at, "P6 %d %d %d%n", &width, &height, &max, &used) != 3) break;
        at += used + 1;  // one white space ends the header
        const size_t end = at + static_cast<size_t>(width) * height * 3;
        if (end > ppm.size()) break;
        SheetColours sheet;
        for (; at < end; at += 3) {
            const auto r = static_cast<unsigned char>(ppm[at]), g = static_cast<unsigned char>(ppm[at + 1]),
                       b = static_cast<unsigned char>(ppm[at + 2]);
            if (r == 255 && g == 0 && b == 255) ++sheet.magenta;
            if (r == 0 && g == 0 && b == 0) ++sheet.black;
        }
        sheets.push_back(sheet);
    }
    return sheets;
}

// How a report is printed: the whole report, numbered from 1 or not, and what the printer
// dialog asks of the copies.
struct Print {
    const char* wall;  // a project file of the fixtures
    bool numbered = false;
    int copies = 1;
    bool collate = true;
    bool reverse = false;
    bool grey = false;
    auto key() const { return std::tuple(std::string(wall), numbered, copies, collate, reverse, grey); }
};

constexpr const char* kNgLast = "ng-key-row-last.ywd";  // its last page ends on the NG key row
constexpr const char* kAllOk = "every-check-ok.ywd";

class PrintColours : public ::testing::Test {
protected:
    static void SetUpTestSuite() { std::filesystem::create_directories(dir()); }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(dir());
        fresh_.clear();
    }

    // Opens the print's wall in the program and prints it into a file of its own; the
    // colours of its sheets.
    static std::vector<SheetColours> print(Program& prog, PdfServices& svc, const Print& p) {
        static int files = 0;
        svc.fileAnswers.push_back(std::string(MIRANOSU_FIXTURES) + "/" + p.wall);
        prog.form<MDIForm1>().FileOpen();
        EXPECT_EQ(prog.sectionCheckDoneValue(), 1) << p.wall;
        svc.clear();
        const std::string name = "colours-" + std::to_string(++files);
        const std::string pdf = (dir() / (name + ".pdf")).string();
        svc.choice = {pdf, p.copies, p.collate, p.reverse, p.grey};
        svc.modalScripts.push_back([numbered = p.numbered](plat::Form& f) {
            auto& d = static_cast<Form15&>(f);
            d.opt5.userClick();
            if ((d.chk_P.value() == 1) != numbered) d.chk_P.userClick();
            if (numbered) d.txt_P.setText("1");
            d.cmd1.press();
        });
        prog.form<MDIForm1>().Men_FPrn_Click();
        EXPECT_TRUE(svc.messages.empty()) << ::testing::PrintToString(svc.messageTexts());
        keepPdf(name, pdf);
        return sheetColours(pdf);
    }

    // The print made in a fresh program.
    static const std::vector<SheetColours>& fresh(const Print& p) {
        auto [at, added] = fresh_.try_emplace(p.key());
        if (added) {
            PdfServices svc("");
            Program prog(svc);
            registerForms(prog);
            at->second = print(prog, svc, p);
        }
        return at->second;
    }

    static std::filesystem::path dir() {
        return std::filesystem::temp_directory_path() / ("miranosu-colours-" + std::to_string(::getpid()));
    }
private:
    static inline std::map<decltype(Print{}.key()), std::vector<SheetColours>> fresh_;
};

// Two jobs on one printer, each drawn through its own surface: the second job's black
// text is black, after a first job that ended in colour 13.
TEST_F(PrintColours, EachJobOnOnePrinterDrawsInItsSurfacesColours) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    std::vector<std::vector<SheetColours>> jobs;
    for (plat::Colour last : {plat::kColour13, plat::kBlack}) {
        const std::string pdf = (dir() / "job.pdf").string();
        printer.setOutputFileName(QString::fromStdString(pdf));
        QPainter painter(&printer);
        plat::qt::QPainterSurface surface(painter);
        surface.setFont("ＭＳ 明朝", 20);
        surface.print("ＢＬＡＣＫ");
        surface.setForeColor(last);
        surface.print("ＬＡＳＴ");
        painter.end();
        jobs.push_back(sheetColours(pdf));
    }
    ASSERT_EQ(jobs[0].size(), 1u) << "pdftoppm (poppler-utils)";
    ASSERT_EQ(jobs[1].size(), 1u);
    EXPECT_GT(jobs[0][0].magenta, 0);
    EXPECT_EQ(jobs[1][0].magenta, 0);
    EXPECT_GT(jobs[1][0].black, jobs[0][0].black);
}

TEST_F(PrintColours, TheWallsPrintInTheirOwnColoursInAFreshProgram) {
    // The O.K wall is black throughout; the NG wall's last sheet ends in colour 13.
    const std::vector<SheetColours>& ok = fresh({kAllOk});
    ASSERT_EQ(ok.size(), 9u) << "pdftoppm (poppler-utils)";
    for (size_t i = 0; i < ok.size(); ++i) {
        EXPECT_EQ(ok[i].magenta, 0) << "sheet " << i + 1;
        EXPECT_GT(ok[i].black, 0) << "sheet " << i + 1;
    }
    const std::vector<SheetColours>& ng = fresh({kNgLast});
    ASSERT_EQ(ng.size(), 9u);
    EXPECT_EQ(ng[0].magenta, 0);
    EXPECT_GT(ng.back().magenta, 0);
}

// Greyscale asked in the printer dialog: the NG line that ends the wall's report is grey.
TEST_F(PrintColours, AGreyscalePrintHasNoColour) {
    Print grey{kNgLast};
    grey.grey = true;
    const std::vector<SheetColours>& sheets = fresh(grey);
    ASSERT_EQ(sheets.size(), 9u) << "pdftoppm (poppler-utils)";
    for (size_t i = 0; i < sheets.size(); ++i) {
        EXPECT_EQ(sheets[i].magenta, 0) << "sheet " << i + 1;
        EXPECT_GT(sheets[i].black, 0) << "sheet " << i + 1;
    }
}

// A print after one that ended on an NG line, in the same program: every sheet in the
// colours of the same print in a fresh program. Numbered or not, the first and the second
// print; the second in copies and in reverse order, where its first sheet is another page.
TEST_F(PrintColours, APrintAfterAnNgEndingIsAsInAFreshProgram) {
    struct Case {
        const char* name;
        Print first, second;
    };
    const Case cases[] = {
        {"O.K wall after", {kNgLast}, {kAllOk}},
        {"both numbered", {kNgLast, true}, {kAllOk, true}},
        {"NG wall again", {kNgLast}, {kNgLast}},
        {"O.K wall in two copies, not collated", {kNgLast}, {kAllOk, false, 2, false}},
        {"O.K wall in reverse order", {kNgLast}, {kAllOk, false, 1, true, true}},
        {"NG wall again numbered, in two copies reversed", {kNgLast}, {kNgLast, true, 2, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdfServices svc("");
        Program prog(svc);
        registerForms(prog);
        const std::vector<SheetColours> first = print(prog, svc, c.first);
        EXPECT_EQ(first, fresh(c.first));
        const std::vector<SheetColours> second = print(prog, svc, c.second);
        EXPECT_EQ(second, fresh(c.second));
    }
}

}  // namespace
