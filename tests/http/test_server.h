#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the tests, on a free port, one
// thread per connection. Paths:
//   /good           200, "hello"
//   /missing        404
//   /silent         reads the request and never answers
//   /size/N         200 with a body of N bytes and its Content-Length
//   /stream/N       200 with a body of N bytes and no length (ends at close)
//   /redirect/P     302 to the path P of this server ("/redirect//good")
//   /away           302 to an ftp:// URL
//   /loop           302 to itself
//   /offer          200, a good cross-promotion answer
//   /bad-utf8       200, an answer with invalid UTF-8 in the name and the package
//   /cut            200 with a length of 100 and 20 bytes, then closed
//   /drip           200 with a length of 100, one byte a second
//   /late/MS        the good answer after MS milliseconds

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httptest {

class TestServer {
public:
    TestServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 16) != 0)
            return;
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~TestServer() {
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& t : connections_) t.join();
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

    // A port on which nothing listens (bound for a moment, then closed).
    static int closedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return ntohs(addr.sin_port);
    }

private:
    // Waits for the fd to be readable, giving up when the server stops.
    bool readable(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!stop_) {
            int n = ::poll(&p, 1, 20);
            if (n > 0) return true;
            if (n < 0) return false;
        }
        return false;
    }

    void acceptLoop() {
        while (readable(listener_)) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            connections_.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos && readable(fd)) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        size_t sp = request.find(' ');
        size_t sp2 = sp == std::string::npos ? sp : request.find(' ', sp + 1);
        if (sp2 != std::string::npos) {
            ++requests_;
            answer(fd, request.substr(sp + 1, sp2 - sp - 1));
        }
        ::close(fd);
    }

    void answer(int fd, const std::string& path) {
        auto starts = [&](const char* p) { return path.rfind(p, 0) == 0; };
        if (path == "/good") return send(fd, "200 OK", "hello", true);
        if (path == "/missing") return send(fd, "404 Not Found", "no such page", true);
        if (path == "/silent") {
            while (readable(fd)) {
                char c;
                if (::recv(fd, &c, 1, 0) <= 0) break;
            }
            return;
        }
        if (starts("/size/")) return send(fd, "200 OK", std::string(std::stoul(path.substr(6)), 'a'), true);
        if (starts("/stream/")) return send(fd, "200 OK", std::string(std::stoul(path.substr(8)), 'a'), false);
        if (starts("/redirect/")) return redirect(fd, url(path.substr(10)));
        if (path == "/away") return redirect(fd, "ftp://127.0.0.1/file");
        if (path == "/loop") return redirect(fd, url("/loop"));
        if (path == "/offer") return send(fd, "200 OK", R"({"name":"Zoo Fun","pack":"com.fun.zoo"})", true);
        if (path == "/bad-utf8")
            return send(fd, "200 OK", "{\"name\":\"Zo\xff\xfeo\xc3 Fun\",\"pack\":\"com.z\xffoo.x\"}", true);
        if (path == "/cut") {
            write(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n" + std::string(20, 'a'));
            return;
        }
        if (path == "/drip") {
            write(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n");
            for (int i = 0; i < 100 && !stop_; ++i) {
                write(fd, "a");
                for (int k = 0; k < 50 && !stop_; ++k) ::usleep(20000);
            }
            return;
        }
        if (starts("/late/")) {
            int ms = std::stoi(path.substr(6));
            for (int k = 0; k < ms / 10 && !stop_; ++k) ::usleep(10000);
            return send(fd, "200 OK", R"({"name":"Zoo Fun","pack":"com.fun.zoo"})", true);
        }
        send(fd, "404 Not Found", "", true);
    }

    void redirect(int fd, const std::string& location) {
        std::string head = "HTTP/1.1 302 Found\r\nLocation: " + location +
                           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        write(fd, head);
    }

    void send(int fd, const char* status, const std::string& body, bool withLength) {
        std::string head = std::string("HTTP/1.1 ") + status + "\r\nConnection: close\r\n";
        if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        write(fd, head + "\r\n" + body);
    }

    static void write(int fd, const std::string& data) {
        size_t off = 0;
        while (off < data.size()) {
            ssize_t n = ::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return;
            off += static_cast<size_t>(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};

}  // namespace httptest
