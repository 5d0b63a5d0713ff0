// A bare Qt window, as large as the reader's first window (three quarters of the screen), that
// paints itself once, reports the moment its frame went out the way the reader does under
// LUMERA_EXIT_AFTER_FIRST_PAINT ("first-paint NANOSECONDS", CLOCK_MONOTONIC, on standard error),
// and quits. Nothing of the reader is linked in.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

void ReportAndQuit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "first-paint %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    QCoreApplication::quit();
}

class BareWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        if (!painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(this, ReportAndQuit, Qt::QueuedConnection);
        }
    }

  private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(QGuiApplication::primaryScreen()->availableGeometry().size() * 3 / 4);
    window.show();
    return application.exec();
}
