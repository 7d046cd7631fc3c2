#pragma once
// A problem in designers' content: the file, the JSON path inside it (a JSON
// pointer such as "/objects/0/components/1/fields/speed") and what is wrong. The
// app turns it into a message and exit status 3.

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string jsonPath, std::string problem);

  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string jsonPath_;
  std::string problem_;
};

}  // namespace engine
