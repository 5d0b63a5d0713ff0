#include "platform/qt/instance/instance_socket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

constexpr qsizetype LongestLine = 4096; // no request or answer is that long
constexpr int FullQueuePauseMs = 10;
constexpr int RetryAcceptMs = 100;

// A socket's address. A path too long for one is reached through an open handle of its folder
// instead (/proc/self/fd/N/name), which names the same socket file in a few bytes.
class SocketAddress {
  public:
    explicit SocketAddress(const QByteArray& path) {
        address_.sun_family = AF_UNIX;
        QByteArray reachable = path;
        if (static_cast<std::size_t>(path.size()) >= sizeof address_.sun_path) {
            const qsizetype slash = path.lastIndexOf('/');
            if (slash < 0) {
                return;
            }
            folder_ = open(slash == 0 ? "/" : path.left(slash).constData(),
                           O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder_ < 0) {
                return;
            }
            reachable = "/proc/self/fd/" + QByteArray::number(folder_) + path.mid(slash);
        }
        if (path.isEmpty() ||
            static_cast<std::size_t>(reachable.size()) >= sizeof address_.sun_path) {
            return;
        }
        std::memcpy(address_.sun_path, reachable.constData(),
                    static_cast<std::size_t>(reachable.size()));
        valid_ = true;
    }
    ~SocketAddress() {
        if (folder_ >= 0) {
            close(folder_);
        }
    }
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    bool valid() const { return valid_; }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t size() const { return sizeof address_; }

  private:
    sockaddr_un address_{};
    int folder_ = -1;
    bool valid_ = false;
};

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == getuid();
}

std::optional<QByteArray> TakeLine(QByteArray& buffer) {
    qsizetype end = buffer.indexOf('\n');
    if (end < 0) {
        return std::nullopt;
    }
    QByteArray line = buffer.left(end);
    buffer.remove(0, end + 1);
    return line;
}

// Whether the socket became ready for the events before the deadline.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd watched{fd, events, 0};
    int ready = 0;
    do {
        ready = poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// One connection to the running instance, read whenever the event loop finds something to read.
class ServedConnection : public QObject {
  public:
    ServedConnection(int connection, LineAnswer answerRequest)
        : QObject(QCoreApplication::instance()), fd(connection), answer(answerRequest),
          notifier(connection, QSocketNotifier::Read, this) {
        connect(&notifier, &QSocketNotifier::activated, this, &ServedConnection::Serve);
    }

  private:
    void Serve() {
        // Answering a command can run a dialog's own event loop: nothing more is read from this
        // connection until its answer is written.
        notifier.setEnabled(false);
        if (ReadAndAnswer()) {
            notifier.setEnabled(true);
            return;
        }
        ::close(fd);
        deleteLater();
    }

    // False once the connection is to end.
    bool ReadAndAnswer() {
        char chunk[LongestLine];
        ssize_t count = recv(fd, chunk, sizeof chunk, 0);
        if (count < 0) {
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
        if (count == 0) {
            return false; // the other side has gone
        }
        received.append(chunk, count);
        while (std::optional<QByteArray> request = TakeLine(received)) {
            if (!SendAll(answer(*request) + '\n')) {
                return false;
            }
        }
        return received.size() <= LongestLine;
    }

    // Answers are short and each is read before the next request is sent: a peer that leaves
    // them unread is not waited for.
    bool SendAll(const QByteArray& bytes) {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            ssize_t count = send(fd, bytes.constData() + sent,
                                 static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
            if (count < 0 && errno != EINTR) {
                return false;
            }
            sent += count > 0 ? count : 0;
        }
        return true;
    }

    int fd;
    LineAnswer answer;
    QSocketNotifier notifier;
    QByteArray received;
};

// A descriptor kept in reserve for the moment the process has no other: see AcceptWaiting.
int spareDescriptor = -1;

void KeepSpareDescriptor() {
    if (spareDescriptor < 0) {
        spareDescriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
}

// At the descriptor limit a waiting connection cannot be taken, and left in the queue it would
// wake the event loop again at once, for ever. The spare descriptor is given up to take the
// connection and close it, so that the other side hears at once that no answer comes.
bool TurnAwayOne(int listening) {
    if (spareDescriptor < 0) {
        return false;
    }
    close(spareDescriptor);
    spareDescriptor = -1;
    int fd = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
        close(fd);
    }
    KeepSpareDescriptor();
    return fd >= 0;
}

// False when waiting connections are left that cannot be taken now.
bool AcceptWaiting(int listening, LineAnswer answer) {
    for (;;) {
        int fd = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if ((errno == EMFILE || errno == ENFILE) && TurnAwayOne(listening)) {
                continue;
            }
            return errno == EAGAIN || errno == EWOULDBLOCK; // else: nobody else waiting
        }
        if (PeerIsThisUser(fd)) {
            new ServedConnection(fd, answer); // deletes itself when the connection ends
        } else {
            close(fd);
        }
    }
}

} // namespace

