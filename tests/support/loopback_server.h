/*
 * Serves HTTP on the caller's own thread, one client at a time. Each Serve call accepts a client
 * if there is none, gathers what has arrived in m_received and, once WholeRequest finds a complete
 * request, records it and sends the prepared answer. The sockets do not block, so a call returns
 * when there is nothing to do, and one request may take several calls.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A small HTTP server on a free loopback port. It has no thread: call Serve between frames.
class LoopbackServer {
 public:
  struct Request {
    std::string head;  // The request line and the headers.
    std::string body;
  };

  LoopbackServer() {
    // The port stays 0, which lets the system pick a free one; getsockname then writes it into
    // `address`. Each of the three calls returns 0 on success, so the first failure ends the
    // chain.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_listener, generic, size) || listen(m_listener, 8) ||
        getsockname(m_listener, generic, &size)) {
      throw std::runtime_error("Cannot listen on loopback");
    }
    m_port = ntohs(address.sin_port);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    HangUp();
    close(m_listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}", m_port); }
  const std::vector<Request>& requests() const { return m_requests; }

  // The answer to every request from now on; until one is set, requests get none.
  // Each of `headers` ends in "\r\n".
  void AnswerWith(int status, const std::string& body, const std::string& headers = {}) {
    // The extra headers bring their own line ends, so the "\r\n" after them forms the empty line
    // before the body. Body "ok" without headers ends in "Content-Length: 2\r\n\r\nok".
    m_answer = fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                           status, body.size(), headers, body);
  }

  void Serve() {
    if (m_client < 0) m_client = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK);
    if (m_client < 0) return;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(m_client, buffer, sizeof buffer)) > 0) m_received.append(buffer, count);
    // Zero means the client has closed its end. A negative count usually means no more bytes for
    // now, so what has arrived is still examined.
    if (count == 0) return HangUp();

    if (const auto request = WholeRequest()) {
      m_requests.push_back(*request);
      m_received.clear();
      // The client stays connected and waits. Its request is already cleared, so a later
      // AnswerWith does not answer it.
      if (m_answer.empty()) return;
      // MSG_NOSIGNAL makes a client that has gone an error result instead of a SIGPIPE, which
      // would end the test process.
      send(m_client, m_answer.data(), m_answer.size(), MSG_NOSIGNAL);
      HangUp();
    }
  }

 private:
  std::optional<Request> WholeRequest() const {
    constexpr std::string_view kHeadEnd = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    const size_t end = m_received.find(kHeadEnd);
    if (end == std::string::npos) return std::nullopt;
    Request request{m_received.substr(0, end), m_received.substr(end + kHeadEnd.size())};
    const size_t at = request.head.find(kLength);
    const size_t length =
        at == std::string::npos ? 0 : std::stoul(request.head.substr(at + kLength.size()));
    // With "Content-Length: 5" and "abc" received, the request waits for a later Serve. Without
    // that header the length is 0, and the end of the head completes it.
    if (request.body.size() < length) return std::nullopt;
    return request;
  }

  // Also called when no client is connected. Clearing the buffer keeps half a request from running
  // into the next client's.
  void HangUp() {
    if (m_client >= 0) close(m_client);
    m_client = -1;
    m_received.clear();
  }

  int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int m_client = -1;
  int m_port = 0;
  std::string m_received;
  std::string m_answer;
  std::vector<Request> m_requests;
};
