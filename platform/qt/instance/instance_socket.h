// Inside the platform layer only: the local stream socket the running instance and a later start
// of the program talk over, one text line per request and one per answer. Either side talks only
// to a process of the same user.
#pragma once

#include <QByteArray>

// The answer to one request line, both without their newline.
using LineAnswer = QByteArray (*)(const QByteArray& request);

// The running instance's side: listens at the path, reachable by this user only, and answers
// every request on the UI thread as the event loop finds it. False when nothing could listen.
bool ServeLines(const QByteArray& path, LineAnswer answer);

// A later start's side: one connection to the running instance, waited on without an event loop.
class LineClient {
  public:
    LineClient() = default;
    LineClient(const LineClient&) = delete;
    LineClient& operator=(const LineClient&) = delete;
    ~LineClient() { Close(); }

    bool Connect(const QByteArray& path, int timeoutMs);
    bool IsConnected() const { return fd >= 0; }
    // Empty when no answer came in time or the other side went away; the connection ends then,
    // since a late answer would be taken for the answer to the next request.
    QByteArray Ask(const QByteArray& request, int timeoutMs);

  private:
    void Close();

    int fd = -1;
    QByteArray received;
};
