// A bare Qt window, as large as the reader's first window (three quarters of the screen), that
// paints itself once, reports the moment its frame went out (first_frame_report.h) and quits.
#include "bench/baseline/first_frame_report.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        report_.Painted(this);
    }

  private:
    FirstFrameReport report_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(QGuiApplication::primaryScreen()->availableGeometry().size() * 3 / 4);
    window.show();
    return application.exec();
}
