#pragma once

#include "engine/core/Format.h"

#include <httplib.h>

namespace Testing {

/// An HTTP server on a free port of this machine. Give it its handlers before the first request.
class LoopbackServer {
public:
    LoopbackServer()
        : m_Port(m_Server.bind_to_any_port("127.0.0.1")), m_Thread([this] { m_Server.listen_after_bind(); }) {
        while (!m_Server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LoopbackServer() { m_Server.stop(); }

    httplib::Server* operator->() { return &m_Server; }
    std::string Address(std::string_view path = {}) const {
        return Engine::Format("http://127.0.0.1:{0}{1}", m_Port, path);
    }

private:
    httplib::Server m_Server;
    int m_Port;
    std::jthread m_Thread;
};

} // namespace Testing
