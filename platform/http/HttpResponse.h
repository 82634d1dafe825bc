#pragma once

#include <string>

namespace platform::http {

// What a GET brought back. A transport error (no connection, timeout, unreadable file, refused
// scheme) is flagged apart from the status, so "no answer" is never mistaken for a status below
// 400; `responseCode` is then 0. A file:// read that worked reports 200.
struct HttpResponse {
  long responseCode = 0;
  std::string text;
  bool transportError = false;
  std::string error;

  // An answer arrived and its status is below 400.
  bool IsSuccess() const { return !transportError && responseCode > 0 && responseCode < 400; }
};

} // namespace platform::http
