/*
 * Runs each accepted GET on a thread of its own and hands the result back through the main
 * thread's queue. Get returns the request object at once; the worker runs Transfer, posts the
 * response and then raises its `finished` flag, while the posted step fills the request and runs
 * the callback. Finished threads are joined by the next Get or by CancelAndJoin. The shared
 * Workers object holds the threads, cancel flag, timeout and generation number; Reset stops what
 * runs and raises that number, so answers to older requests are dropped.
 */
#include "platform/http/HttpClient.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/StaticResets.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform::http {
namespace {

struct Worker {
  std::thread thread;
  // Shared with the thread, so the flag keeps its address when the Worker is moved into or within
  // the list.
  std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

// Owns the worker threads. Its destructor at exit aborts and joins what still runs.
struct Workers {
  std::mutex mutex;
  std::vector<Worker> list;
  std::atomic<bool> cancel{false};
  std::atomic<unsigned> generation{0};
  std::atomic<long long> timeoutMs{30000};

  void ReapFinished() {
    std::lock_guard lock(mutex);
    for (auto it = list.begin(); it != list.end();) {
      if (it->finished->load()) {
        // A std::thread must be joined before it is destroyed, or the program terminates. The flag
        // is the thread's last step, so this join hardly waits.
        it->thread.join();
        it = list.erase(it);
      } else {
        ++it;
      }
    }
  }

  void CancelAndJoin() {
    std::vector<Worker> running;
    {
      std::lock_guard lock(mutex);
      // The list is emptied under the lock but joined outside it, so other users of the list don't
      // wait for transfers to end.
      running.swap(list);
    }
    cancel = true;
    for (auto& worker : running) {
      worker.thread.join();
    }
    // Lowered only after every join, since a transfer still running could otherwise miss the
    // signal; left raised, it would abort all later requests.
    cancel = false;
  }

  // The queue's statics must outlive the workers that post into it at exit.
  Workers() { engine::MainThreadQueue::IsEmpty(); }
  ~Workers() { CancelAndJoin(); }
};

Workers& GetWorkers() {
  static Workers workers;
  return workers;
}

const bool registered = engine::StaticResets::Register("HttpClient", [] { HttpClient::Reset(); });

// Lower-cases the part before "://", so "HTTPS" counts as "https". A URL without that mark gives
// an empty scheme, which Get refuses.
std::string SchemeOf(const std::string& url) {
  std::size_t colon = url.find("://");
  if (colon == std::string::npos) {
    return {};
  }
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return scheme;
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  // libcurl treats any other count as a write error and ends the transfer.
  return size * count;
}

int Progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Non-zero aborts the transfer: how Reset and shutdown stop a long download at once.
  return GetWorkers().cancel.load() ? 1 : 0;
}

HttpResponse Transfer(const std::string& url, const std::string& scheme, long long timeoutMs) {
  static std::once_flag curlInit;
  // Workers may arrive here together, and libcurl's global setup must run once before any handle
  // is made.
  std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.transportError = true;
    response.error = "could not start a transfer";
    return response;
  }
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // Files may be asked for directly, but a redirect from a web server can't lead to one.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for timeouts, which would not work well with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.text);
  // Progress is called only while this is 0, so cancelling depends on it.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

  CURLcode code = curl_easy_perform(curl);
  // Only a transfer that broke down counts as an error here; an HTTP status such as 404 keeps its
  // code and body. A failed transfer drops whatever part of the body had arrived.
  if (code != CURLE_OK) {
    response.transportError = true;
    response.error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
    response.responseCode = 0;
    response.text.clear();
  } else if (scheme == "file") {
    // Files have no HTTP status, so a successful read is reported as 200.
    response.responseCode = 200;
  } else {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.responseCode = status;
  }
  curl_easy_cleanup(curl);
  return response;
}

} // namespace

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, Callback callback) {
  Workers& workers = GetWorkers();
  workers.ReapFinished();
  auto request = std::make_shared<HttpRequest>(std::move(url));
  // Captured when the request starts and compared at delivery. A request begun at generation 3 is
  // dropped if a Reset has made it 4 by then, leaving it not done and its callback uncalled.
  const unsigned generation = workers.generation.load();

  // Runs on the main thread in a later frame: the request turns done, then the callback runs.
  auto deliver = [request, callback = std::move(callback), generation](HttpResponse response) mutable {
    engine::MainThreadQueue::Post([request, response = std::move(response), callback, generation]() mutable {
      if (generation != GetWorkers().generation.load()) {
        return; // started before a reset
      }
      if (response.transportError) {
        engine::Debug::LogWarning("HTTP GET failed: " + request->Url() + " (" + response.error + ")");
      }
      request->response = std::move(response);
      request->done = true;
      if (callback) {
        engine::SafeInvoke("HTTP GET callback", callback, request->response);
      }
    });
  };

  const std::string scheme = SchemeOf(request->Url());
  if (scheme != "http" && scheme != "https" && scheme != "file") {
    HttpResponse refused;
    refused.transportError = true;
    refused.error = "unsupported URL scheme (http, https and file only)";
    // The refusal takes the same queue as a real answer, so the callback never runs inside Get.
    deliver(std::move(refused));
    return request;
  }

  Worker worker;
  auto finished = worker.finished;
  const long long timeoutMs = workers.timeoutMs.load();
  worker.thread =
      std::thread([url = request->Url(), scheme, timeoutMs, deliver = std::move(deliver), finished]() mutable {
        deliver(Transfer(url, scheme, timeoutMs));
        // Raised after the response is posted: a request no longer counted as in flight may still
        // have its callback waiting in the queue.
        finished->store(true);
      });
  std::lock_guard lock(workers.mutex);
  workers.list.push_back(std::move(worker));
  return request;
}

std::chrono::milliseconds HttpClient::Timeout() { return std::chrono::milliseconds(GetWorkers().timeoutMs.load()); }

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
  // Zero would mean no time limit to libcurl, so zero and negative values become 1 ms. Transfers
  // already started keep the timeout they were given.
  GetWorkers().timeoutMs = timeout.count() > 0 ? timeout.count() : 1;
}

int HttpClient::InFlightCount() {
  Workers& workers = GetWorkers();
  std::lock_guard lock(workers.mutex);
  int count = 0;
  for (const auto& worker : workers.list) {
    count += worker.finished->load() ? 0 : 1;
  }
  return count;
}

void HttpClient::Reset() {
  Workers& workers = GetWorkers();
  workers.CancelAndJoin();
  // Aborted transfers still post their failures while being joined; the new number makes the
  // queued steps discard them, along with answers that were already waiting.
  ++workers.generation;
  workers.timeoutMs = 30000;
}

} // namespace platform::http
