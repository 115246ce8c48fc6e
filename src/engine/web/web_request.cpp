/*
 * Runs web and file transfers through curl's multi interface, so that the frame loop never waits
 * for them. SendWebRequest starts the client on first use and adds a Transfer, which makes no
 * progress until PollWebRequests drives it. Each poll first drops the transfers whose owner is
 * gone, then lets curl work, and passes those that ended to Finish. Finish fills in the response
 * and runs the callback, so callbacks run inside the poll.
 */
#include "engine/web/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <list>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine {
namespace {

constexpr size_t kMostResponseBytes = 32 << 20;
constexpr long kMostRedirects = 5;
constexpr long kFirstFailureStatus = 400;

template <auto Free>
struct Freed {
  void operator()(auto* handle) const { Free(handle); }
};

// One request in flight. It stays at its address, which curl's callbacks hold.
class Transfer {
 public:
  Transfer(CURLM* multi, const Owner& owner, const WebRequest& request, WebCallback done)
      : m_multi(multi), m_owner(owner), m_done(std::move(done)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server must not be able to point us at a local file.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    Set(CURLOPT_WRITEFUNCTION, &Append);
    Set(CURLOPT_WRITEDATA, &m_response.body);
    if (request.body) {
      // The size must come first: the next call copies that many bytes, where it would otherwise
      // stop at the first zero byte. An empty body still makes a POST.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // Appending returns the head of the list, so ownership is released for the call and taken
      // back after it.
      m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, m_headers.get());
    curl_multi_add_handle(m_multi, m_easy.get());
  }
  // Detaches the handle while it still exists. The members then go in reverse order, so m_easy is
  // freed before the header list it points to.
  ~Transfer() { curl_multi_remove_handle(m_multi, m_easy.get()); }

  bool IsAbandoned() const { return !m_owner; }
  bool Uses(const CURL* easy) const { return m_easy.get() == easy; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    m_response.status = static_cast<int>(status);
    // Curl reports a 404 as CURLE_OK, so it becomes an error only in the second branch. A file
    // that was read has status 0 and succeeds.
    if (result != CURLE_OK) {
      m_response.error = curl_easy_strerror(result);
    } else if (status >= kFirstFailureStatus) {
      m_response.error = fmt::format("HTTP status {}", status);
    }
    if (m_owner) RunOnce(m_done, m_response);
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(m_easy.get(), option, value);
  }

  static size_t Append(char* bytes, size_t /*itemSize*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning 0 makes curl end the transfer with a write error, so a body over 33,554,432 bytes
    // fails instead of arriving cut.
    if (body.size() + count > kMostResponseBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* m_multi;
  Ref<const Owner> m_owner;
  WebCallback m_done;
  WebResponse m_response;
  std::unique_ptr<curl_slist, Freed<curl_slist_free_all>> m_headers;
  std::unique_ptr<CURL, Freed<curl_easy_cleanup>> m_easy{curl_easy_init()};
};

class WebClient {
 public:
  void Send(const Owner& owner, const WebRequest& request, WebCallback done) {
    m_transfers.emplace_back(m_multi.get(), owner, request, std::move(done));
  }

  void Poll() {
    m_transfers.remove_if(std::mem_fn(&Transfer::IsAbandoned));
    int count = 0;
    curl_multi_perform(m_multi.get(), &count);
    while (const CURLMsg* ended = curl_multi_info_read(m_multi.get(), &count)) {
      const auto transfer = std::ranges::find_if(
          m_transfers, [&](const Transfer& each) { return each.Uses(ended->easy_handle); });
      // The callback may send another request, as growing a list leaves this iterator valid. If it
      // throws, the transfer is still erased below.
      CatchAndLog([&] { transfer->Finish(ended->data.result); });
      m_transfers.erase(transfer);
    }
  }

 private:
  struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Library() { curl_global_cleanup(); }
  };

  // Destroyed from the bottom up: the transfers detach from the multi handle before it is freed,
  // and the library shuts down last.
  Library m_library;
  std::unique_ptr<CURLM, Freed<curl_multi_cleanup>> m_multi{curl_multi_init()};
  std::list<Transfer> m_transfers;
};

// Most runs never make a request, and so never pay for starting the library.
PerRun<std::optional<WebClient>> s_client;

}  // namespace

void SendWebRequest(const Owner& owner, const WebRequest& request, WebCallback done) {
  std::optional<WebClient>& client = *s_client;
  if (!client) client.emplace();
  client->Send(owner, request, std::move(done));
}

std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  // Bytes outside the plain set are escaped, so a space (0x20) becomes %20. An absolute path
  // replaces the current directory instead of extending it.
  for (const unsigned char byte : (std::filesystem::current_path() / path).string()) {
    const bool isPlain = std::isalnum(byte) || std::string_view("/-_.").find(byte) != url.npos;
    url += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return url;
}

void PollWebRequests() {
  if (std::optional<WebClient>& client = *s_client) client->Poll();
}

}  // namespace engine
