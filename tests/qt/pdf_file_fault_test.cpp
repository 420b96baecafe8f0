// The report printed into a PDF file through the Qt back end: written whole, it takes the
// file's name, over an earlier file too; cut off midway (the writes refused as on a full
// disk), the program says it could not print, leaves no half file and keeps an earlier
// file of that name as it was. Nothing else is left in the folder either way.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/forms.h"
#include "support/fixture_walls.h"
#include "support/pdf_services.h"
#include "support/pdf_text.h"

namespace {

// While it lives, no file of this process grows beyond `bytes`: a write past it fails as
// on a full disk (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (set_) ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    bool set() const { return set_; }

private:
    rlimit saved_{};
    bool set_ = false;
    void (*previous_)(int) = SIG_DFL;
};

QByteArray bytesOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The wall with heel, toe and key, its whole report printed into `pdf`, the writes cut
// off past `limit` bytes when one is given: the messages of the print.
std::vector<std::string> printReport(const QString& pdf, rlim_t limit = 0) {
    PdfServices svc(pdf.toStdString());
    Program prog(svc);
    registerForms(prog);
    prog.form<MDIForm1>();
    fixture::enterWall(prog, fixture::Wall::HeelToeKey);
    svc.clear();
    if (limit == 0) {
        printWholeReport(prog, svc);
    } else {
        FileSizeLimit cut(limit);
        if (!cut.set()) return {"no file size limit"};
        printWholeReport(prog, svc);
    }
    return svc.messageTexts();
}

TEST(PdfFileFault, AReportThatCannotBeWrittenWholeLeavesNoHalfFile) {
    const QByteArray earlier = "%PDF an earlier report of the same name";
    struct Case {
        const char* name;
        bool earlierFile;
        bool cutOff;
    };
    const Case cases[] = {
        {"written whole", false, false},
        {"written whole over an earlier file", true, false},
        {"cut off midway", false, true},
        {"cut off midway over an earlier file", true, true},
    };
    qint64 wholeSize = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        if (c.earlierFile) {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        ASSERT_TRUE(!c.cutOff || wholeSize > 0) << "the whole report's size comes first";
        const std::vector<std::string> messages = printReport(pdf, c.cutOff ? wholeSize / 2 : 0);
        if (messages == std::vector<std::string>{"no file size limit"}) GTEST_SKIP() << "no RLIMIT_FSIZE here";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                  (c.cutOff && !c.earlierFile) ? QStringList() : QStringList{QStringLiteral("report.pdf")});
        if (c.cutOff) {
            EXPECT_EQ(messages, std::vector<std::string>{"計算書を印刷できませんでした。"});
            if (c.earlierFile) {
                EXPECT_EQ(bytesOf(pdf), earlier) << "the earlier file as it was";
            }
        } else {
            EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
            EXPECT_EQ(pdf_text::commandOutput("pdfinfo '" + pdf.toStdString() + "' 2>/dev/null | awk '/^Pages:/ {print $2}'"),
                      "9\n")
                << "pdfinfo (poppler-utils)";
            wholeSize = QFileInfo(pdf).size();
        }
    }
}

}  // namespace
