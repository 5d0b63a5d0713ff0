// A plain Qt window doing the least any reader does on the screen: a menu bar and a page of one
// sentence repeated on every line, in the default face at 12 points, with no scroll bar, as large
// as the reader's first window. It reports its first frame and quits like bare_window; the report
// uses it to show how much of the reader's start is the cost of drawing text at all.
#include "bench/baseline/first_frame_report.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class Page : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont font = painter.font();
        font.setPointSize(12);
        painter.setFont(font);
        const int line = painter.fontMetrics().height();
        for (int y = line; y < height(); y += line) {
            painter.drawText(10, y,
                             QStringLiteral("The weekly portion is read on Shabbos morning, "
                                            "one after another through the year."));
        }
        report_.Painted(this);
    }

  private:
    FirstFrameReport report_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Go"));
    window.setCentralWidget(new Page);
    window.resize(QGuiApplication::primaryScreen()->availableGeometry().size() * 3 / 4);
    window.show();
    return application.exec();
}
