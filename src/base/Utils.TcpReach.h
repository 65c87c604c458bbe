#pragma once

#include <QString>

#include <chrono>

// Whether a server answers at all: a TCP connection to Host and Port is opened and closed at once,
// nothing is sent. For a proxy the user named, whose own protocol the engine speaks.
class TTcpReach {
public:
    // True when a connection to one of Host's addresses was made within Timeout; else false with
    // the reason (name not found, refused, no answer).
    static bool Reach(const QString& Host, quint16 Port, std::chrono::milliseconds Timeout, QString& ErrorMsg);
    // The host and port of a proxy as the settings name it ("socks5://user:pass@host:1080",
    // "http://host:3128", "host:8080"): the scheme's usual port where it names none. False when the
    // text names no host.
    static bool ProxyAddress(const QString& Proxy, QString& Host, quint16& Port);
};
