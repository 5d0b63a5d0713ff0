// The reader a Qt developer would write: a main window with a menu bar and a read-only
// QPlainTextEdit showing an article's text (the file named on the command line, as lumera-cli text
// writes it) in the default face at 12 points, as large as the reader's first window. It reports
// its first frame like bare_window, and stays open without LUMERA_EXIT_AFTER_FIRST_PAINT.
#include "bench/baseline/first_frame_report.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

class ArticleEdit : public QPlainTextEdit {
  protected:
    void paintEvent(QPaintEvent* event) override {
        QPlainTextEdit::paintEvent(event);
        report_.Painted(this);
    }

  private:
    FirstFrameReport report_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QFile article(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    const QString text =
        article.open(QIODevice::ReadOnly) ? QString::fromUtf8(article.readAll()) : QString();
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&View"));
    window.menuBar()->addMenu(QStringLiteral("&Go"));
    auto* edit = new ArticleEdit;
    QFont font = edit->font();
    font.setPointSize(12);
    edit->setFont(font);
    edit->setReadOnly(true);
    edit->setPlainText(text);
    window.setCentralWidget(edit);
    window.resize(QGuiApplication::primaryScreen()->availableGeometry().size() * 3 / 4);
    window.show();
    return application.exec();
}
