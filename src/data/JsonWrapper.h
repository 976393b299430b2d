// JsonWrapper<T>: the envelope of every master file, {"payload": ...}.
#pragma once

#include "engine/resources/Json.h"

template <class T>
struct JsonWrapper {
  T payload{};  // the file's records
};

// Reads the envelope; a text without "payload", or with a null one, is not a master file.
template <engine::json::BasicJson J, class T>
void from_json(const J& json, JsonWrapper<T>& wrapper) {
  engine::json::detail::RequireObject(json);
  const auto it = json.find("payload");
  if (it == json.end()) throw engine::json::ParseError("the key \"payload\" is missing");
  if (it->is_null()) throw engine::json::ParseError("the key \"payload\" is null");
  engine::json::ReadField(json, "payload", wrapper.payload);
}

template <engine::json::BasicJson J, class T>
void to_json(J& json, const JsonWrapper<T>& wrapper) {
  json = J::object();
  engine::json::WriteField(json, "payload", wrapper.payload);
}