bool ServeLines(const QByteArray& path, LineAnswer answer) {
    const SocketAddress address(path);
    if (!address.valid()) {
        return false;
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // The socket's own mode is what bind gives the file it makes, so no other user can connect
    // even for a moment; the mode is set again afterwards in case the umask took bits from it.
    if (fchmod(fd, 0600) != 0 || bind(fd, address.get(), address.size()) != 0 ||
        chmod(path.constData(), 0600) != 0 || listen(fd, SOMAXCONN) != 0) {
        close(fd);
        return false;
    }
    KeepSpareDescriptor();
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    // Connections that cannot even be turned away wait a moment instead of waking the loop again
    // at once.
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, fd, answer] {
        if (!AcceptWaiting(fd, answer)) {
            notifier->setEnabled(false);
            QTimer::singleShot(RetryAcceptMs, notifier, [notifier] { notifier->setEnabled(true); });
        }
    });
    return true; // listening until the process ends
}

bool LineClient::Connect(const QByteArray& path, int timeoutMs) {
    if (fd >= 0) {
        return true;
    }
    const SocketAddress address(path);
    if (!address.valid()) {
        return false;
    }
    fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // A running instance busy with other starts has a full queue of them: worth waiting for.
    // Anything else (nobody listening, no socket at all) is final.
    QDeadlineTimer deadline(timeoutMs);
    while (::connect(fd, address.get(), address.size()) != 0) {
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired()) {
            Close();
            return false;
        }
        poll(nullptr, 0, FullQueuePauseMs);
    }
    if (!PeerIsThisUser(fd)) {
        Close();
        return false;
    }
    return true;
}

QByteArray LineClient::Ask(const QByteArray& request, int timeoutMs) {
    if (fd < 0) {
        return {};
    }
    QDeadlineTimer deadline(timeoutMs);
    QByteArray line = request + '\n';
    for (qsizetype sent = 0; sent < line.size();) {
        ssize_t count = send(fd, line.constData() + sent,
                             static_cast<std::size_t>(line.size() - sent), MSG_NOSIGNAL);
        if (count > 0) {
            sent += count;
        } else if ((errno != EAGAIN && errno != EINTR) || !WaitFor(fd, POLLOUT, deadline)) {
            Close();
            return {};
        }
    }
    for (;;) {
        if (std::optional<QByteArray> answer = TakeLine(received)) {
            return *answer;
        }
        if (received.size() > LongestLine) {
            Close();
            return {};
        }
        char chunk[LongestLine];
        ssize_t count = recv(fd, chunk, sizeof chunk, 0);
        if (count > 0) {
            received.append(chunk, count);
        } else if (count == 0 || (errno != EAGAIN && errno != EINTR) ||
                   !WaitFor(fd, POLLIN, deadline)) {
            Close();
            return {};
        }
    }
}

void LineClient::Close() {
    if (fd >= 0) {
        ::close(fd);
    }
    fd = -1;
    received.clear();
}
