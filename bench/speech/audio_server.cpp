/*
 * Runs a private PulseAudio daemon for the life of one object. Start prepares the folder and
 * environment, launches the daemon, waits for its socket and then sets PULSE_SERVER, so it must
 * come before sound clients connect. The destructor ends the daemon.
 */
#include "bench/speech/audio_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>

bool AudioServer::Start() {
    if (!folder_.isValid()) {
        return false;
    }
    const QString runtime = folder_.filePath(QStringLiteral("run"));
    const QString socket = folder_.filePath(QStringLiteral("native"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    daemon_.setProcessEnvironment(environment);
    // The server goes with the benchmark, even when the engine brings the benchmark down.
    daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    daemon_.setStandardOutputFile(QProcess::nullDevice());
    daemon_.setStandardErrorFile(QProcess::nullDevice());
    // With -n the default script is not loaded, so the modules are those named here; an idle time
    // of -1 keeps the server up without clients.
    daemon_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("--disable-shm=yes"), QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=lumera_null"), QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    if (!daemon_.waitForStarted()) {
        return false;
    }
    // The socket appears once the server takes clients.
    for (QDeadlineTimer deadline(30000); !QFileInfo::exists(socket); QThread::msleep(20)) {
        // A daemon that dies early ends the wait at once instead of using up the 30 seconds.
        if (deadline.hasExpired() || daemon_.state() != QProcess::Running) {
            return false;
        }
    }
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    return true;
}

// Also cleans up after a Start that timed out with the daemon still running. Waiting here lets the
// process end before folder_ is removed.
AudioServer::~AudioServer() {
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished();
        }
    }
}
