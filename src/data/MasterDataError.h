// MasterDataError: a master file that is missing, unreadable or holds a value the game does not
// know. The message names the file and the value; the data ship with the build, so this is a
// build fault that stops start-up.
#pragma once

#include <stdexcept>
#include <string>

class MasterDataError : public std::runtime_error {
 public:
  MasterDataError(std::string resourcePath, const std::string& problem)
      : std::runtime_error("Master data \"" + resourcePath + "\": " + problem),
        resourcePath_(std::move(resourcePath)) {}
  // The resource path of the faulty file ("TextAssets/Master/...").
  const std::string& ResourcePath() const { return resourcePath_; }

 private:
  std::string resourcePath_;  // the faulty file
};
